/*
 * Checks the controller against a save, a game clock that the tests move by hand, and a trace in
 * which events and service reports land in the order they happen. Start loads settings and save,
 * NewController binds a controller and hooks its events to the trace, and Advance followed by
 * StepFrame lets timers end. Passing the result of Reloaded back to Start plays a second run of
 * the game on the stored state. Later tests cover the settings switch, the changes listener,
 * slots, and the unlock and development calls.
 */
#include "buildings/upgrade_controller.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/json_codec.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/purchases_area.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"
#include "settings/quill_kit_app.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Axe starts at level 1 and Pickaxe locked; Shovel, the milk factory's capacity and worker power
// take ten minutes; XP per level number is ten times the number.
constexpr const char* kControllerSettings = R"({
    "_upgradeSettings": {
        "_delayedUpgradesEnabled": true,
        "_upgradeEconomyDescriptors": [
            {"_upgradeType": "Axe", "_initialLevel": 1},
            {"_upgradeType": "Pickaxe", "_initialLevel": 0}],
        "_delayedUpgradeDescriptors": [
            {"_upgrades": ["Shovel", "MilkFactoryCapacity", "WorkerPower", "Sickle"],
             "_timeSets": [{"_level": 0, "_time": 600}]}],
        "_enableUpgradeSlots": true, "_initialUpgradeSlotCount": 1, "_maxUpgradeSlotCount": 2},
    "_xpSettings": {"_xpForUpgrade": [0, 10, 20, 30, 40, 50]}})";

class UpgradeControllerTest : public Testing::BuildingsTest {
protected:
    // A controller bound to the current save, writing its events into the trace.
    Engine::Ref<UpgradeController> NewController() {
        // Initialize runs before the listeners are added, so upgrades completed inside it leave no
        // trace; those completed by a later frame do.
        auto controller =
            Engine::SceneObject::Create("Upgrades")->AddComponent<UpgradeController>();
        controller->Initialize();
        controller->UpgradeApplied.Add([this](UpgradeType type, const std::string& owner) {
            trace->push_back("applied " + Runtime::EnumName(type) + " " + owner);
        });
        controller->UpgradeUnlocked.Add(
            [this](UpgradeType type) { trace->push_back("unlocked " + Runtime::EnumName(type)); });
        // This event belongs to the save and its subscription has to be held: the member keeps it
        // for the test, and a second NewController replaces it.
        started = controller->SubscribeUpgradeStarted(
            [this](UpgradeType type, const std::string& owner, const TimeContainer& timer) {
                // An empty owner leaves two spaces in a row, as in "started Shovel  600"; the
                // expected texts below depend on it.
                trace->push_back("started " + Runtime::EnumName(type) + " " + owner + " "
                                 + std::to_string(static_cast<int>(timer.Interval())));
            });
        return controller;
    }

    // Moves the clock only; a timer that has run out completes in the next StepFrame.
    void Advance(double seconds) { services->now = services->now.AddSeconds(seconds); }

    // An index, not a level number: -1 is locked, 0 is level 1.
    int Level(const std::string& owner, UpgradeType type) {
        return SaveArea<PurchasesArea>(save)->GetUpgradeLevelContainer(owner, type).LevelIndex();
    }

    // Game events are recorded in the service calls, not in the trace, so they are compared
    // separately and their order against the trace is not checked.
    std::vector<std::string> GameEvents() const {
        std::vector<std::string> events;
        for (const std::string& call : services->calls) {
            if (call.starts_with("LogGameEvent")) {
                events.push_back(call);
            }
        }
        return events;
    }

    Runtime::ScopedSubscription started;
};

TEST_F(UpgradeControllerTest, AppliesLevelsAtOnceOrWhenTheirTimerEnds) {
    struct Case {
        const char* name;
        std::string owner;
        UpgradeType type;
        UpgradeType tutorialType;
        bool appliedAtOnce;
        int levelAfter;
        int xp;
        int tutorialXp;
        std::vector<std::string> trace;
        std::vector<std::string> gameEvents;
    };

    // levelAfter is an index, while the numbers in the trace are levels. Axe goes from index 0 to
    // 1, reports level 2 and earns 20 XP; Pickaxe goes from -1 to 0, reports 1 and earns 10. The
    // factory's record starts at index 0 and ends at 1, and its single time set, at level 0, still
    // gives 600 seconds. The pass mission appears only in the timed cases.
    const std::vector<Case> cases{
        {"a tool without a waiting time",
         "",
         UpgradeType::Axe,
         UpgradeType::None,
         true,
         1,
         20,
         0,
         {"skill_upgrade Axe 2", "applied Axe "},
         {"LogGameEvent 4 Axe "}},
        {"a locked tool unlocks before it applies",
         "",
         UpgradeType::Pickaxe,
         UpgradeType::None,
         true,
         0,
         10,
         0,
         {"unlocked Pickaxe", "skill_upgrade Pickaxe 1", "applied Pickaxe "},
         {"LogGameEvent 4 Pickaxe "}},
        {"the tutorial's upgrade holds its XP back",
         "",
         UpgradeType::Axe,
         UpgradeType::Axe,
         true,
         1,
         0,
         20,
         {"skill_upgrade Axe 2", "applied Axe "},
         {"LogGameEvent 4 Axe "}},
        {"a global building upgrade is a construction and a worker upgrade",
         "",
         UpgradeType::WorkerBagCapacity,
         UpgradeType::None,
         true,
         0,
         10,
         0,
         {"unlocked WorkerBagCapacity", "construction_upgrade WorkerBagCapacity 1",
          "applied WorkerBagCapacity ", "worker_upgrade  WorkerBagCapacity 1"},
         {"LogGameEvent 4 WorkerBagCapacity "}},
        {"a timed tool",
         "",
         UpgradeType::Shovel,
         UpgradeType::None,
         false,
         0,
         10,
         0,
         {"started Shovel  600", "unlocked Shovel", "skill_upgrade Shovel 1", "applied Shovel ",
          "pass mission Shovel"},
         {"LogGameEvent 4 Shovel "}},
        {"an owner's timed upgrade grants no XP",
         "Farm1",
         UpgradeType::MilkFactoryCapacity,
         UpgradeType::None,
         false,
         1,
         0,
         0,
         {"started MilkFactoryCapacity Farm1 600", "applied MilkFactoryCapacity Farm1",
          "pass mission MilkFactoryCapacity"},
         {}},
        {"an owner's timed worker upgrade",
         "Worker1",
         UpgradeType::WorkerPower,
         UpgradeType::None,
         false,
         1,
         0,
         0,
         {"started WorkerPower Worker1 600", "applied WorkerPower Worker1",
          "worker_upgrade Worker1 WorkerPower 2", "pass mission WorkerPower"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(kControllerSettings);
        SaveArea<ExperienceArea>(save)->SetTutorialUpgradeType(c.tutorialType);
        auto controller = NewController();
        const int before = Level(c.owner, c.type);

        EXPECT_EQ(controller->AddLevel(c.owner, c.type), c.appliedAtOnce);
        if (!c.appliedAtOnce) {
            EXPECT_TRUE(controller->IsUpgradeInProgress(c.owner, c.type));
            ASSERT_NE(SaveArea<PurchasesArea>(save)->TryGetUpgradeTimeContainer(c.owner, c.type),
                      nullptr);
            // Both sides of the boundary: at 599 of 600 seconds a frame leaves the level alone,
            // and one second more completes it, since the timer has to reach its interval, not
            // pass it.
            Advance(599);
            StepFrame();
            EXPECT_EQ(Level(c.owner, c.type), before);
            Advance(1);
            StepFrame();
            EXPECT_FALSE(controller->IsUpgradeInProgress(c.owner, c.type));
        }
        EXPECT_EQ(Level(c.owner, c.type), c.levelAfter);
        EXPECT_THAT(SaveArea<PurchasesArea>(save)->DelayedUpgrades(), IsEmpty());
        EXPECT_EQ(SaveArea<ExperienceArea>(save)->XP(), c.xp);
        EXPECT_EQ(SaveArea<ExperienceArea>(save)->TutorialXP(), c.tutorialXp);
        // Comparing the whole trace fixes the order too: unlocked, then the report, then applied,
        // then worker tracking, with the pass mission last.
        EXPECT_EQ(*trace, c.trace);
        EXPECT_EQ(GameEvents(), c.gameEvents);
    }
}

TEST_F(UpgradeControllerTest, ASecondPurchaseWhileRunningChangesNothingAndOwnersShareASlot) {
    Start(kControllerSettings);
    auto controller = NewController();
    // One initial slot and one bought make 2, which is also the maximum, so nothing is left to
    // unlock.
    controller->SetAdditionalUpgradeSlotCount(1);
    EXPECT_EQ(controller->UpgradeSlotCount(), 2);
    EXPECT_FALSE(controller->HasUpgradeSlotToUnlock());

    EXPECT_FALSE(controller->AddLevel("Farm1", UpgradeType::MilkFactoryCapacity));
    // Half the wait passes first, so that a timer started over would show. `first` is a copy; a
    // pointer would compare the live timer with itself.
    Advance(300);
    const TimeContainer first =
        *controller->TryGetUpgradeTimeContainer("Farm1", UpgradeType::MilkFactoryCapacity);
    trace->clear();
    EXPECT_FALSE(controller->AddLevel("Farm1", UpgradeType::MilkFactoryCapacity));
    EXPECT_THAT(*trace, IsEmpty());
    EXPECT_EQ(*controller->TryGetUpgradeTimeContainer("Farm1", UpgradeType::MilkFactoryCapacity),
              first);

    // A second type for Farm1 adds a timer but no owner, so 1 of 2 slots is in use. Farm2 makes it
    // 2, and 2 < 2 is false: none is free.
    EXPECT_FALSE(controller->AddLevel("Farm1", UpgradeType::WorkerPower));
    EXPECT_TRUE(controller->HasFreeUpgradeSlot());
    EXPECT_FALSE(controller->AddLevel("Farm2", UpgradeType::MilkFactoryCapacity));
    EXPECT_FALSE(controller->HasFreeUpgradeSlot());
    EXPECT_EQ(controller->TryGetUpgradeTimeContainer("Farm1", UpgradeType::None), nullptr);
}

TEST_F(UpgradeControllerTest, UpgradesFinishedWhileAwayCompleteInTheFirstFrameOnTheGameClock) {
    Start(kControllerSettings);
    {
        // Three upgrades of two owners are stored, the player's under the empty id, which is why
        // DelayedUpgrades has 2 entries further down, not 3.
        auto controller = NewController();
        EXPECT_FALSE(controller->AddLevel("", UpgradeType::Shovel));
        EXPECT_FALSE(controller->AddLevel("Farm1", UpgradeType::MilkFactoryCapacity));
        EXPECT_FALSE(controller->AddLevel("Farm1", UpgradeType::WorkerPower));
    }
    const auto saved = Reloaded();

    // The next run: only the device clock moved on, so nothing has finished.
    services->deviceNow = services->deviceNow.AddSeconds(3600);
    Start(kControllerSettings, saved);
    auto controller = NewController();
    StepFrames(3);
    EXPECT_THAT(*trace, IsEmpty());
    EXPECT_EQ(SaveArea<PurchasesArea>(save)->DelayedUpgrades().size(), 2u);

    const auto stillRunning = Reloaded();
    // This time the game clock moves, well past the 600 seconds, before the save is loaded again;
    // a single frame then has to complete all three.
    Advance(3600);
    Start(kControllerSettings, stillRunning);
    controller = NewController();
    StepFrame();
    EXPECT_THAT(*trace,
                ElementsAre("unlocked Shovel", "skill_upgrade Shovel 1", "applied Shovel ",
                            "pass mission Shovel", "applied MilkFactoryCapacity Farm1",
                            "pass mission MilkFactoryCapacity", "applied WorkerPower Farm1",
                            "worker_upgrade Farm1 WorkerPower 2", "pass mission WorkerPower"));
    EXPECT_THAT(SaveArea<PurchasesArea>(save)->DelayedUpgrades(), IsEmpty());
    EXPECT_EQ(Level("", UpgradeType::Shovel), 0);
    EXPECT_EQ(Level("Farm1", UpgradeType::MilkFactoryCapacity), 1);
    EXPECT_EQ(SaveArea<ExperienceArea>(save)->XP(), 10);
}

TEST_F(UpgradeControllerTest, WithDelayedUpgradesOffStoredUpgradesCompleteAtInitialize) {
    Start(kControllerSettings);
    NewController()->AddLevel("Farm1", UpgradeType::MilkFactoryCapacity);
    const auto saved = Reloaded();

    // The time set stays in these settings, so it is the switch, not a missing waiting time, that
    // completes the stored upgrade and lets the later purchase apply at once.
    Start(R"({"_upgradeSettings": {"_delayedUpgradesEnabled": false,
        "_delayedUpgradeDescriptors": [{"_upgrades": ["MilkFactoryCapacity"],
                                        "_timeSets": [{"_level": 0, "_time": 600}]}]}})",
          saved);
    // No frame is stepped before the checks: Initialize completes the stored upgrade by itself.
    auto controller = NewController();
    EXPECT_THAT(SaveArea<PurchasesArea>(save)->DelayedUpgrades(), IsEmpty());
    EXPECT_EQ(Level("Farm1", UpgradeType::MilkFactoryCapacity), 1);

    EXPECT_TRUE(controller->AddLevel("Farm1", UpgradeType::MilkFactoryCapacity));
    EXPECT_EQ(Level("Farm1", UpgradeType::MilkFactoryCapacity), 2);
    EXPECT_THAT(SaveArea<PurchasesArea>(save)->DelayedUpgrades(), IsEmpty());
}

// A configuration the publisher sends after the level started switches timed upgrades at once:
// on, the next level waits for its timer; off, the running one completes; a deinitialized
// controller no longer listens.
TEST_F(UpgradeControllerTest, ALaterRemoteConfigurationSwitchesTimedUpgrades) {
    Start(kControllerSettings);
    // What the publisher's configuration does to the loaded settings.
    const auto reconfigure = [](bool delayed) {
        // Only the switch is written over the loaded settings. The 600-second descriptor remains,
        // and the purchase made after switching on depends on it.
        Runtime::PopulateFromJsonText(
            std::string(R"({"_upgradeSettings": {"_delayedUpgradesEnabled": )")
                + (delayed ? "true" : "false") + "}}",
            GameSettings::Get().AsRecord());
        // Raised after the new value is in place, because the controller reads the switch inside
        // its handler.
        QuillKitApp::RemoteConfigReapplied().Raise();
    };
    reconfigure(false);
    auto controller = NewController();
    EXPECT_TRUE(controller->AddLevel("Farm1", UpgradeType::MilkFactoryCapacity));

    reconfigure(true);
    EXPECT_FALSE(controller->AddLevel("Farm1", UpgradeType::MilkFactoryCapacity));
    EXPECT_TRUE(controller->IsUpgradeInProgress("Farm1", UpgradeType::MilkFactoryCapacity));

    // The running upgrade completes inside the event, without a frame, and takes the index from 1
    // to 2.
    reconfigure(false);
    EXPECT_THAT(SaveArea<PurchasesArea>(save)->DelayedUpgrades(), IsEmpty());
    EXPECT_EQ(Level("Farm1", UpgradeType::MilkFactoryCapacity), 2);

    controller->Deinit();
    reconfigure(true);
    EXPECT_FALSE(controller->IsUpgradeInProgress("Farm1", UpgradeType::MilkFactoryCapacity));
}

// The listener's handlers end with it, whether or not it was unsubscribed, and Unsubscribe
// takes them off the save even once the controller is gone.
TEST_F(UpgradeControllerTest, AChangesListenerLeavesTheSaveWhenItGoesOrUnsubscribes) {
    Start(kControllerSettings);
    const Engine::Ref<UpgradeController> controller = NewController();
    // The fixture's own `started` subscription is part of this count, so the checks compare
    // against it rather than against zero.
    const std::size_t held = SaveArea<PurchasesArea>(save)->UpgradeStarted.Count();
    int changes = 0;
    {
        // Nothing calls Unsubscribe in this block: the end of the listener's life alone has to
        // release its handlers.
        UpgradeChangesListener listener;
        listener.Subscribe([&] { ++changes; });
        EXPECT_EQ(SaveArea<PurchasesArea>(save)->UpgradeStarted.Count(), held + 1);
    }
    EXPECT_EQ(SaveArea<PurchasesArea>(save)->UpgradeStarted.Count(), held);

    UpgradeChangesListener listener;
    listener.Subscribe([&] { ++changes; });
    Engine::Object::Destroy(controller->SceneObject().Get());
    StepFrame();
    ASSERT_FALSE(UpgradeController::Instance());
    listener.Unsubscribe();
    EXPECT_EQ(SaveArea<PurchasesArea>(save)->UpgradeStarted.Count(), held);
    EXPECT_EQ(changes, 0);
}

// A bought slot reaches the listeners (the upgrade rows' Waiting turns to Ready), once per
// change of the count.
TEST_F(UpgradeControllerTest, AChangesListenerHearsEachNewSlot) {
    Start(kControllerSettings);
    const Engine::Ref<UpgradeController> controller = NewController();
    int changes = 0;
    UpgradeChangesListener listener;
    listener.Subscribe([&] { ++changes; });
    controller->SetAdditionalUpgradeSlotCount(1);
    // The same value again must raise nothing, hence one change for two calls.
    controller->SetAdditionalUpgradeSlotCount(1);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(controller->HasUpgradeSlotToUnlock());
}

TEST_F(UpgradeControllerTest, UnlockingAndDevelopmentLevels) {
    Start(kControllerSettings);
    auto controller = NewController();
    // Axe starts at level 1, so there is nothing to unlock and no event.
    controller->UnlockUpgrade(UpgradeType::Axe);
    EXPECT_THAT(*trace, IsEmpty());

    // Unlike a purchase, unlocking leaves no skill report in the trace and pays no XP.
    controller->UnlockUpgrade(UpgradeType::Pickaxe);
    EXPECT_THAT(*trace, ElementsAre("unlocked Pickaxe", "applied Pickaxe "));
    EXPECT_EQ(SaveArea<ExperienceArea>(save)->XP(), 0);

    trace->clear();
    // Level 0 gives index max(0, -1) = 0, which is level 1. Sickle has a waiting time in the
    // settings, but setting a level directly starts no timer.
    controller->DBG_SetUpgradeLevel(UpgradeType::Sickle, 0);
    EXPECT_EQ(controller->DBG_GetUpgradeLevel(UpgradeType::Sickle), 1);
    EXPECT_THAT(*trace, ElementsAre("unlocked Sickle", "applied Sickle "));

    // Deinit clears the listeners of both events, so the unlock that follows still goes to the
    // save but leaves the trace empty.
    controller->Deinit();
    trace->clear();
    controller->UnlockUpgrade(UpgradeType::Shovel);
    EXPECT_THAT(*trace, IsEmpty());
}

}  // namespace
}  // namespace Game
