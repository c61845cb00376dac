#include "settings/game_settings_remote_config.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "liveops/remote_config_utils.h"
#include "platform/runtime/console.h"
#include "settings/game_settings_sections.h"

namespace Game {

namespace {

template <class Target>
void Merge(Target& target, const std::optional<std::string>& json, std::string_view member) {
    Loomwork::RemoteConfigUtils::ApplyRemoteConfig(
        &target, json ? std::string_view(*json) : std::string_view(), member);
}

bool IsNullOrWhiteSpace(const std::optional<std::string>& text) {
    return !text || std::all_of(text->begin(), text->end(), [](char c) {
        return c == ' ' || (c >= '\t' && c <= '\r');
    });
}

}  // namespace

void GameSettingsRemoteConfig::Apply(GameSettings& settings,
                                     const QuillKitInternal::QuillKitGameConfig& config) {
    // Data that the overrides break (a list a lookup indexes, emptied) is reported as the loader
    // reports it; what the asset already had was reported when it loaded.
    const std::vector<std::string> knownProblems = settings.CollectDataProblems();
    ApplyBlocks(settings, config);
    for (const std::string& problem : settings.CollectDataProblems()) {
        if (std::find(knownProblems.begin(), knownProblems.end(), problem) == knownProblems.end()) {
            Runtime::Console::LogWarning("Remote configuration: " + problem);
        }
    }
}

void GameSettingsRemoteConfig::ApplyBlocks(GameSettings& settings,
                                           const QuillKitInternal::QuillKitGameConfig& config) {
    Merge(settings, config.RemoteConfigJson, "RemoteConfigJson");
    // A merge fills sections in place and never leaves one null, so these stay valid.
    IAPSettings& iap = GameSettings::Section(settings._iapSettings, "_iapSettings");
    ProductsSettings& products =
        GameSettings::Section(settings._productsSettings, "_productsSettings");
    UpgradeSettings& upgrades =
        GameSettings::Section(settings._upgradeSettings, "_upgradeSettings");
    ClansSettings& clans = GameSettings::Section(settings._clansSettings, "_clansSettings");
    ResourceOfferSettings& resourceOffers =
        GameSettings::Section(settings._resourceOfferSettings, "_resourceOfferSettings");

    Merge(iap.EditStoreIdOverrides(), config.IapStoreIdOverrides, "IapStoreIdOverrides");
    Merge(iap.EditIAPStoreSettings().EditAdditionalOfferOverrides(),
          config.IapAdditionalOfferOverrides, "IapAdditionalOfferOverrides");
    Merge(settings.EditPayerPredictionSettings(), config.PayerPredictionSettings,
          "PayerPredictionSettings");
    Merge(settings.EditRemoteOffersSettings(), config.RemoteOffersSettings, "RemoteOffersSettings");
    Merge(products.EditPriceDescriptorsOverrides(), config.PriceDescriptorsOverrides,
          "PriceDescriptorsOverrides");
    Merge(settings.EditMissionOverrides(), config.MissionOverrides, "MissionOverrides");
    Merge(settings.EditMissionTargetOverrides(), config.MissionTargetOverrides,
          "MissionTargetOverrides");
    settings.SetBannerEnabledPlatforms(
        static_cast<Loomwork::Platforms>(config.BannerEnabledPlatforms));
    settings.SetShowInterstitialsAfterLevel(config.ShowInterstitialsAfterLevel);
    settings.SetShowInterstitialsAfterLevel2(config.UseDeferredInterstitials,
                                             config.ShowInterstitialsAfterLevel2);
    if (!IsNullOrWhiteSpace(config.DefaultNoAdsOfferId)) {
        iap.EditNoAdsSettings().SetDefaultNoAdsOfferId(*config.DefaultNoAdsOfferId);
    }
    clans.SetIsEnabled(config.ClansEnabled > 0);
    clans.SetIsChatEnabled(config.ClansChatEnabled > 0);
    resourceOffers.SetResourceOfferCooldown(config.ResourceOfferCooldown);
    resourceOffers.SetResourcePackOfferCooldown(config.ResourcePackOfferCooldown);
    Merge(upgrades.EditUpgradeEconomyOverrides(), config.UpgradeEconomyOverrideDescriptors,
          "UpgradeEconomyOverrideDescriptors");
    Merge(upgrades.EditDelayedUpgradeDescriptorOverrides(),
          config.DelayedUpgradeDescriptorOverrides, "DelayedUpgradeDescriptorOverrides");
    upgrades.SetDelayedUpgradesEnabled(config.DelayedUpgradesEnabled > 0);
    Merge(settings.EditMineMiniGameSettings(), config.MineMiniGameSettings, "MineMiniGameSettings");
    Merge(settings.EditAfkPatrolSettings(), config.AfkPatrolSettings, "AfkPatrolSettings");
    Merge(settings.EditVipSettings(), config.VipSettings, "VipSettings");
    Merge(settings.EditPlayerCharacterDescriptor(), config.PlayerCharacterDescriptor,
          "PlayerCharacterDescriptor");
    Merge(settings.EditPetSettings(), config.PetSettings, "PetSettings");
    Merge(clans, config.ClanSettings, "ClanSettings");
    Merge(settings.EditZoneSetting(), config.ZoneSettings, "ZoneSettings");
    Merge(products.EditBlueprintPrices(), config.BlueprintPrices, "BlueprintPrices");
    Merge(products.EditEndlessPriceDescriptors(), config.EndlessPriceDescriptors,
          "EndlessPriceDescriptors");
    Merge(settings.EditOfferWallsSettings(), config.OfferWallsSettings, "OfferWallsSettings");
    Merge(settings.EditDismantlableResourceSettings(), config.DismantlableResourceSettings,
          "DismantlableResourceSettings");
    Merge(settings.EditPlayerAnimalFormSettings(), config.PlayerAnimalFormSettings,
          "PlayerAnimalFormSettings");
    Merge(settings.EditOfferSettings(), config.OfferSettings, "OfferSettings");
    Merge(settings.EditTraderOfferVisualSettings(), config.OfferVisualSettings,
          "OfferVisualSettings");
    Merge(settings.EditResourcePackOfferCongifs(), config.ResourcePackOfferCongifs,
          "ResourcePackOfferCongifs");
    Merge(settings.EditIAPStoreSettings(), config.IapStoreSettings, "IapStoreSettings");
}

void GameSettingsRemoteConfig::ApplySectionOverrides(GameSettings& settings) {
    GameSettings::Section(settings._gameEventsSettings, "_gameEventsSettings").ApplyOverrides();
    GameSettings::Section(settings._freePaidOfferSettings, "_freePaidOfferSettings")
        .ApplyOverrides();
}

}  // namespace Game
