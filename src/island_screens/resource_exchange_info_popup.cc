/*
 * Shows and hides a popup by switching its scene object on and off around a short animation of
 * shade and panel. Enabling subscribes both buttons to Close(), and disabling drops those
 * subscriptions. Open() and Close() share one tween tag, the popup itself, and each kills what
 * runs under it first, so the latest call decides the outcome.
 */
#include "island_screens/resource_exchange_info_popup.h"

#include "buildings/popup_animation.h"
#include "island_screens/island_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"

namespace Game {

void ResourceExchangeInfoPopup::OnEnable() {
    if (_shadeButton) {
        _shadePressed = _shadeButton->OnClick.Subscribe([this] { Close(); });
    }
    if (_nextButton) {
        _nextPressed = _nextButton->OnClick.Subscribe([this] { Close(); });
    }
}

void ResourceExchangeInfoPopup::OnDisable() {
    _shadePressed.Reset();
    _nextPressed.Reset();
}

void ResourceExchangeInfoPopup::OnDestroy() {
    Engine::Tweens::Kill(this);
}

bool ResourceExchangeInfoPopup::IsOpen() const {
    return SceneObject()->ActiveSelf();
}

void ResourceExchangeInfoPopup::Open() {
    SceneObject()->SetActive(true);
    // A pop-out still under way would otherwise work against the pop-in and deactivate the popup
    // at its end.
    Engine::Tweens::Kill(this);
    if (_content) {
        _content->SetInteractable(false);
    }
    HidePopup(_shade, _content);
    AnimatePopup(_shade, _content, this, ShadeAlpha, 1, Seconds, Engine::Ease::Linear,
                 Engine::Ease::OutBack,
                 InteractableWhenPopped(Engine::Ref<Engine::Object>::From(this), _content, {}));
}

void ResourceExchangeInfoPopup::Close(bool immediately) {
    Engine::Tweens::Kill(this);
    // Under an inactive parent nobody would see the pop-out, so the popup is switched off
    // directly.
    if (immediately || !SceneObject()->ActiveInHierarchy()) {
        SceneObject()->SetActive(false);
        return;
    }
    if (_content) {
        _content->SetInteractable(false);
    }
    // The popup may be destroyed before the animation ends, so the callback tests its reference
    // first.
    AnimatePopup(_shade, _content, this, 0, 0, Seconds, Engine::Ease::OutExpo, Engine::Ease::Linear,
                 [self = Engine::Ref<ResourceExchangeInfoPopup>::From(this)] {
                     if (self) {
                         self->SceneObject()->SetActive(false);
                     }
                 });
}

RUNTIME_RECORD_CONVERSIONS(ResourceExchangeInfoPopup)

void RegisterResourceExchangeInfoPopupComponentTypes() {
    Engine::ComponentTypes::Register<ResourceExchangeInfoPopup>();
}

}  // namespace Game
