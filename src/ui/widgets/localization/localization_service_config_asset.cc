/*
 * Loads the built-in configuration asset and turns its stored list into the collection that
 * lookups search.
 */
#include "ui/widgets/localization/localization_service_config_asset.h"

#include "platform/engine/resources.h"

namespace Loomwork::Localization {

std::shared_ptr<LocalizationServiceConfigAsset> LocalizationServiceConfigAsset::LoadBuiltIn() {
    Engine::Ref<LocalizationServiceConfigAsset> asset =
        Engine::Resources::Load<LocalizationServiceConfigAsset>(DataAssetName);
    return asset ? asset.Shared() : CreateInstance<LocalizationServiceConfigAsset>();
}

// The collection is built from a copy of the pointers, so later additions to the stored list do
// not reach it.
LanguageSettingsCollection LocalizationServiceConfigAsset::CreateLanguageSettings() {
    return LanguageSettingsCollection(std::vector<LanguageSettingsCollection::SettingsPtr>(
        _languageSettings.begin(), _languageSettings.end()));
}

}  // namespace Loomwork::Localization
