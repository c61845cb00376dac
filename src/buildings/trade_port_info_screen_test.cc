/*
 * Plays the information screen through one opening and one closing in a scene built by hand,
 * stepping the frames itself so that the state between the animation steps can be checked. The
 * fixture registers a builder for the scene and keeps the views it makes, and the test then reads
 * their alpha, colour and scale directly.
 */
#include "buildings/trade_port_info_screen.h"

#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

class TradePortInfoScreenTest : public Testing::BuildingScreensTest {
protected:
    TradePortInfoScreenTest() {
        StartScreens("{}");
        Engine::SceneManager::AddSceneToApplication(
            "TradePortInfoScreen", [this](Engine::Scene scene) {
                auto root = Loomwork::UI::NewScreenRoot("TradePortInfoScreen", scene);
                shade = Element("Shade", root->Transform())->AddComponent<Engine::UI::Image>();
                panel =
                    Element("Panel", root->Transform())->AddComponent<Engine::UI::CanvasGroup>();
                next = Element("Next", panel->Transform())->AddComponent<Engine::UI::Button>();
                auto screen = root->AddComponent<TradePortInfoScreen>();
                screen->SetParts(Loomwork::UI::QuietScreenParts());
                screen->SetViews(shade, panel, next);
                // Activated only after SetViews: Awake subscribes to the next button once, and
                // would find none before that.
                root->SetActive(true);
            });
    }

    static Engine::Ref<TradePortInfoScreen> Open() {
        return Loomwork::UI::UIScreenLayout::FindScreen<TradePortInfoScreen>();
    }

    Engine::Ref<Engine::UI::Image> shade;
    Engine::Ref<Engine::UI::CanvasGroup> panel;
    Engine::Ref<Engine::UI::Button> next;
};

TEST_F(TradePortInfoScreenTest, OpensInAFifthOfASecondAndItsNextButtonClosesItInTwoSteps) {
    int results = 0;
    TradePortInfoScreen::Show([&results](const Loomwork::UI::UntypedScreenValue&) { ++results; });
    StepFrame(0.01f);
    ASSERT_TRUE(Open());
    EXPECT_FALSE(Open()->Interactable());
    // With the first frame this makes 0.31 s, past the 0.2 s opening.
    StepFrames(3, 0.1f);
    EXPECT_TRUE(Open()->Interactable());
    EXPECT_FLOAT_EQ(shade->Color().a, TradePortInfoScreen::ShadeAlpha);
    EXPECT_FLOAT_EQ(panel->Alpha(), 1);
    EXPECT_FLOAT_EQ(panel->Transform().LocalScale().x, 1);

    // The panel fades out while the shade does; then the panel shrinks and the screen closes.
    next->OnClick.Raise();
    // Falls into the closing that the first press began; the single result counted at the end
    // shows that it is dropped.
    next->OnClick.Raise();
    EXPECT_FALSE(Open()->Interactable());
    // 0.22 s is just past the first closing step of 0.2 s, so both fades are complete while the
    // shrinking has hardly begun.
    StepFrames(2, 0.11f);
    ASSERT_TRUE(Open());
    EXPECT_FLOAT_EQ(panel->Alpha(), 0);
    EXPECT_FLOAT_EQ(shade->Color().a, 0);
    EXPECT_GT(panel->Transform().LocalScale().x, 0);
    // Brings the closing to 0.52 s, past its two steps of 0.4 s together.
    StepFrames(3, 0.1f);
    EXPECT_FALSE(Open());
    EXPECT_EQ(results, 1);
}

}  // namespace
}  // namespace Game
