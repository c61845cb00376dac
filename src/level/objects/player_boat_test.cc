/*
 * Drives a PlayerBoat through boarding, steering, landing and disabling, then checks how a spawn
 * point chooses between a placed boat and a copied template. The fixture builds a small scene; a
 * case calls Enter, hands stick directions to OnDirectionUpdated and steps frames, in which the
 * boat reacts. Results are read from the boat, from the collector's active state and from the
 * calls that the services record in order. Exit only asks for a landing, so a case must use and
 * release the stick and then step frames before it finds the hero ashore.
 */
#include "level/objects/player_boat.h"

#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level/objects/sand.h"
#include "level/objects/world_object_component_types.h"
#include "level/objects/world_objects_test_support.h"
#include "platform/engine/animator.h"
#include "platform/engine/navigation/nav_mesh_agent.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// Seconds per frame. Expected values for a single frame are derived from it: acceleration 2 gives
// a speed of 2 * 0.02 = 0.04.
constexpr float kStep = 0.02f;

// A boat at the origin facing +z on open water (speed 5, acceleration 2, 90 degrees a second),
// the hero's collector beside it and a beach ahead.
class PlayerBoatTest : public Testing::WorldObjectsTest {
protected:
    PlayerBoatTest() { Begin(); }

    void Begin() {
        AddGroundAndCamera();
        auto object = Engine::SceneObject::Create("Boat");
        // Inactive until SetParts has run, so that enabling the object finds the agent, meshes,
        // fisher and trigger in place.
        object->SetActive(false);
        auto agent = object->AddComponent<Engine::NavMeshAgent>();
        agent->SetSpeed(5);
        agent->SetAcceleration(2);
        agent->SetAngularSpeed(90);
        auto meshRoot = Engine::SceneObject::Create("MeshRoot", object->Transform());
        auto mesh = Engine::SceneObject::Create("Mesh", meshRoot->Transform());
        auto fisherObject = Engine::SceneObject::Create("Fisher", object->Transform());
        fisherAnimator = fisherObject->AddComponent<CharacterAnimator>();
        fisherAnimator->ReplaceAnimator(fisherObject->AddComponent<Engine::Animator>());
        auto fisher = fisherObject->AddComponent<BaseFishingTarget>();
        fisher->SetFisherParts(fisherAnimator, {});
        trigger = Engine::SceneObject::Create("FishingTrigger", object->Transform())
                      ->AddComponent<BoatFishingTrigger>();
        boat = object->AddComponent<PlayerBoat>();
        boat->SetParts(agent, meshRoot, mesh, fisher, trigger);
        object->SetActive(true);
        boat->Initialize({0, 0, 0});
        collector = NewCollector("Player", "PlayerStorage");
        collector->Transform().SetPosition({3, 0, 0});
        auto beach = Engine::SceneObject::Create("Beach");
        beach->Transform().SetPosition({0, 0, 20});
        auto box = beach->AddComponent<Engine::BoxCollider>();
        // Four deep around z 20, so the box spans z 18 to 22, and a hero landing from the origin
        // is expected at the near edge, 18.
        box->SetSize({10, 1, 4});
        sand = beach->AddComponent<Sand>();
        sand->SetCollider(box);
    }

    // Lets one test run several scenes. The base restarts first, then Begin points the members at
    // the new objects; references a test took earlier still belong to the old scene.
    void Restart() {
        Testing::WorldObjectsTest::Restart();
        Begin();
    }

    static void Run(float seconds) {
        // The slack absorbs the rounding of summed float steps, so Run(1) takes 50 frames and not
        // a 51st. A length between steps rounds up: Run(1.05f) takes 53 frames, 1.06 seconds.
        for (float done = 0; done < seconds - 1e-4f; done += kStep) {
            StepFrame(kStep);
        }
    }

    Engine::Ref<PlayerBoat> boat;
    Engine::Ref<CharacterAnimator> fisherAnimator;
    Engine::Ref<BoatFishingTrigger> trigger;
    Engine::Ref<ResourceCollector> collector;
    Engine::Ref<Sand> sand;
};

TEST_F(PlayerBoatTest, EnteringPutsTheCollectorAboardAndAFishingBoostForcesTheTrigger) {
    for (const bool boost : {false, true}) {
        SCOPED_TRACE(boost ? "a fishing-rod boost runs" : "no boost");
        // Each pass needs its own scene and records, because the exact lists below would otherwise
        // hold the entries of both passes.
        Restart();
        if (boost) {
            productionServices->toolBoosts = {UpgradeType::FishingRod};
        }
        int boarded = 0;
        boat->PlayerGotOnBoat.Add([&] { ++boarded; });
        EXPECT_FALSE(boat->Active());
        boat->Enter(*collector);
        EXPECT_EQ(boarded, 1);
        EXPECT_TRUE(boat->Active());
        // The hero's object is switched off while aboard, which is how the landing cases tell
        // aboard from ashore.
        EXPECT_FALSE(collector->SceneObject()->ActiveSelf());
        EXPECT_EQ(trigger->ForceShowTrigger(), boost);
        EXPECT_THAT(services->fastTravelMap, ElementsAre(false));
        ASSERT_EQ(services->cameraTargets.size(), 1u);
        EXPECT_EQ(services->cameraTargets[0], static_cast<ICameraTarget*>(boat.Get()));
        ASSERT_FALSE(fisherAnimator->GetAnimator()->FiredTriggers().empty());
        EXPECT_EQ(fisherAnimator->GetAnimator()->FiredTriggers().back(),
                  Engine::Animator::StringToHash("CharacterAction_BoatSit"));
    }
}

TEST_F(PlayerBoatTest, LandingWaitsForTheStickToBeUsedAndReleasedThenBoardingWaitsASecond) {
    int boarded = 0;
    boat->PlayerGotOnBoat.Add([&] { ++boarded; });
    boat->Enter(*collector);
    boat->Exit(*sand);
    // A repeated Exit must not start a second landing: the map list below ends up with exactly one
    // true.
    boat->Exit(*sand);
    EXPECT_TRUE(boat->IsExiting());
    // Time alone doesn't land the hero, since the stick hasn't been used yet. The next second
    // shows that holding it isn't enough either.
    Run(1);
    EXPECT_FALSE(collector->SceneObject()->ActiveSelf());
    boat->OnDirectionUpdated({0, 1});
    Run(1);
    EXPECT_FALSE(collector->SceneObject()->ActiveSelf());
    boat->OnDirectionUpdated({0, 0});
    StepFrame(kStep);
    StepFrame(kStep);
    ASSERT_TRUE(collector->SceneObject()->ActiveSelf());
    EXPECT_NEAR(collector->Transform().Position().z, 18, 1e-3);
    EXPECT_FALSE(boat->Active());
    EXPECT_THAT(services->fastTravelMap, ElementsAre(false, true));
    EXPECT_FALSE(boat->Ready());
    // Too early, as the boat isn't ready again yet: the call is ignored and the count stays at 1.
    boat->Enter(*collector);
    EXPECT_EQ(boarded, 1);
    Run(1.05f);
    EXPECT_TRUE(boat->Ready());
    EXPECT_FALSE(boat->IsExiting());
    boat->Enter(*collector);
    EXPECT_EQ(boarded, 2);
}

TEST_F(PlayerBoatTest, ALandingWithNobodyAboardEndsAndLetsTheNextOneStart) {
    // Nobody has called Enter, so there is no one to put ashore. The landing must still finish, or
    // IsExiting would stay true from here and the second Exit would prove nothing.
    boat->Exit(*sand);
    boat->OnDirectionUpdated({0, 1});
    boat->OnDirectionUpdated({0, 0});
    StepFrame(kStep);
    StepFrame(kStep);
    EXPECT_FALSE(boat->IsExiting());
    boat->Exit(*sand);
    EXPECT_TRUE(boat->IsExiting());
    // Ends a pending landing at once, without the stick or a frame.
    boat->StopExit();
    EXPECT_FALSE(boat->IsExiting());
}

TEST_F(PlayerBoatTest, TheBoatSpeedsUpToTheTiltedSpeedAndSlowsToAStandstill) {
    boat->Enter(*collector);
    boat->OnDirectionUpdated({0, 0.5f});
    StepFrame(kStep);
    EXPECT_NEAR(boat->CurrentSpeed(), 2 * kStep, 1e-5);
    // The cap is 5 * 0.5 = 2.5, reached after 2.5 / 2 = 1.25 seconds, so three seconds leave time
    // to show that the speed stays there.
    Run(3);
    // Capped at the agent's speed times the tilt.
    EXPECT_NEAR(boat->CurrentSpeed(), 2.5f, 1e-5);
    EXPECT_TRUE(boat->IsHapticActive());
    boat->OnDirectionUpdated({0, 0});
    // Slowing uses the same acceleration: 2.5 - 2 * 1 = 0.5. The remaining 0.5 takes another 0.25
    // seconds, within the 0.3 run next.
    Run(1);
    EXPECT_NEAR(boat->CurrentSpeed(), 0.5f, 1e-3);
    Run(0.3f);
    EXPECT_FLOAT_EQ(boat->CurrentSpeed(), 0);
    EXPECT_FALSE(boat->IsHapticActive());
    // One start and one stop for the whole ride: the haptic isn't started again on each moving
    // frame.
    EXPECT_THAT(services->haptics, ElementsAre("start 0.03 0 60", "stop"));
    // Below 0.01 the boat neither moves nor turns.
    const Engine::Vector3 position = boat->Transform().Position();
    // No frame runs between the two calls, so the push to the right never becomes speed. The
    // checks are exact, so even a slight drift or turn would fail them.
    boat->OnDirectionUpdated({1, 0});
    boat->OnDirectionUpdated({0, 0});
    Run(0.5f);
    EXPECT_EQ(boat->Transform().Position(), position);
    EXPECT_EQ(boat->Transform().Forward(), Engine::Vector3(0, 0, 1));
}

TEST_F(PlayerBoatTest, TheBoatTurnsByItsAngularSpeedRollsIntoTheTurnAndRocksWithTheWaves) {
    boat->Enter(*collector);
    // The stick points 90 degrees away from the bow, so the first frame is limited by the angular
    // speed: 90 * 0.02 = 1.8 degrees.
    boat->OnDirectionUpdated({1, 0});
    StepFrame(kStep);
    const float turned =
        Engine::Vector3::Angle(Engine::Vector3(0, 0, 1), boat->Transform().Forward());
    EXPECT_NEAR(turned, 90 * kStep, 1e-3);
    // Turning right rolls to the left side, smoothed by the roll acceleration.
    EXPECT_NEAR(boat->Roll(), -turned * 5 * 2 * kStep, 1e-3);
    // Read with no frame stepped since the boat moved, so the test and the boat use the same clock
    // value for the rocking.
    const auto waves = static_cast<float>(Engine::Time::TimeSinceLevelLoad());
    EXPECT_EQ(boat->Transform().Find("MeshRoot")->LocalRotation(),
              Engine::Quaternion::AngleAxis(std::cos(waves) * 5, Engine::Vector3::Right()));
}

TEST_F(PlayerBoatTest, DisablingTheBoatStopsItsHapticAndForgetsTheLanding) {
    boat->Enter(*collector);
    boat->OnDirectionUpdated({0, 1});
    Run(0.2f);
    boat->Exit(*sand);
    ASSERT_TRUE(boat->IsHapticActive());
    boat->SceneObject()->SetActive(false);
    EXPECT_FALSE(boat->IsHapticActive());
    EXPECT_FALSE(boat->IsExiting());
    EXPECT_THAT(services->haptics, ElementsAre("start 0.03 0 60", "stop"));
    boat->SceneObject()->SetActive(true);
    // Works only if disabling cleared the pending landing; the new one starts without StopExit.
    boat->Exit(*sand);
    EXPECT_TRUE(boat->IsExiting());
}

// A boat the scene placed at its spawn point is the point's boat (a landing of the scene can name
// it); only a point without one copies its template, once.
TEST_F(PlayerBoatTest, ASpawnPointKeepsTheBoatPlacedAtItElseCopiesItsTemplateOnce) {
    // Registered before the file is instantiated, so that its type names lead to components.
    RegisterPlayerBoatComponentTypes();
    // The fields refer to component ids, not object ids: 2 is the template's boat and 4 the placed
    // one. The roots come back in file order, so index 2 is "Placed" and index 3 is "Empty".
    const auto file = Engine::SceneFile::Parse("Shore.json", R"({"objects": [
        {"id": 1, "name": "Template", "active": false,
         "components": [{"id": 2, "type": "Game.PlayerBoat"}]},
        {"id": 3, "name": "PlacedBoat", "components": [{"id": 4, "type": "Game.PlayerBoat"}]},
        {"id": 5, "name": "Placed", "components": [{"id": 6, "type": "Game.PlayerBoatSpawnPoint",
            "fields": {"_boatTemplate": 2, "_playerBoat": 4}}]},
        {"id": 7, "name": "Empty", "position": {"x": 4, "y": 0, "z": 0},
         "components": [{"id": 8, "type": "Game.PlayerBoatSpawnPoint",
            "fields": {"_boatTemplate": 2}}]}]})");
    const auto roots = file->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
    ASSERT_EQ(roots.size(), 4u);
    const auto placed = roots[2]->GetComponent<PlayerBoatSpawnPoint>();
    const auto empty = roots[3]->GetComponent<PlayerBoatSpawnPoint>();
    ASSERT_TRUE(placed && empty);
    EXPECT_TRUE(placed->HasPlayerBoat());
    EXPECT_EQ(placed->PlayerBoat(), roots[1]->GetComponent<PlayerBoat>());
    EXPECT_FALSE(empty->HasPlayerBoat());
    // Asking HasPlayerBoat made no copy; this first call does, and the second below must return
    // the same boat.
    const Engine::Ref<PlayerBoat> copy = empty->PlayerBoat();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, roots[0]->GetComponent<PlayerBoat>());
    EXPECT_EQ(empty->PlayerBoat(), copy);
    EXPECT_FLOAT_EQ(copy->Transform().Position().x, 4);
}

}  // namespace
}  // namespace Game
