#include "buildings/upgrade_home_screen.h"

#include <gtest/gtest.h>

#include "buildings/upgrade_test_support.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

class UpgradeHomeScreenTest : public Testing::UpgradeScreensTest {
protected:
    UpgradeHomeScreenTest() {
        StartUpgrades();
        Engine::SceneManager::AddSceneToApplication(
            "UpgradeHomeScreen", [this](Engine::Scene scene) {
                auto root = Loomwork::UI::NewScreenRoot("UpgradeHomeScreen", scene);
                shade = Add<Engine::UI::Image>("Shade", root->Transform());
                panel = Add<Engine::UI::CanvasGroup>("Panel", root->Transform());
                auto screen = root->AddComponent<UpgradeHomeScreen>();
                screen->SetParts(Loomwork::UI::QuietScreenParts());
                screen->SetViews(shade, panel, Add<Engine::UI::Button>("Close", root->Transform()));
                root->SetActive(true);
            });
        UpgradeHomeScreen::Show();
    }

    static Engine::Ref<UpgradeHomeScreen> Open() {
        return Loomwork::UI::UIScreenLayout::FindScreen<UpgradeHomeScreen>();
    }

    Engine::Ref<Engine::UI::Image> shade;
    Engine::Ref<Engine::UI::CanvasGroup> panel;
};

TEST_F(UpgradeHomeScreenTest, OpensInAThirdOfASecondAndClosesOnAWatchedAdvertOnly) {
    StepFrame(0.01f);
    ASSERT_TRUE(Open());
    EXPECT_FALSE(Open()->Interactable());
    StepFrames(2, 0.2f);
    EXPECT_TRUE(Open()->Interactable());
    EXPECT_FLOAT_EQ(shade->Color().a, UpgradeHomeScreen::ShadeAlpha);
    EXPECT_FLOAT_EQ(panel->Alpha(), 1);

    Open()->OnTicketAdUseCompleted(true, false);
    StepFrames(2, 0.2f);
    ASSERT_TRUE(Open());
    Open()->OnTicketAdUseCompleted(false, true);
    EXPECT_FALSE(Open()->Interactable());
    StepFrames(2, 0.2f);
    EXPECT_FALSE(Open());
    EXPECT_FLOAT_EQ(panel->Alpha(), 0);
}

}  // namespace
}  // namespace Game
