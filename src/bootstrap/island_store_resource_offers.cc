// The island's answers from the store catalogue's paid resource offers: the purchases switch and
// an offer's record for its trader, whether the session's offers know an offer, the offer's card
// and the cooldown a purchase stamps in the save.

#include <memory>
#include <utility>

#include "bootstrap/island_analytics_services.h"
#include "bootstrap/island_save_services.h"
#include "bootstrap/island_service_helpers.h"
#include "settings/game_settings.h"
#include "settings/iap_store_settings.h"
#include "store/remote_offers/resource_offer_screen.h"

namespace Game {

namespace {

// The pointer is borrowed from the settings and is null when they give no record for the id, so
// each caller tests it before reading a field. Lookups are made afresh on each call and nothing is
// cached here.
const IAPStoreResourceOfferSettings* FindOffer(const std::string& offerId) {
    return GameSettings::Get().IAPStoreSettings().GetResourceOfferSettings(offerId);
}

}  // namespace

void ShowResourceOfferCard(const std::string& offerId, const std::string& source,
                           std::function<void(bool)> closed) {
    const IAPStoreResourceOfferSettings* offer = FindOffer(offerId);
    // An unknown offer opens no card, but the caller still hears an unbought close, before this
    // function returns. The callback is called without a test here and after the card, so it must
    // not be empty.
    if (offer == nullptr) {
        closed(false);
        return;
    }
    // The card gets its own copy of the offer in a shared pointer, so it does not depend on how
    // long the settings keep the record that FindOffer pointed at.
    ResourceOfferScreen::Show(
        ResourceOfferScreen::SceneName,
        ResourceOfferScreen::Parameters{
            .Offer = std::make_shared<const IAPStoreResourceOfferSettings>(*offer),
            .Source = source},
        [closed = std::move(closed)](const ResourceOfferScreen::Result& result) {
            closed(result.Bought);
        });
}

bool IslandOfferTraderServices::PurchasesEnabled() {
    return AreIslandPurchasesEnabled();
}

std::optional<IAPResourceOfferSettings>
IslandOfferTraderServices::GetOfferResourcesSettings(const std::string& offerId) {
    const IAPStoreResourceOfferSettings* offer = FindOffer(offerId);
    if (offer == nullptr) {
        return std::nullopt;
    }
    // The trader gets a value with these six fields copied, and can keep it without holding on to
    // the settings' record.
    return IAPResourceOfferSettings{.offerId = offer->offerId,
                                    .rewards = offer->rewards,
                                    .cooldownSec = offer->cooldownSec,
                                    .showOnEnable = offer->showOnEnable,
                                    .showOnEnableDelay = offer->showOnEnableDelay,
                                    .hasAdditionalOffer = offer->hasAdditionalOffer};
}

bool IslandSessionOfferServices::HasOfferResourcesSettings(const std::string& offerId) const {
    return FindOffer(offerId) != nullptr;
}

void IslandSessionOfferServices::ShowResourceOfferScreen(const std::string& offerId,
                                                         const std::string& source,
                                                         ActionInitiator /*actionInitiator*/,
                                                         std::function<void(bool)> closed) {
    ShowResourceOfferCard(offerId, source, std::move(closed));
}

std::optional<int> IslandSaveServices::OfferResourcesCooldownSec(const std::string& offerId) const {
    const IAPStoreResourceOfferSettings* offer = FindOffer(offerId);
    // An offer with a cooldown of 0 gives an optional that holds 0, while an unknown offer gives
    // an empty one. Callers must test for a value, not for zero, to tell them apart.
    return offer ? std::optional(offer->cooldownSec) : std::nullopt;
}

}  // namespace Game
