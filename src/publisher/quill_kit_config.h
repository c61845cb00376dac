#pragma once

// The records of the publisher SDK layer: the start-up configuration the game hands to
// QuillKit::init and its payload for the native side, the device identity record, the SDK's
// remote configuration, the start states, the SDK's debug switches and the tracking enumerations.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/runtime/data_record.h"
#include "platform/runtime/raw_value.h"
#include "platform/runtime/type_info.h"
#include "publisher/quill_kit_game_config.h"
#include "publisher/quill_kit_language.h"

namespace QuillKitInternal {

// An ad's display or revenue report, as the native side gives it: a JSON object.
struct AdInfo {
    std::string Json;
};

struct QuillKitConfig {
    // The preference that holds the language forced on the SDK (a QuillKitLanguage number).
    static constexpr const char* kOverrideLanguageKey = "QUILLKIT_ENGINE_OVERRIDE_SYSTEM_LANGUAGES";

    // The stored override language, or Unknown.
    QuillKitConfig();

    std::string appKey;
    bool attributionConfigUpdate = false;
    // Raised on the main thread when a remote configuration arrives after the first one.
    std::function<void()> remoteConfigUpdated;
    std::function<void(int)> quillCatalogueRewarded;
    std::function<void(const std::string&, const AdInfo&)> adRevenuePaid;
    std::function<void(const std::string&, const AdInfo&)> adDisplayed;
    std::function<void()> onBannerDisplayStarted;
    std::function<void(const std::string&)> onDeepLinkReceived;
    std::function<void(bool)> onLogInStateChanged;
    std::function<void(bool)> onSupportRequestSubmitted;
    std::function<void()> offerwallCashRewarded;
    std::function<void()> offerwallNoAdsRewarded;
    std::function<void()> showOfferwallRewardPopup;
    std::function<void()> closeOfferwallRewardPopup;
    std::function<void()> showNoAdsOffer;
    // The echo of each event before it reaches the native side: its name and a JSON object
    // {"param1", "param2", "param3", "param4", "extra1", "extra2", "tag", "context"}.
    std::function<void(const std::string&, const std::string&)> eventTracked;
    std::function<void(const std::string&)> notificationTokenReceived;
    QuillKitLanguage overrideSystemLanguage = QuillKitLanguage::Unknown;
    int overrideAnalyticSegment = -1;
    bool disableAutoBanner = false;
    bool disableAutoBannerTimeouts = false;
    bool disableInterstitial = false;
    bool customNotificationRequest = false;
    int canvasSortingOrder = 10000;
    std::string playerId;
};

// The start payload of `config` for the native side ("initIfNeeded"), as compact JSON.
std::string InitPayloadJson(const QuillKitConfig& config);

// The device and application identity the native side reports; all null when its text does not
// parse.
struct RuntimeInfo {
    std::optional<std::string> version;
    std::optional<std::string> idfa;
    std::optional<std::string> idfv;
    std::optional<std::string> deviceOs;
    std::optional<std::string> deviceModel;
    std::optional<std::string> language;

    template <class Self = RuntimeInfo>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("version", &Self::version),
                          Field("idfa", &Self::idfa),
                          Field("idfv", &Self::idfv),
                          Field("deviceOs", &Self::deviceOs),
                          Field("deviceModel", &Self::deviceModel),
                          Field("language", &Self::language)};
    }
};

RUNTIME_TYPE_NAME(RuntimeInfo, "QuillKitInternal.RuntimeInfo");

// The runtime switches of the SDK's remote configuration that the SDK's own code reads.
struct RCRuntime {
    int debug = 0;
    // 1: live-server requests are answered locally.
    int disable_live_request = 0;
    int fps_tag_enabled = 0;
    int fps_tag_min_rate = 0;
    int fps_tag_min_spikes = 0;
    // 1: the publisher's profile button shows.
    int quill_auth = 0;

    template <class Self = RCRuntime>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("debug", &Self::debug),
                          Field("disable_live_request", &Self::disable_live_request),
                          Field("fps_tag_enabled", &Self::fps_tag_enabled),
                          Field("fps_tag_min_rate", &Self::fps_tag_min_rate),
                          Field("fps_tag_min_spikes", &Self::fps_tag_min_spikes),
                          Field("quill_auth", &Self::quill_auth)};
    }
};

RUNTIME_TYPE_NAME(RCRuntime, "QuillKitInternal.RCRuntimeDTO");

// The whole remote configuration; the ad sections are kept as they came for the ads layer.
struct RemoteConfig {
    Runtime::RawValue ads_places;
    Runtime::RawValue ads_groups;
    Runtime::RawValue ads_settings;
    RCRuntime runtime;
    QuillKitGameConfig game_settings;

    // An integer member of "ads_settings" (a whole number in range, else `fallback`).
    [[nodiscard]] int AdsSetting(std::string_view key, int fallback) const;
    // A text member of "ads_settings", else "".
    [[nodiscard]] std::string AdsSettingText(std::string_view key) const;

    template <class Self = RemoteConfig>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("ads_places", &Self::ads_places), Field("ads_groups", &Self::ads_groups),
            Field("ads_settings", &Self::ads_settings), Field("runtime", &Self::runtime),
            Field("game_settings", &Self::game_settings)};
    }
};

RUNTIME_TYPE_NAME(RemoteConfig, "QuillKitInternal.RemoteConfig");

enum class EInitState : std::int32_t {
    None = 0,
    Platform = 1,
    RemoteConfig = 2,
    Consent = 3,
    IDFA = 4,
    Gdpr = 5,
    Done = 6,
};

// The SDK's debug switches; all off unless its debug menu sets them.
struct DebugService {
    bool RewardedDisabled = false;
    bool InterstitialDisabled = false;
    bool BannerDisabled = false;
};

enum class SourceType : std::int32_t {
    Free = 1,
    Ads = 2,
    SoftCurrency = 3,
    HardCurrency = 4,
    IAP = 5,
};

enum class QKEventLimit : std::int32_t {
    Disabled = 0,
    Enabled = 1,
};

}  // namespace QuillKitInternal
