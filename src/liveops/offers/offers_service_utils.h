#pragma once

// The helpers the offers service and every offers provider share: the comparison of two offer
// sets, the provider merge of models into offers, and a model's content fingerprint.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/framework/logger.h"
#include "liveops/offers/offer_model.h"
#include "liveops/offers/offers_collection.h"
#include "liveops/offers/sync_offers_result.h"
#include "platform/runtime/data_value.h"

namespace Loomwork::Offers {

class OffersServiceUtils {
public:
    OffersServiceUtils() = delete;

    using OffersFactory = std::function<OfferPtr(const OfferModel&)>;

    // Offers by id in their order; a repeated id is an argument error.
    static OffersCollection::Map CreateOffersDictionary(const std::vector<OfferPtr>& offers);

    // `newOffers` against `baseOffers` by id and hash: an equal hash gives the base object
    // Unchanged, another hash the new object Changed, an id not (or no longer) in the base
    // Added; base offers left over are Removed in base order.
    static SyncOffersResultPtr MergeOffers(const std::vector<OfferPtr>& baseOffers,
                                           const std::vector<OfferPtr>& newOffers);

    // A provider's merge of its models into offers. `oldOffers` (its current offers by id) is
    // consumed; `newOffers` receives the offers of the new state. An invalid model or one of
    // the same hash keeps its old offer Unchanged; an invalid new id is skipped; a changed
    // model is Changed and a new valid id Added, with the factory's offer; a factory that gives
    // none drops the model; a repeated id after the first is skipped with a warning; left-over
    // old offers are Removed.
    static SyncOffersResultPtr
    MergeOffers(const std::vector<std::shared_ptr<const OfferModel>>& newModels,
                OffersCollection::Map& oldOffers, OffersCollection& newOffers,
                const OffersFactory& offersFactory, std::shared_ptr<SyncOffersResult> result,
                Loggers::ILogger* logger);

    // The MD5 form (32 characters) of the record's compact JSON text.
    static std::string GenerateHash(Runtime::ConstRecordRef record);
};

}  // namespace Loomwork::Offers
