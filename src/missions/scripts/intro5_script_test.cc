#include "missions/scripts/intro5_script.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/play/game_manager.h"
#include "missions/scripts/cut_scene_test_support.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/animator.h"
#include "platform/engine/component_types.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/tween/tweens.h"
#include "save/current_save.h"
#include "save/location_area.h"
#include "save/missions_area.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "world/camera_target.h"
#include "world/world_component_types.h"

namespace Game::Testing {

// The hero's boat: at a speed of 2 units/s along its forward axis.
class TestIntroBoat final : public PlayerBoatTarget, public ICameraTarget {
public:
    float Speed() const override { return 2; }

    // Counted instead of acted on, so a test can tell one stop from none or several.
    void Stop() override { ++stops; }

    // The camera values are constants; the position alone follows the transform, so it moves as
    // the boat drifts.
    float Distance() const override { return 20; }

    Engine::Vector2 Angle() const override { return {45, 0}; }

    Engine::Vector3 Position() const override { return Transform().Position(); }

    int stops = 0;
};

RUNTIME_TYPE_NAME(TestIntroBoat, "Game.Testing.TestIntroBoat")

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// The last intro level with `tentacles` tentacles, the wreck, the boat at the origin facing +z
// (its right is +x) and the zones.
std::string FinaleScene(int tentacles) {
    // Tentacle i takes three ids from 100 + 10 * i: its object, its script and its animator. For i
    // = 2 these are 120, 121 and 122. The fixed objects stay below 100, so the two ranges can't
    // meet. With no tentacles both strings stay empty and the list reads [].
    std::string ids;
    std::string objects;
    for (int i = 0; i < tentacles; ++i) {
        const int id = 100 + 10 * i;
        ids += (i ? ", " : "") + std::to_string(id + 1);
        // Each tentacle begins with a comma because it is appended after the last fixed object.
        objects += R"(, {"id": )" + std::to_string(id) + R"(, "name": "Tentacle)"
                   + std::to_string(i + 1) + R"(", "parent": 1, "components": [
            {"id": )"
                   + std::to_string(id + 1)
                   + R"(, "type": "Game.Intro5Tentacle", "fields": {"_animator": )"
                   + std::to_string(id + 2) + R"(}},
            {"id": )"
                   + std::to_string(id + 2) + R"(, "type": "Engine.Animator"}]})";
    }
    // The wreck starts at z = -50, behind the boat, so finding it later at a positive z proves it
    // was moved. The script's other references, such as the pirate ship and the octopus, are left
    // unset.
    return R"({"objects": [
        {"id": 1, "name": "Script", "components": [{"id": 2, "type": "Game.Intro5Script", "fields": {
            "_intro5Tentacles": [)"
           + ids + R"(], "_crackedBoat": 21, "_boat": 31,
            "_playerBoatActionTrigger": 41, "_playerToShipActionTrigger": 43}}]},
        {"id": 20, "name": "Wreck", "parent": 1, "position": {"x": 0, "y": 0, "z": -50},
         "components": [{"id": 21, "type": "Game.IntroCrackedBoat"}]},
        {"id": 30, "name": "Boat", "parent": 1, "components": [{"id": 31, "type": "Game.Testing.TestIntroBoat"}]},
        {"id": 40, "name": "BoatZone", "parent": 1, "components": [{"id": 41, "type": "Game.PlayerBoatActionTrigger"}]},
        {"id": 42, "name": "ShipZone", "parent": 1, "components": [{"id": 43, "type": "Game.PlayerActionTrigger"}]})"
           + objects + "]}";
}

// Holds one instance of the level and the log of timed calls. A test fills the save first, then
// calls Make, then RunFinale.
class Intro5ScriptTest : public MissionsTest {
protected:
    static constexpr float kFrame = 0.01f;

    Intro5ScriptTest() { Engine::ComponentTypes::Register<TestIntroBoat>(); }

    void Make(int tentacles) {
        // The scene text names its components by type, so the types are registered before the
        // prefab is instantiated. The game manager also exists before the level's script does.
        Engine::Tweens::Install();
        Engine::ComponentTypes::Register<Engine::Animator>();
        RegisterWorldComponentTypes();
        Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
        Engine::Prefab::Register("Intro5",
                                 std::make_shared<const Engine::Prefab>(
                                     Engine::SceneFile::Parse("Intro5", FinaleScene(tentacles))));
        root = Engine::Prefab::Load("Intro5")->Instantiate();
        // The script sits on object 1, the parent of all the others, so it is found on the root
        // itself.
        script = root->GetComponent<Intro5Script>();
        boat = Part("Boat").GetComponent<TestIntroBoat>();
    }

    Engine::SceneObject& Part(const std::string& name) const {
        Engine::SceneObject* part = FindPart(root->Transform(), name);
        EXPECT_NE(part, nullptr) << name;
        return *part;
    }

    bool Fired(const std::string& name, const std::string& trigger) const {
        // The animator keeps fired triggers as hashes, so the name is hashed before the search.
        const auto& fired = Part(name).GetComponent<Engine::Animator>()->FiredTriggers();
        return std::find(fired.begin(), fired.end(), Engine::Animator::StringToHash(trigger))
               != fired.end();
    }

    // The boat reaches its zone; then `seconds` of frames, noting when each new call came.
    void RunFinale(float seconds) {
        // Raises the zone's event directly with the boat, so no movement or collision is needed to
        // start the finale.
        Part("BoatZone").GetComponent<PlayerBoatActionTrigger>()->Trigger(*boat);
        Step(seconds);
    }

    void Step(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            StepFrame(kFrame);
            elapsed += kFrame;
            // One frame can add several calls, and all of them get that frame's time. The index
            // `seen` is kept between Steps, so a call is stamped once.
            while (seen < services->calls.size()) {
                callTimes[services->calls[seen++]].push_back(elapsed);
            }
        }
    }

    int PlayerStone() const {
        return SaveArea<ResourceStorageArea>(save)->GetResource(
            std::string(PlayerStorage::kPlayerStorageId), ResourceType::Stone);
    }

    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<Intro5Script> script;
    Engine::Ref<TestIntroBoat> boat;
    // Runs on across Steps. It equals the time since the boat entered its zone only if no frame
    // was stepped before RunFinale.
    float elapsed = 0;
    std::size_t seen = 0;
    std::map<std::string, std::vector<float>> callTimes;
};

// Times allow a frame of rounding per wait.
MATCHER_P(Near, expected, "") {
    // Up to the logo the header lists eight waits for three tentacles: three intervals, then
    // attack, hit, splash, wreck and logo. A frame lost on each makes 0.08 s, which still fits.
    return std::abs(arg - expected) < 0.12f;
}

// Expected times are sums of the header's delays. Tentacles come at 1, 2 and 3 s, with the rise
// feedback 0.15 s later. The hit is at 3 + 0.6 + 0.2 = 3.8 s, the logo at 3.8 + 0.1 + 0.35 + 1.4 =
// 5.65 s, and the drift stops 0.3 s after that, at 5.95 s.
TEST_F(Intro5ScriptTest, TheFinaleRaisesThreeTentaclesRightLeftRightSinksTheBoatAndLeavesForLevel) {
    SaveArea<ResourceStorageArea>(save)->AddResource(std::string(PlayerStorage::kPlayerStorageId),
                                                     ResourceType::Stone, 5, "test");
    std::vector<std::string> updates;
    // Subscribed after the stone is added, so the list holds only changes made by the finale.
    SaveArea<ResourceStorageArea>(save)
        ->GetStorage(std::string(PlayerStorage::kPlayerStorageId))
        .ResourceUpdated.Add([&](ResourceType, int amount, int previous, const std::string&) {
            updates.push_back(std::to_string(previous) + "->" + std::to_string(amount));
        });
    Make(3);
    RunFinale(7);

    EXPECT_EQ(boat->stops, 1);
    EXPECT_THAT(callTimes["PlayFeedback octopusTentacleRise"],
                ElementsAre(Near(1.15f), Near(2.15f), Near(3.15f)));
    EXPECT_THAT(callTimes["PlayFeedback octopusTentacleHit"], ElementsAre(Near(3.8f)));
    EXPECT_THAT(callTimes["ShowStartLogoScreen"], ElementsAre(Near(5.65f)));
    // Sides alternate from the right: x is 3, -3, 3 because the boat stays on the line x = 0.
    for (const auto& [name, x] : {std::pair{"Tentacle1", 3.0f}, std::pair{"Tentacle2", -3.0f},
                                  std::pair{"Tentacle3", 3.0f}}) {
        SCOPED_TRACE(name);
        const Engine::Transform& tentacle = Part(name).Transform();
        EXPECT_FLOAT_EQ(tentacle.Position().x, x);
        EXPECT_FLOAT_EQ(tentacle.Position().y, -1);
        EXPECT_GT(tentacle.Position().z, 0);  // beside the drifting boat
        // Facing away from the boat, which is 3 units aside and 1 unit up.
        EXPECT_NEAR(tentacle.Forward().x, x / std::sqrt(10.0f), 1e-4f);
        EXPECT_TRUE(Fired(name, "RiseUp"));
        // The names are C strings; wrapping one in std::string compares the text, not the
        // pointers. The last tentacle fires both triggers, the others only the rise.
        EXPECT_EQ(Fired(name, "RiseUp_Attack"), name == std::string("Tentacle3"));
    }
    // The wreck took the boat's place out at sea and sank by 1; the boat is gone; its drift
    // ended at 5.95 s.
    EXPECT_FALSE(boat->SceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(Part("Wreck").Transform().Position().y, -1);
    EXPECT_GT(Part("Wreck").Transform().Position().z, 0);
    // The 7 s already played are past the drift's end, so half a second more must not change z.
    const float stoppedAt = boat->Transform().Position().z;
    Step(0.5f);
    EXPECT_FLOAT_EQ(boat->Transform().Position().z, stoppedAt);
    // The storage was emptied and its change told.
    EXPECT_EQ(PlayerStone(), 0);
    EXPECT_THAT(updates, ElementsAre("5->0"));

    // The level's restart follows 0.8 s after the logo's scene starts to load.
    ASSERT_TRUE(services->startLogoTransit);
    // The services double keeps the callback instead of loading a scene, so the test plays the
    // moment the logo's scene starts to load. The checks at 0.75 s and 0.85 s lie on either side
    // of the 0.8 s delay.
    services->startLogoTransit();
    Step(0.75f);
    EXPECT_THAT(services->CallsStartingWith("RestartLevel"), ::testing::IsEmpty());
    Step(0.1f);
    EXPECT_THAT(services->CallsStartingWith("RestartLevel"), ElementsAre("RestartLevel 0 -1"));
    EXPECT_EQ(SaveArea<LocationArea>(save)->CurrentLocation(), "Level");
    EXPECT_THAT(saveServices->calls, Contains("TryTrackHomeTravelEvent Level ForceTravel"));
}

// With eight tentacles the finale outlasts the drift's slow-down: its factor falls from 1 by
// 0.125 a second and rests at 0.15 from 6.8 s on. A save whose story began keeps its storage.
TEST_F(Intro5ScriptTest, TheDriftSlowsToItsFloorAndAStartedStoryKeepsTheStorage) {
    SaveArea<ResourceStorageArea>(save)->AddResource(std::string(PlayerStorage::kPlayerStorageId),
                                                     ResourceType::Stone, 5, "test");
    // One completed story mission is enough to keep the storage; the test above has none and loses
    // its stone.
    SaveArea<MissionsArea>(save)->SetMissionCompleted("Level_Harvest_Wood");
    Make(8);
    // At 6.7 s the factor is 1 - 0.125 * 6.7 = 0.1625, just above the floor; 0.2 s later the plain
    // formula would give 0.1375, so 0.15 shows the clamp.
    RunFinale(6.7f);
    EXPECT_GT(script->DriftFactor(), Intro5Script::kDriftFloor + 0.005f);
    Step(0.2f);
    EXPECT_FLOAT_EQ(script->DriftFactor(), Intro5Script::kDriftFloor);
    Step(5);
    // Eight intervals plus the same 2.65 s put the logo near 10.65 s, inside the 11.9 s played.
    EXPECT_THAT(callTimes["ShowStartLogoScreen"], ElementsAre(::testing::Gt(10)));
    EXPECT_EQ(PlayerStone(), 5);
}

TEST_F(Intro5ScriptTest, BoardingTheBoatIsReported) {
    // Boarding doesn't depend on the finale, so no tentacles are made and no frame is stepped.
    Make(0);
    boat->PlayerGotOnBoat.Raise();
    EXPECT_THAT(services->calls, Contains("TrackIntroBoatUse"));
}

}  // namespace
}  // namespace Game::Testing
