#pragma once

// The server offers provider's record under "ProvidersData" → "QuillbayOffersProvider": the
// models of its offers ("Offers") and the fingerprint of the last answer ("LastResponseHash").
// A model keeps the server's own offer id, priority, format version, store ids, discount,
// tracking payload and loot ("Reward") beside the inbox's keys; the product ids resolved from
// the store ids live only in memory.

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "host/framework/logger.h"
#include "liveops/offers/offer_model.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/raw_value.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Offers {

class QuillbayOfferModel : public OfferModel {
public:
    template <class Self = QuillbayOfferModel>
    static constexpr auto Fields() {
        using Runtime::Field, Runtime::kIgnoreNull;
        return std::tuple_cat(OfferModel::Fields<Self>(),
                              std::tuple{
                                  Field("ServerOfferId", &Self::ServerOfferId),
                                  Field("Priority", &Self::Priority),
                                  Field("Version", &Self::Version),
                                  Field("FullPriceStoreId", &Self::FullPriceStoreId, kIgnoreNull),
                                  Field("StoreId", &Self::StoreId, kIgnoreNull),
                                  Field("DiscountValue", &Self::DiscountValue, kIgnoreNull),
                                  Field("TrackingPayload", &Self::TrackingPayload, kIgnoreNull),
                                  Field("Reward", &Self::Reward, kIgnoreNull),
                              });
    }

    // The id first, then a reward, then a product or store id: each missing one is logged at
    // Error.
    [[nodiscard]] bool Validate(Loggers::ILogger* logger) const override;

    std::string ServerOfferId;
    int Priority = 0;
    int Version = 0;
    std::optional<std::string> FullPriceStoreId;
    std::optional<std::string> StoreId;
    std::optional<std::string> DiscountValue;
    std::optional<std::string> TrackingPayload;
    Runtime::RawValue Reward;
    // Resolved from the store ids when the offer is made; a model reused by a later sync keeps
    // them.
    mutable std::string FullPriceProductId;
    mutable std::string ProductId;
};

RUNTIME_TYPE_NAME(QuillbayOfferModel, "Loomwork.Offers.QuillbayOfferModel")

class QuillbayOffersProviderData {
public:
    using Models = std::vector<std::shared_ptr<QuillbayOfferModel>>;

    template <class Self = QuillbayOffersProviderData>
    static constexpr auto Fields() {
        using Runtime::Field, Runtime::kIgnoreNull;
        return std::tuple{
            Field("Offers", &Self::Offers, kIgnoreNull),
            Field("LastResponseHash", &Self::LastResponseHash, kIgnoreNull),
        };
    }

    void Clear();

    std::shared_ptr<Models> Offers;
    std::optional<std::string> LastResponseHash;
};

RUNTIME_TYPE_NAME(QuillbayOffersProviderData, "Loomwork.Offers.QuillbayOffersProviderData")

}  // namespace Loomwork::Offers
