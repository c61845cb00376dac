/*
 * Shows one catalogue bundle in the offer popup: OnLoaded checks the parameters, lets the base
 * screen load, then either closes unbought or passes the bundle to ShowBundle with a function that
 * wraps the outcome in a Result.
 */
#include "store/remote_offers/store_bundle_screen.h"

#include "platform/engine/scene_references.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/exception.h"
#include "store/helpers/bundle_offers_helper.h"
#include "store/remote_offers/remote_offer_popup.h"

namespace Game {

void StoreBundleScreen::OnLoaded(const Parameters& parameters) {
    if (!parameters.BundleSettings) {
        throw Runtime::ArgumentNullException("bundleSettings");
    }
    UIScreen::OnLoaded(parameters);
    if (!HasPopup()) {
        Runtime::Console::LogWarning("The store bundle " + parameters.BundleSettings->offerId
                                     + " has no popup and closes unbought.");
        // Closing ends the load here, so the backpacks of a bundle that was not shown stay
        // unmarked.
        CloseUnbought();
        return;
    }
    ShowBundle(*parameters.BundleSettings,
               [](bool purchased) { return Result{.Purchased = purchased}; });
    // The collection knows the bundle's backpacks from now on, as new ones.
    BundleOffersHelper::MarkBackpacksSeen(parameters.BundleSettings->type);
}

RUNTIME_RECORD_CONVERSIONS(StoreBundleScreen)

}  // namespace Game
