/*
 * Links the HUD button to the skins controller. Awake subscribes to the controller's events and
 * the button's click; from then on loaded content drives UpdateVisibility, while previews and
 * purchases drive RefreshBadge. OnEnable works out both again, and each handler looks the
 * controller up through a weak pointer.
 */
#include "cosmetics/building_skins/building_view_switch_button.h"

#include "cosmetics/building_skins/buildings_view_controller.h"
#include "hud/button_with_badge_extended.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"

namespace Game {

void BuildingViewSwtichButton::Awake() {
    const auto controller = BuildingsViewController::FromGameManager();
    _buildingsViewController = controller;
    // With no controller at this point nothing is subscribed to it, and the empty weak pointer
    // makes UpdateVisibility hide the button.
    if (controller) {
        _contentLoaded =
            controller->ContentLoaded.Subscribe(this, &BuildingViewSwtichButton::UpdateVisibility);
        _skinPreviewed = controller->BuildingViewSkinPreviewed.Subscribe(
            this, &BuildingViewSwtichButton::RefreshBadge);
        // A granted skin comes in new: the badge lights with the grant, not only at the next
        // selection or showing of the button.
        _skinPurchased = controller->BuildingViewSkinPurchased.Subscribe(
            this, &BuildingViewSwtichButton::RefreshBadge);
    }
    if (_button && _button->Button()) {
        // The controller is looked up at the press, so a click after it is gone does nothing.
        _clicked = _button->Button()->OnClick.Subscribe([this] {
            if (const auto live = _buildingsViewController.lock()) {
                live->OpenBuildingViewSwitchScreen();
            }
        });
    }
}

void BuildingViewSwtichButton::OnEnable() {
    // Repeated at each showing, as the state may have changed before the subscriptions existed.
    UpdateVisibility();
    const auto controller = _buildingsViewController.lock();
    if (_button && controller) {
        _button->SetBadgeActive(controller->IsAnyNewSkin(), false);
    }
}

void BuildingViewSwtichButton::OnDestroy() {
    _contentLoaded.Reset();
    _skinPreviewed.Reset();
    _skinPurchased.Reset();
    _clicked.Reset();
    _buildingsViewController.reset();
}

void BuildingViewSwtichButton::UpdateVisibility() {
    const auto controller = _buildingsViewController.lock();
    // Without a building that wears skins there is nothing to switch.
    const bool shown =
        controller && controller->IsAvailable() && !controller->GetBuildingsViewSettings().empty();
    if (_button) {
        _button->SceneObject()->SetActive(shown);
    }
}

// Both ids are ignored on purpose of the result: the badge covers all skins, so it stays lit if
// one of two new skins has been seen.
void BuildingViewSwtichButton::RefreshBadge(const std::string&, const std::string&) {
    if (const auto controller = _buildingsViewController.lock(); controller && _button) {
        _button->SetBadgeActive(controller->IsAnyNewSkin(), true);
    }
}

RUNTIME_RECORD_CONVERSIONS(BuildingViewSwtichButton)
ENGINE_COMPONENT_TYPE(BuildingViewSwtichButton)

}  // namespace Game
