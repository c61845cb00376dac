/*
 * Raises the layout's loading and closing events by hand, moves time with stepped frames and
 * compares the analytics events that come out.
 */
#include "hud/island/ui_screen_activity_tracker.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "publisher/quill_kit_test_support.h"
#include "ui/screens/ui_screen_layout.h"

// Two screen types of the test's own.
namespace Game::ScreenActivityTests {

// Empty types are enough, because the tracker uses a screen only as a type key and a name.
struct ShopScreen {};

struct MapScreen {};

// The tracker reports the full name, so this string returns in the expected text.
RUNTIME_TYPE_NAME(ShopScreen, "Game.Tests.ShopScreen");
RUNTIME_TYPE_NAME(MapScreen, "Game.Tests.MapScreen");

}  // namespace Game::ScreenActivityTests

namespace Game {
namespace {

using ScreenActivityTests::MapScreen;
using ScreenActivityTests::ShopScreen;

class UIScreenActivityTrackerTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    UIScreenActivityTrackerTest() {
        QuillKitInternal::Testing::StartQuillKit();
        // The object is active, so Awake has subscribed before a test raises anything.
        Engine::SceneObject::Create("Hud")->AddComponent<UIScreenActivityTracker>();
    }

    template <class Screen>
    static void Loaded() {
        Loomwork::UI::UIScreenLayout::ScreenLoaded().Raise(Runtime::TypeOf<Screen>());
    }

    template <class Screen>
    static void Closing() {
        Loomwork::UI::UIScreenLayout::ScreenClosing().Raise(Runtime::TypeOf<Screen>());
    }

    // Each report as "<screen> <seconds>".
    static std::vector<std::string> Reports() {
        std::vector<std::string> reports;
        for (const auto& event : QuillKitInternal::Testing::TrackedEvents("game_screen_activity")) {
            // The first extra holds the screen's name, the second its seconds.
            reports.push_back(event.extra1 + " " + event.extra2);
        }
        return reports;
    }
};

TEST_F(UIScreenActivityTrackerTest, EachClosingIsReportedOnceWithTheTimeSinceTheLatestLoad) {
    Loaded<ShopScreen>();
    StepFrame(1);
    Loaded<ShopScreen>();  // opened again before it closed
    StepFrame(0.5f);
    Closing<MapScreen>();  // never seen loading
    Closing<ShopScreen>();
    Closing<ShopScreen>();  // already reported
    // Loaded at 0 s and again at 1 s, closed at 1.5 s: 0.5 remains. The single entry also shows
    // that the other two closings added nothing.
    EXPECT_EQ(Reports(), (std::vector<std::string>{"Game.Tests.ShopScreen 0.5"}));
}

}  // namespace
}  // namespace Game
