#pragma once

// The game's own section of the publisher SDK's remote configuration (the "game_settings"
// object, keys equal to the member names). Text members carry JSON blocks that the game merges
// into its settings; number members are switches and thresholds. A member the remote
// configuration did not set holds the value below.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace QuillKitInternal {

struct QuillKitGameConfig {
    std::optional<std::string> CdnEndpoint;
    std::optional<std::string> RemoteConfigJson;
    std::optional<std::string> GameLockData;
    std::optional<std::string> IapStoreIdOverrides;
    std::optional<std::string> IapAdditionalOfferOverrides;
    std::optional<std::string> PayerPredictionSettings;
    std::optional<std::string> RemoteOffersSettings;
    std::optional<std::string> PriceDescriptorsOverrides;
    std::optional<std::string> DefaultNoAdsOfferId = "noads";
    std::int32_t ResourceOfferCooldown = -1;
    std::int32_t ResourcePackOfferCooldown = -1;
    std::int32_t BannerEnabledPlatforms = 2;  // platform flags: Editor 1, Android 2, Ios 4
    std::int32_t UseDeferredInterstitials = 0;
    std::int32_t ShowInterstitialsAfterLevel = 7;
    std::int32_t ShowInterstitialsAfterLevel2 = 15;
    std::int32_t ClansEnabled = 0;
    std::int32_t ClansChatEnabled = 0;
    std::optional<std::string> UpgradeEconomyOverrideDescriptors;
    std::optional<std::string> DelayedUpgradeDescriptorOverrides;
    std::int32_t DelayedUpgradesEnabled = 0;
    std::optional<std::string> MineMiniGameSettings;
    std::optional<std::string> AfkPatrolSettings;
    std::optional<std::string> VipSettings;
    std::optional<std::string> MissionOverrides;
    std::optional<std::string> MissionTargetOverrides;
    std::optional<std::string> PlayerCharacterDescriptor;
    std::optional<std::string> PetSettings;
    std::optional<std::string> DismantlableResourceSettings;
    std::optional<std::string> PlayerAnimalFormSettings;
    std::optional<std::string> ClanSettings;
    std::optional<std::string> ZoneSettings;
    std::optional<std::string> BlueprintPrices;
    std::optional<std::string> EndlessPriceDescriptors;
    std::optional<std::string> OfferSettings;
    std::optional<std::string> OfferVisualSettings;
    std::optional<std::string> ResourcePackOfferCongifs;
    std::optional<std::string> IapStoreSettings;
    std::optional<std::string> OfferWallsSettings;

    static constexpr auto Fields() {
        using Runtime::Field;
        using T = QuillKitGameConfig;
        return std::tuple{
            Field("CdnEndpoint", &T::CdnEndpoint),
            Field("RemoteConfigJson", &T::RemoteConfigJson),
            Field("GameLockData", &T::GameLockData),
            Field("IapStoreIdOverrides", &T::IapStoreIdOverrides),
            Field("IapAdditionalOfferOverrides", &T::IapAdditionalOfferOverrides),
            Field("PayerPredictionSettings", &T::PayerPredictionSettings),
            Field("RemoteOffersSettings", &T::RemoteOffersSettings),
            Field("PriceDescriptorsOverrides", &T::PriceDescriptorsOverrides),
            Field("DefaultNoAdsOfferId", &T::DefaultNoAdsOfferId),
            Field("ResourceOfferCooldown", &T::ResourceOfferCooldown),
            Field("ResourcePackOfferCooldown", &T::ResourcePackOfferCooldown),
            Field("BannerEnabledPlatforms", &T::BannerEnabledPlatforms),
            Field("UseDeferredInterstitials", &T::UseDeferredInterstitials),
            Field("ShowInterstitialsAfterLevel", &T::ShowInterstitialsAfterLevel),
            Field("ShowInterstitialsAfterLevel2", &T::ShowInterstitialsAfterLevel2),
            Field("ClansEnabled", &T::ClansEnabled),
            Field("ClansChatEnabled", &T::ClansChatEnabled),
            Field("UpgradeEconomyOverrideDescriptors", &T::UpgradeEconomyOverrideDescriptors),
            Field("DelayedUpgradeDescriptorOverrides", &T::DelayedUpgradeDescriptorOverrides),
            Field("DelayedUpgradesEnabled", &T::DelayedUpgradesEnabled),
            Field("MineMiniGameSettings", &T::MineMiniGameSettings),
            Field("AfkPatrolSettings", &T::AfkPatrolSettings),
            Field("VipSettings", &T::VipSettings),
            Field("MissionOverrides", &T::MissionOverrides),
            Field("MissionTargetOverrides", &T::MissionTargetOverrides),
            Field("PlayerCharacterDescriptor", &T::PlayerCharacterDescriptor),
            Field("PetSettings", &T::PetSettings),
            Field("DismantlableResourceSettings", &T::DismantlableResourceSettings),
            Field("PlayerAnimalFormSettings", &T::PlayerAnimalFormSettings),
            Field("ClanSettings", &T::ClanSettings),
            Field("ZoneSettings", &T::ZoneSettings),
            Field("BlueprintPrices", &T::BlueprintPrices),
            Field("EndlessPriceDescriptors", &T::EndlessPriceDescriptors),
            Field("OfferSettings", &T::OfferSettings),
            Field("OfferVisualSettings", &T::OfferVisualSettings),
            Field("ResourcePackOfferCongifs", &T::ResourcePackOfferCongifs),
            Field("IapStoreSettings", &T::IapStoreSettings),
            Field("OfferWallsSettings", &T::OfferWallsSettings),
        };
    }
};

RUNTIME_TYPE_NAME(QuillKitGameConfig, "QuillKitInternal.QuillKitGameConfig");

}  // namespace QuillKitInternal
