#include "ui/widgets/localization/localization_service_config_asset.h"

namespace Loomwork::Localization {

LanguageSettingsCollection LocalizationServiceConfigAsset::CreateLanguageSettings() {
    return LanguageSettingsCollection(std::vector<LanguageSettingsCollection::SettingsPtr>(
        _languageSettings.begin(), _languageSettings.end()));
}

}  // namespace Loomwork::Localization
