#pragma once

// A server-driven offer as the store sells it: its products, the loot it grants and how its
// popup looks. The offers inbox holds the server's offers; one is sold in a popup only when it
// carries display data (its colour, caption keys and icon).

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "liveops/offers/offer.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "resources/equipment_types.h"
#include "resources/rewards.h"
#include "settings/iap_settings.h"
#include "store/icons/offer_icon_selectors.h"

namespace Loomwork::Offers {
class QuillbayOffer;
}

namespace Game {

struct OfferEquipmentReward {
    std::string EquipmentId;
    ItemRarity Rarity = ItemRarity{};

    template <class Self = OfferEquipmentReward>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("EquipmentId", &Self::EquipmentId), Field("Rarity", &Self::Rarity)};
    }
};

struct RemoteOfferLoot {
    std::vector<OfferResourceReward> Resources;
    // Given as listed.
    std::vector<OfferEquipmentReward> GuaranteedEquipment;
    // One item each, which the store may swap for another of the same tier and type.
    std::vector<OfferEquipmentReward> VariousEquipment;
    bool NoAds = false;
    // The resolved equipment, the guaranteed entries first; not read from the server.
    std::vector<OfferEquipmentReward> EquipmentRewards;

    // Every guaranteed and various entry has been resolved.
    [[nodiscard]] bool IsEquipmentReady() const {
        return GuaranteedEquipment.size() + VariousEquipment.size() == EquipmentRewards.size();
    }

    template <class Self = RemoteOfferLoot>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("Resources", &Self::Resources),
                          Field("GuaranteedEquipment", &Self::GuaranteedEquipment),
                          Field("VariousEquipment", &Self::VariousEquipment),
                          Field("NoAds", &Self::NoAds)};
    }
};

struct RemoteOfferIconData {
    std::int32_t Index = 0;
    std::vector<std::int32_t> Options;

    template <class Self = RemoteOfferIconData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("Index", &Self::Index), Field("Options", &Self::Options)};
    }
};

struct RemoteOfferData {
    // Open the offer's screen when it arrives, once per offer.
    bool OpenOnReceive = true;
    ResourceSpecialOfferColor Color = ResourceSpecialOfferColor::Blue;
    std::string LocalizationKey;
    std::string LocalizationKey2;
    RemoteOfferIconData IconData;

    template <class Self = RemoteOfferData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("OpenOnReceive", &Self::OpenOnReceive), Field("Color", &Self::Color),
            Field("LocalizationKey", &Self::LocalizationKey),
            Field("LocalizationKey2", &Self::LocalizationKey2), Field("IconData", &Self::IconData)};
    }
};

struct RemoteOffer {
    std::string Id;
    // The "name" of the tracking payload; empty when the payload names none.
    std::string Name;
    Loomwork::Offers::OfferType Type = Loomwork::Offers::OfferType::Undefined;
    std::optional<Runtime::DateTime> EndTime;
    std::string FullPriceProductId;
    std::string ProductId;
    std::string DiscountValue;
    std::string TrackingPayload;
    RemoteOfferLoot Reward;
    // The server gave a loot object (which may still be empty).
    bool HasLoot = false;
    // None: the offer has no popup.
    std::optional<RemoteOfferData> Data;

    // The loot as a reward bundle: the resources, then the resolved equipment at level 1; none
    // without loot.
    [[nodiscard]] std::optional<Rewards> GetRewards() const;

    // The string "name" of a tracking payload that is a JSON object; none otherwise.
    [[nodiscard]] static std::optional<std::string>
    ExtractNameOrNull(const std::string& trackingPayload);
};

// The inbox's server offer as the store sells it. Loot and display data that cannot be read
// are logged as warnings: an unreadable loot grants nothing, unreadable display data means no
// popup. Loot amounts below one and equipment of no known rarity are dropped with a warning; the
// equipment resolves to the guaranteed entries, then the various ones, as listed.
[[nodiscard]] RemoteOffer ToRemoteOffer(const Loomwork::Offers::QuillbayOffer& offer);

}  // namespace Game
