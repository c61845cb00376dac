/*
 * Drives the two service characters through whole frames on a test scene and checks what a player
 * would notice: the interface, the zone, the dialog, the coins held and the opened flag. The
 * fixture starts the screens with fixed settings, and each test completes missions in the save to
 * make a character available. Calls to screens and camera land in a shared trace, so a test can
 * assert their order and arguments. Time moves only through StepFrame and StepFrames, and a dialog
 * ends only when a test reports it closed, which lets the tests stop a scene at a chosen point.
 */
#include "buildings/resource_exchanger_trigger.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "game/play/game_session.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "save/current_save.h"
#include "save/live_features_area.h"
#include "save/missions_area.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "world/joystick.h"

namespace Game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// The exchanger opens with the mission "M_Exchanger" and grants 50 KtulhuCoin; the raider
// patrols after "M_Raider". The action queue runs its actions at once.
const std::string kServiceSettings = R"({
    "_resourceExchangerSettings": {"_resourceExchangerEnabled": true,
                                   "_resourceExchangerMissionRequired": "M_Exchanger",
                                   "_universalResource": "KtulhuCoin",
                                   "_universalResourceStartCount": 50},
    "_afkPatrolSettings": {"_patrolRaiderIsEnabled": true, "_patrolMissionRequired": "M_Raider"},
    "_missionSettings": {"_tutorialCameraFocusTime": 2}})";

// The joystick stands for the whole interface here: tests read its Enabled state to learn whether
// a cut scene has hidden the controls.
class ServiceCharactersTest : public Testing::BuildingScreensTest {
protected:
    ServiceCharactersTest() { StartCharacters(); }

    // Kept apart from the constructor because the table test calls it again for each row, before
    // that row writes its own mission and opened flag.
    void StartCharacters() {
        StartScreens(kServiceSettings);
        Engine::Physics::RegisterComponentTypes();
        joystick = Engine::SceneObject::Create("Stick")->AddComponent<Joystick>();
    }

    // The exchanger's zone with its body, ring and creature walking 2.4 units from x 0 to 2.4.
    Engine::Ref<ResourceExchangerTrigger> NewExchanger() {
        auto zone = Engine::SceneObject::Create("Exchanger");
        // The zone stays off while it is assembled. Enabling it earlier would run the trigger's
        // OnEnable before SetParts had handed over the body, the collider and the walk points.
        zone->SetActive(false);
        ServiceCharacterParts parts;
        parts.viewBase = Engine::SceneObject::Create("Body", zone->Transform());
        parts.collider = zone->AddComponent<Engine::SphereCollider>();
        parts.collider->SetIsTrigger(true);
        parts.navMeshObstacle = Engine::SceneObject::Create("Obstacle", zone->Transform());
        ResourceExchangerTrigger::CutSceneParts scene;
        scene.triggerRing = Engine::SceneObject::Create("Ring", zone->Transform());
        scene.character = Engine::SceneObject::Create("Creature", zone->Transform());
        scene.startWalkPoint = Engine::SceneObject::Create("Start", zone->Transform());
        scene.endWalkPoint = Engine::SceneObject::Create("End", zone->Transform());
        // The trigger's WalkSpeed is 1.2, so these 2.4 units take 2 seconds. The frame counts
        // below depend on that: 11 frames of 0.1 s fall mid-walk, and 15 more reach 2.6 s, past
        // its end.
        scene.endWalkPoint->Transform().SetLocalPosition({2.4f, 0, 0});
        auto trigger = zone->AddComponent<ResourceExchangerTrigger>();
        trigger->SetParts(std::move(parts), std::move(scene));
        zone->SetActive(true);
        return trigger;
    }

    // Reads the child's own flag, not whether it is visible in the scene, so the answer still
    // means something after the zone above it was switched off.
    bool Shown(const char* child, const ResourceExchangerTrigger& trigger) const {
        return trigger.Transform().Find(child)->SceneObject()->ActiveSelf();
    }

    Engine::Ref<Joystick> joystick;
};

TEST_F(ServiceCharactersTest, TheExchangersCutSceneWalksItInAndGrantsTheStartAmountOnce) {
    SaveArea<MissionsArea>(save)->SetMissionCompleted("M_Exchanger");
    // A full storage: the grant goes past its limit.
    SaveArea<ResourceStorageArea>(save)->SetResourcesLimit(
        std::string(PlayerStorage::kPlayerStorageId), 10);
    auto exchanger = NewExchanger();
    int finished = 0;
    exchanger->ShowCutScene([&finished] { ++finished; });
    StepFrame(0.1f);
    // The interface is hidden and the zone switched off while the creature walks.
    EXPECT_FALSE(joystick->Enabled());
    EXPECT_FALSE(exchanger->SceneObject()->GetComponent<Engine::SphereCollider>()->Enabled());
    EXPECT_FALSE(Shown("Ring", *exchanger));
    EXPECT_TRUE(exchanger->IsShown());
    StepFrames(10, 0.1f);
    // After 1.1 s the creature should be near x 1.3 (1.1 * 1.2). The bounds are loose, so a frame
    // more or less at the start does not fail the test; they only prove that it moves and has not
    // arrived.
    const Engine::Vector3 halfway = exchanger->Transform().Find("Creature")->LocalPosition();
    EXPECT_GT(halfway.x, 0.5f);
    EXPECT_LT(halfway.x, 2.4f);
    EXPECT_THAT(*trace, IsEmpty());

    // At the end of the walk the creature speaks; the scene waits for the dialog.
    StepFrames(15, 0.1f);
    ASSERT_THAT(*trace,
                ElementsAre("show StartReverieScreen(Delay=0.4, Messages=ktulhu_message_1_key "
                            "ktulhu_message_2_key ktulhu_message_3_key, Character=Ktulhu, "
                            "Orientation=Right)"));
    // Two more seconds pass with the dialog open and the callback must not have run: only the
    // close reported next lets the scene go on.
    StepFrames(20, 0.1f);
    EXPECT_EQ(finished, 0);
    screens->Closed("StartReverieScreen");
    StepFrames(20, 0.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Held(ResourceType::KtulhuCoin), 50);
    EXPECT_TRUE(SaveArea<LiveFeaturesArea>(save)->ResourceExchanger().IsResourceExchangerOpened());
    EXPECT_TRUE(joystick->Enabled());
    EXPECT_TRUE(exchanger->SceneObject()->GetComponent<Engine::SphereCollider>()->Enabled());
    EXPECT_TRUE(Shown("Ring", *exchanger));

    // A second scene grants nothing more.
    exchanger->ShowCutScene([&finished] { ++finished; });
    // Three seconds cover the 2-second walk, so the second dialog is up before its close is
    // reported.
    StepFrames(30, 0.1f);
    screens->Closed("StartReverieScreen");
    StepFrames(20, 0.1f);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(Held(ResourceType::KtulhuCoin), 50);
}

TEST_F(ServiceCharactersTest, AnExchangerSwitchedOffMidSceneGivesEverythingBack) {
    SaveArea<MissionsArea>(save)->SetMissionCompleted("M_Exchanger");
    auto exchanger = NewExchanger();
    int finished = 0;
    exchanger->ShowCutScene([&finished] { ++finished; });
    StepFrames(5, 0.1f);
    ASSERT_FALSE(joystick->Enabled());
    // Half a second in, the creature is still walking. No frame is stepped after this, so the
    // checks below hold only if the trigger cleans up within the disable itself; a routine needing
    // another frame would be too late.
    exchanger->SceneObject()->SetActive(false);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(joystick->Enabled());
    EXPECT_TRUE(Shown("Ring", *exchanger));
    EXPECT_FALSE(SaveArea<LiveFeaturesArea>(save)->ResourceExchanger().IsResourceExchangerOpened());
    EXPECT_EQ(Held(ResourceType::KtulhuCoin), 0);
}

TEST_F(ServiceCharactersTest, TheIslandShowsAnOpenedExchangerAtOnceAndQueuesTheSceneOtherwise) {
    struct Case {
        const char* name;
        bool missionDone;
        bool opened;
        bool shown;
        bool sceneRuns;
    };

    // The middle row is shown although it was never opened, because the running scene itself
    // brings the creature out.
    const std::vector<Case> cases = {
        {"not available", false, false, false, false},
        {"available, never opened", true, false, true, true},
        {"opened before", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartCharacters();
        if (c.missionDone) {
            SaveArea<MissionsArea>(save)->SetMissionCompleted("M_Exchanger");
        }
        if (c.opened) {
            SaveArea<LiveFeaturesArea>(save)->ResourceExchanger().ResourceExchangerWasOpened();
        }
        auto session = Engine::SceneObject::Create("Session")->AddComponent<GameSession>();
        auto exchanger = NewExchanger();
        // Raised after the zone was enabled, since the exchanger must already be subscribed to
        // hear it. The frame that follows lets the queued scene start.
        session->OnRunning.Raise();
        StepFrame(0.1f);
        EXPECT_EQ(exchanger->IsShown(), c.shown);
        EXPECT_EQ(exchanger->IsCutSceneRunning(), c.sceneRuns);
    }
}

TEST_F(ServiceCharactersTest, TheRaiderPointsItselfOutOnEveryEnableUntilItsScreenWasSeen) {
    auto zone = Engine::SceneObject::Create("Raider");
    zone->SetActive(false);
    ServiceCharacterParts parts;
    // The collider and the obstacle stay null, so this test also requires the trigger to work with
    // only a body.
    parts.viewBase = Engine::SceneObject::Create("Body", zone->Transform());
    auto arrow = Engine::SceneObject::Create("Arrow", zone->Transform());
    auto raider = zone->AddComponent<AfkRaiderTrigger>();
    raider->SetParts(std::move(parts), arrow);
    Engine::SceneObject::Create("Session")->AddComponent<GameSession>();

    zone->SetActive(true);
    EXPECT_FALSE(arrow->ActiveSelf());  // not available yet
    EXPECT_THAT(*trace, IsEmpty());
    zone->SetActive(false);
    SaveArea<MissionsArea>(save)->SetMissionCompleted("M_Raider");
    // Each enable adds one focus entry to the trace, so two rounds give two. The 2.000000 in them
    // is _tutorialCameraFocusTime from the settings above.
    for (int i = 0; i < 2; ++i) {
        zone->SetActive(true);
        EXPECT_TRUE(arrow->ActiveSelf());
        zone->SetActive(false);
    }
    EXPECT_THAT(*trace, ElementsAre("focus Raider 2.000000", "focus Raider 2.000000"));
    SaveArea<MissionsArea>(save)->AfkPatrol().AfkPatrolScreenWasShowed();
    zone->SetActive(true);
    EXPECT_FALSE(arrow->ActiveSelf());
    // Still the two entries from the loop: this enable moved no camera.
    EXPECT_EQ(trace->size(), 2U);
}

}  // namespace
}  // namespace Game
