/*
 * Checks that a model has a usable id and asks the offers service about decisions made on it.
 */
#include "liveops/offers/offer_model.h"

#include <algorithm>
#include <cctype>

#include "liveops/offers/offers_service.h"

namespace Loomwork::Offers {

bool OfferModel::Validate(Loggers::ILogger* logger) const {
    // An empty id counts as blank, since all_of is true for no characters. The unsigned char
    // matters because isspace is undefined for negative values.
    const bool blank =
        std::all_of(Id.begin(), Id.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (!blank) {
        return true;
    }
    if (logger != nullptr) {
        logger->Log(Loggers::LogLevel::Error, "Offer model has no Id.");
    }
    return false;
}

bool OfferModelExtensions::IsConsumedOrDismissed(const OfferModel& model) {
    OffersService& service = OffersService::Instance();
    return service.IsOfferConsumed(model.Id) || service.IsOfferDismissed(model.Id);
}

}  // namespace Loomwork::Offers
