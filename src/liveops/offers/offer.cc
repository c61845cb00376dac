/*
 * Answers whether an offer can be used now, from its own times and from the decisions that the
 * offers service holds.
 */
#include "liveops/offers/offer.h"

#include "liveops/offers/offers_service.h"

namespace Loomwork::Offers {

RUNTIME_ENUM_MEMBERS(OfferType, Undefined, Simple, OneTime)

bool Offer::IsExpired() const {
    return OfferExtensions::IsExpired(*this, Runtime::DateTime::UtcNow());
}

bool Offer::IsAvailable() const {
    // The cheap checks come first, so an invalid or expired offer is settled without asking the
    // service.
    if (!IsValid() || Offer::IsExpired() || Offer::IsConsumed()) {
        return false;
    }
    return !Offer::IsDismissed();
}

bool Offer::IsConsumed() const {
    return OffersService::Instance().IsOfferConsumed(Id());
}

bool Offer::IsDismissed() const {
    return OffersService::Instance().IsOfferDismissed(Id());
}

bool OfferExtensions::IsExpired(const IOffer& offer, Runtime::DateTime time) {
    const Runtime::DateTime utc = time.ToUniversalTime();
    // The start is inclusive and the end exclusive: with 10:00 to 12:00, 09:59 counts as expired,
    // 10:00 does not, and 12:00 does again.
    if (const auto start = offer.StartTime(); start && utc < *start) {
        return true;
    }
    const auto end = offer.EndTime();
    return end && utc >= *end;
}

void OfferExtensions::Consume(const OfferPtr& offer) {
    OffersService::Instance().ConsumeOffer(offer);
}

void OfferExtensions::Dismiss(const OfferPtr& offer) {
    OffersService::Instance().DismissOffer(offer);
}

}  // namespace Loomwork::Offers
