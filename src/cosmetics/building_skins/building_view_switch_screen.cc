/*
 * Runs the skin switch screen from opening to close. OnLoaded hands the controller to the carousel
 * and the skin list, then plays the opening with interaction off and turns it on at the end. A
 * change of building in the carousel goes through OnSelectedBuildingChanged to the skin list and
 * the title. All close buttons meet in Close, which turns interaction off again before the base
 * class closes the screen.
 */
#include "cosmetics/building_skins/building_view_switch_screen.h"

#include "cosmetics/building_skins/building_view_selection_controller.h"
#include "cosmetics/building_skins/building_view_skin_selection_controller.h"
#include "cosmetics/building_skins/buildings_view_controller.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "settings/buildings_view_settings.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {

void BuildingViewSwitchScreen::Awake() {
    for (const auto* button : {&_closeButton, &_okButton, &_touchBlocker}) {
        if (*button) {
            _subscriptions.push_back((*button)->OnClick.Subscribe([this] { Close(); }));
        }
    }
}

void BuildingViewSwitchScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    const auto controller = BuildingsViewController::FromGameManager();
    UIScreen::OnLoaded(parameters);
    // The lines below read the first building, so an empty list must leave here.
    if (!controller || controller->GetBuildingsViewSettings().empty()) {
        Runtime::Console::LogWarning(
            "BuildingViewSwitchScreen: no building wears skins; the screen closes.");
        Close();
        return;
    }
    _buildingsViewController = controller;
    if (_buildingName) {
        // The skin list also starts with the first building, so title and tiles agree before the
        // carousel reports any change.
        _buildingName->SetKey(controller->GetBuildingsViewSettings().front().BuildingNameKey());
    }
    if (_buildingSelectionController) {
        _buildingSelectionController->Initialize(controller);
        // Subscribed after Initialize, so a change raised while the carousel sets itself up does
        // not start a swap here.
        _subscriptions.push_back(_buildingSelectionController->SelectedBuildingChanged.Subscribe(
            this, &BuildingViewSwitchScreen::OnSelectedBuildingChanged));
    }
    if (_buildingSkinSelectionController) {
        _buildingSkinSelectionController->Initialize(controller);
    }
    SetInteraction(false);
    // Without a root there is nothing to animate, and no callback would ever turn interaction back
    // on.
    if (!_root) {
        SetInteraction(true);
        return;
    }
    // The start values of the opening: the tweens below bring both alpha and scale to 1 within the
    // same 0.3 seconds.
    _root->SetAlpha(0);
    _root->Transform().SetLocalScale(Engine::Vector3{0, 0, 0});
    Engine::Tweens::Sequence()
        .Append(Engine::UI::UiTweens::Fade(*_root, 1, kOpenSeconds))
        .Join(Engine::TransformTweens::Scale(_root->Transform(), 1, kOpenSeconds)
                  .SetEase(Engine::Ease::OutBack))
        .AppendCallback([self = Engine::Ref<BuildingViewSwitchScreen>::From(this)] {
            // Close turns interaction off; if it has begun before the opening ends, this callback
            // must not turn it on again.
            if (self && !self->IsClosing()) {
                self->SetInteraction(true);
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void BuildingViewSwitchScreen::SetInteraction(bool enabled) {
    _interaction = enabled;
    if (_root) {
        _root->SetInteractable(enabled);
    }
    if (_closeButton) {
        _closeButton->SetEnabled(enabled);
    }
    if (_touchBlocker) {
        _touchBlocker->SetInteractable(enabled);
    }
    if (_buildingSkinSelectionController) {
        _buildingSkinSelectionController->SetInteractable(enabled);
    }
}

void BuildingViewSwitchScreen::OnSelectedBuildingChanged(const std::string& buildingId) {
    const auto controller = _buildingsViewController.lock();
    const BuildingViewSettings* building =
        controller ? controller->GetBuildingViewSettings(buildingId) : nullptr;
    // An unknown building leaves both the tiles and the title as they are.
    if (building == nullptr) {
        return;
    }
    if (_buildingSkinSelectionController) {
        _buildingSkinSelectionController->UpdateItemsAnimated(building);
    }
    if (!_buildingName) {
        return;
    }
    Engine::Transform& title = _buildingName->Transform();
    // Stops an earlier title swap by its target, not by this screen's id. Killing by id would also
    // stop the opening, whose callback turns interaction on.
    Engine::Tweens::KillTarget(&title);
    // Shrinks for 0.2 seconds, changes the text at scale 0 and grows for 0.2, in step with the
    // swap of the tiles.
    Engine::Tweens::Sequence()
        .Append(Engine::TransformTweens::Scale(title, 0, kTitleSwapSeconds)
                    .SetEase(Engine::Ease::InSine))
        .AppendCallback([name = _buildingName, key = building->BuildingNameKey()] {
            if (name) {
                name->SetKey(key);
            }
        })
        .Append(Engine::TransformTweens::Scale(title, 1, kTitleSwapSeconds)
                    .SetEase(Engine::Ease::OutSine))
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetTarget(&title);
}

void BuildingViewSwitchScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // The first close wins: the close controls stop at once, later presses are ignored.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    SetInteraction(false);
    UIScreen::Close(result);
}

void BuildingViewSwitchScreen::OnDestroy() {
    Engine::Tweens::Kill(this);
    // The title's swap carries a target and no id, so the kill above does not reach it.
    if (_buildingName) {
        Engine::Tweens::KillTarget(&_buildingName->Transform());
    }
    _subscriptions.clear();
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(BuildingViewSwitchScreen)
ENGINE_COMPONENT_TYPE(BuildingViewSwitchScreen)

}  // namespace Game
