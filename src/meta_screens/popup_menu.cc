/*
 * Runs the pop-up menu's show and hide animations and wires its close buttons to Hide. The canvas
 * group's object is the panel: Show activates it before animating, and Hide deactivates it after
 * the scale-down ends. The tweens carry this menu as their id, so one Kill stops them all before
 * the next show or hide, and again on destroy.
 */
#include "meta_screens/popup_menu.h"

#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"

namespace Game {

Engine::Ref<PopupMenu> PopupMenu::Instance() {
    const auto menus = Engine::FindObjectsByType<PopupMenu>();
    return menus.empty() ? Engine::Ref<PopupMenu>() : menus.front();
}

void PopupMenu::Awake() {
    for (const auto& button : _closeButtons) {
        if (button) {
            _subscriptions.push_back(button->OnClick.Subscribe([this] { Hide(); }));
        }
    }
}

bool PopupMenu::IsShown() const {
    // Stays true while the closing animation runs, because Hide clears the flag last.
    return _canvasGroup && _canvasGroup->SceneObject()->ActiveSelf();
}

void PopupMenu::Show() {
    if (!_canvasGroup) {
        return;
    }
    _canvasGroup->SceneObject()->SetActive(true);
    _canvasGroup->SetInteractable(true);
    // Stops a hide still in progress, whose completion would otherwise switch off the panel just
    // activated.
    Engine::Tweens::Kill(this);
    if (_fadeImage) {
        Engine::Color color = _fadeImage->Color();
        // A show restarts from clear dimming and zero scale, even when it interrupts a hide.
        color.a = 0;
        _fadeImage->SetColor(color);
        Engine::UI::UiTweens::Fade(*_fadeImage, kFadeAlpha, kShowSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    if (_menuRT) {
        _menuRT->Transform().SetLocalScale({0, 0, 0});
        Engine::TransformTweens::Scale(_menuRT->Transform(), 1.0f, kShowSeconds)
            .SetEase(Engine::Ease::OutBack)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
}

void PopupMenu::Hide() {
    if (!_canvasGroup) {
        return;
    }
    _canvasGroup->SetInteractable(false);
    // The tweens below set no start values, so a hide during a show carries on from the current
    // alpha and scale.
    Engine::Tweens::Kill(this);
    if (_fadeImage) {
        Engine::UI::UiTweens::Fade(*_fadeImage, 0, kHideSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    // Holds a reference to the menu, not a bare this, and tests it when run, since it may run
    // after a delay.
    const auto deactivate = [self = Engine::Ref<PopupMenu>::From(this)] {
        if (self && self->_canvasGroup) {
            self->_canvasGroup->SceneObject()->SetActive(false);
        }
    };
    // With no frame to scale there is no tween to wait for, so the panel goes at once.
    if (!_menuRT) {
        deactivate();
        return;
    }
    Engine::TransformTweens::Scale(_menuRT->Transform(), 0.0f, kHideSeconds)
        .SetEase(Engine::Ease::InBack)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete(deactivate);
}

void PopupMenu::OnDestroy() {
    Engine::Tweens::Kill(this);
    _subscriptions.clear();
}

RUNTIME_RECORD_CONVERSIONS(PopupMenu)

}  // namespace Game
