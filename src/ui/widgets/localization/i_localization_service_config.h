#pragma once

#include <memory>
#include <string>

#include "platform/runtime/culture_info.h"
#include "ui/widgets/localization/i_localization_provider.h"
#include "ui/widgets/localization/language_settings.h"

namespace Loomwork::Localization {

// What the localization service is started with.
class ILocalizationServiceConfig {
public:
    virtual ~ILocalizationServiceConfig() = default;

    // The stored culture; when none is stored, the culture of CurrentCultureName (kept for later
    // reads; a name that is no culture fails with CultureNotFoundException).
    virtual Runtime::CulturePtr CurrentCulture() = 0;
    // Stores the culture and its name (null clears the name).
    virtual void SetCurrentCulture(Runtime::CulturePtr culture) = 0;
    virtual const std::string& CurrentCultureName() const = 0;
    // Stores the name and forgets the stored culture.
    virtual void SetCurrentCultureName(std::string name) = 0;

    virtual LanguageSettingsCollection& LanguageSettings() = 0;
    virtual void SetLanguageSettings(LanguageSettingsCollection settings) = 0;

    virtual const std::shared_ptr<ILocalizationProvider>& LocalizationProvider() const = 0;
    virtual void SetLocalizationProvider(std::shared_ptr<ILocalizationProvider> provider) = 0;

    virtual bool AllowChangeThreadCurrentCulture() const = 0;
    virtual void SetAllowChangeThreadCurrentCulture(bool value) = 0;
    virtual bool AllowCultureFallback() const = 0;
    virtual void SetAllowCultureFallback(bool value) = 0;
    virtual bool AllowKeyReturn() const = 0;
    virtual void SetAllowKeyReturn(bool value) = 0;
    virtual bool UseDeviceCultureFormatters() const = 0;
    virtual void SetUseDeviceCultureFormatters(bool value) = 0;
};

}  // namespace Loomwork::Localization
