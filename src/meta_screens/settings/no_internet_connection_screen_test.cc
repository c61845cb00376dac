/*
 * Tests the notice in its shipped scene by opening it, stepping frames by hand and pressing its
 * real buttons. Each test goes through the fixture: a world with the scene is set up, Open shows
 * the notice, and StepFrames moves its animation and its closing forward. The callback and the
 * close write into the shared list `_heard`, so both their order and their number can be checked.
 * A test that runs several cases must restart the world between them.
 */
#include "meta_screens/settings/no_internet_connection_screen.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "meta_screens/settings/screen_scene_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

// The shipped notice, its message group active or not.
class NoInternetConnectionScreenTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    NoInternetConnectionScreenTest() { SetUpWorld(true); }

    ~NoInternetConnectionScreenTest() override {
        Loomwork::UI::UIScreenLayout::SetScreenManager(nullptr);
    }

    // Static and separate from the constructor, so that a test can call it again after Restart,
    // with the message group on or off. The scene's root is changed as part of registering the
    // scene, before the notice is shown.
    static void SetUpWorld(bool messageActive) {
        Testing::SetUpScreenWorld();
        Testing::AddShippedScreenScene(NoInternetConnectionScreen::SceneName,
                                       [messageActive](Engine::SceneObject& root) {
                                           root.Transform()
                                               .Find("NoInternetPopup/NoInternetMessage")
                                               ->SceneObject()
                                               ->SetActive(messageActive);
                                       });
    }

    static Engine::Ref<NoInternetConnectionScreen> Notice() {
        return Loomwork::UI::UIScreenLayout::FindScreen<NoInternetConnectionScreen>();
    }

    // The path must exist in the scene and the notice must be open, because neither lookup is
    // checked.
    static Engine::SceneObject& Part(const std::string& path) {
        return *Notice()->SceneObject()->Transform().Find(path)->SceneObject();
    }

    static void Press(const std::string& path) {
        Testing::PressButton(*Notice()->SceneObject(), path);
    }

    // Opens the notice; `_heard` records its callback and its close.
    void Open(bool withCallback) {
        NoInternetConnectionScreenInput input;
        if (withCallback) {
            input.OnClose = [this] {
                _heard.push_back("callback");
            };
        }
        NoInternetConnectionScreen::Show(
            input, [this](const Loomwork::UI::UntypedScreenValue&) { _heard.push_back("closed"); });
        // A frame of zero length lets the opening begin without moving it on, so the tests can see
        // its starting values.
        StepFrame(0);
    }

    std::vector<std::string> _heard;
};

TEST_F(NoInternetConnectionScreenTest, ItsButtonsCloseItOnceWithTheCallbackFirst) {
    struct Case {
        const char* button;
        bool withCallback;
        std::vector<std::string> heard;
    };

    bool first = true;
    for (const Case& each :
         {Case{"NoInternetPopup/NoInternetCloseButton", true, {"callback", "closed"}},
          Case{"NoInternetTouchButton", true, {"callback", "closed"}},
          Case{"NoInternetPopup/NoInternetCloseButton", false, {"closed"}}}) {
        SCOPED_TRACE(each.button);
        // The constructor has already built the world for the first case. Later cases rebuild it
        // and empty `_heard`, which would otherwise still hold the previous case's entries.
        if (!first) {
            Restart();
            SetUpWorld(true);
            _heard.clear();
        }
        first = false;
        Open(each.withCallback);
        ASSERT_TRUE(Notice());
        EXPECT_FALSE(Notice()->Interactable());
        // 20 frames of 0.05 s make 1 s, enough for the staggered opening to end and the notice to
        // take input.
        StepFrames(20, 0.05f);
        EXPECT_TRUE(Notice()->Interactable());
        EXPECT_FLOAT_EQ(Part("NoInternetShade").GetComponent<Engine::UI::Image>()->Color().a, 0.6f);

        Press(each.button);
        // The second press comes while the notice is closing. It must not add a second "callback"
        // or "closed" to the list.
        Press(each.button);
        EXPECT_TRUE(_heard.empty()) << "the callback waits for the closing's end";
        StepFrames(20, 0.05f);
        EXPECT_EQ(_heard, each.heard);
        EXPECT_FALSE(Notice());
    }
}

TEST_F(NoInternetConnectionScreenTest, AnInactiveGroupIsNeitherAnimatedNorCounted) {
    for (const bool messageActive : {true, false}) {
        SCOPED_TRACE(messageActive);
        // Restarts on the first pass too, since the constructor has already set up a world with
        // the message active.
        Restart();
        SetUpWorld(messageActive);
        Open(false);
        ASSERT_TRUE(Notice());
        auto message =
            Part("NoInternetPopup/NoInternetMessage").GetComponent<Engine::UI::CanvasGroup>();
        // An active group is set to 0 to fade in, while an inactive one is left at its alpha of 1.
        EXPECT_FLOAT_EQ(message->Alpha(), messageActive ? 0.0f : 1.0f);
        // The icon waits 0.1 s and 0.08 s for each group before it: 0.34 s, or 0.26 s.
        StepFrames(6, 0.05f);
        // Six frames make 0.30 s, which lies between the two delays: with the message the icon is
        // still waiting for 0.34 s, without it the icon has been growing since 0.26 s.
        const float scale = Part("NoInternetPopup/NoInternetIcon").Transform().LocalScale().x;
        if (messageActive) {
            EXPECT_EQ(scale, 0.0f);
        } else {
            EXPECT_GT(scale, 0.0f);
        }
        StepFrames(20, 0.05f);
        EXPECT_FLOAT_EQ(Part("NoInternetPopup/NoInternetIcon").Transform().LocalScale().x, 1.0f);
        EXPECT_FLOAT_EQ(message->Alpha(), 1.0f);
    }
}

}  // namespace
}  // namespace Game
