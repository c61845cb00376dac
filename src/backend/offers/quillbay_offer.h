#pragma once

// The offer the server offers provider makes of its model when no factory is given: the
// model's content, the product ids resolved from its store ids and its loot and custom data as
// raw JSON. It can be sold only with a reward and a product id.

#include <string>

#include "backend/offers/quillbay_offers_provider_data.h"
#include "liveops/offers/offer.h"
#include "platform/runtime/raw_value.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Offers {

class QuillbayOffer : public Offer {
public:
    explicit QuillbayOffer(const QuillbayOfferModel& model);

    bool IsValid() const override { return _reward.HasValue() && !_productId.empty(); }

    const std::string& ServerOfferId() const { return _serverOfferId; }

    int Priority() const { return _priority; }

    int Version() const { return _version; }

    const std::string& FullPriceProductId() const { return _fullPriceProductId; }

    const std::string& ProductId() const { return _productId; }

    const std::string& DiscountValue() const { return _discountValue; }

    const std::string& TrackingPayload() const { return _trackingPayload; }

    const Runtime::RawValue& Reward() const { return _reward; }

    const Runtime::RawValue& Data() const { return _data; }

private:
    std::string _serverOfferId;
    int _priority;
    int _version;
    std::string _fullPriceProductId;
    std::string _productId;
    std::string _discountValue;
    std::string _trackingPayload;
    Runtime::RawValue _reward;
    Runtime::RawValue _data;
};

RUNTIME_TYPE_NAME(QuillbayOffer, "Loomwork.Offers.QuillbayOffer")

}  // namespace Loomwork::Offers
