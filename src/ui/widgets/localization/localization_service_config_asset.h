#pragma once

// The designer-edited localization configuration, a data asset of the built-in resources. Its
// language settings come from the stored `_languageSettings` list; the provider is set by code.

#include <memory>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/scriptable_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/localization/localization_service_config.h"

namespace Loomwork::Localization {

class LocalizationServiceConfigAsset final : public Engine::ScriptableObject,
                                             public LocalizationServiceConfig {
public:
    // The game's configuration: the "LocalizationServiceConfig" resource.
    static constexpr const char* DataAssetName = "LocalizationServiceConfig";

    LocalizationServiceConfigAsset() = default;

    // The "LocalizationServiceConfig" resource, or a new asset of the defaults when there is none.
    static std::shared_ptr<LocalizationServiceConfigAsset> LoadBuiltIn();

    template <class Self = LocalizationServiceConfigAsset>
    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Field("_allowChangeThreadCurrentCulture",
                           &Self::_allowChangeThreadCurrentCulture),
            Runtime::Field("_useDeviceCultureFormatters", &Self::_useDeviceCultureFormatters),
            Runtime::Field("_allowCultureFallback", &Self::_allowCultureFallback),
            Runtime::Field("_allowKeyReturn", &Self::_allowKeyReturn),
            Runtime::Field("_languageSettings", &Self::_languageSettings),
            Runtime::Field("_currentCultureName", &Self::_currentCultureName)};
    }

protected:
    LanguageSettingsCollection CreateLanguageSettings() override;

private:
    std::vector<std::shared_ptr<Localization::LanguageSettings>> _languageSettings;
};

RUNTIME_TYPE_NAME(LocalizationServiceConfigAsset,
                  "Loomwork.Localization.LocalizationServiceConfigAsset")

}  // namespace Loomwork::Localization
