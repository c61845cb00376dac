/*
 * Plays a popup's exit as tweens started together, with one duration, one id and the unscaled
 * clock between them.
 */
#include "regatta/regatta_popup_tweens.h"

#include <utility>

#include "platform/engine/transform.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_tweens.h"

namespace Game::Regatta {

void PlayRegattaWayOut(Engine::UI::CanvasGroup& body, Engine::UI::Image* shade, float seconds,
                       const Engine::TweenId& id, std::function<void()> then) {
    // Input goes off before the first tween starts, so the body takes no taps while it shrinks.
    body.SetInteractable(false);
    if (shade) {
        Engine::UI::UiTweens::Fade(*shade, 0, seconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(id);
    }
    Engine::UI::UiTweens::Fade(body, 0, seconds)
        .SetEase(Engine::Ease::OutExpo)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(id);
    // `then` hangs on the body's scaling, which runs with or without a shade, so a null `shade`
    // does not lose it.
    Engine::TransformTweens::Scale(body.Transform(), 0.0f, seconds)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(id)
        .OnComplete(std::move(then));
}

}  // namespace Game::Regatta
