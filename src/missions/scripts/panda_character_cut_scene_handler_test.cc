/*
 * Checks the boat scene from outside: the facing helper on plain vectors, and the whole routine on
 * a small prefab written as scene JSON. The fixture installs the tweens and component types,
 * builds the prefab and keeps its root and handler. The scene tests then step frames of 0.25 s, so
 * frame counts translate into scene time, and look at object states, dialog keys and the saved
 * unlock between the steps.
 */
#include "missions/scripts/panda_character_cut_scene_handler.h"

#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/buildings_component_types.h"
#include "missions/scripts/cut_scene_test_support.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "save/current_save.h"
#include "save/live_features_area.h"

namespace Game::Testing {
namespace {

using ::testing::ElementsAre;

TEST(PandaWalkFacingTest, TheWalkerFacesBackWhereItCameFromLevelOrKeepsItsFacing) {
    struct Case {
        Engine::Vector3 previous;
        Engine::Vector3 current;
        Engine::Vector3 facing;
    };

    for (const Case& c : {
             // The difference (0, 0, -2) has length 2 and normalizes to (0, 0, -1), against the
             // movement.
             Case{{0, 0, 0}, {0, 0, 2}, {0, 0, -1}},
             Case{{0, 5, 0}, {3, 0, 0}, {-1, 0, 0}},  // the height is left out
             Case{{1, 0, 1}, {1, 3, 1}, {0, 0, 0}},   // no level move: no new facing
         }) {
        EXPECT_EQ(PandaCharacterCutSceneHandler::WalkFacing(c.previous, c.current), c.facing);
    }
}

// The boat lands 20 units from its start (5 s at 4 units/s), the character walks from it over
// one waypoint to the handler, speaks, waves, and once the boat sails back the character stands
// unlocked at its place with its boat hidden.
constexpr const char* kPandaScene = R"({"objects": [
    {"id": 1, "name": "Handler", "position": {"x": 10, "y": 0, "z": 0}, "components": [
        {"id": 2, "type": "Game.PandaCharacterCutSceneHandler", "fields": {
            "_characterId": "Panda", "_characterRoot": 10, "_characterTransform": 11,
            "_animatedRoot": 20, "_boat": 21, "_pathRoot": 30, "_cutSceneRootStartPoint": 40,
            "_cutSceneRootEndPoint": 41, "_resourceReceiverRoot": 12}}]},
    {"id": 10, "name": "CharacterRoot", "parent": 1, "active": false},
    {"id": 11, "name": "Character", "parent": 10},
    {"id": 12, "name": "ReceiverRoot", "parent": 1},
    {"id": 20, "name": "Carrier", "parent": 1},
    {"id": 21, "name": "Boat", "parent": 20, "active": false},
    {"id": 30, "name": "Path", "parent": 1},
    {"id": 31, "name": "Pier", "parent": 30, "position": {"x": -5, "y": 0, "z": 0}},
    {"id": 40, "name": "Start", "parent": 1, "position": {"x": -10, "y": 0, "z": -20}},
    {"id": 41, "name": "Landing", "parent": 1, "position": {"x": -10, "y": 0, "z": 0}}
]})";

class PandaCharacterCutSceneHandlerTest : public MissionsTest {
protected:
    PandaCharacterCutSceneHandlerTest() {
        Engine::Tweens::Install();
        // The component types are registered before the scene text that names them is turned into
        // objects.
        RegisterBuildingsComponentTypes();
        Engine::Prefab::Register("Panda", std::make_shared<const Engine::Prefab>(
                                              Engine::SceneFile::Parse("Panda", kPandaScene)));
        root = Engine::Prefab::Load("Panda")->Instantiate();
        handler = root->GetComponent<PandaCharacterCutSceneHandler>();
    }

    Engine::SceneObject& Part(const std::string& name) const {
        Engine::SceneObject* found = FindPart(root->Transform(), name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<PandaCharacterCutSceneHandler> handler;
};

TEST_F(PandaCharacterCutSceneHandlerTest, TheBoatLandsTheCharacterWalksSpeaksAndIsUnlocked) {
    bool finished = false;
    handler->ShowCutScene([&] { finished = true; });
    // The routine runs up to its first wait inside ShowCutScene, so these states hold before a
    // frame is stepped.
    EXPECT_TRUE(Part("Boat").ActiveSelf());
    EXPECT_TRUE(Part("CharacterRoot").ActiveSelf());
    EXPECT_FALSE(Part("ReceiverRoot").ActiveSelf());
    StepFrames(19, 0.25f);
    // At 4.75 of 5 s the OutQuad ease has covered 1 - 0.05 * 0.05 = 0.9975 of the way, which
    // leaves z at -20 * 0.0025 = -0.05, just under the limit.
    EXPECT_LT(Part("Carrier").Transform().Position().z, -0.01f);  // 4.75 s: not landed yet
    StepFrames(20, 0.25f);
    // By now 9.75 s have passed, more than the 5 s of sailing and the 2.4 s of path and turn, so
    // the character stands at the handler's place with the dialog open.
    EXPECT_EQ(Part("Character").Transform().Position(), Engine::Vector3(10, 0, 0));
    EXPECT_THAT(services->dialogKeys,
                ElementsAre("chinaNY_panda_message_1_key", "chinaNY_panda_message_2_key",
                            "chinaNY_panda_message_3_key"));
    // The unlock comes after the dialog, which is still open here.
    EXPECT_FALSE(SaveArea<LiveFeaturesArea>(save)->IsGameEventCharacterUnlocked("Panda"));

    services->closeDialog();
    // Three seconds cover the wave, the fixed 2 s wait and the last pause; the scene names no boat
    // spawner, so that step is left out.
    StepFrames(12, 0.25f);
    EXPECT_TRUE(SaveArea<LiveFeaturesArea>(save)->IsGameEventCharacterUnlocked("Panda"));
    EXPECT_FALSE(Part("Boat").ActiveSelf());
    EXPECT_TRUE(Part("ReceiverRoot").ActiveSelf());
    EXPECT_TRUE(finished);
    EXPECT_FALSE(handler->IsCutSceneRunning());
}

// A character's own lines replace the default ones rather than follow them.
TEST_F(PandaCharacterCutSceneHandlerTest, TheAuthoredLinesReplaceTheDefaultOnes) {
    std::string scene = kPandaScene;
    const std::string receiver = R"("_resourceReceiverRoot": 12)";
    // The new field goes in right behind the receiver's text, which must occur in the scene
    // exactly as written, or find returns npos and replace throws.
    scene.replace(scene.find(receiver), receiver.size(),
                  receiver + R"(, "_messages": ["mender_line_key"])");
    Engine::Prefab::Register("Mender", std::make_shared<const Engine::Prefab>(
                                           Engine::SceneFile::Parse("Mender", scene)));
    const auto mender = Engine::Prefab::Load("Mender")
                            ->Instantiate()
                            ->GetComponent<PandaCharacterCutSceneHandler>();
    ASSERT_TRUE(mender);
    mender->ShowCutScene({});
    // Ten seconds again reach past the 7.4 s of sailing and walking, so the lines have been asked
    // for.
    StepFrames(40, 0.25f);
    EXPECT_THAT(services->dialogKeys, ElementsAre("mender_line_key"));
}

}  // namespace
}  // namespace Game::Testing
