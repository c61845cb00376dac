/*
 * Checks which help the player gets when a resource is short, and when the caller's start and end
 * callbacks run. The fixture installs small settings, a save and a gameplay camera; the services
 * record each screen, store and alert as text. A test sets the state, calls NotEnough, then
 * compares the filtered calls and the callback log. Screens don't close by themselves: a test
 * closes them through the functions that the services kept, and steps frames to let a camera focus
 * or an arrow run out.
 */
#include "missions/guidance/not_enough.h"

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "missions/quests/quest_mission_trigger.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/enum_traits.h"
#include "save/caves_area.h"
#include "save/current_save.h"
#include "save/location_area.h"
#include "save/purchases_area.h"
#include "save/save_test_support.h"
#include "save/store_area.h"
#include "world/view/camera_test_support.h"

namespace Game::Testing {
namespace {

using ::testing::ElementsAre;
using HintType = ResourcesHintScreenHintType;

// The game camera follows a stand-in hero; a focus holds for 0.5 s. Wood is sold in the trade
// port, Stone is on the hint screen's ignore list, the quest "q_port" buys the trading port's
// blueprint and "q_mill" the mill's.
class NotEnoughTest : public MissionsTest {
protected:
    NotEnoughTest() {
        Engine::Tweens::Install();
        Install();
    }

    // `extra` is pasted after the last top-level section and before the closing brace, so text
    // that isn't empty must start with a comma and hold whole top-level members.
    void Install(const std::string& extra = "") {
        InstallSettings(R"({"_missionSettings": {"_tutorialCameraFocusTime": 0.5},
            "_iapSettings": {"_iapStoreAvailable": true},
            "_tradePortSettings": {"_rewardItems": [{"_resourceType": "Wood"}]},
            "_resourceHintSettings": {"_searchResourceIgnoreList": ["Stone"]},
            "_questSettings": {"_questsEnabled": true, "_quests": [
                {"_id": "q_port", "_blueprint": "TradingPort"},
                {"_id": "q_mill", "_blueprint": "Mill"}]})"
                        + extra + "}");
        // The camera gets a frame of its own before it has a target, then three more to settle on
        // the hero, so a later focus starts from a camera at rest.
        camera = NewGameplayCamera();
        StepFrame(0.1f);
        hero = NewCameraTarget({0, 0, 0});
        camera->SetTarget(hero.Get());
        StepFrames(3, 0.1f);
        // Both flags start out true so that the store can be offered; the cases that need it gone
        // switch one of them off.
        SaveArea<StoreArea>(save)->SetIsStoreAvailable(true);
        SaveArea<CavesArea>(save)->SetIsDungeonStoreResourceAvailable(true);
    }

    // Callbacks that write "start <value>" and "end <value>".
    NotEnough::Callback Logged(const std::string& name) {
        // The lambda holds the fixture by pointer and the name by copy, so it may run long after
        // the call that received it, but not after the test.
        return [this, name](bool value) {
            log.push_back(name + " " + (value ? "true" : "false"));
        };
    }

    // Puts an object 10 units from the hero and registers it as the world target of `hint`. A hint
    // without such an entry has nothing to focus on.
    Engine::Ref<Engine::SceneObject> Target(HintType hint, const std::string& name) {
        auto object = Engine::SceneObject::Create(name);
        object->Transform().SetPosition({10, 0, 0});
        services->hintTargets[hint] = object;
        return object;
    }

    // The calls of the guidance's screens, stores and alerts.
    std::vector<std::string> Opened() const {
        // Keeps the recorded order and drops calls with other prefixes, so an expected list must
        // be complete for the "Show" and "Focus" calls.
        std::vector<std::string> opened;
        for (const auto& call : services->calls) {
            if (call.starts_with("Show") || call.starts_with("Focus")) {
                opened.push_back(call);
            }
        }
        return opened;
    }

    Engine::Ref<GameplayCamera> camera;
    Engine::Ref<TestCameraTarget> hero;
    std::vector<std::string> log;
};

TEST_F(NotEnoughTest, SomethingPicksTheFirstHelpThatApplies) {
    // The product id equals the blueprint of "q_mill"; that match is how a locked factory leads to
    // this quest.
    auto millReceiver = Engine::SceneObject::Create("Mill")->AddComponent<FakeIslandReceiver>();
    millReceiver->productId = "Mill";

    struct Case {
        const char* name;
        ResourceType resource;
        std::function<void()> setUp;
        std::vector<std::string> opened;
        std::vector<std::string> callbacks;
    };

    // "start true" without an end means the info screen is still open; an empty log means the hint
    // screen is waiting for a pick. Money reports false twice even though the store opens, and its
    // amount is 0, not the 5 passed in, because the money path takes no count. Without the store
    // IronOre still gets the hint screen, while Gold and Scroll end in an alert. The loop doesn't
    // undo the trade port's purchase, so a Wood case that needs the port unbought must come before
    // it.
    const Case cases[] = {
        // The trade port wins over the quest that unlocks the locked factory.
        {"trade port, not bought",
         ResourceType::Wood,
         [&] { millReceiver->locked = true; },
         {"ShowQuestInfoScreen quest_info_screen_caption_2 q_port"},
         {"start true"}},
        {"trade port bought",
         ResourceType::Wood,
         [&] { SaveArea<PurchasesArea>(save)->PurchaseProduct("TradingPortPurchase", true); },
         {"ShowHarbourResourceInfoScreen"},
         {"start true"}},
        {"locked factory of a quest",
         ResourceType::IronOre,
         [&] { millReceiver->locked = true; },
         {"ShowQuestInfoScreen quest_info_screen_caption_2 q_mill"},
         {"start true"}},
        {"money",
         ResourceType::Money,
         [] {},
         {"ShowStore not_enough 1 coins 0"},
         {"start false", "end false"}},
        {"money without a session",
         ResourceType::Money,
         [&] { services->gameSession = false; },
         {"ShowMessage not_enough_money_key 0.8"},
         {"start false", "end false"}},
        {"ignored",
         ResourceType::Stone,
         [] {},
         {"ShowMessage not_enough_resources_key 0.8"},
         {"start false", "end false"}},
        {"hint screen with the store",
         ResourceType::IronOre,
         [] {},
         {"ShowResourcesHintScreen store"},
         {}},
        {"hint screen without the dungeon store",
         ResourceType::IronOre,
         [&] { SaveArea<CavesArea>(save)->SetIsDungeonStoreResourceAvailable(false); },
         {"ShowResourcesHintScreen"},
         {}},
        {"gold with the store", ResourceType::Gold, [] {}, {"ShowResourcesHintScreen store"}, {}},
        {"gold without purchases",
         ResourceType::Gold,
         [&] { services->purchasesEnabled = false; },
         {"ShowMessage not_enough_progress_key 0.8"},
         {"start false", "end false"}},
        {"scroll without the store",
         ResourceType::Scroll,
         [&] { SaveArea<StoreArea>(save)->SetIsStoreAvailable(false); },
         {"ShowMessage not_enough_progress_key 0.8"},
         {"start false", "end false"}},
    };
    // The shared state is put back first and `setUp` runs last, so each case states just its
    // difference from the defaults.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services->calls.clear();
        log.clear();
        millReceiver->locked = false;
        services->factoryLockReceiver = millReceiver;
        services->gameSession = true;
        services->purchasesEnabled = true;
        SaveArea<StoreArea>(save)->SetIsStoreAvailable(true);
        SaveArea<CavesArea>(save)->SetIsDungeonStoreResourceAvailable(true);
        c.setUp();
        NotEnough::Something(c.resource, 5, Logged("start"), Logged("end"), "upgrade_screen");
        EXPECT_EQ(Opened(), c.opened);
        EXPECT_EQ(log, c.callbacks);
    }
}

// The lookup echoes the resource as the search term and leaves the amount at 0. Wood shows the
// fallback: the packs section with no container.
TEST_F(NotEnoughTest, TheStoreSectionAndContainerFollowTheResource) {
    const std::vector<std::tuple<ResourceType, StoreSectionType, std::string>> cases = {
        {ResourceType::Ruby, StoreSectionType::Special, ""},
        {ResourceType::Crystal, StoreSectionType::Special, ""},
        {ResourceType::Money, StoreSectionType::Bank, "coins"},
        {ResourceType::Gold, StoreSectionType::Bank, "gems"},
        {ResourceType::Ticket, StoreSectionType::Bank, "tickets"},
        {ResourceType::Scroll, StoreSectionType::Bank, "scrolls"},
        {ResourceType::Wood, StoreSectionType::Packs, ""},
    };
    for (const auto& [resource, section, container] : cases) {
        SCOPED_TRACE(Runtime::EnumName(resource));
        const StoreSnapData data = NotEnough::StoreSectionFor(resource);
        EXPECT_EQ(data.Section, section);
        EXPECT_EQ(data.ContainerId, container);
        EXPECT_EQ(data.OfferSearchResource, resource);
        EXPECT_EQ(data.RequiredAmount, 0);
    }
}

// The picked hint is announced, then carried out: a world target gets the camera, whose end
// reports true.
TEST_F(NotEnoughTest, APickedHintIsAnnouncedThenFocusedUntilTheCameraReturns) {
    auto factory = Target(HintType::Factory, "Sawmill");
    std::vector<HintType> announced;
    const auto subscription =
        NotEnough::OnShowResourceSource().Add([&](HintType hint) { announced.push_back(hint); });
    NotEnough::Something(ResourceType::IronOre, 3, Logged("start"), Logged("end"), "shop");
    ASSERT_TRUE(services->hintRequest.has_value());
    EXPECT_EQ(services->hintRequest->ProductId, "shop");
    EXPECT_EQ(services->hintRequest->RequiredCount, 3);

    // Plays the player's pick. The announcement, the start callback and the focus all happen
    // within this call, before a frame is stepped.
    services->closeHintScreen(HintType::Factory);
    EXPECT_THAT(announced, ElementsAre(HintType::Factory));
    EXPECT_THAT(log, ElementsAre("start true"));
    EXPECT_TRUE(camera->FocusActionActive());
    // 40 frames of 0.1 s make 4 s, enough for the 0.5 s hold and the camera's way there and back.
    StepFrames(40, 0.1f);
    EXPECT_THAT(log, ElementsAre("start true", "end true"));
    // The event is static and outlives the test, while the handler writes to a local vector, so it
    // has to be removed here.
    NotEnough::OnShowResourceSource().Remove(subscription);
}

TEST_F(NotEnoughTest, EachHintKindEndsInATargetAnArrowOrNothing) {
    // Just these two hints get a world target, which is why Market below ends in nothing.
    Target(HintType::Factory, "Factory");
    Target(HintType::Mine, "Mine");
    auto button = Engine::SceneObject::Create("FastTravelButton");
    button->AddComponent<Engine::UI::RectTransform>();
    services->fastTravelButton = button;

    struct Case {
        HintType hint;
        bool recommendFastTravel;
        const char* shown;  // "camera", "arrow" or "nothing"
        std::vector<std::string> opened;
    };

    // In the store call the double space is an empty container name, and the 4 is the count given
    // to FocusOn. Opening the store or the event hint still counts as "nothing", since neither a
    // focus nor an arrow follows.
    const Case cases[] = {
        {HintType::Factory, false, "camera", {}},
        {HintType::Mine, false, "camera", {}},
        {HintType::Market, false, "nothing", {}},
        {HintType::FastTravel, false, "arrow", {}},
        {HintType::LevelPortal, true, "arrow", {}},
        {HintType::LevelPortal, false, "nothing", {}},  // no portal on this island
        {HintType::Store, false, "nothing", {"ShowStore not_enough 2  4"}},
        {HintType::ActiveGameEvent, false, "nothing", {"ShowActiveGameEventHint"}},
        {HintType::EventCharacter, false, "nothing", {}},  // no hint for the resource
        {HintType::None, false, "nothing", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Runtime::EnumName(c.hint) + (c.recommendFastTravel ? " fast travel" : ""));
        services->calls.clear();
        log.clear();
        services->recommendFastTravel = c.recommendFastTravel;
        NotEnough::FocusOn(c.hint, ResourceType::IronOre, 4, Logged("start"), Logged("end"));
        EXPECT_EQ(Opened(), c.opened);
        const std::string shown = c.shown;
        // With nothing to show, both callbacks have already run when FocusOn returns, so no frames
        // are needed.
        if (shown == "nothing") {
            EXPECT_THAT(log, ElementsAre("start false", "end false"));
            continue;
        }
        EXPECT_THAT(log, ElementsAre("start true"));
        EXPECT_EQ(camera->FocusActionActive(), shown == "camera");
        // The arrow's 2 s run on unscaled time, so they pass with the game paused too.
        Engine::Time::SetTimeScale(shown == "arrow" ? 0.0f : 1.0f);
        // 19 frames reach 1.9 s, just short of the arrow's 2 s, so the end must not have come yet;
        // the next 21 bring the total to 4 s, past the end of both the arrow and the focus.
        StepFrames(19, 0.1f);
        EXPECT_THAT(log, ElementsAre("start true"));
        StepFrames(21, 0.1f);
        EXPECT_THAT(log, ElementsAre("start true", "end true"));
        // Without this the next case would start with time stopped, and a camera focus would not
        // finish.
        Engine::Time::SetTimeScale(1.0f);
    }
}

// On the home island without a current quest the quest's own giver is focused, else the
// princess, else any available giver; with none, the callback still runs.
TEST_F(NotEnoughTest, AQuestHintFocusesTheQuestGiverAndAlwaysCallsBack) {
    SaveArea<LocationArea>(save)->SetCurrentLocation("Level", TravelType{});
    int callbacks = 0;
    // No giver exists yet, so the callback runs inside the call and the camera stays where it is.
    NotEnough::FocusOn(std::nullopt, [&] { ++callbacks; });
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(camera->FocusActionActive());

    auto giver = Engine::SceneObject::Create("Giver");
    // The object is inactive while the trigger is added and given its owner, so the trigger wakes
    // with the owner already set. The same id has to be entered in the services' priority map
    // below.
    giver->SetActive(false);
    giver->AddComponent<QuestMissionTrigger>()->SetOwner("Level_NPC_1");
    giver->SetActive(true);
    services->ownersInPriority["Level_NPC_1"] = true;
    NotEnough::FocusOn(std::nullopt, [&] { ++callbacks; });
    EXPECT_TRUE(camera->FocusActionActive());
    StepFrames(40, 0.1f);
    EXPECT_EQ(callbacks, 2);
}

// Wood with the port unbought opens the info screen of "q_port". Closing it with false, so without
// a search, still ends in true, because something was shown.
TEST_F(NotEnoughTest, AQuestInfoScreenClosedWithoutSearchEndsTheHint) {
    NotEnough::Something(ResourceType::Wood, 1, Logged("start"), Logged("end"));
    ASSERT_TRUE(services->closeInfoScreen);
    EXPECT_EQ(services->infoScreenQuest->Id(), "q_port");
    services->closeInfoScreen(false);
    EXPECT_THAT(log, ElementsAre("start true", "end true"));
}

}  // namespace
}  // namespace Game::Testing
