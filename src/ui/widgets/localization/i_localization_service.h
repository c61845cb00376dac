/*
 * Declares the contract between code that shows translated text and the service that supplies it.
 * Implementations provide the plain lookups and the two that take format arguments. The variadic
 * template packs loose arguments into a list and hands them to the span overload, so formatting
 * with several values needs one implementation. Settings are shared as pointers to const, so
 * holders can keep them but not edit them through the interface.
 */
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/runtime/culture_info.h"
#include "platform/runtime/event.h"
#include "platform/runtime/format.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/localization/language_settings.h"
#include "ui/widgets/localization/localized_string_entity.h"

namespace Loomwork::Localization {

// The game's source of translated text: lookups by key under the current culture, the culture
// switch, and the per-language settings.
class ILocalizationService {
public:
    using SettingsPtr = std::shared_ptr<const ILanguageSettings>;

    virtual ~ILocalizationService() = default;

    virtual Runtime::Event<>& ChangedCurrentCulture() = 0;
    virtual Runtime::Event<>& Ready() = 0;
    virtual bool IsEnabled() const = 0;
    virtual bool IsReady() const = 0;
    // Returned by reference; copy the pointer to keep the settings alive independently of the
    // service.
    virtual const SettingsPtr& CurrentLanguageSettings() const = 0;
    virtual const SettingsPtr& DefaultLanguageSettings() const = 0;
    virtual Runtime::CulturePtr CurrentCulture() const = 0;
    virtual std::string CurrentCultureName() const = 0;
    virtual const Runtime::CulturePtr& DefaultCulture() const = 0;
    virtual std::string DefaultCultureName() const = 0;
    virtual std::vector<Runtime::CulturePtr> SupportedCultures() const = 0;
    virtual SettingsPtr GetLanguageSettings(const Runtime::CulturePtr& culture) const = 0;
    virtual SettingsPtr GetLanguageSettings(const std::string& cultureName) const = 0;
    virtual bool SetCurrentCulture(const Runtime::CulturePtr& culture) = 0;
    virtual bool SetCurrentCulture(const std::string& cultureName) = 0;
    virtual bool HasLocalizedString(const std::string& key) const = 0;
    // A derived class that declares any GetLocalizedString hides the other overloads, the template
    // included, for calls through that class unless it adds a using-declaration.
    virtual std::string GetLocalizedString(const std::string& key) const = 0;
    virtual std::string GetLocalizedString(const std::string& key,
                                           const Runtime::FormatArg& argument) const = 0;
    virtual std::string GetLocalizedString(const std::string& key,
                                           std::span<const Runtime::FormatArg> arguments) const = 0;
    virtual LocalizedStringEntity GetLocalizedStringEntity(const std::string& key) const = 0;

    // GetLocalizedString(key, 5), GetLocalizedString(key, name, count): the arguments as a list.
    template <class... Args>
    requires(sizeof...(Args) > 1 || (!std::is_same_v<Args, Runtime::FormatArg> && ...)) std::string
        GetLocalizedString(const std::string& key, const Args&... arguments)
    const {
        // The constraint leaves a single ready-made FormatArg to the overload above. A call with
        // (key, 5) builds a list of one here, and (key, name, count) a list of two.
        const std::array<Runtime::FormatArg, sizeof...(Args)> list{
            Runtime::FormatArg::From(arguments)...};
        // The explicit span selects the virtual overload. The list dies when this call returns, so
        // an implementation must not keep the span.
        return GetLocalizedString(key, std::span<const Runtime::FormatArg>(list));
    }
};

RUNTIME_TYPE_NAME(ILocalizationService, "Loomwork.Localization.ILocalizationService")

}  // namespace Loomwork::Localization
