/*
 * Checks the home panel's timing and its ways to close by stepping frames by hand, first on a
 * small screen built in code and then on the scene file from the assets. Both tests register a
 * builder under the scene name "UpgradeHomeScreen" before calling Show, which then finds the
 * screen there.
 */
#include "buildings/upgrade_home_screen.h"

#include <utility>

#include <gtest/gtest.h>

#include "buildings/upgrade_test_support.h"
#include "hud/animated_counter.h"
#include "hud/resource_set_price.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "testing/source_tree.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

class UpgradeHomeScreenTest : public Testing::UpgradeScreensTest {
protected:
    UpgradeHomeScreenTest() {
        StartUpgrades();
        // The builder fills shade and panel when the scene is made, so a test must step a frame
        // before it uses them.
        Engine::SceneManager::AddSceneToApplication(
            "UpgradeHomeScreen", [this](Engine::Scene scene) {
                auto root = Loomwork::UI::NewScreenRoot("UpgradeHomeScreen", scene);
                shade = Add<Engine::UI::Image>("Shade", root->Transform());
                panel = Add<Engine::UI::CanvasGroup>("Panel", root->Transform());
                auto screen = root->AddComponent<UpgradeHomeScreen>();
                screen->SetParts(Loomwork::UI::QuietScreenParts());
                screen->SetViews(shade, panel, Add<Engine::UI::Button>("Close", root->Transform()));
                // Activated last: Awake subscribes to the close button only if SetViews has
                // already supplied it.
                root->SetActive(true);
            });
        UpgradeHomeScreen::Show();
    }

    // Gives an empty reference once the screen has closed, which the tests use as the sign of
    // closing.
    static Engine::Ref<UpgradeHomeScreen> Open() {
        return Loomwork::UI::UIScreenLayout::FindScreen<UpgradeHomeScreen>();
    }

    Engine::Ref<Engine::UI::Image> shade;
    Engine::Ref<Engine::UI::CanvasGroup> panel;
};

TEST_F(UpgradeHomeScreenTest, OpensInAThirdOfASecondAndClosesOnAWatchedAdvertOnly) {
    // Long enough for the screen to appear, but far short of the 0.3 s opening, so it must still
    // be locked.
    StepFrame(0.01f);
    ASSERT_TRUE(Open());
    EXPECT_FALSE(Open()->Interactable());
    // Two frames of 0.2 s make 0.4 s, past the end of the opening.
    StepFrames(2, 0.2f);
    EXPECT_TRUE(Open()->Interactable());
    EXPECT_FLOAT_EQ(shade->Color().a, UpgradeHomeScreen::ShadeAlpha);
    EXPECT_FLOAT_EQ(panel->Alpha(), 1);

    // A ticket flag without a watched result must not close. The 0.4 s that follow exceed the 0.2
    // s closing, so a close started by mistake would show as a missing screen.
    Open()->OnTicketAdUseCompleted(true, false);
    StepFrames(2, 0.2f);
    ASSERT_TRUE(Open());
    Open()->OnTicketAdUseCompleted(false, true);
    // Checked before any frame passes: input is locked in the call itself, not by the animation.
    EXPECT_FALSE(Open()->Interactable());
    StepFrames(2, 0.2f);
    EXPECT_FALSE(Open());
    EXPECT_FLOAT_EQ(panel->Alpha(), 0);
}

// The panel as the game ships it: its shade, panel and close button are wired.
class UpgradeHomeScreenSceneTest : public Testing::UpgradeScreensTest {
protected:
    // The panel's supplies row: its set-price button and counter.
    UpgradeHomeScreenSceneTest() {
        // Registered before the scene file is instantiated, which has to create components of
        // these types.
        Sunmeadow::UI::RegisterResourceSetPriceComponentTypes();
        Ui::Elements::RegisterAnimatedCounterComponentTypes();
    }
};

TEST_F(UpgradeHomeScreenSceneTest, TheShippedPanelOpensOverItsShadeAndClosesFromItsButton) {
    StartUpgrades();
    // Quiet, on the scene's own canvas and root canvas group, as the game's screens are.
    Engine::SceneManager::AddSceneToApplication("UpgradeHomeScreen", [](Engine::Scene scene) {
        const auto file = Engine::SceneFile::Read(
            (SourceTree::Assets() / "scenes" / "UpgradeHomeScreen.json").string());
        for (const auto& root : file->Instantiate(scene, nullptr)) {
            // Only the root that carries the screen gets the quiet parts; other roots of the file
            // stay as they are.
            if (const auto screen = root->GetComponent<UpgradeHomeScreen>()) {
                screen->SetParts(Loomwork::UI::Testing::QuietScreenParts(*root));
            }
        }
    });
    UpgradeHomeScreen::Show();
    // One second in all, well past the opening.
    StepFrames(5, 0.2f);
    const auto open = Loomwork::UI::UIScreenLayout::FindScreen<UpgradeHomeScreen>();
    ASSERT_TRUE(open);
    ASSERT_TRUE(open->Interactable());
    const Engine::Transform& root = open->Transform();
    EXPECT_FLOAT_EQ(root.Find("Shade")->SceneObject()->GetComponent<Engine::UI::Image>()->Color().a,
                    UpgradeHomeScreen::ShadeAlpha);
    EXPECT_FLOAT_EQ(
        root.Find("Panel")->SceneObject()->GetComponent<Engine::UI::CanvasGroup>()->Alpha(), 1);
    // Clicks the button found in the scene, so the test passes only if the file links it to the
    // screen's _closeButton.
    root.Find("Panel/UpgradeHomeClose")
        ->SceneObject()
        ->GetComponent<Engine::UI::Button>()
        ->OnClick.Raise();
    StepFrames(2, 0.2f);
    EXPECT_FALSE(Loomwork::UI::UIScreenLayout::FindScreen<UpgradeHomeScreen>());
}

}  // namespace
}  // namespace Game
