/*
 * Ties a scene button to the offer wall: waking decides from the settings whether the object shows
 * and listens, and a click sends the button's placement to the offer-wall service.
 */
#include "game/liveops/offer_walls_button.h"

#include <memory>

#include "game/liveops/offer_walls_manager.h"
#include "game/liveops/tapjoy.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"
#include "settings/tapjoy_settings.h"
#include "ui/widgets/loom_button.h"

namespace Game {

const char* OfferWallsButton::Placement() const {
    return _isMainOfferWall ? TapjoyPlacement::MainOfferwall : TapjoyPlacement::ShopOfferwall;
}

void OfferWallsButton::Awake() {
    const bool enabled = GameSettings::Get().Tapjoy().Enabled();
    SceneObject()->SetActive(enabled);
    // A switched-off button gets no subscription, so even a click raised from code requests
    // nothing.
    if (enabled && _button) {
        _clicked = _button->OnClick.Subscribe([this] { OnClick(); });
    }
}

void OfferWallsButton::OnClick() {
    // The service is looked up at each click, so a button that woke before the service was
    // registered still works; without one the click does nothing.
    if (const std::shared_ptr<IOfferWallsLocator> service = OfferWallsManager::Service()) {
        service->RequestOfferWall(Placement());
    }
}

RUNTIME_RECORD_CONVERSIONS(OfferWallsButton)

}  // namespace Game
