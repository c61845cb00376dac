/*
 * Exercises the SDK facade against a scripted native side: the start and its states, remote
 * configurations, event tracking, and callbacks from native code. The fixture installs that native
 * side with an empty remote configuration, and tests change the script before they start the SDK.
 * Native callbacks take effect when the test pumps, so assertions on them follow a Pump. Results
 * are read from the recorded native calls, the captured console and the hooks of the
 * configuration.
 */
#include "publisher/quill_kit.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/application_info.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/console.h"
#include "platform/sdk/quill_kit_native.h"
#include "publisher/quill_kit_test_support.h"

namespace QuillKitInternal {
namespace {

using Testing::NativeEvent;
using Strings = std::vector<std::string>;

class QuillKitTest : public ::testing::Test {
protected:
    // Runs before each test body, so a test can replace the scripted remote text as long as it
    // does so before the start.
    QuillKitTest() {
        Sdk::QuillKitNative::Install();
        Sdk::QuillKitNative::Scripted().remoteConfig = "{}";
    }

    // Counts exact matches; a message that merely begins with the text is not counted.
    static int CountOf(const Strings& all, const std::string& one) {
        return static_cast<int>(std::count(all.begin(), all.end(), one));
    }

    Engine::ScopedTestFolders _folders;
    Runtime::ConsoleCapture _console;
};

TEST_F(QuillKitTest, TheDefaultConfigurationGivesThePayloadInItsOrder) {
    QuillKitConfig config;
    EXPECT_EQ(config.canvasSortingOrder, 10000);
    EXPECT_EQ(config.overrideAnalyticSegment, -1);
    EXPECT_EQ(config.overrideSystemLanguage, QuillKitLanguage::Unknown);
    // Compared as text, so the order of the keys matters as well as their values. The language
    // reads "en" although the override is Unknown, which has no native code of its own.
    EXPECT_EQ(InitPayloadJson(config),
              R"({"appKey":"","attributionConfigUpdate":false,"overrideSystemLanguage":"en",)"
              R"("overrideAnalyticSegment":-1,"disableAutoBanner":false,)"
              R"("disableAutoBannerTimeouts":false,"disableInterstitial":false,)"
              R"("customNotificationRequest":false,"disableBanner":false,)"
              R"("facebookAutoLoggingEnabled":true,"playerId":""})");

    // The override can also come from the stored preferences: German is saved as its number, 15,
    // and leaves as its native code "de".
    Engine::PlayerPrefs::SetInt(QuillKitConfig::kOverrideLanguageKey,
                                static_cast<int>(QuillKitLanguage::German));
    // A new configuration is built after the preference is written, and the payload is parsed
    // because one key matters here, not the order.
    EXPECT_EQ(nlohmann::json::parse(InitPayloadJson(QuillKitConfig()))["overrideSystemLanguage"],
              "de");
}

TEST_F(QuillKitTest, RuntimeInfoComesFromTheNativeSideAndIsEmptyWhenUnreadable) {
    const RuntimeInfo info = QuillKit::runtimeInfo();
    EXPECT_EQ(info.version, Engine::ApplicationInfo::Version());
    EXPECT_EQ(info.idfa, "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(info.idfv, "n/a");
    EXPECT_EQ(info.deviceModel, "Headless");
    EXPECT_EQ(info.language, "en");

    // This text is not JSON. The call then logs the problem and returns a record with its members
    // unset instead of throwing.
    Sdk::QuillKitNative::Scripted().runtimeInfo = "oops";
    const RuntimeInfo unreadable = QuillKit::runtimeInfo();
    EXPECT_FALSE(unreadable.version || unreadable.idfa || unreadable.idfv || unreadable.deviceOs
                 || unreadable.deviceModel || unreadable.language);
    EXPECT_TRUE(_console.Messages().back().starts_with("RuntimeInfo message: "));
}

TEST_F(QuillKitTest, TheStartMovesOneStateAFrameAndSendsItsEventsOnce) {
    QuillKit::init({});
    const Strings methods = Testing::NativeMethods();
    ASSERT_GE(methods.size(), 2u);
    // The callback is registered before the native start, so state changes raised by that start
    // already have a receiver.
    EXPECT_EQ(Strings(methods.end() - 2, methods.end()), (Strings{"setCallback", "initIfNeeded"}));
    const Sdk::QuillKitNative::Call& init = Sdk::QuillKitNative::Calls().back();
    // The native start gets the payload first and the environment second.
    EXPECT_EQ(init.args, (Strings{InitPayloadJson(QuillKitConfig()), QuillKit::kEnvironment}));

    std::vector<EInitState> states;
    // There are more pumps than states, so the extra ones also show that the start stays at Done.
    for (int pump = 0; pump < 12; ++pump) {
        Testing::Pump();
        // A state is recorded when it differs from the last one, so a state lasting several pumps
        // appears once, while a return to an earlier state would show up as an extra entry.
        if (states.empty() || states.back() != QuillKit::initState()) {
            states.push_back(QuillKit::initState());
        }
        // Checked after every pump: the SDK counts as initialized at Done and in none of the
        // states before it.
        EXPECT_EQ(QuillKit::isInitialized(), QuillKit::initState() == EInitState::Done);
    }
    EXPECT_EQ(states,
              (std::vector<EInitState>{EInitState::None, EInitState::Platform,
                                       EInitState::RemoteConfig, EInitState::Consent,
                                       EInitState::IDFA, EInitState::Gdpr, EInitState::Done}));
    std::vector<NativeEvent> events = Testing::TrackedEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "engine_engine");
    // The whole event is compared, so the members not named here must hold their defaults.
    EXPECT_EQ(events[1], (NativeEvent{.name = "qk_version_engine", .param1 = 2026082500}));
    EXPECT_EQ(events[2].name, "qk_version_iap");

    // Numbers that come again set their state and nothing more.
    Sdk::QuillKitNative::CallBack("onInitStateChanged", {6, 0.8f});
    Testing::Pump();
    EXPECT_EQ(QuillKit::initState(), EInitState::Gdpr);
    Sdk::QuillKitNative::CallBack("onInitStateChanged", {7, 1.0f});
    Testing::Pump();
    EXPECT_TRUE(QuillKit::isInitialized());
    EXPECT_EQ(Testing::TrackedEvents().size(), 3u);
}

TEST_F(QuillKitTest, ASecondInitIsLoggedAndReportedAtDone) {
    QuillKit::init({});
    // The second call is logged at once but does not reach the native start; its report as an
    // event waits until the SDK is initialized.
    QuillKit::init({});
    EXPECT_EQ(CountOf(_console.Messages(), "QuillKit Initialize method has already been called."),
              1);
    EXPECT_EQ(CountOf(Testing::NativeMethods(), "initIfNeeded"), 1);
    // Enough pumps to reach Done, where the report goes out once with the total number of calls.
    Testing::Pump(10);
    ASSERT_TRUE(QuillKit::isInitialized());
    const std::vector<NativeEvent> reported = Testing::TrackedEvents("qk_engine_exception");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].extra1, "QuillKit.init() method was called 2 times.");
}

TEST_F(QuillKitTest, RemoteConfigurationsReplaceTheRecordAndLaterOnesRaiseTheHook) {
    int updates = 0;
    QuillKitConfig config;
    config.remoteConfigUpdated = [&updates] {
        ++updates;
    };
    // Scripted before the start, so this is the first configuration the SDK receives.
    Sdk::QuillKitNative::Scripted().remoteConfig = R"({"game_settings": {"ClansEnabled": 1}})";
    Testing::StartQuillKit(config);
    EXPECT_EQ(QuillKit::gameConfig().ClansEnabled, 1);
    EXPECT_EQ(updates, 0);  // the first one raises nothing

    // A text that does not look like an object is just logged. It raises no exception event, as
    // the single report counted further down shows.
    Testing::ReceiveRemoteConfig("x");
    EXPECT_EQ(_console.Messages().back(), "[RemoteConfigManager] No data: x");
    EXPECT_EQ(QuillKit::gameConfig().ClansEnabled, 1);

    Testing::ReceiveRemoteConfig(R"({"runtime": {"disable_live_request": 1}})");
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(QuillKit::remoteConfig().runtime.disable_live_request, 1);
    EXPECT_EQ(QuillKit::gameConfig().ClansEnabled, 0);  // the whole record is replaced

    // A text that starts as an object but does not parse keeps the record in use.
    Testing::ReceiveRemoteConfig(R"({"runtime": {"disable_live_request": 0}, "game_settings": {)");
    EXPECT_EQ(updates, 1);
    // The readable part of the broken text, a disable_live_request of 0, must not be applied on
    // its own: the earlier 1 is still there and the hook count stays at 1.
    EXPECT_EQ(QuillKit::remoteConfig().runtime.disable_live_request, 1);
    const std::vector<NativeEvent> reported = Testing::TrackedEvents("qk_engine_exception");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_TRUE(reported[0].extra1.starts_with("[RemoteConfigManager] ")) << reported[0].extra1;

    // The native callback carries the path of a file, not the configuration itself; a path that
    // does not exist ends in a log line.
    Sdk::QuillKitNative::CallBack("onRemoteConfigUpdated", {std::string("/nowhere/rc.json")});
    Testing::Pump();
    EXPECT_EQ(_console.Messages().back(),
              "[OnRemoteConfigUpdated] file not found /nowhere/rc.json");
}

TEST_F(QuillKitTest, EachEventOverloadReachesTheNativeCallWithItsDefaults) {
    struct Case {
        // A callable for each case, because the overload is picked by the compiler from the
        // argument types and could not be chosen from a table of values.
        std::function<void()> track;
        NativeEvent expected;
    };

    // Numbers fill param1 onwards and texts fill extra1 onwards, whichever overload is used. The
    // SDK is not started here, so the recorded events are the ones these cases send.
    const std::vector<Case> cases = {
        {[] { QuillKit::trackEvent("e"); }, {.name = "e"}},
        {[] { QuillKit::trackEvent("e", 1); }, {.name = "e", .param1 = 1}},
        {[] { QuillKit::trackEvent("e", 1, 2); }, {.name = "e", .param1 = 1, .param2 = 2}},
        {[] { QuillKit::trackEvent("e", 1, 2, "x"); },
         {.name = "e", .param1 = 1, .param2 = 2, .extra1 = "x"}},
        {[] { QuillKit::trackEvent("e", 1, 2, 3, "x"); },
         {.name = "e", .param1 = 1, .param2 = 2, .param3 = 3, .extra1 = "x"}},
        {[] { QuillKit::trackEvent("e", "x"); }, {.name = "e", .extra1 = "x"}},
        {[] { QuillKit::trackEvent("e", "x", "y"); }, {.name = "e", .extra1 = "x", .extra2 = "y"}},
        {[] { QuillKit::trackEvent("e", 1, "x", "y"); },
         {.name = "e", .param1 = 1, .extra1 = "x", .extra2 = "y"}},
        {[] { QuillKit::trackEvent("e", 1, 2, "x", "y"); },
         {.name = "e", .param1 = 1, .param2 = 2, .extra1 = "x", .extra2 = "y"}},
        {[] { QuillKit::trackTagEvent("e", "t", 1, 2, "x", "y"); },
         {.name = "e", .param1 = 1, .param2 = 2, .extra1 = "x", .extra2 = "y", .tag = "t"}},
        {[] { QuillKit::trackTagEvent("e", "t", 1, 2, 3, "x", "y"); },
         {.name = "e",
          .param1 = 1,
          .param2 = 2,
          .param3 = 3,
          .extra1 = "x",
          .extra2 = "y",
          .tag = "t"}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        cases[i].track();
        // The count has to grow by exactly one per case. It is an ASSERT because a lost event
        // would make the comparison below read the event of the case before.
        ASSERT_EQ(Testing::TrackedEvents().size(), i + 1);
        EXPECT_EQ(Testing::TrackedEvents().back(), cases[i].expected);
    }
}

TEST_F(QuillKitTest, TheEchoComesFirstAndItsFailureDoesNotStopTheEvent) {
    std::vector<std::string> echoed;
    QuillKitConfig config;
    config.eventTracked = [&echoed](const std::string& name, const std::string& data) {
        // Recorded before the throw, so the test sees the echo even for the event whose hook
        // fails.
        echoed.push_back(name + " " + data);
        if (name == "bad") {
            throw std::runtime_error("hook broke");
        }
    };
    Testing::StartQuillKit(config);
    // The start sends events of its own, which are echoed too and would get in the way of the
    // comparison.
    echoed.clear();
    QuillKit::trackTagEvent("bad", "t", 1, 2, 3, "x", "y");
    // The echo lists param4 and context although the call gave neither; they appear as 0 and an
    // empty text.
    EXPECT_EQ(echoed, (Strings{R"(bad {"param1":1,"param2":2,"param3":3,"param4":0,)"
                               R"("extra1":"x","extra2":"y","tag":"t","context":""})"}));
    EXPECT_EQ(_console.Messages().back(),
              "[QKBridgeManager] EventTracked callback exception: hook broke");
    // The exception from the hook was caught and logged, and the event still reached the native
    // side once.
    EXPECT_EQ(Testing::TrackedEvents("bad").size(), 1u);
    QuillKit::trackApplicationLoaded();
    // A call that carries no data is echoed with an empty object.
    EXPECT_EQ(echoed.back(), "application_loaded {}");
    EXPECT_EQ(Testing::NativeMethods().back(), "trackApplicationLoaded");
}

TEST_F(QuillKitTest, ProgressAndEconomyCallsAreReorderedIntoTheNativeOrder) {
    struct Case {
        std::function<void()> track;
        std::string expected;  // the call's line
    };

    // The expected lines show the reordering: trackLevelStarted("t", 4) puts the number first,
    // fills the other two numbers with 0 and moves "t" behind an empty text. In the trackItemLoss
    // line one 2 is the amount and the other is SourceType::Ads as a number.
    const std::vector<Case> cases = {
        {[] { QuillKit::trackLevelStarted("t", 4); }, "trackLevelStarted 4 0 0 | | t |"},
        {[] { QuillKit::trackLevelCompleted("t", 4, 9); }, "trackLevelCompleted 4 9 0 | | t |"},
        {[] { QuillKit::trackLevelFailed(4, 9); }, "trackLevelFailed 4 9 0 | | |"},
        {[] { QuillKit::trackLevelExtraStarted("t"); }, "trackLevelExtraStarted 0 | | t |"},
        {[] { QuillKit::trackLevelExtraCompleted("t", 9); },
         "trackLevelExtraCompleted 9 0 | | t |"},
        {[] { QuillKit::trackChunkStarted("c", 2); }, "trackChunkStarted c 2 | |"},
        {[] { QuillKit::trackChunkCompleted(); }, "trackChunkCompleted | |"},
        {[] { QuillKit::trackTutorialStep("intro", "tap"); }, "trackTutorialStep intro | tap |"},
        {[] { QuillKit::trackItem("axe"); }, "trackItem axe 0 0 |"},
        {[] { QuillKit::trackItemLoss("axe", 2, SourceType::Ads, "{}"); },
         "trackItemLoss axe 2 2 {} |"},
        {[] { QuillKit::trackHardOutcome(5, 10, "shop"); }, "trackHardOutcome 5 10 shop | |"},
    };
    for (const Case& test : cases) {
        test.track();
        // The text of the last native call contains the method name and its arguments, so a wrong
        // method fails as well as a wrong order.
        EXPECT_EQ(Sdk::QuillKitNative::Calls().back().Text(), test.expected);
    }
}

TEST_F(QuillKitTest, NativeCallbacksReachTheConfigurationsHooksAndBadAdReportsAreReported) {
    // The hooks share one list, which therefore also shows the order in which they were raised.
    Strings raised;
    QuillKitConfig config;
    config.onLogInStateChanged = [&raised](bool loggedIn) {
        raised.push_back(loggedIn ? "logged in" : "logged out");
    };
    config.onDeepLinkReceived = [&raised](const std::string& link) {
        raised.push_back(link);
    };
    config.adDisplayed = [&raised](const std::string& type, const AdInfo& info) {
        raised.push_back(type + " " + info.Json);
    };
    Testing::StartQuillKit(config);
    Sdk::QuillKitNative::CallBack("onLogInStateChanged", {true});
    Sdk::QuillKitNative::CallBack("onDeepLinkReceived", {std::string("game://island")});
    Sdk::QuillKitNative::CallBack("onAdDisplayed",
                                  {std::string("rewarded"), std::string(R"({"network":"n"})")});
    // This ad report cannot be parsed, so the hook is not raised for it. An exception event
    // quoting the text goes out instead.
    Sdk::QuillKitNative::CallBack("onAdDisplayed", {std::string("rewarded"), std::string("oops")});
    // One pump delivers all four callbacks, in the order they were sent.
    Testing::Pump();
    EXPECT_EQ(raised, (Strings{"logged in", "game://island", R"(rewarded {"network":"n"})"}));
    const std::vector<NativeEvent> reported = Testing::TrackedEvents("qk_engine_exception");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_TRUE(reported[0].extra1.starts_with("Failed to parse AdInfo oops with exception: "));
}

TEST_F(QuillKitTest, ARewardedOfferBeforeDoneIsDropped) {
    // Called before the start on purpose: the call is answered with a log line alone.
    QuillKit::trackRewardedOffer("p", "", QKEventLimit::Enabled);
    EXPECT_EQ(_console.Messages().back(), "Wait for QuillKit initialization.");
    Testing::StartQuillKit();
    QuillKit::trackRewardedOffer("p", "", QKEventLimit::Enabled);
    // The count is 1 after two calls, so the early offer was dropped and not kept for later
    // delivery.
    EXPECT_EQ(CountOf(Testing::NativeMethods(), "trackRewardedOffer"), 1);
    EXPECT_EQ(Sdk::QuillKitNative::Calls().back().Text(), "trackRewardedOffer p | 1");
}

TEST_F(QuillKitTest, AMissingNativeLibraryAnswersDefaultsAndLogs) {
    // The reset undoes the Install of the fixture's constructor, which leaves the calls below
    // without a native side to answer them.
    Runtime::ResetProcessState();  // nothing installed on the Java side
    EXPECT_FALSE(QuillKit::isPremium());
    EXPECT_EQ(QuillKit::GetPrivacyPolicyLink(), "");
    EXPECT_FALSE(QuillKit::isInterstitialAvailable("p"));
    // The failure shows up in the console, while the caller gets false or an empty text and no
    // exception.
    EXPECT_TRUE(_console.Messages().back().starts_with(
        "[QuillKit Engine][Error]: java.lang.ClassNotFoundException"));
}

}  // namespace
}  // namespace QuillKitInternal
