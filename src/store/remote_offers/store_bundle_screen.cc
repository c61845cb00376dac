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
    _popupWiring.clear();
    if (!_fullScreenPopup) {
        Runtime::Console::LogWarning("The store bundle " + parameters.BundleSettings->offerId
                                     + " has no popup and closes unbought.");
        StartRoutine(CloseUnbought());
        return;
    }
    _fullScreenPopup->SceneObject()->SetActive(true);
    _fullScreenPopup->Init(*parameters.BundleSettings);
    // The collection knows the bundle's backpacks from now on, as new ones.
    BundleOffersHelper::MarkBackpacksSeen(parameters.BundleSettings->type);
    _popupWiring.push_back(_fullScreenPopup->ClosingInvoked.Subscribe(
        [this](bool purchased) { Close(Result{.Purchased = purchased}); }));
    PopWindowIn();
}

Engine::Routine StoreBundleScreen::CloseUnbought() {
    co_yield nullptr;
    Close(Result{.Purchased = false});
}

void StoreBundleScreen::OnDestroy() {
    _popupWiring.clear();
    PopupScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(StoreBundleScreen)

}  // namespace Game
