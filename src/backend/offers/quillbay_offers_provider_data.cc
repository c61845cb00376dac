#include "backend/offers/quillbay_offers_provider_data.h"

namespace Loomwork::Offers {

bool QuillbayOfferModel::Validate(Loggers::ILogger* logger) const {
    if (!OfferModel::Validate(logger)) {
        return false;
    }
    const auto fail = [&](const std::string& lack) {
        if (logger != nullptr) {
            logger->Log(Loggers::LogLevel::Error, "Offer model '" + Id + "' has no " + lack + ".");
        }
        return false;
    };
    if (!Reward.HasValue()) {
        return fail("reward");
    }
    if (ProductId.empty() && StoreId.value_or("").empty()) {
        return fail("ProductId/StoreId");
    }
    return true;
}

void QuillbayOffersProviderData::Clear() {
    Offers.reset();
    LastResponseHash.reset();
}

}  // namespace Loomwork::Offers
