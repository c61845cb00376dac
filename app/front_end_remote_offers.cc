/*
 * Turns what the popup, the offer card and the store manager report into lines of text on the
 * front end. Four subscriptions to the screens' Shown and Given events are handed to the front end
 * to keep, and their handlers build a sentence straight from the report they receive. The store
 * manager is an instance that may appear, change or go, so a step run each frame compares it with
 * the last one seen and subscribes anew when it differs. Handlers capture the front end by
 * reference, so it has to outlive them.
 */
#include <memory>
#include <string>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "platform/runtime/enum_traits.h"
#include "store/purchases/store_manager.h"
#include "store/remote_offers/remote_offer_popup.h"
#include "store/remote_offers/resource_offer_screen.h"

namespace Game {

namespace {

// Puts the separator before a part only when some text already stands, so {"a", "b"} gives "a, b",
// a single part stays bare and an empty list gives an empty string.
std::string JoinedRemoteOfferParts(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : ", ") + part;
    }
    return text;
}

// The store manager last subscribed to, and the subscriptions.
struct StoreWiring {
    // Only compared with the current instance, never dereferenced, so it may go on holding the
    // address of a manager that is gone. Null means that no manager is subscribed to.
    const StoreManager* manager = nullptr;
    std::vector<Runtime::ScopedSubscription> wiring;
};

}  // namespace

// The server offers' popup, and the store's bundles in it: its caption, timer, tiles and prices
// as it opens or turns to its last chance, and what a paid purchase gave; the resource offers'
// card as it opens and what its purchase gave; the store's limited bundles as their showings
// start and end.
void WatchRemoteOffers(FrontEnd& frontEnd) {
    frontEnd.Keep(RemoteOfferFullScreenPopup::Shown().Subscribe(
        [&frontEnd](const RemoteOfferPopupReport& shown) {
            std::string text = shown.OfferId + " shows \"" + shown.Caption + "\"";
            // Optional pieces are added with their own punctuation, so an empty one leaves no
            // stray brackets or commas. Offer "A" with caption "Sale", no timer, tiles "a" and
            // "b", price "5" and discount "20%" reads: A shows "Sale": a, b for 5, 20% off.
            if (!shown.Timer.empty()) {
                text += " (" + shown.Timer + ")";
            }
            text += ": " + JoinedRemoteOfferParts(shown.Tiles) + " for " + shown.Price;
            if (!shown.Discount.empty()) {
                text += ", " + shown.Discount + " off";
            }
            if (shown.NoAds) {
                text += ", no ads";
            }
            frontEnd.Show(shown.Bundle ? "Store bundle" : "Remote offer", text + ".");
        }));
    frontEnd.Keep(RemoteOfferFullScreenPopup::Given().Subscribe(
        [&frontEnd](const std::string& offerId, const std::vector<std::string>& given,
                    bool bundle) {
            frontEnd.Show(bundle ? "Store bundle" : "Remote offer",
                          offerId + " is bought and gives " + JoinedRemoteOfferParts(given)
                              + " with " + RemoteOfferFullScreenPopup::RewardPlacement + ".");
        }));
    frontEnd.Keep(
        ResourceOfferScreen::Shown().Subscribe([&frontEnd](const ResourceOfferCardReport& shown) {
            const std::string icon =
                shown.Icon.empty() ? "without icon" : "with the icon " + shown.Icon;
            frontEnd.Show("Resource offer card",
                          shown.OfferId + " shows \"" + shown.Caption + "\" " + icon + ": "
                              + JoinedRemoteOfferParts(shown.Tiles) + " for " + shown.Price + ".");
            // The labels get a second line of their own, and a card with none of the three stops
            // here, which also guarantees that the list joined below is not empty.
            if (shown.SaleLabel.empty() && shown.ValueLabel.empty() && !shown.BestPrice) {
                return;
            }
            std::vector<std::string> labels;
            if (!shown.SaleLabel.empty()) {
                labels.push_back(shown.SaleLabel + " off");
            }
            if (!shown.ValueLabel.empty()) {
                labels.push_back(shown.ValueLabel + " value");
            }
            if (shown.BestPrice) {
                labels.push_back("best price");
            }
            frontEnd.Show("Resource offer card",
                          shown.OfferId + " labels: " + JoinedRemoteOfferParts(labels) + ".");
        }));
    frontEnd.Keep(ResourceOfferScreen::Given().Subscribe(
        [&frontEnd](const std::string& offerId, const std::vector<std::string>& given) {
            frontEnd.Show("Resource offer card", offerId + " is bought and gives "
                                                     + JoinedRemoteOfferParts(given) + " with "
                                                     + ResourceOfferScreen::RewardPlacement + ".");
        }));
    // The store manager's limited bundles as they go on show and off, once it stands.
    auto store = std::make_shared<StoreWiring>();
    // The callback holds the shared state, which therefore lives from frame to frame after this
    // function has returned.
    frontEnd.EachFrame([&frontEnd, store] {
        const Engine::Ref<StoreManager> manager = StoreManager::Instance();
        // The usual frame ends here. Two nulls are equal as well, so nothing happens while no
        // manager stands yet.
        if (manager.Get() == store->manager) {
            return;
        }
        store->manager = manager.Get();
        // The earlier manager's subscriptions go before new ones are added, so the list holds
        // those of one manager at most. When the manager has gone, the null is already recorded
        // above and the next frames return early until another stands.
        store->wiring.clear();
        if (!manager) {
            return;
        }
        store->wiring.push_back(manager->LimitedOffersAdded.Subscribe(
            [&frontEnd](StoreManager&, const std::vector<IAPStoreBundleType>& types) {
                for (IAPStoreBundleType type : types) {
                    frontEnd.Show("Store",
                                  "the limited bundle " + Runtime::EnumName(type) + " is on show.");
                }
            }));
        store->wiring.push_back(manager->LimitedOfferRemoved.Subscribe(
            [&frontEnd](StoreManager&, IAPStoreBundleType type) {
                frontEnd.Show("Store", "the limited bundle " + Runtime::EnumName(type)
                                           + "'s showing is over.");
            }));
    });
}

}  // namespace Game
