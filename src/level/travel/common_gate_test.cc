/*
 * Drives gates from end to end: a hero is moved into a trigger zone, and the tests check the order
 * of calls in the trace together with what the save holds afterwards. CommonGateTest builds a gate
 * to "Hub" and covers trips, downloads, arenas, the loot log and the portal. GateCooldownTest adds
 * an entrance with a saved cooldown and moves the services' clock by hand. Gates are wired while
 * inactive when enabling has to see their final fields, because the cooldown and the subscriptions
 * are set up at that point.
 */
#include "level/travel/common_gate.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/skip_button.h"
#include "extensions/components/vfx.h"
#include "level/travel/travel_test_support.h"
#include "platform/engine/application_messages.h"
#include "platform/engine/component_types.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/runtime/console.h"
#include "platform/runtime/time_span.h"
#include "save/caves_area.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/islands_area.h"
#include "save/location_area.h"
#include "save/production_area.h"
#include "save/save_test_support.h"
#include "save/timers_and_offers_area.h"
#include "ui/widgets/text_timer_view.h"
#include "world/location.h"

namespace Game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A pooled hero: going back to the pool is its Destroy.
class PooledHero final : public PlayerCharacterTarget, public IBaseFactoryProduct {
public:
    // Only counts, so the object stays alive and the test can still read it after the trip.
    void Destroy() override { ++returns; }

    Engine::Ref<Engine::SceneObject> sceneObject() const override { return SceneObject(); }

    int returns = 0;
};

// An entrance with the ship's saved timer as its cooldown, as cave entrances have theirs.
class CooldownGate final : public CommonGate {
public:
    // CommonGate has no container, which turns its cooldown code into a no-op; supplying one here
    // is enough to exercise the BaseGate countdown.
    TimeContainer* Container() const override {
        return &CurrentSaveArea<CavesArea>()->ShipGateContainer();
    }

    // Without this, SetCaveTime would never initialize the skip button.
    bool SkipTimerEnable() const override { return true; }
};

RUNTIME_TYPE_NAME(CooldownGate, "Game.CooldownGate")

class CommonGateTest : public Testing::TravelTest {
protected:
    // A gate to "Hub" at x = 0 whose trigger zone returns the hero to x = 3.
    template <class TGate = CommonGate>
    Engine::Ref<TGate> MakeGate(bool active = true) {
        auto object = Engine::SceneObject::Create("Gate");
        // Kept inactive during the wiring, so OnEnable doesn't run on a gate without its trigger.
        object->SetActive(false);
        auto gate = object->AddComponent<TGate>();
        gate->SetLevel("Hub", "FromLevel");
        gate->SetTravelType(TravelType::HubGate);
        auto trigger = TriggerZone(0);
        // As a child of the gate, the zone is active only while the gate's object is, besides
        // being switched by ShowTrigger.
        trigger->SceneObject()->Transform().SetParent(&object->Transform());
        auto pose = Engine::SceneObject::Create("Return");
        // Differs from x = 0, where the hero enters, so a stored position of 3 proves that the
        // return pose was used and not the hero's own place.
        pose->Transform().SetPosition({3, 0, 0});
        trigger->SetReturnPose(pose);
        trigger->SetGate(gate);
        gate->SetTrigger(trigger);
        // Tests that still have to set flags, effects or views pass false and activate the object
        // themselves.
        object->SetActive(active);
        return gate;
    }

    int Announcements() {
        return static_cast<int>(std::count(announced.begin(), announced.end(), "Hub"));
    }

    void CountAnnouncements() {
        // Listens on the fixture's present save, so it belongs after Start and before the hero
        // moves.
        SaveArea<TimersAndOffersArea>(save)->TraveledToTheIsland.Add(
            [this](const std::string& level) { announced.push_back(level); });
    }

    std::vector<std::string> announced;
};

TEST_F(CommonGateTest, WalkingIntoTheGateTravelsToItsLevel) {
    Start();
    CountAnnouncements();
    // Both flags stay false, which makes this gate an exit: the trip passes through the loot log,
    // which answers during the move here. No arena is loaded, so nothing is completed.
    auto gate = MakeGate();
    auto hero = Hero();
    Runtime::ConsoleCapture console;

    MoveTo(*hero, 0);

    // The download comes first, then the hero's removal with its exit event, and the restart last;
    // the matcher also rejects any extra call.
    EXPECT_THAT(*trace, ElementsAre("download Hub", "island event island_exit", "restart style 0"));
    EXPECT_EQ(SaveArea<LocationArea>(save)->CurrentLocation(), "Hub");
    EXPECT_THAT(services->calls, Contains("TryTrackHomeTravelEvent Hub HubGate"));
    std::string point;
    ASSERT_TRUE(SaveArea<LocationArea>(save)->TryGetPlayerSpawnpoint("Hub", point));
    EXPECT_EQ(point, "FromLevel");
    EXPECT_THAT(console.Messages(), Contains("<color=green>Start Hub</color>"));
    EXPECT_EQ(Announcements(), 1);  // the trigger announces; a plain gate does not again
    // The hero was destroyed and the return point is Level's stored position.
    StepFrame(0.02f);
    EXPECT_FALSE(hero);
    // The position is kept per level and the trip made "Hub" current, so the test switches back to
    // "Level" before reading it.
    SaveArea<LocationArea>(save)->SetCurrentLocation("Level", TravelType::HubGate);
    EXPECT_EQ(SaveArea<LocationArea>(save)->GetCurrentPosition(false, {}),
              Engine::Vector3(3, 0, 0));
    // The zone is marked entered: the last frames of the level start no second trip.
    EXPECT_TRUE(gate->Trigger()->WasEntered());
}

TEST_F(CommonGateTest, APooledHeroGoesBackToItsPoolAndABattleZoneKeepsItsPosition) {
    Start();
    auto root = Engine::SceneObject::Create("Level");
    root->AddComponent<Location>()->SetBattleZone(true);
    // A known value that the trip must leave alone; outside a battle zone the gate would overwrite
    // it with the return pose's 3.
    SaveArea<LocationArea>(save)->SetCurrentPosition({7, 0, 0});
    auto gate = MakeGate();
    auto object = Engine::SceneObject::Create("Hero");
    // Starts far outside the zone, so that the move to 0 is an entry.
    object->Transform().SetPosition({50, 0, 0});
    object->AddComponent<Engine::SphereCollider>();
    object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    auto hero = object->AddComponent<PooledHero>();

    MoveTo(*hero, 0);

    // One return shows that the hero went through the factory product's Destroy and did so once.
    EXPECT_EQ(hero->returns, 1);
    SaveArea<LocationArea>(save)->SetCurrentLocation("Level", TravelType::HubGate);
    EXPECT_EQ(SaveArea<LocationArea>(save)->GetCurrentPosition(false, {}),
              Engine::Vector3(7, 0, 0));
}

TEST_F(CommonGateTest, AFailedDownloadEndsTheAttemptAndTheNextEntryTriesAgain) {
    Start();
    // With no preset answer, a download stays pending until AnswerDownload is called.
    travel->downloadsSucceed.reset();
    MakeGate();
    auto hero = Hero();

    MoveTo(*hero, 0);
    MoveTo(*hero, 50);
    MoveTo(*hero, 0);  // ignored while the download runs
    // Two entries but one request: the trigger doesn't ask again while its download is pending.
    ASSERT_EQ(travel->downloads.size(), 1U);
    travel->AnswerDownload(false);
    EXPECT_EQ(SaveArea<LocationArea>(save)->CurrentLocation(), "Level");

    MoveTo(*hero, 50);
    MoveTo(*hero, 0);
    // Again one pending request, so the failed one was cleared and this entry made a new one.
    ASSERT_EQ(travel->downloads.size(), 1U);
    travel->AnswerDownload(true);
    EXPECT_EQ(SaveArea<LocationArea>(save)->CurrentLocation(), "Hub");
}

TEST_F(CommonGateTest, AGateIsAnExitWhenItIsNeitherAnEntranceNorOnTheIsland) {
    Start();

    struct Case {
        bool caveEntering;
        bool onIsland;
        bool exit;
    };

    // Covers all four combinations of the two flags; only the pair with both false is an exit.
    for (const Case& c : {Case{false, false, true}, Case{false, true, false},
                          Case{true, false, false}, Case{true, true, false}}) {
        auto gate = MakeGate(false);
        gate->SetIsCaveEntering(c.caveEntering);
        gate->SetGateOnIsland(c.onIsland);
        EXPECT_EQ(gate->IsExit(), c.exit) << c.caveEntering << c.onIsland;
        // Asked through the guidance's base as well, since one override has to answer for both
        // bases.
        EXPECT_EQ(static_cast<IslandGate&>(*gate).IsExit(), c.exit);
    }
}

TEST_F(CommonGateTest, LeavingAnArenaByItsWayOutCompletesIt) {
    struct Case {
        const char* name;
        bool arena;
        bool entrance;
        int arenaIndex;
        int completed;
    };

    // All cases start at index 4. Only leaving an arena by an exit moves it to 5 and counts one
    // completion; an entrance skips the loot log path, and a level that is no arena returns early
    // from the completion step.
    for (const Case& c : {Case{"the arena's way out", true, false, 5, 1},
                          Case{"the arena's entrance", true, true, 4, 0},
                          Case{"a way out of another level", false, false, 4, 0}}) {
        SCOPED_TRACE(c.name);
        // Run for each case, so that a previous trip to "Hub" doesn't carry over.
        Start();
        Engine::SceneObject::Create("Level")->AddComponent<Location>()->SetIsArena(c.arena);
        SaveArea<CavesArea>(save)->SetArenaLevelIndex(4);
        int completed = 0;
        SaveArea<ExperienceArea>(save)->ArenaCompleted.Add([&completed] { ++completed; });
        auto gate = MakeGate(false);
        gate->SetIsCaveEntering(c.entrance);
        // Activated only after the entrance flag is set, because enabling treats exits and other
        // gates differently.
        gate->SceneObject()->SetActive(true);
        auto hero = Hero();

        MoveTo(*hero, 0);

        EXPECT_EQ(SaveArea<CavesArea>(save)->ArenaLevelIndex(), c.arenaIndex);
        // The session is no special raid, so its separate index must not move in any case.
        EXPECT_EQ(SaveArea<CavesArea>(save)->SpecialArenaLevelIndex(), 0);
        EXPECT_EQ(completed, c.completed);
        EXPECT_EQ(SaveArea<LocationArea>(save)->CurrentLocation(), "Hub");
    }
}

// The way out waits for the level's loot log: the arena completes and the trip goes on once the
// log closed; entering again meanwhile starts no second log or trip.
TEST_F(CommonGateTest, TheWayOutGoesOnOnceTheLootLogClosed) {
    Start();
    Engine::SceneObject::Create("Level")->AddComponent<Location>()->SetIsArena(true);
    int completed = 0;
    SaveArea<ExperienceArea>(save)->ArenaCompleted.Add([&completed] { ++completed; });
    // Keeps the log's callback in lootLogs instead of answering it, which leaves the trip half
    // done.
    travel->holdLootLog = true;
    auto gate = MakeGate();
    auto hero = Hero();

    MoveTo(*hero, 0);
    // Leaving the zone and coming back makes a second entry while the log is still open.
    MoveTo(*hero, 10);
    MoveTo(*hero, 0);

    // The trigger handled both entries, as the two downloads below show, yet only one log opened:
    // the gate's own _leaving flag stops the second trip, not the trigger.
    ASSERT_EQ(travel->lootLogs.size(), 1u);
    EXPECT_THAT(*trace, ElementsAre("island event island_enter", "download Hub", "download Hub"));
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(SaveArea<CavesArea>(save)->ArenaLevelIndex(), 0);

    // Calling the stored callback stands for the player closing the log.
    travel->lootLogs.front()();

    // Only the exit event and one restart are added, so the second entry left nothing waiting.
    EXPECT_THAT(*trace, ElementsAre("island event island_enter", "download Hub", "download Hub",
                                    "island event island_exit", "restart style 0"));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(SaveArea<CavesArea>(save)->ArenaLevelIndex(), 1);
    EXPECT_EQ(SaveArea<LocationArea>(save)->CurrentLocation(), "Hub");
}

TEST_F(CommonGateTest, TheEventPortalPlaysItsEffectOpensTheMapAndAnnouncesTheTripAgain) {
    Start();
    CountAnnouncements();
    auto gate = MakeGate<CommonEventGate>(false);
    auto vfx = Engine::SceneObject::Create("Vfx")->AddComponent<Loomwork::Vfx>();
    gate->SetVfx(vfx);
    // The effect is assigned by now, and enabling lets the portal fetch its events controller.
    gate->SceneObject()->SetActive(true);
    auto hero = Hero();

    MoveTo(*hero, 0);

    EXPECT_EQ(vfx->Transform().Position(), Engine::Vector3(0, 0, 0));
    // The feedback and the portal report come before island_exit, and the report names "Level" as
    // the origin, so it was made before the trip stored "Hub".
    EXPECT_THAT(*trace,
                ElementsAre("download Hub", "feedback EventUsePortal", "event_portal Level Hub ",
                            "island event island_exit", "restart style 0"));
    EXPECT_TRUE(SaveArea<IslandsArea>(save)->WasIslandOpenedOnMap("Hub"));
    // Announced by the trigger and by the portal: listeners count two.
    EXPECT_EQ(Announcements(), 2);
}

TEST_F(CommonGateTest, UsingThePrincessCaveGateMarksTheCaveCompleted) {
    Start();
    auto gate = MakeGate(false);
    // Added while the object is inactive, so Awake runs on activation and finds the trigger; on an
    // active object it would run first and subscribe to nothing.
    gate->SceneObject()->AddComponent<PrincessCaveCompleteGate>()->SetTrigger(gate->Trigger());
    gate->SceneObject()->SetActive(true);
    auto hero = Hero();
    // Checked after activation, to show that entering the zone sets the mark and not merely
    // enabling the gate.
    EXPECT_FALSE(SaveArea<ProductionArea>(save)->PrincessCaveCompleted());
    MoveTo(*hero, 0);
    EXPECT_TRUE(SaveArea<ProductionArea>(save)->PrincessCaveCompleted());
}

class GateCooldownTest : public CommonGateTest {
protected:
    // An entrance whose cooldown has `left` seconds of its 3600 to go, with a timer view and a
    // skip-button zone.
    Engine::Ref<CooldownGate> Entrance(double left) {
        // Start is called here, so tests of this fixture don't call it themselves.
        Start();
        Engine::ComponentTypes::Register<CooldownGate>();
        TimeContainer& container = SaveArea<CavesArea>(save)->ShipGateContainer();
        container = TimeContainer(3600, services->now);
        // Elapsed time is the interval minus what is left: for 600 seconds left, 3600 - 600 =
        // 3000.
        container.UpdateLastIterationTime(3600 - left);
        auto gate = MakeGate<CooldownGate>(false);
        gate->SetIsCaveEntering(true);
        auto view = Engine::SceneObject::Create("TimerView");
        // Starts hidden, so a view that shows later was switched on by SetCaveTime.
        view->SetActive(false);
        gate->SetTimerView(view->AddComponent<Loomwork::Timer::TextTimerView>());
        skip = Engine::SceneObject::Create("Skip")->AddComponent<SkipButtonHandler>();
        gate->SetSkipButtonHandler(skip);
        // Enabling runs SetCaveTime once, with the trigger, view, skip button and container all in
        // place.
        gate->SceneObject()->SetActive(true);
        return gate;
    }

    Engine::Ref<SkipButtonHandler> skip;
};

TEST_F(GateCooldownTest, TenMinutesLeftHideTheTriggerUntilTheTimerEnds) {
    auto gate = Entrance(600);
    EXPECT_FALSE(gate->Trigger()->SceneObject()->ActiveSelf());
    EXPECT_TRUE(gate->GetTimeToUpdate() > 599);
    Engine::SceneObject& view = *gate->GetTimerView()->SceneObject();
    EXPECT_TRUE(view.ActiveSelf());
    EXPECT_TRUE(skip->IsInitialized());

    // One of the 600 seconds remains, so the trigger must still be hidden.
    services->now = services->now.AddSeconds(599);
    StepFrame(0.1f);
    EXPECT_FALSE(gate->Trigger()->SceneObject()->ActiveSelf());

    // Now 601 seconds have passed. The twenty frames of 0.1 s add up to two seconds, enough for a
    // tick that notices the end.
    services->now = services->now.AddSeconds(2);
    for (int frame = 0; frame < 20; ++frame) {  // the countdown ticks once a second
        StepFrame(0.1f);
    }
    EXPECT_TRUE(gate->Trigger()->SceneObject()->ActiveSelf());
    EXPECT_FALSE(view.ActiveSelf());
    EXPECT_FALSE(skip->IsInitialized());
    EXPECT_LE(gate->GetTimeToUpdate(), 0);
}

TEST_F(GateCooldownTest, ACooldownThatRanOutInTheBackgroundShowsTheTriggerOnResume) {
    auto gate = Entrance(600);
    // The gate ignores the pause itself and rebuilds on resume.
    Engine::ApplicationMessages::SendPause(true);
    services->now = services->now.AddSeconds(3600);
    // The rebuild finds 600 - 3600 seconds left, a negative time, so it hides the view and goes
    // straight to OnGateTimerEnd without waiting for the old countdown to tick.
    Engine::ApplicationMessages::SendPause(false);

    EXPECT_TRUE(gate->Trigger()->SceneObject()->ActiveSelf());
    EXPECT_FALSE(gate->GetTimerView()->SceneObject()->ActiveSelf());
    EXPECT_FALSE(skip->IsInitialized());
    // Still listed once among the level's gates after its rebuild.
    EXPECT_THAT(BaseGate::Instances(), ElementsAre(gate.Get()));
}

TEST_F(GateCooldownTest, AnEntranceWithoutCooldownIsOpenAtOnce) {
    // With nothing left, enabling hides the trigger and shows it again within the same call, and
    // no countdown is created.
    auto gate = Entrance(0);
    EXPECT_TRUE(gate->Trigger()->SceneObject()->ActiveSelf());
    EXPECT_FALSE(gate->GetTimerView()->SceneObject()->ActiveSelf());
    EXPECT_FALSE(skip->IsInitialized());
    EXPECT_THAT(*trace, IsEmpty());
}

}  // namespace
}  // namespace Game
