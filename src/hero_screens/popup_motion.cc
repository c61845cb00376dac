/*
 * Plays the pop-in and pop-out of a shade and a panel as tweens under the caller's id, and turns
 * an object on real time.
 */
#include "hero_screens/popup_motion.h"

#include <utility>

#include "buildings/popup_animation.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"

namespace Game {

void PopIn(Engine::Ref<Engine::Object> screen, const Engine::TweenId& id,
           const Engine::Ref<Engine::UI::Image>& shade,
           const Engine::Ref<Engine::UI::CanvasGroup>& panel, float shadeAlpha, float seconds,
           std::function<void()> popped) {
    if (panel) {
        panel->SetInteractable(false);
    }
    // Sets the starting state of nothing shown, from which the tweens below rise.
    HidePopup(shade, panel);
    AnimatePopup(shade, panel, id, shadeAlpha, 1, seconds, Engine::Ease::Linear,
                 Engine::Ease::OutBack,
                 InteractableWhenPopped(std::move(screen), panel, std::move(popped)));
}

void PopOut(const Engine::TweenId& id, const Engine::Ref<Engine::UI::Image>& shade,
            const Engine::Ref<Engine::UI::CanvasGroup>& panel, float seconds,
            std::function<void()> gone) {
    if (panel) {
        panel->SetInteractable(false);
    }
    // Both directions share one id, so the kill must come before the new tweens start: it stops a
    // pop-in still under way, and later it would stop the pop-out itself.
    Engine::Tweens::Kill(id);
    AnimatePopup(shade, panel, id, 0, 0, seconds, Engine::Ease::OutExpo, Engine::Ease::Linear,
                 std::move(gone));
}

Engine::Routine SpinOnRealTime(Engine::Ref<Engine::SceneObject> target, Engine::Vector3 axis,
                               float degreesPerSecond) {
    // Never ends by itself and idles once the target is gone. At 90 degrees per second, a frame of
    // 0.02 s turns it by 1.8 degrees.
    while (true) {
        co_yield nullptr;
        if (target) {
            target->Transform().Rotate(axis, degreesPerSecond * Engine::Time::UnscaledDeltaTime());
        }
    }
}

}  // namespace Game
