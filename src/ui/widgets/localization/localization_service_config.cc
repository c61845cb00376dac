/*
 * Keeps a culture's name and its resolved object in step and creates the language settings when
 * first needed.
 */
#include "ui/widgets/localization/localization_service_config.h"

namespace Loomwork::Localization {

Runtime::CulturePtr LocalizationServiceConfig::CurrentCulture() {
    // Resolved on first read and then kept; an unknown name throws and stores nothing, so the next
    // read tries again.
    if (_currentCulture == nullptr && !_currentCultureName.empty()) {
        _currentCulture = Runtime::CultureInfo::GetCulture(_currentCultureName);
    }
    return _currentCulture;
}

void LocalizationServiceConfig::SetCurrentCulture(Runtime::CulturePtr culture) {
    _currentCultureName = culture == nullptr ? std::string() : culture->Name();
    _currentCulture = std::move(culture);
}

void LocalizationServiceConfig::SetCurrentCultureName(std::string name) {
    _currentCultureName = std::move(name);
    // Without this the old culture would hide the new name.
    _currentCulture.reset();
}

LanguageSettingsCollection& LocalizationServiceConfig::LanguageSettings() {
    if (!_languageSettingsCollection) {
        _languageSettingsCollection = CreateLanguageSettings();
    }
    return *_languageSettingsCollection;
}

}  // namespace Loomwork::Localization
