/*
 * Compares offer sets by id and hash and reports the outcome as a list of offers with statuses.
 * Both merges work by elimination: an id that finds its match is erased from the map of old
 * offers, so whatever the map still holds at the end is Removed. The service's merge does this on
 * a map of its own and leaves its inputs alone, while the provider's merge uses up the caller's
 * map and fills the caller's collection as it goes.
 */
#include "liveops/offers/offers_service_utils.h"

#include <set>
#include <utility>

#include "extensions/scene/md5_hash_utils.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"
#include "platform/runtime/json_codec.h"

namespace Loomwork::Offers {

OffersCollection::Map
OffersServiceUtils::CreateOffersDictionary(const std::vector<OfferPtr>& offers) {
    OffersCollection::Map map;
    for (const OfferPtr& offer : offers) {
        if (!map.try_emplace(offer->Id(), offer).second) {
            throw Runtime::ArgumentException(
                "An item with the same key has already been added. Key: " + offer->Id());
        }
    }
    return map;
}

SyncOffersResultPtr OffersServiceUtils::MergeOffers(const std::vector<OfferPtr>& baseOffers,
                                                    const std::vector<OfferPtr>& newOffers) {
    OffersCollection::Map base = CreateOffersDictionary(baseOffers);
    auto result = std::make_shared<SyncOffersResult>(baseOffers.size());
    for (const OfferPtr& offer : newOffers) {
        const auto found = base.find(offer->Id());
        if (found == base.end()) {
            result->AddOffer(offer, OfferSyncStatus::Added);
            continue;
        }
        // Copied before the erase, which destroys the map entry that `found` points to.
        const OfferPtr old = found->second;
        // With the entry gone, a second new offer of the same id finds no match: base {a} against
        // {a, a} gives one matched item and then one Added.
        base.erase(found);
        if (offer->Hash() == old->Hash()) {
            result->AddOffer(old, OfferSyncStatus::Unchanged);
        } else {
            result->AddOffer(offer, OfferSyncStatus::Changed);
        }
    }
    for (const auto& [id, offer] : base) {
        result->AddOffer(offer, OfferSyncStatus::Removed);
    }
    return result;
}

SyncOffersResultPtr
OffersServiceUtils::MergeOffers(const std::vector<std::shared_ptr<const OfferModel>>& newModels,
                                OffersCollection::Map& oldOffers, OffersCollection& newOffers,
                                const OffersFactory& offersFactory,
                                std::shared_ptr<SyncOffersResult> result,
                                Loggers::ILogger* logger) {
    // A result passed in is appended to, so items it already holds stay in front.
    if (!result) {
        result = std::make_shared<SyncOffersResult>(newModels.size());
    }
    std::set<std::string> seen;
    for (const std::shared_ptr<const OfferModel>& model : newModels) {
        if (!model) {
            continue;
        }
        // The id is recorded before validation, so an invalid first model also uses up its id for
        // later ones.
        if (!seen.insert(model->Id).second) {
            if (logger != nullptr) {
                logger->Log(
                    Loggers::LogLevel::Warning,
                    Runtime::Format("Offer model {0} is repeated; the first is kept.", model->Id));
            }
            continue;
        }
        const bool valid = model->Validate(logger);
        OfferSyncStatus status = OfferSyncStatus::Added;
        if (const auto found = oldOffers.find(model->Id); found != oldOffers.end()) {
            const OfferPtr old = found->second;
            // An invalid model never replaces a working offer; its hash is not even compared.
            if (!valid || model->Hash == old->Hash()) {
                oldOffers.erase(found);
                newOffers.Add(old);
                result->AddOffer(old, OfferSyncStatus::Unchanged);
                continue;
            }
            status = OfferSyncStatus::Changed;
        } else if (!valid) {
            continue;
        }
        OfferPtr offer = offersFactory(*model);
        // The old entry, if there is one, is still in the map here, so an offer whose changed
        // model yields nothing ends up as Removed.
        if (!offer) {
            continue;
        }
        // For a Changed offer this keeps the old entry from being reported as Removed as well; for
        // an Added one there is normally nothing to erase.
        oldOffers.erase(offer->Id());
        newOffers.Add(offer);
        result->AddOffer(std::move(offer), status);
    }
    for (const auto& [id, offer] : oldOffers) {
        result->AddOffer(offer, OfferSyncStatus::Removed);
    }
    return result;
}

std::string OffersServiceUtils::GenerateHash(Runtime::ConstRecordRef record) {
    return MD5HashUtils::CalculateHash(Runtime::ToJsonText(record));
}

}  // namespace Loomwork::Offers
