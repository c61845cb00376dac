/*
 * Animates the info screen in and out, with its tweens filed under the screen's own address.
 * OnLoaded fades in the shade and grows the panel, while Close stops whatever is still running,
 * plays the reverse and only then lets the base class close the screen. Shade and panel are both
 * optional, and the steps for a missing one are passed over.
 */
#include "meta_screens/fast_travel/fast_travel_map_info_screen.h"

#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"

namespace Game {

void FastTravelMapInfoScreen::Awake() {
    // The subscriptions are kept in _clicks, since a scoped subscription ends when it is
    // destroyed.
    for (const auto& button : {_shadeCloseButton, _closeButton}) {
        if (button) {
            _clicks.push_back(button->OnClick.Subscribe([this] { Close(); }));
        }
    }
}

void FastTravelMapInfoScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    UIScreen::OnLoaded(parameters);
    if (_shade) {
        _shade->SetAlpha(0);
        Engine::UI::UiTweens::Fade(*_shade, 1, AnimationTime)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    if (!_canvasGroup) {
        return;
    }
    // The panel takes no input until it has reached full size; the scale tween's completion turns
    // it back on.
    _canvasGroup->SetInteractable(false);
    _canvasGroup->SetAlpha(0);
    Engine::Transform& panel = _canvasGroup->Transform();
    panel.SetLocalScale({0, 0, 0});
    Engine::UI::UiTweens::Fade(*_canvasGroup, 1, AnimationTime)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
    Engine::TransformTweens::Scale(panel, {1, 1, 1}, AnimationTime)
        .SetEase(Engine::Ease::OutBack)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete([group = _canvasGroup] {
            if (group) {
                group->SetInteractable(true);
            }
        });
}

void FastTravelMapInfoScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    if (!BeginClosing()) {
        return;
    }
    // This also drops the entrance's completion, which would otherwise make the panel interactable
    // again during closing.
    Engine::Tweens::Kill(this);
    // The callback is moved out before it is called, so it cannot run twice even if it leads back
    // into Close.
    if (auto closed = std::exchange(OnClosed, nullptr)) {
        closed();
    }
    if (!_canvasGroup) {
        UIScreen::Close(result);
        return;
    }
    _canvasGroup->SetInteractable(false);
    Engine::UI::UiTweens::Fade(*_canvasGroup, 0, AnimationTime)
        .SetEase(Engine::Ease::OutExpo)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
    // The shrink follows the shade's fade, so closing takes 0.2 + 0.2 = 0.4 s with a shade and 0.2
    // s without one. The result is copied into the lambdas because the caller's reference may be
    // gone by then.
    const auto shrink = [self = Engine::Ref<FastTravelMapInfoScreen>::From(this), result] {
        if (!self || !self->_canvasGroup) {
            return;
        }
        Engine::TransformTweens::Scale(self->_canvasGroup->Transform(), {0, 0, 0}, AnimationTime)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(self.Get())
            .OnComplete([self, result] {
                if (self) {
                    // Naming the base class bypasses this override, so the animation is not
                    // started a second time.
                    self->UIScreen::Close(result);
                }
            });
    };
    if (!_shade) {
        shrink();
        return;
    }
    Engine::UI::UiTweens::Fade(*_shade, 0, AnimationTime)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete(shrink);
}

void FastTravelMapInfoScreen::OnDestroy() {
    // Pending tweens and clicks call into this object, so both are cut off before the base class
    // tears down.
    Engine::Tweens::Kill(this);
    _clicks.clear();
    UIScreen::OnDestroy();
}

void FastTravelMapInfoScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    UIScreen::OnBackButtonPressed(args);
    Close();
}

RUNTIME_RECORD_CONVERSIONS(FastTravelMapInfoScreen)
ENGINE_COMPONENT_TYPE(FastTravelMapInfoScreen)

}  // namespace Game
