#include <string>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "offers/themed_store/facade_store_screen.h"
#include "offers/themed_store/facade_store_service.h"
#include "platform/runtime/enum_traits.h"

namespace Game {

namespace {

std::string ThemedStorePricesText(const std::vector<ResourcePrice>& prices) {
    std::string text;
    for (const ResourcePrice& price : prices) {
        text += (text.empty() ? "" : ", ") + std::string(Runtime::EnumName(price.Type())) + " "
                + std::to_string(price.Amount());
    }
    return text.empty() ? "nothing" : text;
}

}  // namespace

// The store screen's cards with what each costs and how many are left, and each purchase with
// the prices taken and the product's record after it.
void WatchThemedStores(FrontEnd& frontEnd) {
    frontEnd.Keep(
        FacadeStoreScreensShown().Subscribe([&frontEnd](const FacadeStoreScreenShown& shown) {
            std::string cards;
            for (const FacadeStoreCardView& card : shown.cards) {
                cards += (cards.empty() ? "" : "; ") + card.productId + " " + card.counter + " for "
                         + card.prices + (card.locked ? ", locked" : "");
            }
            frontEnd.Show("Themed store", shown.storeId + " shows " + cards + ".");
        }));
    frontEnd.Keep(FacadeStorePurchases().Subscribe([&frontEnd](const FacadeStorePurchase& sale) {
        std::string given;
        for (const std::string& slot : sale.rewardSlots) {
            given += (given.empty() ? "" : ", ") + slot;
        }
        frontEnd.Show("Themed store", sale.storeId + " sold " + sale.productId + " for "
                                          + ThemedStorePricesText(sale.pricesTaken) + ": bought "
                                          + std::to_string(sale.purchasesCount) + " of "
                                          + std::to_string(sale.count) + ", main item "
                                          + (sale.isMainPurchased ? "yes" : "no") + ", "
                                          + (sale.chestRevealed ? "the chest" : "its own rewards")
                                          + " (" + (given.empty() ? "nothing" : given) + ").");
    }));
}

}  // namespace Game
