#pragma once

// The publisher SDK's facade: one static operation per feature, each forwarding to the SDK's
// manager, which reaches the native library through the bridge (quill_kit_bridge.h). Overloads
// with fewer arguments fill in "", 0 or no context.
//
// The start: init keeps the configuration, loads the SDK's message tables, registers the
// callback object ("setCallback") and calls "initIfNeeded"(payload, environment). The native
// side reports its states 1 to 7; each sets the state, 6 also sends the version events and 7
// does the finishing work, both once per process however often their numbers come; only then
// (Done) is the SDK initialised. A second init is logged, changes nothing and is reported at
// Done. Remote configurations arrive as files: each valid one replaces the whole record (one that
// does not parse keeps the previous record and is reported), and each after the first raises the
// configuration's remoteConfigUpdated.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/runtime/culture_info.h"
#include "platform/runtime/event.h"
#include "publisher/quill_kit_config.h"
#include "publisher/quill_kit_game_config.h"

namespace QuillKitInternal {

struct LiveRequestPayerPrediction;

class QuillKit {
public:
    static constexpr int Version = 2026082500;
    // The environment string handed to the native side at the start.
    static constexpr const char* kEnvironment = "HEADLESS";
    // The version text of the in-app purchase package, for "qk_version_iap".
    static constexpr const char* kIapVersion = "4.12.2";

    // State, configuration and start-up.
    static int GetVersion() { return Version; }

    static const QuillKitConfig& config();
    [[nodiscard]] static RuntimeInfo runtimeInfo();
    static const QuillKitGameConfig& gameConfig();
    static const RemoteConfig& remoteConfig();
    static EInitState initState();
    static bool isInitialized();
    static DebugService& debugService();
    [[nodiscard]] static bool isPremium();
    static void init(QuillKitConfig config);

    // Ads.
    static void showBanner();
    static void hideBanner();
    [[nodiscard]] static bool isInterstitialAvailable(const std::string& place, int countdown = 0);
    [[nodiscard]] static bool isRewardedAvailable(const std::string& place);
    [[nodiscard]] static bool showInterstitial(const std::string& place,
                                               std::function<void()> onCloseCallback);
    static void showRewarded(const std::string& place, std::function<void(bool)> onCloseCallback);
    // The interstitial after the SDK's countdown popup, when the remote ads settings switch it
    // on (ads_manager.h).
    [[nodiscard]] static bool showInterstitialWithPopup(const std::string& place, int countdown,
                                                        const std::function<void()>& onShow,
                                                        std::function<void()> onCloseCallback);

    // Premium and rating.
    static void enablePremium();
    static void disablePremium();
    static bool showRateAppPopup();
    static bool showCustomRateAppPopup(int rate);
    [[nodiscard]] static bool IsRateAppPopupShown();

    // Progress and economy, reordered into the native argument order.
    static void trackLevelStarted(const std::string& tag, int level);
    static void trackLevelCompleted(const std::string& tag, int level, int score);
    static void trackLevelFailed(int level, int score);
    static void trackLevelExtraStarted(const std::string& tag);
    static void trackLevelExtraCompleted(const std::string& tag, int score);
    static void trackChunkStarted(const std::string& name, int sequenceNumber);
    static void trackChunkCompleted();
    static void trackChunkFailed();
    static void trackTutorialStep(const std::string& tutorialName, const std::string& stepName);
    static void trackItem(const std::string& item);
    static void trackItem(const std::string& item, int ownedItems, SourceType sourceId,
                          const std::string& customDataJson);
    static void trackItemLoss(const std::string& item, int ownedItems, SourceType sourceId,
                              const std::string& customDataJson);
    static void trackSoftIncome(std::int64_t amount, std::int64_t total, const std::string& place);
    static void trackSoftOutcome(std::int64_t amount, std::int64_t total, const std::string& place);
    static void trackHardIncome(std::int64_t amount, std::int64_t total, const std::string& place);
    static void trackHardOutcome(std::int64_t amount, std::int64_t total, const std::string& place);

    // Free-form events: all end in native "trackEvent"(name, p1, p2, p3, 0, e1, e2, tag, "").
    static void trackEvent(const std::string& eventName);
    static void trackEvent(const std::string& eventName, std::int64_t eventParam1);
    static void trackEvent(const std::string& eventName, std::int64_t eventParam1,
                           std::int64_t eventParam2);
    static void trackEvent(const std::string& eventName, std::int64_t eventParam1,
                           std::int64_t eventParam2, const std::string& eventExtra1);
    static void trackEvent(const std::string& eventName, std::int64_t eventParam1,
                           std::int64_t eventParam2, std::int64_t eventParam3,
                           const std::string& eventExtra1);
    static void trackEvent(const std::string& eventName, const std::string& eventExtra1);
    static void trackEvent(const std::string& eventName, const std::string& eventExtra1,
                           const std::string& eventExtra2);
    static void trackEvent(const std::string& eventName, std::int64_t eventParam1,
                           const std::string& eventExtra1, const std::string& eventExtra2);
    static void trackEvent(const std::string& eventName, std::int64_t eventParam1,
                           std::int64_t eventParam2, const std::string& eventExtra1,
                           const std::string& eventExtra2);
    static void trackTagEvent(const std::string& eventName, const std::string& tag,
                              std::int64_t eventParam1, std::int64_t eventParam2,
                              const std::string& eventExtra1, const std::string& eventExtra2);
    static void trackTagEvent(const std::string& eventName, const std::string& tag,
                              std::int64_t eventParam1, std::int64_t eventParam2,
                              std::int64_t eventParam3, const std::string& eventExtra1,
                              const std::string& eventExtra2);
    static void trackApplicationLoaded();
    // Dropped with an error before Done.
    static void trackRewardedOffer(const std::string& place, const std::string& extra,
                                   QKEventLimit eventLimit);
    // An internal error of the SDK layer: logged and sent as "qk_engine_exception".
    static void TrackInternalException(const std::string& message, const std::string& context = "");

    // Texts and languages.
    [[nodiscard]] static bool hasLocalizedMessage(const std::string& key);
    [[nodiscard]] static std::pair<std::string, bool>
    getLocalizedTuple(const std::string& key, std::optional<std::string> val1 = std::nullopt,
                      std::optional<std::string> val2 = std::nullopt,
                      std::optional<std::string> val3 = std::nullopt,
                      std::optional<std::string> val4 = std::nullopt,
                      std::optional<std::string> val5 = std::nullopt);
    [[nodiscard]] static std::string GetFullCurrentLanguage();
    [[nodiscard]] static std::pair<std::string, Runtime::CulturePtr>
    GetFullCurrentLanguageWithCultureInfo();
    static bool overrideSystemLanguage(const Runtime::CulturePtr& culture);

    // The publisher's sign-in and profile screens.
    static void quillLogin();
    static void openQuillProfile();
    [[nodiscard]] static bool isUserLoggedIn();
    // Raised after the configuration's onLogInStateChanged and remoteConfigUpdated hooks, for
    // the SDK's own components.
    static Runtime::Event<bool>& LogInStateChanged();
    static Runtime::Event<>& RemoteConfigChanged();

    // Crash reports, consent, support.
    [[nodiscard]] static bool isFacebookSDKInitialized();
    static void setCrashlyticsParam(const std::string& paramName, const std::string& paramValue);
    static void revokeGdprConsent();
    [[nodiscard]] static std::optional<bool> isGdprApplicable();
    [[nodiscard]] static bool GetGdprStatus();
    static std::string OpenSupportPage(const std::string& extra);
    [[nodiscard]] static std::string GetPrivacyPolicyLink();

    // Live-server requests.
    static void RequestLiveServer(const std::string& requestName, const std::string& requestData,
                                  std::function<void(const std::string&)> onRequestResult);
    static void
    RequestPayerPrediction(std::function<void(const LiveRequestPayerPrediction&)> onRequestResult);

    // The native side's start and remote-configuration reports (posted by the callback object).
    static void UpdateInitState(int number, float progress);
    static void OnRemoteConfigUpdated(const std::string& path);
};

}  // namespace QuillKitInternal
