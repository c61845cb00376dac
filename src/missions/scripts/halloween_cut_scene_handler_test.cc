#include "missions/scripts/halloween_cut_scene_handler.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/buildings_component_types.h"
#include "buildings/unlockable_by_resource.h"
#include "missions/scripts/cut_scene_test_support.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/runtime/console.h"
#include "save/current_save.h"
#include "save/live_features_area.h"
#include "save/missions_area.h"

namespace Game::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// The handler with its character at its root, a receiver root, and three unlockables; mission
// mode, event check and required mission as the test says.
std::string HandlerScene(const std::string& fields) {
    return R"({"objects": [
        {"id": 1, "name": "Handler", "components": [
            {"id": 2, "type": "Game.Halloween2024CutSceneHandler", "fields": {
                "_characterId": "Ghost", "_characterRoot": 10, "_characterTransform": 11,
                "_resourceReceiverRoot": 12, "_unlockablesByResource": [21, 23, 25],
                "_npcType": "Fluffy", )"
           + fields + R"(}}]},
        {"id": 10, "name": "CharacterRoot", "parent": 1, "active": false},
        {"id": 11, "name": "Character", "parent": 10},
        {"id": 12, "name": "ReceiverRoot", "parent": 1},
        {"id": 20, "name": "Lamp", "parent": 1, "components": [{"id": 21, "type": "Game.UnlockableByResource"}]},
        {"id": 22, "name": "Fence", "parent": 1, "components": [{"id": 23, "type": "Game.UnlockableByResource"}]},
        {"id": 24, "name": "Gate", "parent": 1, "components": [{"id": 25, "type": "Game.UnlockableByResource"}]}
    ]})";
}

class HalloweenCutSceneHandlerTest : public MissionsTest {
protected:
    // The handler's objects made; every unlockable's purchase is noted with the unscaled time.
    Engine::Ref<Halloween2024CutSceneHandler> Make(const std::string& fields) {
        RegisterBuildingsComponentTypes();
        Engine::Prefab::Register("Handler",
                                 std::make_shared<const Engine::Prefab>(
                                     Engine::SceneFile::Parse("Handler", HandlerScene(fields))));
        root = Engine::Prefab::Load("Handler")->Instantiate();
        for (const auto& unlockable : root->GetComponentsInChildren<UnlockableByResource>(true)) {
            const std::string name = unlockable->SceneObject()->Name();
            unlockable->Purchased.Add([this, name] {
                purchases.push_back(name);
                purchaseTimes.push_back(Engine::Time::UnscaledTime());
            });
        }
        return root->GetComponent<Halloween2024CutSceneHandler>();
    }

    // The handler's part `name`, under the handler or the character root, is shown.
    bool Shown(const std::string& name) const {
        if (Engine::SceneObject* part = FindPart(root->Transform(), name)) {
            return part->ActiveInHierarchy();
        }
        ADD_FAILURE() << "no object " << name;
        return false;
    }

    Engine::Ref<Engine::SceneObject> root;
    std::vector<std::string> purchases;
    std::vector<double> purchaseTimes;
};

TEST_F(HalloweenCutSceneHandlerTest, AvailabilityFollowsTheCharacterTheMissionAndTheEvent) {
    struct Case {
        const char* fields;
        bool missionStarted;
        bool available;
    };

    for (const Case& c : {
             Case{R"("_characterId": "")", false, true},
             Case{R"("_skipEventCheck": true)", false, true},
             Case{R"("_skipEventCheck": true, "_requierdMission": "Level_Ghost")", false, false},
             Case{R"("_skipEventCheck": true, "_requierdMission": "Level_Ghost")", true, true},
             // No live event runs.
             Case{R"("_requierdMission": "Level_Ghost")", true, false},
         }) {
        SCOPED_TRACE(c.fields);
        Restart();
        if (c.missionStarted) {
            static_cast<void>(SaveArea<MissionsArea>(save)->GetMissionData("Level_Ghost", true));
            SaveArea<MissionsArea>(save)->SetCurrentMission("Level_Ghost");
        }
        EXPECT_EQ(Make(c.fields)->IsAvailable(), c.available);
    }
}

// With no shop the scene does not wait for a client: it buys the unlockables 1 s apart, unlocks
// the character, lets it speak and gives the controls back when the dialog closes.
TEST_F(HalloweenCutSceneHandlerTest, TheSceneBuysTheUnlockablesUnlocksTheCharacterAndSpeaks) {
    auto handler = Make(R"("_skipEventCheck": true)");
    bool finished = false;
    handler->ShowCutScene([&] { finished = true; });
    EXPECT_TRUE(Shown("Character"));
    EXPECT_FALSE(Shown("ReceiverRoot"));
    StepFrames(24, 0.25f);
    EXPECT_THAT(purchases, ElementsAre("Lamp", "Fence", "Gate"));
    ASSERT_EQ(purchaseTimes.size(), 3u);
    EXPECT_DOUBLE_EQ(purchaseTimes[1] - purchaseTimes[0], 1.0);
    EXPECT_DOUBLE_EQ(purchaseTimes[2] - purchaseTimes[1], 1.0);
    EXPECT_TRUE(SaveArea<LiveFeaturesArea>(save)->IsGameEventCharacterUnlocked("Ghost"));
    EXPECT_TRUE(Shown("ReceiverRoot"));
    EXPECT_THAT(services->dialogKeys,
                ElementsAre("chinaNY_panda_message_1_key", "chinaNY_panda_message_2_key",
                            "chinaNY_panda_message_3_key"));
    EXPECT_FALSE(finished);
    services->closeDialog();
    StepFrames(2, 0.25f);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(handler->IsCutSceneRunning());
}

// In mission mode the required mission's completion unlocks the character and queues its scene;
// other missions are only logged.
TEST_F(HalloweenCutSceneHandlerTest, InMissionModeTheRequiredMissionQueuesTheScene) {
    auto handler = Make(R"("_cutSceneOnMissionEnded": true, "_requierdMission": "Level_Ghost")");
    Runtime::ConsoleCapture console;
    SaveArea<MissionsArea>(save)->SetMissionCompleted("Level_Other");
    EXPECT_FALSE(handler->IsCutSceneRunning());
    SaveArea<MissionsArea>(save)->SetMissionCompleted("Level_Ghost");
    EXPECT_TRUE(SaveArea<LiveFeaturesArea>(save)->IsGameEventCharacterUnlocked("Ghost"));
    EXPECT_TRUE(handler->IsCutSceneRunning());
    EXPECT_THAT(console.Messages(), Contains(" ===> COMLETED MISSION => Level_Other"));
    EXPECT_THAT(console.Messages(), Contains(" ===> TRY EXECUTE LOCKED BY MISSION CUT SCENE"));

    // Switched off mid-run, the scene ends and lets go of the action that queued it, which
    // holds the handler in turn.
    handler->SceneObject()->SetActive(false);
    EXPECT_FALSE(handler->IsCutSceneRunning());
}

}  // namespace
}  // namespace Game::Testing
