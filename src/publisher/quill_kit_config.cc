/*
 * Builds the start-up payload for the native side and reads single values out of the remote ad
 * settings. The ad section is kept raw and is converted again on each lookup. Missing or
 * unsuitable values become a fallback instead of an error.
 */
#include "publisher/quill_kit_config.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "platform/engine/player_prefs.h"
#include "platform/runtime/json_codec.h"

namespace QuillKitInternal {

// Each new configuration reads the preference, so a language stored later does not change one that
// already exists.
QuillKitConfig::QuillKitConfig()
    : overrideSystemLanguage(static_cast<QuillKitLanguage>(Engine::PlayerPrefs::GetInt(
        kOverrideLanguageKey, static_cast<int>(QuillKitLanguage::Unknown)))) {}

std::string InitPayloadJson(const QuillKitConfig& config) {
    const std::string_view code = NativeCode(config.overrideSystemLanguage);
    // The ordered type keeps the keys in the order written. A language without a native code is
    // sent as "en", and bytes that are not valid UTF-8 are replaced, where the default handler
    // would throw.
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

namespace {

// The member of the "ads_settings" section, null when it has none.
nlohmann::ordered_json AdsMember(const Runtime::RawValue& section, std::string_view key) {
    if (!section.HasValue()) {
        return nullptr;
    }
    const nlohmann::ordered_json json = Runtime::ToJson(section);
    if (!json.is_object()) {
        return nullptr;
    }
    const auto found = json.find(key);
    // An absent key and an explicit null look the same to the callers.
    return found == json.end() ? nlohmann::ordered_json() : *found;
}

}  // namespace

int RemoteConfig::AdsSetting(std::string_view key, int fallback) const {
    const nlohmann::ordered_json value = AdsMember(ads_settings, key);
    // Unsigned comes first because is_number_integer is true for unsigned values too. 3000000000
    // exceeds int and gives the fallback, -5 takes the signed branch, and 3.0 is a float and gives
    // the fallback.
    if (value.is_number_unsigned()) {
        const auto number = value.get<unsigned long long>();
        return number <= static_cast<unsigned long long>(std::numeric_limits<int>::max())
                   ? static_cast<int>(number)
                   : fallback;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<long long>();
        if (number >= std::numeric_limits<int>::min()
            && number <= std::numeric_limits<int>::max()) {
            return static_cast<int>(number);
        }
    }
    return fallback;
}

std::string RemoteConfig::AdsSettingText(std::string_view key) const {
    const nlohmann::ordered_json value = AdsMember(ads_settings, key);
    return value.is_string() ? value.get<std::string>() : std::string();
}

}  // namespace QuillKitInternal
