#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "store/remote_offers/remote_offer_popup.h"

namespace Game {

namespace {

std::string JoinedRemoteOfferParts(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : ", ") + part;
    }
    return text;
}

}  // namespace

// The server offers' popup, and the store's bundles in it: its caption, timer, tiles and prices
// as it opens or turns to its last chance, and what a paid purchase gave.
void WatchRemoteOffers(FrontEnd& frontEnd) {
    frontEnd.Keep(RemoteOfferFullScreenPopup::Shown().Subscribe(
        [&frontEnd](const RemoteOfferPopupReport& shown) {
            std::string text = shown.OfferId + " shows \"" + shown.Caption + "\"";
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
}

}  // namespace Game
