// The mine's info screen as the player reads it: the button and the cross lead page by page,
// the label turns to "got it" on the last page, and the opener hears the close once.

#include "minigames/mine/mine_mini_game_info_screen.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/mine/mine_mini_game_component_types.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/ui_text.h"
#include "save/save_test_support.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/screens_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace MineInfoScreenTests {

using Loomwork::UI::UIScreenLayout;

// The screen over a scene of its own with `pages` pages.
class MineInfoScreenTest : public Loomwork::UI::Testing::ScreensTest {
protected:
    // Registers a scene whose builder runs when the screen is opened, not here. It reads `pages`
    // at that moment, so a test can change the count between two openings.
    MineInfoScreenTest() {
        RegisterMineMiniGameComponentTypes();
        Testing::InstallSettings("{}");
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Loomwork::UI::Testing::AddQuietScreenScene<MineMiniGameInfoScreen>(
            "MineMiniGameInfoScreen",
            [this](MineMiniGameInfoScreen& screen, Engine::SceneObject& root) {
                MineMiniGameInfoScreen::Views views;
                auto label = Element("NextText", &root);
                label->AddComponent<Engine::UI::UIText>();
                views.nextButtonText =
                    label->AddComponent<Loomwork::Localization::LocalizedTextModule>();
                views.closeButton = Add<Loomwork::UI::LoomButton>("Cross", &root);
                views.nextButton = Add<Loomwork::UI::LoomButton>("Next", &root);
                next = views.nextButton;
                views.canvasGroup = Add<Engine::UI::CanvasGroup>("Panel", &root);
                // The builder runs again for each opening, and groups left from the screen before
                // would shift the indexes the tests use.
                pageGroups.clear();
                for (int page = 0; page < pages; ++page) {
                    pageGroups.push_back(
                        Add<Engine::UI::CanvasGroup>("Page" + std::to_string(page), &root));
                }
                views.pages = pageGroups;
                // Views carries neither shade nor dots, so the screen takes its branches without
                // them here and closes by the plain interval.
                screen.SetViews(std::move(views));
            });
    }

    // The manager is set through a static call, so it is taken out again before the next test.
    ~MineInfoScreenTest() override { UIScreenLayout::SetScreenManager(nullptr); }

    // Counts the two signals apart: `results` rises when the screen answers its caller,
    // `closedHeard` when OnClosed is raised. The ten frames make 0.5 seconds, enough for the 0.2
    // second pop to end.
    Engine::Ref<MineMiniGameInfoScreen> Open() {
        MineMiniGameInfoScreen::Show([this](const auto&) { ++results; }, false, {},
                                     [this](MineMiniGameInfoScreen& screen) {
                                         // A scoped subscription ends with its object, so it is
                                         // stored in the fixture to outlive this callback.
                                         heard.push_back(
                                             screen.OnClosed.Subscribe([this] { ++closedHeard; }));
                                     });
        StepFrames(10, 0.05f);
        return UIScreenLayout::FindScreen<MineMiniGameInfoScreen>();
    }

    // Raises the click on the button itself, so the panel's interactable flag plays no part. The
    // 0.5 seconds run afterwards cover the page change, which takes 0.2: one fade out, then one
    // in.
    void Press(const char* name) {
        Engine::Ref<MineMiniGameInfoScreen> screen =
            UIScreenLayout::FindScreen<MineMiniGameInfoScreen>();
        ASSERT_TRUE(screen);
        const std::string button = name;
        for (const auto& found :
             screen->SceneObject()->GetComponentsInChildren<Loomwork::UI::LoomButton>()) {
            if (found->SceneObject()->Name() == button) {
                found->OnClick.Raise();
            }
        }
        StepFrames(10, 0.05f);
    }

    std::string Label() {
        Engine::Ref<MineMiniGameInfoScreen> screen =
            UIScreenLayout::FindScreen<MineMiniGameInfoScreen>();
        // A word that is no key lets a test compare the closed state like any label.
        if (!screen) {
            return "closed";
        }
        return screen->SceneObject()
            ->GetComponentsInChildren<Loomwork::Localization::LocalizedTextModule>()
            .front()
            ->Key();
    }

    int pages = 3;
    std::vector<Engine::Ref<Engine::UI::CanvasGroup>> pageGroups;
    Engine::Ref<Loomwork::UI::LoomButton> next;
    std::vector<Runtime::ScopedSubscription> heard;
    int results = 0;
    int closedHeard = 0;
};

TEST_F(MineInfoScreenTest, TheButtonAndTheCrossLeadPageByPageAndCloseAfterTheLast) {
    struct Case {
        const char* button;
    };

    // Both rounds share one fixture, so the counters start again from zero and the first screen
    // has to be gone before the second opens.
    for (const Case& each : {Case{"Next"}, Case{"Cross"}}) {
        SCOPED_TRACE(each.button);
        results = 0;
        closedHeard = 0;
        ASSERT_TRUE(Open());
        EXPECT_EQ(Label(), "next_key");
        EXPECT_EQ(pageGroups[0]->Alpha(), 1);
        EXPECT_EQ(pageGroups[1]->Alpha(), 0);
        Press(each.button);
        EXPECT_EQ(UIScreenLayout::FindScreen<MineMiniGameInfoScreen>()->Step(), 1);
        EXPECT_EQ(pageGroups[0]->Alpha(), 0) << "the read page fades out";
        EXPECT_EQ(pageGroups[1]->Alpha(), 1) << "the next fades in";
        EXPECT_EQ(Label(), "next_key");
        Press(each.button);
        EXPECT_EQ(Label(), "got_it_key") << "on the last page";
        // Reaching the last page is not yet a close: with three pages the second press makes the
        // step 2, and only the third makes it 3, the page count.
        EXPECT_EQ(closedHeard, 0);
        Press(each.button);
        StepFrames(20, 0.05f);
        EXPECT_EQ(Label(), "closed");
        EXPECT_EQ(closedHeard, 1) << "the opener hears the close once";
        EXPECT_EQ(results, 1);
    }
}

// Both counts start on the "got it" label, as step 0 is below neither 1 - 1 nor 0 - 1. The first
// press makes the step 1, which is at or past either count.
TEST_F(MineInfoScreenTest, OnePageReadsGotItAndNoPagesCloseOnTheFirstPress) {
    for (int count : {1, 0}) {
        SCOPED_TRACE(count);
        pages = count;
        results = 0;
        ASSERT_TRUE(Open());
        EXPECT_EQ(Label(), "got_it_key");
        // Raised directly, because Press runs frames after the click and the screen would be gone
        // before a second one. Here the second click meets a screen that is still closing and is
        // ignored.
        next->OnClick.Raise();
        next->OnClick.Raise();
        StepFrames(20, 0.05f);
        EXPECT_EQ(Label(), "closed");
        EXPECT_EQ(results, 1) << "one close, whatever is pressed after it";
    }
}

}  // namespace MineInfoScreenTests
}  // namespace Game
