/*
 * Holds the game's remote settings as plain data, together with the table that ties each member to
 * its key. RemoteConfig nests this record as its `game_settings` member. The defaults are part of
 * the behaviour, since they apply whenever the remote side leaves a key out.
 */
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

// The record only stores values: the text blocks stay unparsed, so a malformed block is not
// noticed here but where it is read. A new setting needs both a member and an entry in Fields.
struct QuillKitGameConfig {
    // Text members without an initialiser start as nullopt, which a reader can tell from a text
    // that was set but is empty.
    std::optional<std::string> CdnEndpoint;
    std::optional<std::string> RemoteConfigJson;
    std::optional<std::string> GameLockData;
    std::optional<std::string> IapStoreIdOverrides;
    std::optional<std::string> IapAdditionalOfferOverrides;
    std::optional<std::string> PayerPredictionSettings;
    std::optional<std::string> RemoteOffersSettings;
    std::optional<std::string> PriceDescriptorsOverrides;
    // The one text member with a default, so it has a value even when the remote section is empty.
    std::optional<std::string> DefaultNoAdsOfferId = "noads";
    // -1 keeps an unset cooldown apart from a configured 0.
    std::int32_t ResourceOfferCooldown = -1;
    std::int32_t ResourcePackOfferCooldown = -1;
    // The flags add up: the default 2 is Android alone, 6 is Android and iOS, 3 is Editor and
    // Android, and 0 is none. Test it with a bitwise and, not by equality.
    std::int32_t BannerEnabledPlatforms = 2;  // platform flags: Editor 1, Android 2, Ios 4
    // Switches are integers, not booleans, so the remote side sends 0 or 1 instead of false or
    // true.
    std::int32_t UseDeferredInterstitials = 0;
    // The two thresholds are set independently. A remote section that gives only this one, say 10,
    // leaves the second at 15.
    std::int32_t ShowInterstitialsAfterLevel = 7;
    std::int32_t ShowInterstitialsAfterLevel2 = 15;
    std::int32_t ClansEnabled = 0;
    // Not tied to ClansEnabled here: the remote side can set either one without the other.
    std::int32_t ClansChatEnabled = 0;
    std::optional<std::string> UpgradeEconomyOverrideDescriptors;
    std::optional<std::string> DelayedUpgradeDescriptorOverrides;
    // Separate from the override text above, which can arrive while this is still 0.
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
    // The key in Fields has this same spelling, and the remote section has to match it letter for
    // letter; with another spelling the value would not be found and the member would stay
    // nullopt.
    std::optional<std::string> ResourcePackOfferCongifs;
    std::optional<std::string> IapStoreSettings;
    std::optional<std::string> OfferWallsSettings;

    // As a template, the body is instantiated only when first used, by which time the struct is
    // complete and its member pointers can be formed.
    template <class Self = QuillKitGameConfig>
    static constexpr auto Fields() {
        using Runtime::Field;
        // Pairs each key with its member. A member left out of this list would keep its default
        // whatever the remote side sends, and a key paired with the wrong member of the same type
        // would still compile.
        return std::tuple{
            Field("CdnEndpoint", &Self::CdnEndpoint),
            Field("RemoteConfigJson", &Self::RemoteConfigJson),
            Field("GameLockData", &Self::GameLockData),
            Field("IapStoreIdOverrides", &Self::IapStoreIdOverrides),
            Field("IapAdditionalOfferOverrides", &Self::IapAdditionalOfferOverrides),
            Field("PayerPredictionSettings", &Self::PayerPredictionSettings),
            Field("RemoteOffersSettings", &Self::RemoteOffersSettings),
            Field("PriceDescriptorsOverrides", &Self::PriceDescriptorsOverrides),
            Field("DefaultNoAdsOfferId", &Self::DefaultNoAdsOfferId),
            Field("ResourceOfferCooldown", &Self::ResourceOfferCooldown),
            Field("ResourcePackOfferCooldown", &Self::ResourcePackOfferCooldown),
            Field("BannerEnabledPlatforms", &Self::BannerEnabledPlatforms),
            Field("UseDeferredInterstitials", &Self::UseDeferredInterstitials),
            Field("ShowInterstitialsAfterLevel", &Self::ShowInterstitialsAfterLevel),
            Field("ShowInterstitialsAfterLevel2", &Self::ShowInterstitialsAfterLevel2),
            Field("ClansEnabled", &Self::ClansEnabled),
            Field("ClansChatEnabled", &Self::ClansChatEnabled),
            Field("UpgradeEconomyOverrideDescriptors", &Self::UpgradeEconomyOverrideDescriptors),
            Field("DelayedUpgradeDescriptorOverrides", &Self::DelayedUpgradeDescriptorOverrides),
            Field("DelayedUpgradesEnabled", &Self::DelayedUpgradesEnabled),
            Field("MineMiniGameSettings", &Self::MineMiniGameSettings),
            Field("AfkPatrolSettings", &Self::AfkPatrolSettings),
            Field("VipSettings", &Self::VipSettings),
            Field("MissionOverrides", &Self::MissionOverrides),
            Field("MissionTargetOverrides", &Self::MissionTargetOverrides),
            Field("PlayerCharacterDescriptor", &Self::PlayerCharacterDescriptor),
            Field("PetSettings", &Self::PetSettings),
            Field("DismantlableResourceSettings", &Self::DismantlableResourceSettings),
            Field("PlayerAnimalFormSettings", &Self::PlayerAnimalFormSettings),
            Field("ClanSettings", &Self::ClanSettings),
            Field("ZoneSettings", &Self::ZoneSettings),
            Field("BlueprintPrices", &Self::BlueprintPrices),
            Field("EndlessPriceDescriptors", &Self::EndlessPriceDescriptors),
            Field("OfferSettings", &Self::OfferSettings),
            Field("OfferVisualSettings", &Self::OfferVisualSettings),
            Field("ResourcePackOfferCongifs", &Self::ResourcePackOfferCongifs),
            Field("IapStoreSettings", &Self::IapStoreSettings),
            Field("OfferWallsSettings", &Self::OfferWallsSettings),
        };
    }
};

// Gives the struct its runtime type name as text. The name is a separate string, so renaming the
// struct does not change it.
RUNTIME_TYPE_NAME(QuillKitGameConfig, "QuillKitInternal.QuillKitGameConfig");

}  // namespace QuillKitInternal
