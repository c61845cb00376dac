/*
 * Turns an inbox offer into the store's own record. ToRemoteOffer copies the plain fields, then
 * reads loot and display data apart from each other, so a failure in one leaves the other usable.
 * Loot that was read is filtered and its equipment resolved before the record is returned, and
 * GetRewards later builds the reward bundle from that resolved list.
 */
#include "store/remote_offers/remote_offer.h"

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/offers/quillbay_offer.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"

namespace Game {

namespace {

// The record of `raw`; false, with a warning naming the offer and the part, when it cannot be
// read (the record is then left as it was made).
template <class T>
bool ReadRemoteOfferPart(const Runtime::RawValue& raw, T& record, const std::string& offerId,
                         const char* part) {
    // Reads into a fresh record and moves it over only on success, so an exception halfway through
    // cannot leave `record` half filled. The catch takes every exception, which keeps one
    // malformed part from ending the whole conversion.
    try {
        T read;
        Runtime::PopulateFromJson(Runtime::ToJson(raw), Runtime::RecordRef(read));
        record = std::move(read);
        return true;
    } catch (...) {
        Runtime::Console::LogWarning("The server offer " + offerId + " has no readable " + part
                                     + ": " + Runtime::ExceptionText(std::current_exception()));
        return false;
    }
}

// The server marks the offers sold in a popup by giving their colour.
bool HasDisplayData(const Runtime::RawValue& raw) {
    if (!raw.HasValue()) {
        return false;
    }
    const nlohmann::ordered_json json = Runtime::ToJson(raw);
    // Only the key's presence counts here: a colour of the wrong kind still passes, and reading
    // the record then decides.
    return json.is_object() && json.contains("Color");
}

// Drops what would take from the player or name nothing: amounts below one and rarities outside
// the known ones; then resolves the equipment as listed.
void KeepUsableLoot(RemoteOfferLoot& loot, const std::string& offerId) {
    const auto dropped = std::erase_if(
        loot.Resources, [](const OfferResourceReward& resource) { return resource.amount <= 0; });
    const auto unknown = [](const OfferEquipmentReward& item) {
        // Compared as numbers, which relies on Common being the lowest rarity and Mythic the
        // highest; a rarity added outside that range would be dropped here.
        const auto rarity = static_cast<std::int32_t>(item.Rarity);
        return rarity < static_cast<std::int32_t>(ItemRarity::Common)
               || rarity > static_cast<std::int32_t>(ItemRarity::Mythic);
    };
    const auto strange = std::erase_if(loot.GuaranteedEquipment, unknown)
                         + std::erase_if(loot.VariousEquipment, unknown);
    if (dropped + strange > 0) {
        Runtime::Console::LogWarning("The server offer " + offerId + " drops "
                                     + std::to_string(dropped) + " resource(s) below one and "
                                     + std::to_string(strange)
                                     + " item(s) of no known rarity from its loot.");
    }
    // Runs after the filtering, so the sizes agree with IsEquipmentReady: two guaranteed and one
    // various entry left give three resolved ones. A later change to either source list has to be
    // repeated here.
    loot.EquipmentRewards = loot.GuaranteedEquipment;
    loot.EquipmentRewards.insert(loot.EquipmentRewards.end(), loot.VariousEquipment.begin(),
                                 loot.VariousEquipment.end());
}

}  // namespace

std::optional<Rewards> RemoteOffer::GetRewards() const {
    // Tests whether the server gave loot, not whether any is left: loot that was emptied or
    // unreadable still yields a bundle, built from empty lists. NoAds is not carried into it.
    if (!HasLoot) {
        return std::nullopt;
    }
    std::vector<ResourceIntPair> resources;
    for (const OfferResourceReward& resource : Reward.Resources) {
        resources.emplace_back(resource.resourceType, resource.amount);
    }
    std::vector<EquipmentReward> equipment;
    for (const OfferEquipmentReward& item : Reward.EquipmentRewards) {
        equipment.emplace_back(item.EquipmentId, item.Rarity, 1, false);
    }
    return Rewards::Construct().AddResources(resources).AddEquipments(equipment).Create();
}

std::optional<std::string> RemoteOffer::ExtractNameOrNull(const std::string& trackingPayload) {
    if (trackingPayload.find_first_not_of(" \t\r\n") == std::string::npos) {
        return std::nullopt;
    }
    // The false turns off parse exceptions: malformed text gives a discarded value, which is no
    // object and leaves by the same exit as an array or a number. So {"name":"Spring"} gives
    // Spring, while {"name":5} gives none.
    const nlohmann::ordered_json json =
        nlohmann::ordered_json::parse(trackingPayload, nullptr, false);
    if (!json.is_object()) {
        return std::nullopt;
    }
    const auto name = json.find("name");
    if (name == json.end() || !name->is_string()) {
        return std::nullopt;
    }
    return name->get<std::string>();
}

RemoteOffer ToRemoteOffer(const Loomwork::Offers::QuillbayOffer& offer) {
    RemoteOffer remote{.Id = offer.Id(),
                       .Name = RemoteOffer::ExtractNameOrNull(offer.TrackingPayload()).value_or(""),
                       .Type = offer.Type(),
                       .EndTime = offer.EndTime(),
                       .FullPriceProductId = offer.FullPriceProductId(),
                       .ProductId = offer.ProductId(),
                       .DiscountValue = offer.DiscountValue(),
                       .TrackingPayload = offer.TrackingPayload(),
                       .Reward = {},
                       .HasLoot = offer.Reward().HasValue(),
                       .Data = std::nullopt};
    // HasLoot stays true when the read fails; Reward then keeps its empty lists, and there is
    // nothing to filter.
    if (remote.HasLoot && ReadRemoteOfferPart(offer.Reward(), remote.Reward, offer.Id(), "loot")) {
        KeepUsableLoot(remote.Reward, offer.Id());
    }
    if (HasDisplayData(offer.Data())) {
        RemoteOfferData data;
        // Data is set only after a full read, so a missing colour and an unreadable record both
        // leave it empty.
        if (ReadRemoteOfferPart(offer.Data(), data, offer.Id(), "display data")) {
            remote.Data = std::move(data);
        }
    }
    return remote;
}

}  // namespace Game
