#include "store/remote_offers/remote_offer.h"

#include <exception>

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
    return json.is_object() && json.contains("Color");
}

}  // namespace

Rewards RemoteOffer::GetRewards() const {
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

RemoteOffer ToRemoteOffer(const Loomwork::Offers::QuillbayOffer& offer) {
    RemoteOffer remote{.Id = offer.Id(),
                       .Name = offer.Id(),
                       .Type = offer.Type(),
                       .EndTime = offer.EndTime(),
                       .FullPriceProductId = offer.FullPriceProductId(),
                       .ProductId = offer.ProductId(),
                       .DiscountValue = offer.DiscountValue(),
                       .TrackingPayload = offer.TrackingPayload(),
                       .Reward = {},
                       .Data = std::nullopt};
    if (offer.Reward().HasValue()) {
        static_cast<void>(ReadRemoteOfferPart(offer.Reward(), remote.Reward, offer.Id(), "loot"));
    }
    if (HasDisplayData(offer.Data())) {
        RemoteOfferData data;
        if (ReadRemoteOfferPart(offer.Data(), data, offer.Id(), "display data")) {
            remote.Data = std::move(data);
        }
    }
    return remote;
}

}  // namespace Game
