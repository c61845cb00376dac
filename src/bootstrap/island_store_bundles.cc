// The island's answers from the store catalogue's bundles: a bundle's record for its trader, its
// product for the session's offers, the outfit bundle that sells a backpack, the bundle's screen
// and the starter pack's.

#include <memory>
#include <utility>

#include "bootstrap/island_analytics_services.h"
#include "settings/game_settings.h"
#include "settings/iap_store_settings.h"
#include "store/helpers/bundle_offers_helper.h"
#include "store/remote_offers/starter_pack_screen.h"
#include "store/remote_offers/store_bundle_screen.h"

namespace Game {

namespace {

// Fetched anew for each call rather than cached, so an answer comes from the settings in force at
// that time.
const IAPStoreSettings& Catalogue() {
    return GameSettings::Get().IAPStoreSettings();
}

std::optional<std::string> ProductOf(const IAPStoreBundleSettings* bundle) {
    // An unknown bundle and a bundle without a product id give the same empty answer, so callers
    // can treat any returned id as non-empty.
    if (bundle == nullptr || bundle->productId.empty()) {
        return std::nullopt;
    }
    return bundle->productId;
}

void ShowBundleScreen(const IAPStoreBundleSettings* bundle, const std::string& source,
                      std::function<void(int)> closed) {
    // An unknown bundle reports zero purchases at once, inside the call, so the caller's flow
    // still continues.
    if (bundle == nullptr) {
        closed(0);
        return;
    }
    // The screen gets its own shared copy of the bundle and does not depend on the catalogue's
    // record while it is open.
    StoreBundleScreen::Show(
        StoreBundleScreen::SceneName,
        StoreBundleScreen::Parameters{.BundleSettings =
                                          std::make_shared<const IAPStoreBundleSettings>(*bundle),
                                      .Source = source},
        [closed = std::move(closed)](const StoreBundleScreen::Result& result) {
            // The callback takes a number, but one showing reports at most 1: a purchase gives 1,
            // closing without one gives 0.
            closed(result.Purchased ? 1 : 0);
        });
}

}  // namespace

std::optional<IAPStoreBundleSettings>
IslandOfferTraderServices::GetBundleSettings(IAPStoreBundleType type) {
    const IAPStoreBundleSettings* bundle = Catalogue().GetBundleSettings(type);
    // The whole record is copied out, so the trader may keep it or change it without touching the
    // catalogue. A kind that is not on sale gives an empty optional.
    return bundle ? std::optional(*bundle) : std::nullopt;
}

std::optional<std::string>
IslandSessionOfferServices::FindBundleProductId(IAPStoreBundleType bundleType) const {
    return ProductOf(Catalogue().GetBundleSettings(bundleType));
}

std::optional<std::string>
IslandSessionOfferServices::FindBundleProductId(const std::string& bundleId) const {
    return ProductOf(Catalogue().GetBundleSettings(bundleId));
}

void IslandSessionOfferServices::ShowStoreBundleScreen(IAPStoreBundleType bundleType,
                                                       const std::string& source,
                                                       ActionInitiator /*actionInitiator*/,
                                                       std::function<void(int)> closed) {
    // The initiator is not passed on; only `source` tells the screen where the request came from.
    ShowBundleScreen(Catalogue().GetBundleSettings(bundleType), source, std::move(closed));
}

void IslandSessionOfferServices::ShowStoreBundleScreen(const std::string& bundleId,
                                                       const std::string& source,
                                                       ActionInitiator /*actionInitiator*/,
                                                       std::function<void(int)> closed) {
    ShowBundleScreen(Catalogue().GetBundleSettings(bundleId), source, std::move(closed));
}

std::optional<IAPStoreBundleType>
IslandEquipmentServices::FindBundleContainingBackpack(const std::string& id) {
    const IAPStoreBundleSettings* bundle = BundleOffersHelper::GetBundleContainingBackpack(id);
    // Only the bundle's kind is returned. With the shipped catalogue "explorer_pack" gives
    // PunkOutfitPack, while "satchel", sold in no bundle, gives nothing.
    return bundle ? std::optional(bundle->type) : std::nullopt;
}

bool IslandEquipmentServices::IsStarterPackTraderEnabled() {
    return BundleOffersHelper::IsStarterPackOnSale();
}

void IslandEquipmentServices::ShowStarterPackScreen(const std::string& source,
                                                    std::function<void(bool bought)> closed) {
    // Asks the same question as IsStarterPackTraderEnabled, but again at opening, because an
    // earlier answer may no longer hold. When the pack is off sale, `closed` hears false before
    // this method returns.
    if (!BundleOffersHelper::IsStarterPackOnSale()) {
        closed(false);
        return;
    }
    // The initiator is fixed to the user here, since this method's signature carries none.
    StarterPackScreen::Show(StarterPackScreen::SceneName,
                            StarterPackScreen::Parameters{.ActionSource = source,
                                                          .ActionInitiator = ActionInitiator::User},
                            [closed = std::move(closed)](const StarterPackScreen::Result& result) {
                                closed(result.Bought);
                            });
}

}  // namespace Game
