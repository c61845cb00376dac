#pragma once

// The framework's one source of translated text. It owns the active provider, knows the current,
// default and device cultures and the per-language settings, answers lookups under the fallback
// rules of its configuration, and switches the current culture, raising ChangedCurrentCulture
// after each real change. ChangedTexts follows each such change and each change of the
// provider's texts, which may come later than the culture's.
//
// One instance per process (Instance), registered in the host's container and started by the
// LocalizationServiceModule's run action. Before start-up has finished, lookups, language
// settings and culture changes fail with "LocalizationService is not yet ready."; properties never
// fail. Ready is raised once, so listeners test IsReady before subscribing. Main thread only.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "host/app_host/i_app_host.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/localization/i_localization_provider.h"
#include "ui/widgets/localization/i_localization_service.h"
#include "ui/widgets/localization/i_localization_service_config.h"

namespace Loomwork::Localization {

class LocalizationService final : public ILocalizationService {
public:
    static constexpr const char* ServiceNotReadyMessage = "LocalizationService is not yet ready.";

    static LocalizationService& Instance() { return *SharedInstance(); }

    static const std::shared_ptr<LocalizationService>& SharedInstance();

    LocalizationService();

    Runtime::Event<>& ChangedCurrentCulture() override { return _changedCurrentCulture; }

    Runtime::Event<>& ChangedTexts() { return _changedTexts; }

    Runtime::Event<>& Ready() override { return _ready; }

    bool IsEnabled() const override { return _isEnabled; }

    bool IsReady() const override { return _isReady; }

    const SettingsPtr& CurrentLanguageSettings() const override { return _currentLanguageSettings; }

    const SettingsPtr& DefaultLanguageSettings() const override { return _defaultLanguageSettings; }

    // The chosen culture, else the process default thread culture, else the thread's culture.
    Runtime::CulturePtr CurrentCulture() const override;
    std::string CurrentCultureName() const override;

    const Runtime::CulturePtr& DefaultCulture() const override { return _defaultCulture; }

    std::string DefaultCultureName() const override;
    std::vector<Runtime::CulturePtr> SupportedCultures() const override;

    bool UseDeviceCultureFormatters() const { return _useDeviceCultureFormatters; }

    // Taken when the instance was made.
    const Runtime::CulturePtr& DeviceCulture() const { return _deviceCulture; }

    // The culture that formats arguments: the device's with device formatters on, else the
    // current one.
    Runtime::CulturePtr DefaultCultureFormatters() const;

    // By the culture's name, then by its two-letter language code; none while not enabled.
    SettingsPtr GetLanguageSettings(const Runtime::CulturePtr& culture) const override;
    // By the name, then by the part before its first "-"; none while not enabled.
    SettingsPtr GetLanguageSettings(const std::string& cultureName) const override;

    // True when the culture is current already (nothing raised) or the provider took it.
    bool SetCurrentCulture(const Runtime::CulturePtr& culture) override;
    // A name that is no culture fails with CultureNotFoundException.
    bool SetCurrentCulture(const std::string& cultureName) override;

    bool HasLocalizedString(const std::string& key) const override;

    using ILocalizationService::GetLocalizedString;
    std::string GetLocalizedString(const std::string& key) const override;
    std::string GetLocalizedString(const std::string& key,
                                   const Runtime::FormatArg& argument) const override;
    std::string GetLocalizedString(const std::string& key,
                                   std::span<const Runtime::FormatArg> arguments) const override;

    // The current culture's text; a fallback culture's text while culture fallback is allowed;
    // else the key itself while key return is allowed; else KeyNotFoundException
    // "Failed to resolve localization key '<key>'.".
    LocalizedStringEntity GetLocalizedStringEntity(const std::string& key) const override;

    // The start-up run by the module: takes the provider (the configuration's, else the one in
    // the host's container, else a placeholder), initializes it, settles the cultures, then
    // raises Ready. A failing provider fails the task and leaves the service not ready.
    Runtime::Task<> StartAsync(Halden::IAppHost& appHost,
                               std::shared_ptr<ILocalizationServiceConfig> config,
                               Runtime::CancellationToken cancellationToken);

private:
    void ThrowIfNotReady() const;
    // Language settings by culture without the ready and enabled checks.
    SettingsPtr FindLanguageSettings(const Runtime::CulturePtr& culture) const;
    void StoreCurrentCulture(Runtime::CulturePtr culture);

    std::shared_ptr<ILocalizationServiceConfig> _config;
    std::shared_ptr<ILocalizationProvider> _provider;
    Runtime::CulturePtr _currentCulture;
    Runtime::CulturePtr _defaultCulture;
    Runtime::CulturePtr _deviceCulture;
    SettingsPtr _defaultLanguageSettings;
    SettingsPtr _currentLanguageSettings;
    Runtime::Event<> _changedCurrentCulture;
    Runtime::Event<> _changedTexts;
    Runtime::ScopedSubscription _providerTexts;
    Runtime::Event<> _ready;
    bool _isReady = false;
    bool _isEnabled = false;
    bool _useDeviceCultureFormatters = false;
};

RUNTIME_TYPE_NAME(LocalizationService, "Loomwork.Localization.LocalizationService")

}  // namespace Loomwork::Localization
