/*
 * Resolves translated texts through one provider and keeps the provider's culture, the service's
 * stored culture and the process default thread culture in step. StartAsync fills in the
 * configuration, provider, cultures and settings and sets the ready flag near its end; lookups and
 * culture changes test that flag first, which is why they use _provider and _config without null
 * checks. A culture change asks the provider, then updates the service's own state, then raises
 * events, so listeners see finished state.
 */
#include "ui/widgets/localization/localization_service.h"

#include <utility>

#include "host/ioc/i_service_provider.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"
#include "ui/widgets/localization/localization_provider_stub.h"

namespace Loomwork::Localization {

namespace {

// A function-local static is made on first use, so the reset below and SharedInstance share one
// slot whatever the order of static initialization.
std::shared_ptr<LocalizationService>& InstanceSlot() {
    static std::shared_ptr<LocalizationService> instance;
    return instance;
}

std::string NameOf(const Runtime::CulturePtr& culture) {
    return culture == nullptr ? std::string() : culture->Name();
}

}  // namespace

RUNTIME_PROCESS_RESET(Game, [] { InstanceSlot().reset(); });

// The result refers to the slot itself: after a process reset it reads null until the next call
// makes a new service, which is not ready until started.
const std::shared_ptr<LocalizationService>& LocalizationService::SharedInstance() {
    std::shared_ptr<LocalizationService>& instance = InstanceSlot();
    if (instance == nullptr) {
        instance = std::make_shared<LocalizationService>();
    }
    return instance;
}

// Captured before StoreCurrentCulture can move the default thread culture; read later, that value
// could be the chosen language instead of the device's.
LocalizationService::LocalizationService() {
    _deviceCulture = Runtime::CultureInfo::DefaultThreadCurrentCulture();
    if (_deviceCulture == nullptr) {
        _deviceCulture = Runtime::CultureInfo::CurrentCulture();
    }
}

Runtime::CulturePtr LocalizationService::CurrentCulture() const {
    if (_currentCulture != nullptr) {
        return _currentCulture;
    }
    if (const Runtime::CulturePtr& culture = Runtime::CultureInfo::DefaultThreadCurrentCulture()) {
        return culture;
    }
    return Runtime::CultureInfo::CurrentCulture();
}

std::string LocalizationService::CurrentCultureName() const {
    return NameOf(CurrentCulture());
}

std::string LocalizationService::DefaultCultureName() const {
    return NameOf(_defaultCulture);
}

std::vector<Runtime::CulturePtr> LocalizationService::SupportedCultures() const {
    return _provider == nullptr ? std::vector<Runtime::CulturePtr>()
                                : _provider->SupportedCultures();
}

// With de-DE chosen on an en-US device, "{0:N1}" of 1234.5 gives "1.234,5", or "1,234.5" with
// device formatters on.
Runtime::CulturePtr LocalizationService::DefaultCultureFormatters() const {
    return _useDeviceCultureFormatters ? _deviceCulture : CurrentCulture();
}

void LocalizationService::ThrowIfNotReady() const {
    if (!_isReady) {
        throw Runtime::InvalidOperationException(ServiceNotReadyMessage);
    }
}

LocalizationService::SettingsPtr
LocalizationService::FindLanguageSettings(const Runtime::CulturePtr& culture) const {
    if (_config == nullptr || culture == nullptr) {
        return nullptr;
    }
    // Read from the configuration on each call, so entries added after start-up are found, while
    // the stored _currentLanguageSettings stays as it was until the culture changes.
    LanguageSettingsCollection& settings = _config->LanguageSettings();
    if (SettingsPtr found = settings.Find(culture->Name())) {
        return found;
    }
    return settings.Find(culture->TwoLetterISOLanguageName());
}

LocalizationService::SettingsPtr
LocalizationService::GetLanguageSettings(const Runtime::CulturePtr& culture) const {
    ThrowIfNotReady();
    return _isEnabled ? FindLanguageSettings(culture) : nullptr;
}

LocalizationService::SettingsPtr
LocalizationService::GetLanguageSettings(const std::string& cultureName) const {
    ThrowIfNotReady();
    if (!_isEnabled || _config == nullptr) {
        return nullptr;
    }
    LanguageSettingsCollection& settings = _config->LanguageSettings();
    if (SettingsPtr found = settings.Find(cultureName)) {
        return found;
    }
    // "pt-PT" is retried as "pt" and "zh-Hant-TW" directly as "zh"; a name without a dash has
    // already been tried whole.
    std::size_t dash = cultureName.find('-');
    return dash == std::string::npos ? nullptr : settings.Find(cultureName.substr(0, dash));
}

void LocalizationService::StoreCurrentCulture(Runtime::CulturePtr culture) {
    _currentCulture = std::move(culture);
    // Reads the member, since the parameter has been moved from. With the switch off, the choice
    // lives in _currentCulture alone.
    if (_config != nullptr && _config->AllowChangeThreadCurrentCulture()) {
        Runtime::CultureInfo::SetDefaultThreadCurrentCulture(_currentCulture);
    }
}

bool LocalizationService::SetCurrentCulture(const Runtime::CulturePtr& culture) {
    ThrowIfNotReady();
    // Compared with the effective culture, so even before one is stored, asking for the thread's
    // own culture counts as no change.
    if (CurrentCulture() == culture) {
        return true;
    }
    // The provider decides first; its refusal leaves the stored culture and settings untouched and
    // raises nothing.
    if (!_provider->TryChangeCurrentCulture(culture)) {
        return false;
    }
    StoreCurrentCulture(culture);
    // Updated before the events, so a listener that reads CurrentLanguageSettings gets those of
    // the new culture.
    _currentLanguageSettings = GetLanguageSettings(culture);
    _changedCurrentCulture.Raise();
    _changedTexts.Raise();
    return true;
}

bool LocalizationService::SetCurrentCulture(const std::string& cultureName) {
    // Tested before the name is resolved, so that a bad name before start-up is reported as "not
    // ready" and not as an unknown culture.
    ThrowIfNotReady();
    return SetCurrentCulture(Runtime::CultureInfo::GetCulture(cultureName));
}

bool LocalizationService::HasLocalizedString(const std::string& key) const {
    ThrowIfNotReady();
    return _provider->HasLocalizedString(key);
}

LocalizedStringEntity LocalizationService::GetLocalizedStringEntity(const std::string& key) const {
    ThrowIfNotReady();
    std::optional<LocalizedStringResult> answer = _provider->GetLocalizedString(key);
    Runtime::CulturePtr current = CurrentCulture();
    // The provider may answer from another culture, and the answer's culture tells which. With
    // de-DE current, a text found only in en-US skips this branch and needs culture fallback.
    if (answer && answer->Culture == current) {
        return {answer->Culture, _currentLanguageSettings, std::move(answer->Value)};
    }
    if (answer && _config->AllowCultureFallback()) {
        return {answer->Culture, GetLanguageSettings(answer->Culture), std::move(answer->Value)};
    }
    // Also reached when an answer exists but fallback is off: that text is dropped and the key is
    // returned under the current culture.
    if (_config->AllowKeyReturn()) {
        return {std::move(current), _currentLanguageSettings, key};
    }
    throw Runtime::KeyNotFoundException("Failed to resolve localization key '" + key + "'.");
}

std::string LocalizationService::GetLocalizedString(const std::string& key) const {
    return GetLocalizedStringEntity(key).Value();
}

std::string LocalizationService::GetLocalizedString(const std::string& key,
                                                    const Runtime::FormatArg& argument) const {
    return GetLocalizedString(key, std::span<const Runtime::FormatArg>(&argument, 1));
}

std::string
LocalizationService::GetLocalizedString(const std::string& key,
                                        std::span<const Runtime::FormatArg> arguments) const {
    LocalizedStringEntity entity = GetLocalizedStringEntity(key);
    // Numbers follow the formatter culture, not the text's own: an en-US fallback text "{0:N1}
    // left" under de-DE gives "1.234,5 left". A key returned in place of a text is formatted too.
    return Runtime::FormatComposite(DefaultCultureFormatters()->NumberFormat(), nullptr,
                                    entity.Value(), arguments);
}

Runtime::Task<> LocalizationService::StartAsync(Halden::IAppHost& appHost,
                                                std::shared_ptr<ILocalizationServiceConfig> config,
                                                Runtime::CancellationToken cancellationToken) {
    _config = std::move(config);
    // Copied once, so later changes to this switch have no effect, unlike the fallback and
    // key-return switches, which lookups read from _config.
    _useDeviceCultureFormatters = _config->UseDeviceCultureFormatters();

    std::shared_ptr<ILocalizationProvider> provider = _config->LocalizationProvider();
    if (provider == nullptr) {
        provider = Halden::Ioc::GetService<ILocalizationProvider>(appHost.ServiceContainer());
    }
    // Worked out before the move empties provider. The stub keeps _provider non-null, while
    // enabled remembers that no real provider was found.
    bool enabled = provider != nullptr;
    _provider = enabled ? std::move(provider) : std::make_shared<LocalizationProviderStub>();
    // Subscribed before initialization, so texts that change while the provider loads are passed
    // on as well.
    if (Runtime::Event<>* texts = _provider->ChangedTexts()) {
        _providerTexts = texts->Subscribe([this] { _changedTexts.Raise(); });
    }

    co_await _provider->InitializeAsync(cancellationToken);

    _defaultCulture = _provider->DefaultCulture();
    if (_defaultCulture == nullptr) {
        _defaultCulture = Runtime::CultureInfo::GetCulture("en-US");
    }
    // The unchecked lookup is needed here, because GetLanguageSettings would throw while the
    // service is not ready.
    _defaultLanguageSettings = FindLanguageSettings(_defaultCulture);

    Runtime::CulturePtr wanted;
    try {
        wanted = _config->CurrentCulture();
    } catch (const Runtime::CultureNotFoundException&) {
        // A configured name that is no culture counts as none.
    }
    if (wanted == nullptr) {
        wanted = _provider->CurrentCulture();
    }
    if (wanted == nullptr) {
        wanted = Runtime::CultureInfo::DefaultThreadCurrentCulture();
    }
    if (wanted == nullptr) {
        wanted = Runtime::CultureInfo::CurrentCulture();
    }
    // A refused choice gives way to the provider's own culture: fr-FR refused by a provider at
    // en-US settles on en-US.
    if (wanted != _provider->CurrentCulture() && !_provider->TryChangeCurrentCulture(wanted)) {
        wanted = _provider->CurrentCulture();
    }
    // A choice equal to the effective culture is not stored, which leaves the default thread
    // culture untouched.
    if (wanted != CurrentCulture()) {
        StoreCurrentCulture(std::move(wanted));
    }
    _currentLanguageSettings = FindLanguageSettings(CurrentCulture());

    // Both flags are set before Ready is raised, so its listeners can already look up texts and
    // change the culture.
    _isReady = true;
    _isEnabled = enabled;
    _ready.Raise();
}

}  // namespace Loomwork::Localization
