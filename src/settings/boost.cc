#include "settings/boost.h"

#include <optional>

#include "platform/runtime/format.h"
#include "platform/runtime/process_resets.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {

namespace {

std::optional<std::string>& PerSecondString() {
    static std::optional<std::string> text;
    return text;
}

RUNTIME_PROCESS_RESET(Game, [] { PerSecondString().reset(); });

}  // namespace

std::string GameSettings::Boost::FormatValue(const Boost& boost, float value) {
    return boost.IsMultiplier() || boost._showAsPercentageValue
               ? FormatPercentageValue(value, boost._boostType)
               : FormatAdditionalValue(value, boost._boostType);
}

std::string GameSettings::Boost::FormatPercentageValue(float value, StatType /*stat*/) {
    return value < 0.0001f ? std::string() : Runtime::Format("+{0:0.##}%", value * 100);
}

std::string GameSettings::Boost::FormatAdditionalValue(float value, StatType stat) {
    if (value < 0.01f) {
        return {};
    }
    return stat == StatType::HealthRestoreBonus ? FormatPerSecondValue(value)
                                                : Runtime::Format("{0:0.##}", value);
}

std::string GameSettings::Boost::FormatPerSecondValue(float value) {
    std::optional<std::string>& text = PerSecondString();
    if (!text) {
        text = Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(
            "per_seconds_key");
    }
    return Runtime::Format(*text, Runtime::Format("{0:0.##}", value));
}

std::string GameSettings::Boost::FormatPlusCountValue(float value) {
    return Runtime::Format("+{0:0}", value);
}

}  // namespace Game
