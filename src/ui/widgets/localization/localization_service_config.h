/*
 * Stores the choices the localization service starts and answers with. The culture can be given as
 * an object or by name, and the language settings are either set whole or built by a virtual hook
 * on first read, through which a derived configuration supplies its own list. The service copies
 * the formatter switch at start but consults the fallback, key-return and thread-culture switches
 * when it needs them.
 */
#pragma once

// The plain localization configuration, and the base of the designer-edited asset: both share
// these fields, defaults and rules.

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "ui/widgets/localization/i_localization_service_config.h"

namespace Loomwork::Localization {

class LocalizationServiceConfig : public ILocalizationServiceConfig {
public:
    LocalizationServiceConfig() = default;

    Runtime::CulturePtr CurrentCulture() override;
    void SetCurrentCulture(Runtime::CulturePtr culture) override;

    const std::string& CurrentCultureName() const override { return _currentCultureName; }

    void SetCurrentCultureName(std::string name) override;

    // Made on first read (see CreateLanguageSettings).
    LanguageSettingsCollection& LanguageSettings() override;

    // Replaces the whole collection; when called before the first read, CreateLanguageSettings is
    // not run.
    void SetLanguageSettings(LanguageSettingsCollection settings) override {
        _languageSettingsCollection = std::move(settings);
    }

    const std::shared_ptr<ILocalizationProvider>& LocalizationProvider() const override {
        return _localizationProvider;
    }

    void SetLocalizationProvider(std::shared_ptr<ILocalizationProvider> provider) override {
        _localizationProvider = std::move(provider);
    }

    bool AllowChangeThreadCurrentCulture() const override {
        return _allowChangeThreadCurrentCulture;
    }

    void SetAllowChangeThreadCurrentCulture(bool value) override {
        _allowChangeThreadCurrentCulture = value;
    }

    bool AllowCultureFallback() const override { return _allowCultureFallback; }

    void SetAllowCultureFallback(bool value) override { _allowCultureFallback = value; }

    bool AllowKeyReturn() const override { return _allowKeyReturn; }

    void SetAllowKeyReturn(bool value) override { _allowKeyReturn = value; }

    bool UseDeviceCultureFormatters() const override { return _useDeviceCultureFormatters; }

    void SetUseDeviceCultureFormatters(bool value) override { _useDeviceCultureFormatters = value; }

protected:
    // The collection a first read of LanguageSettings starts with; empty here.
    virtual LanguageSettingsCollection CreateLanguageSettings() { return {}; }

    bool _allowChangeThreadCurrentCulture = true;
    bool _useDeviceCultureFormatters = false;
    // With this and _allowKeyReturn both on, as by default, a missing key yields a text or the key
    // itself, not an error.
    bool _allowCultureFallback = true;
    bool _allowKeyReturn = true;
    // Empty means no culture is configured, and the service looks further for one.
    std::string _currentCultureName;

private:
    // The optional tells a collection not yet made from one that is made but empty.
    std::optional<LanguageSettingsCollection> _languageSettingsCollection;
    Runtime::CulturePtr _currentCulture;
    std::shared_ptr<ILocalizationProvider> _localizationProvider;
};

}  // namespace Loomwork::Localization
