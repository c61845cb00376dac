/*
 * Shows a bundle in the popup, activating its object before Init and subscribing last; the caller
 * keeps the returned subscription for as long as `closing` should hear the popup.
 */
#include "store/remote_offers/bundle_popup_screen.h"

#include "platform/engine/scene_object.h"
#include "store/remote_offers/remote_offer_popup.h"

namespace Game {

Runtime::ScopedSubscription ShowBundleInPopup(RemoteOfferFullScreenPopup& popup,
                                              const IAPStoreBundleSettings& bundle,
                                              std::function<void(bool)> closing) {
    popup.SceneObject()->SetActive(true);
    popup.Init(bundle);
    return popup.ClosingInvoked.Subscribe(std::move(closing));
}

}  // namespace Game
