/*
 * Opens the starter pack as a bundle popup and passes on whether it was bought, or closes unbought
 * at once when there is no popup or the pack is not on sale.
 */
#include "store/remote_offers/starter_pack_screen.h"

#include "platform/engine/scene_references.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"
#include "settings/iap_store_settings.h"
#include "store/helpers/bundle_offers_helper.h"
#include "store/remote_offers/remote_offer_popup.h"

namespace Game {

void StarterPackScreen::OnLoaded(const Parameters& parameters) {
    UIScreen::OnLoaded(parameters);
    if (!HasPopup() || !BundleOffersHelper::IsStarterPackOnSale()) {
        // If both conditions fail, the missing popup is the one named.
        Runtime::Console::LogWarning(std::string("The starter pack ")
                                     + (HasPopup() ? "is not on sale" : "has no popup")
                                     + " and closes unbought.");
        CloseUnbought();
        return;
    }
    // The popup tells the pack from the catalogue's bundles by its kind, whatever the data says.
    IAPStoreBundleSettings bundle = GameSettings::Get().StarterPackSettings().Bundle();
    // Changes a local copy, so the shared settings keep their own kind.
    bundle.type = IAPStoreBundleType::StarterPack;
    // Wraps the popup's plain answer in this screen's result.
    ShowBundle(bundle, [](bool bought) { return Result{.Bought = bought}; });
}

RUNTIME_RECORD_CONVERSIONS(StarterPackScreen)

}  // namespace Game
