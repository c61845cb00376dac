/*
 * Tests the alert button in a loaded level with a fake enemy service. OnLevel builds the scene
 * under a given name, then the tests flip the fake's answer and check the icon and the Changed
 * events.
 */
#include "hud/island/ui_alert_button.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "player/player_services.h"
#include "save/save_test_support.h"
#include "world/location.h"

namespace Game {
namespace {

// The level's enemies as the enemies' area reports them.
class Enemies final : public PlayerServices {
public:
    bool AnyActiveEnemy() override { return active; }

    // Raises even when the value stays the same, which lets a test send a count change that should
    // have no effect.
    void Set(bool value) {
        active = value;
        EnemyCountChanged().Raise();
    }

    bool active = false;
};

class UIAlertButtonTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    UIAlertButtonTest() {
        Testing::InstallSettings("{}");
        // Installed before any level loads, because the button asks the current services as soon
        // as it is enabled.
        PlayerServices::SetCurrent(_enemies);
    }

    ~UIAlertButtonTest() override { PlayerServices::SetCurrent(nullptr); }

    // The button on a level of that name, its icon beside it.
    void OnLevel(const std::string& level) {
        Engine::SceneManager::AddSceneToApplication(level, [this](Engine::Scene scene) {
            Engine::SceneObject::Create("Level", scene)->AddComponent<Location>();
            _icon = Engine::SceneObject::Create("AlertIcon", scene);
            const auto object = Engine::SceneObject::Create("AlertButton", scene);
            // Kept inactive until the icon is set, since Awake already applies the hidden state to
            // it.
            object->SetActive(false);
            _button = object->AddComponent<UIAlertButton>();
            _button->SetIcon(_icon);
            object->SetActive(true);
        });
        (void)Engine::SceneManager::LoadSceneAsync(level);
        // The load is asynchronous; these frames let it finish and build the button.
        StepFrames(2, 0.1f);
    }

    std::shared_ptr<Enemies> _enemies = std::make_shared<Enemies>();
    Engine::Ref<Engine::SceneObject> _icon;
    Engine::Ref<UIAlertButton> _button;
};

// Each change of the icon is told once; a count change that leaves it as it is tells nothing.
TEST_F(UIAlertButtonTest, TheIconShowsWhileAnEnemyIsActive) {
    std::vector<bool> told;
    const Runtime::ScopedSubscription changes = UIAlertButton::Changed().Subscribe(
        [&told](const UIAlertButton& button) { told.push_back(button.EnemiesSpawned()); });
    OnLevel("Level");
    ASSERT_TRUE(_button);
    EXPECT_FALSE(_icon->ActiveSelf());
    _enemies->Set(true);
    EXPECT_TRUE(_icon->ActiveSelf());
    // A repeated true: the list at the end still holds a single true.
    _enemies->Set(true);
    _enemies->Set(false);
    EXPECT_FALSE(_icon->ActiveSelf());
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(UIAlertButtonTest, ADistantIslandLeavesTheAlertAlone) {
    OnLevel("DistantIsland_1");
    ASSERT_TRUE(_button);
    // The button did not subscribe on this level, so the raise does not reach it.
    _enemies->Set(true);
    EXPECT_FALSE(_icon->ActiveSelf());
}

}  // namespace
}  // namespace Game
