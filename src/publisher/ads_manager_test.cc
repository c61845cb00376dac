/*
 * Drives the ads through the QuillKit facade against a scripted native side, on a clock the tests
 * move by hand. Counting native calls by method name tells a remembered answer from a fresh one
 * and a refused show from a started one. Pumping frames lets the scripted closes arrive, after
 * which the tests check how often each callback ran and with what value.
 */
#include "publisher/ads_manager.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/console.h"
#include "platform/sdk/quill_kit_native.h"
#include "publisher/quill_kit.h"
#include "publisher/quill_kit_test_support.h"

namespace QuillKitInternal {
namespace {

// Nanoseconds in a millisecond, the unit Clock::Advance is given.
constexpr std::int64_t kMillisecond = 1'000'000;

class AdsManagerTest : public ::testing::Test {
protected:
    // Manual time is switched on first, so the SDK's start already runs on it.
    AdsManagerTest() {
        Runtime::Clock::UseManualTime();
        Testing::StartQuillKit();
    }

    // The clock is shared by the whole process, so later tests need system time back.
    ~AdsManagerTest() override { Runtime::Clock::UseSystemTime(); }

    static int NativeCalls(const std::string& method) {
        const auto methods = Testing::NativeMethods();
        return static_cast<int>(std::count(methods.begin(), methods.end(), method));
    }

    // Members are built before the constructor's body, so both are in place when StartQuillKit
    // runs and outlast the destructor's body.
    Engine::ScopedTestFolders _folders;
    Runtime::ConsoleCapture _console;
};

TEST_F(AdsManagerTest, AvailabilityIsAskedAtMostOncePerPlacementIn500Ms) {
    struct Case {
        std::string second;  // the second query's placement
        std::int64_t afterMs;
        int nativeCalls;
    };

    // 499 ms is still inside the window, 500 is the first value outside it because the comparison
    // is strict, and "b" has an entry of its own, so its first query is native even after 100 ms.
    for (const Case& test : std::vector<Case>{{"a", 499, 1}, {"a", 500, 2}, {"b", 100, 2}}) {
        SCOPED_TRACE(test.second + " " + std::to_string(test.afterMs));
        // The native record runs on through the loop, so each case counts from its own start.
        const int before = NativeCalls("isRewardedAvailable");
        EXPECT_TRUE(QuillKit::isRewardedAvailable("a"));
        Runtime::Clock::Advance(test.afterMs * kMillisecond);
        EXPECT_TRUE(QuillKit::isRewardedAvailable(test.second));
        EXPECT_EQ(NativeCalls("isRewardedAvailable") - before, test.nativeCalls);
        if (test.nativeCalls == 1) {
            EXPECT_EQ(_console.Messages().back(),
                      "Method IsRewardedAvailable is called more than once within 500 ms.");
        }
        // Takes the clock past the window, so the next case's first query for "a" is native again.
        Runtime::Clock::Advance(1000 * kMillisecond);
    }
}

TEST_F(AdsManagerTest, AnInterstitialCallsBackOnceAndASecondShowIsRefusedMeanwhile) {
    Sdk::QuillKitNative::Scripted().interstitialAvailable["none"] = false;
    int closed = 0;
    EXPECT_FALSE(QuillKit::showInterstitial("none", [&closed] { ++closed; }));
    EXPECT_EQ(NativeCalls("showInterstitial"), 0);

    Sdk::QuillKitNative::Scripted().closeAfterFrames = -1;  // closed by hand below
    EXPECT_TRUE(QuillKit::showInterstitial("boat", [&closed] { ++closed; }));
    int other = 0;
    // The first show erased the remembered answer for "boat", so availability is asked afresh and
    // passes; the refusal comes from the held callback.
    EXPECT_FALSE(QuillKit::showInterstitial("boat", [&other] { ++other; }));
    EXPECT_EQ(NativeCalls("showInterstitial"), 1);
    Sdk::QuillKitNative::CallBack("onInterstitialClosed", {});
    // The second close finds the slot already empty, which keeps `closed` at 1.
    Sdk::QuillKitNative::CallBack("onInterstitialClosed", {});
    Testing::Pump();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(other, 0);

    Sdk::QuillKitNative::Scripted().closeAfterFrames = 2;
    // The refused show left a remembered answer for "boat"; moving past it makes the third show
    // ask the native side again.
    Runtime::Clock::Advance(1000 * kMillisecond);
    EXPECT_TRUE(QuillKit::showInterstitial("boat", [&closed] { ++closed; }));
    Testing::Pump(3);
    EXPECT_EQ(closed, 2);
}

TEST_F(AdsManagerTest, ARewardedVideoAlwaysCallsBackOnce) {
    std::vector<bool> results;
    const auto record = [&results](bool rewarded) {
        results.push_back(rewarded);
    };

    Sdk::QuillKitNative::Scripted().rewardedAvailable["none"] = false;
    QuillKit::showRewarded("none", record);
    EXPECT_EQ(results, std::vector<bool>{false});  // before returning

    Sdk::QuillKitNative::Scripted().closeAfterFrames = 1;
    Sdk::QuillKitNative::Scripted().rewardedWatched = false;
    QuillKit::showRewarded("chest", record);
    QuillKit::showRewarded("chest", record);  // one is held: refused at once
    // The second false belongs to the refused call. The accepted show is still open and adds its
    // own false, for not watched, during the pump.
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    Testing::Pump(2);
    EXPECT_EQ(results, (std::vector<bool>{false, false, false}));

    Sdk::QuillKitNative::Scripted().rewardedWatched = true;
    Runtime::Clock::Advance(1000 * kMillisecond);
    QuillKit::showRewarded("chest", record);
    Testing::Pump(2);
    EXPECT_EQ(results.back(), true);

    QuillKit::debugService().RewardedDisabled = true;
    const int shows = NativeCalls("showRewarded");
    QuillKit::showRewarded("chest", record);
    // Four results came before: unavailable, refused, closed unwatched and watched. The debug
    // switch adds the fifth without a native show.
    EXPECT_EQ(results.size(), 5u);
    EXPECT_EQ(results.back(), true);
    EXPECT_EQ(NativeCalls("showRewarded"), shows);
}

TEST_F(AdsManagerTest, TheBannerWaitsForTheEndOfTheStart) {
    // The fixture has already completed a start, so the state is reset and the native side
    // installed again to observe the time before initialization ends.
    Runtime::ResetProcessState();
    Sdk::QuillKitNative::Install();
    Sdk::QuillKitNative::Scripted().remoteConfig = "{}";
    QuillKit::init({});
    QuillKit::showBanner();
    QuillKit::hideBanner();
    EXPECT_EQ(NativeCalls("showBanner") + NativeCalls("hideBanner"), 0);
    Testing::Pump(10);
    ASSERT_TRUE(QuillKit::isInitialized());
    QuillKit::showBanner();
    QuillKit::hideBanner();
    QuillKit::debugService().BannerDisabled = true;
    QuillKit::showBanner();
    // Of three show calls only the middle one gets through: the first came before the start ended
    // and was dropped rather than queued, the last met the debug switch.
    EXPECT_EQ(NativeCalls("showBanner"), 1);
    EXPECT_EQ(NativeCalls("hideBanner"), 1);
}

}  // namespace
}  // namespace QuillKitInternal
