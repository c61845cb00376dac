/*
 * Builds an offer from its model, turning absent optional texts into empty strings; a model
 * without a reward or a product id still gives an offer, but one whose IsValid is false.
 */
#include "backend/offers/quillbay_offer.h"

namespace Loomwork::Offers {

QuillbayOffer::QuillbayOffer(const QuillbayOfferModel& model)
    : Offer(OfferContent{model.Id, model.Hash, model.Type, model.StartTime, model.EndTime})
    , _serverOfferId(model.ServerOfferId)
    , _priority(model.Priority)
    , _version(model.Version)
    , _fullPriceProductId(model.FullPriceProductId)
    , _productId(model.ProductId)
    , _discountValue(model.DiscountValue.value_or(""))
    , _trackingPayload(model.TrackingPayload.value_or(""))
    , _reward(model.Reward)
    , _data(model.Data) {}

}  // namespace Loomwork::Offers
