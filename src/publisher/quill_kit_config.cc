#include "publisher/quill_kit_config.h"

#include <nlohmann/json.hpp>

#include "platform/engine/player_prefs.h"

namespace QuillKitInternal {

QuillKitConfig::QuillKitConfig()
    : overrideSystemLanguage(static_cast<QuillKitLanguage>(Engine::PlayerPrefs::GetInt(
        kOverrideLanguageKey, static_cast<int>(QuillKitLanguage::Unknown)))) {}

std::string InitPayloadJson(const QuillKitConfig& config) {
    const std::string_view code = NativeCode(config.overrideSystemLanguage);
    return nlohmann::ordered_json{
        {"appKey", config.appKey},
        {"attributionConfigUpdate", config.attributionConfigUpdate},
        {"overrideSystemLanguage", code.empty() ? std::string("en") : std::string(code)},
        {"overrideAnalyticSegment", config.overrideAnalyticSegment},
        {"disableAutoBanner", config.disableAutoBanner},
        {"disableAutoBannerTimeouts", config.disableAutoBannerTimeouts},
        {"disableInterstitial", config.disableInterstitial},
        {"customNotificationRequest", config.customNotificationRequest},
        {"disableBanner", false},
        {"facebookAutoLoggingEnabled", true},
        {"playerId", config.playerId},
    }
        .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace QuillKitInternal
