/*
 * Shows one skin, or an empty place, and passes taps on. Initialize binds the skin and its
 * controller, then sets state, icon and lock; later changes of state go through UpdateState, which
 * redraws only when the state differs. The tile does not select itself: a tap raises an event, and
 * the listener has to call UpdateState. The controller is held weakly and locked for each use, so
 * a tile that outlives it still works without icon lookup, badge or lock source.
 */
#include "cosmetics/building_skins/building_view_skin_item.h"

#include "cosmetics/building_skins/buildings_view_controller.h"
#include "hud/notification_badge.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_value.h"
#include "settings/buildings_view_settings.h"
#include "ui/widgets/loom_button.h"

namespace Game {

void BuildingViewSkinItem::Awake() {
    if (_button) {
        _clicked = _button->OnClick.Subscribe(this, &BuildingViewSkinItem::OnClick);
    }
    if (_lockButton) {
        _lockClicked = _lockButton->OnClick.Subscribe(this, &BuildingViewSkinItem::OnLockClick);
    }
}

void BuildingViewSkinItem::OnDestroy() {
    // Show and Hide animate this transform, so their tweens have to end with the tile.
    Engine::Tweens::KillTarget(&Transform());
    _clicked.Reset();
    _lockClicked.Reset();
}

void BuildingViewSkinItem::Initialize(State initState, const BuildingViewSkinSettings* skin,
                                      std::weak_ptr<BuildingsViewController> controller) {
    // Clears the old state so that UpdateState does not return early. A tile reused from one
    // Default skin to another would otherwise keep the first skin's badge.
    _activeState = State::None;
    // Skin and controller are set before UpdateState, which reads both for the badge. The skin is
    // not owned and has to outlive its use here.
    _buildingViewSkinSettings = skin;
    _buildingsViewController = std::move(controller);
    UpdateState(initState);
    const auto live = _buildingsViewController.lock();
    if (skin != nullptr && live) {
        if (_icon) {
            _icon->SetSprite(live->GetBuildingViewSkinIcon(skin->SkinId()));
        }
        SetIsLocked(live->IsBuildingViewSkinLocked(skin->SkinId()));
    } else {
        // An empty place shows no lock, and neither does a tile whose controller is gone.
        SetIsLocked(false);
    }
}

const std::string& BuildingViewSkinItem::SkinId() const {
    // Static, so that a reference can be returned when there is no skin.
    static const std::string none;
    return _buildingViewSkinSettings != nullptr ? _buildingViewSkinSettings->SkinId() : none;
}

void BuildingViewSkinItem::SetIsLocked(bool locked) {
    // _isLocked starts false, so a first call with false leaves _lockState as the scene has it.
    if (locked == _isLocked) {
        return;
    }
    _isLocked = locked;
    if (_lockState) {
        _lockState->SetActive(locked);
    }
}

void BuildingViewSkinItem::UpdateState(State state) {
    if (state == _activeState) {
        return;
    }
    _activeState = state;
    if (_icon) {
        _icon->SceneObject()->SetActive(state != State::Empty);
    }
    if (_emptyIcon) {
        _emptyIcon->SceneObject()->SetActive(state == State::Empty);
    }
    // The badge is looked up again on each change of state, for example when a new skin goes from
    // Default to Selected.
    if (_notificationBadge) {
        const auto controller = _buildingsViewController.lock();
        _notificationBadge->SetActive(_buildingViewSkinSettings != nullptr && controller
                                          && controller->IsNewBuildingViewSkin(SkinId()),
                                      true);
    }
    ApplyColorScheme(state == State::Selected ? _selectedColorScheme : _defaultColorScheme);
}

void BuildingViewSkinItem::ApplyColorScheme(const ColorScheme& scheme) {
    if (_background) {
        _background->SetColor(scheme.backgroundColor);
    }
    if (_outline) {
        _outline->SetColor(scheme.outlineColor);
    }
}

// Only the target scale is set, so the tile grows from whatever scale it has at the time.
Engine::Tween BuildingViewSkinItem::Show(float duration) {
    return Engine::TransformTweens::Scale(Transform(), 1.0f, duration)
        .SetEase(Engine::Ease::OutSine);
}

Engine::Tween BuildingViewSkinItem::Hide(float duration) {
    return Engine::TransformTweens::Scale(Transform(), 0.0f, duration)
        .SetEase(Engine::Ease::InSine);
}

void BuildingViewSkinItem::OnClick() {
    // A tap on the selected tile or an empty place is dropped, so listeners are not told again of
    // a skin already chosen.
    if (_activeState == State::Default) {
        Selected.Raise(*this);
    }
}

void BuildingViewSkinItem::OnLockClick() {
    if (const auto controller = _buildingsViewController.lock();
        controller && _buildingViewSkinSettings != nullptr) {
        controller->TryOpenSkinLockedSource(SkinId());
    }
}

RUNTIME_RECORD_CONVERSIONS(BuildingViewSkinItem)
ENGINE_COMPONENT_TYPE(BuildingViewSkinItem)

}  // namespace Game
