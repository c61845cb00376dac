/*
 * Plays the countdown through AdsManager's popup call, with manual time and a scripted native
 * side. Start has to run before Show, as it lays out the files and starts the SDK. Tests then step
 * frames of chosen lengths and compare the popup's text and circle, the tracked events, the native
 * show calls and the order of the callbacks in _log.
 */
#include "publisher/quill_kit_interstitial_circle_popup.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/application_messages.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/process_resets.h"
#include "platform/sdk/quill_kit_native.h"
#include "publisher/ads_manager.h"
#include "publisher/quill_kit.h"
#include "publisher/quill_kit_component_types.h"
#include "publisher/quill_kit_test_support.h"
#include "testing/source_tree.h"

namespace QuillKitInternal {
namespace {

using Testing::TrackedEvents;

// The SDK with its shipped popup template and assets, the remote ads settings switching the
// popup on with a delay of `delay` seconds.
class CirclePopupTest : public ::testing::Test {
protected:
    // The files, the component types and the scripted remote text are all in place before
    // StartQuillKit, so the SDK starts with the popup switched on and the chosen delay.
    void Start(int delay = 2, bool withTemplate = true) {
        const std::filesystem::path data = _folders.Data();
        std::filesystem::create_directories(data / "Resources");
        std::filesystem::create_directories(data / "prefabs/QuillKit");
        const auto copy = std::filesystem::copy_options::overwrite_existing;
        if (withTemplate) {
            std::filesystem::copy_file(SourceTree::Assets() / "Resources/QuillKitAssets.json",
                                       data / "Resources/QuillKitAssets.json", copy);
            std::filesystem::copy_file(
                SourceTree::Assets() / "prefabs/QuillKit/InterstitialCirclePopup.json",
                data / "prefabs/QuillKit/InterstitialCirclePopup.json", copy);
        } else {
            // Removes what an earlier Start in the same test copied; removing a file that does not
            // exist is no error.
            std::filesystem::remove(data / "Resources/QuillKitAssets.json");
        }
        Runtime::Clock::UseManualTime();
        Engine::SceneLoop::Install();
        Engine::UI::RegisterComponentTypes();
        RegisterComponentTypes();
        Sdk::QuillKitNative::Scripted().remoteConfig =
            R"({"ads_settings": {"qk_interstitial_popup_enabled": 1, "qk_interstitial_popup_delay": )"
            + std::to_string(delay) + "}}";
        Testing::StartQuillKit();
    }

    // Manual time is set for the whole process, so it is switched back here for the tests that
    // follow.
    ~CirclePopupTest() override { Runtime::Clock::UseSystemTime(); }

    // The first callback logs "show" and the second "closed" with the placement, so _log tells
    // whose callback ran and in which order.
    bool Show(const std::string& place, int countdown) {
        return AdsManager::ShowInterstitialWithPopup(
            place, countdown, [this] { _log.push_back("show"); },
            [this, place] { _log.push_back("closed " + place); });
    }

    // GetInstance makes a popup when there is none, so calling this, Timer or Fill before a
    // request would create one as a side effect.
    static Engine::Ref<QuillKitInterstitialCirclePopup> Popup() {
        return QuillKitInterstitialCirclePopup::GetInstance();
    }

    static std::string Timer() { return Popup()->TimerText()->Text(); }

    static float Fill() { return Popup()->ProgressBar()->FillAmount(); }

    // Counts the shows asked of the native side, which tells the interstitial itself apart from
    // the popup's own events.
    static int NativeShows() {
        int shows = 0;
        for (const auto& method : Testing::NativeMethods()) {
            shows += method == "showInterstitial" ? 1 : 0;
        }
        return shows;
    }

    Engine::ScopedTestFolders _folders;
    std::vector<std::string> _log;
};

TEST_F(CirclePopupTest, ACountdownShowsItsSecondsAndThenTheInterstitial) {
    Start();
    ASSERT_TRUE(Show("ad_interstitial_x", 3));
    ASSERT_TRUE(Popup());
    EXPECT_EQ(Popup()->SceneObject()->Name(), QuillKitInterstitialCirclePopup::kObjectName);
    EXPECT_EQ(_log, (std::vector<std::string>{"show"}));
    EXPECT_EQ(Timer(), "3");
    EXPECT_TRUE(Popup()->SceneObject()->ActiveSelf());
    const auto shown = TrackedEvents(QuillKitInterstitialCirclePopup::kShowEvent);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].param2, 3);
    EXPECT_EQ(shown[0].extra1, "ad_interstitial_x");

    // 3 - 1.5 leaves 1.5 seconds: rounded up the text is "2", and 1.5 / 3 puts the circle at 0.5.
    Engine::FrameLoop::Step(1.5f);
    EXPECT_EQ(Timer(), "2");
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
    // 0.5 seconds are left, which still reads "1", and the interstitial has not been asked for
    // yet.
    Engine::FrameLoop::Step(1.0f);
    EXPECT_EQ(Timer(), "1");
    EXPECT_EQ(NativeShows(), 0);
    // The remainder reaches exactly 0, since these step lengths are exact in binary floating
    // point, and this same frame hides the popup and asks for the interstitial.
    Engine::FrameLoop::Step(0.5f);
    EXPECT_FALSE(Popup()->IsShowing());
    EXPECT_FALSE(Popup()->SceneObject()->ActiveSelf());
    EXPECT_EQ(Timer(), "0");
    EXPECT_EQ(Fill(), 0.0f);
    EXPECT_EQ(TrackedEvents(QuillKitInterstitialCirclePopup::kHideEvent).size(), 1u);
    EXPECT_EQ(NativeShows(), 1);

    // The ad's close reaches the caller.
    Engine::FrameLoop::Step(0.1f);
    Sdk::QuillKitNative::CallBack("onInterstitialClosed", {});
    Testing::Pump(2);
    EXPECT_EQ(_log, (std::vector<std::string>{"show", "closed ad_interstitial_x"}));
}

TEST_F(CirclePopupTest, APausedMinuteIsNotCountedAndASecondRequestIsOnlyReported) {
    Start();
    ASSERT_TRUE(Show("ad_interstitial_a", 3));
    Engine::FrameLoop::Step(1.0f);
    // The refused request still returns true; the skip event is what tells it apart.
    ASSERT_TRUE(Show("ad_interstitial_b", 3));
    const auto skipped = TrackedEvents(QuillKitInterstitialCirclePopup::kSkipEvent);
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_EQ(skipped[0].extra1, "ad_interstitial_b");
    EXPECT_EQ(skipped[0].extra2, "ad_interstitial_a");
    EXPECT_EQ(TrackedEvents(QuillKitInterstitialCirclePopup::kShowEvent).size(), 1u);

    Engine::ApplicationMessages::SendPause(true);
    // Update returns at once while paused, so this frame takes nothing off the 2 seconds left.
    Engine::FrameLoop::Step(60.0f);
    Engine::ApplicationMessages::SendPause(false);
    // The frame after the resume does not count the paused time either.
    Engine::FrameLoop::Step(60.0f);
    EXPECT_TRUE(Popup()->IsShowing());
    EXPECT_EQ(Timer(), "2");
    // Had either 60-second frame counted, the countdown would have ended earlier; the full 2
    // seconds are still needed here.
    Engine::FrameLoop::Step(2.0f);
    EXPECT_FALSE(Popup()->IsShowing());
    EXPECT_EQ(NativeShows(), 1);
    Sdk::QuillKitNative::CallBack("onInterstitialClosed", {});
    Testing::Pump(2);
    // Only the first request's callback.
    EXPECT_EQ(_log, (std::vector<std::string>{"show", "show", "closed ad_interstitial_a"}));
}

TEST_F(CirclePopupTest, TheRemoteDelayServesACountdownOfNoneAndADelayOfZeroEndsAtOnce) {
    Start(0);
    // A request of 0 takes the remote delay, which is 0 as well, so the timer starts at "0" but
    // the popup stays up until the next frame.
    ASSERT_TRUE(Show("ad_interstitial_x", 0));
    EXPECT_EQ(TrackedEvents(QuillKitInterstitialCirclePopup::kShowEvent).at(0).param2, 0);
    EXPECT_EQ(Timer(), "0");
    // The length of the frame does not matter: 0 - 0.02 is below zero, and the duration of 0 makes
    // the circle 0 without a division.
    Engine::FrameLoop::Step(0.02f);
    EXPECT_FALSE(Popup()->IsShowing());
    EXPECT_EQ(Fill(), 0.0f);
    EXPECT_EQ(NativeShows(), 1);
}

TEST_F(CirclePopupTest, SwitchedOffOrWithoutItsTemplateThePlainInterstitialRuns) {
    // The first pass has the template but switches the popup off remotely; the second leaves it
    // switched on but has no template.
    for (const bool withTemplate : {true, false}) {
        SCOPED_TRACE(withTemplate);
        Start(2, withTemplate);
        if (withTemplate) {
            Testing::ReceiveRemoteConfig(
                R"({"ads_settings": {"qk_interstitial_popup_enabled": 0}})");
        }
        ASSERT_TRUE(Show("ad_interstitial_x", 3));
        // No frame was stepped, so the interstitial was asked for directly and the requested 3
        // seconds were not waited for.
        EXPECT_EQ(NativeShows(), 1);
        EXPECT_TRUE(TrackedEvents(QuillKitInterstitialCirclePopup::kShowEvent).empty());
        EXPECT_EQ(_log, (std::vector<std::string>{"show"}));
        // Both passes share one fixture. Without the cleared log and the process reset, the second
        // pass would start with the entries and the SDK state of the first.
        _log.clear();
        Runtime::ResetProcessState();
    }
}

}  // namespace
}  // namespace QuillKitInternal
