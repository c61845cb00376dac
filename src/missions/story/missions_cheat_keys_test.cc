#include "missions/story/missions_cheat_keys.h"

#include <initializer_list>
#include <memory>

#include <gtest/gtest.h>

#include "game/play/game_input_actions.h"
#include "game/play/game_manager.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/missions_manager.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/input/input_system.h"
#include "platform/engine/scene_object.h"
#include "settings/game_settings.h"

namespace Game::Testing {
namespace {

class MissionsCheatKeysTest : public MissionsTest {
protected:
    // Presses the keys together, then lets go of them.
    static void Press(std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            Engine::Input::InputSystem::Press(key);
        }
        for (const char* key : keys) {
            Engine::Input::InputSystem::Release(key);
        }
    }

    static std::shared_ptr<GameInputActions> NewInput() {
        auto input = std::make_shared<GameInputActions>();
        input->Cheats().Enable();
        return input;
    }
};

// Alt+X completes the live story mission, only in a development build and once the game
// manager has made its input actions; X alone and the quest key (Alt+Z) leave it alone.
TEST_F(MissionsCheatKeysTest, TheMissionKeyCompletesTheLiveMissionInDevelopmentBuilds) {
    InstallMissionSettings(R"("_missions": [{"_levelName": "Level", "_missions": ["Live"]}])");
    RegisterTemplate("Level", "Live", 3);
    AddIsland("Level", {"Live"});
    auto gameManager = Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
    gameManager->SetInputActions(NewInput());
    auto manager = AddManager();
    manager->LoadMissionsForCurrentLevel(true);

    auto releaseKeys = manager->SceneObject()->AddComponent<MissionsCheatKeys>();
    StepFrame();
    Press({"<Keyboard>/alt", "<Keyboard>/x"});
    EXPECT_FALSE(releaseKeys->Subscribed());
    EXPECT_FALSE(LiveCondition(*manager).WasPerformed());
    Engine::Object::Destroy(releaseKeys.Get());

    GameSettings::Get().SetBuildConfiguration(Loomwork::BuildConfiguration::Development);
    gameManager->InputActions()->Dispose();
    gameManager->SetInputActions(nullptr);
    auto keys = manager->SceneObject()->AddComponent<MissionsCheatKeys>();
    StepFrame();
    EXPECT_FALSE(keys->Subscribed());  // no input actions yet
    gameManager->SetInputActions(NewInput());
    StepFrame();
    ASSERT_TRUE(keys->Subscribed());
    Press({"<Keyboard>/x"});
    Press({"<Keyboard>/alt", "<Keyboard>/z"});
    EXPECT_FALSE(LiveCondition(*manager).WasPerformed());
    Press({"<Keyboard>/alt", "<Keyboard>/x"});
    EXPECT_TRUE(LiveCondition(*manager).WasPerformed());

    // Switched off, it lets go of the keys.
    keys->SetEnabled(false);
    EXPECT_FALSE(keys->Subscribed());
    gameManager->InputActions()->Dispose();
    GameSettings::Get().SetBuildConfiguration(Loomwork::BuildConfiguration::Release);
}

}  // namespace
}  // namespace Game::Testing
