/*
 * Opens and closes a pop-up made of a shade and a panel, either of which may be null. HidePopup
 * sets the starting state at once and AnimatePopup tweens away from it, with
 * InteractableWhenPopped fitting its `then`. Both closes put their ordered steps on a sequence and
 * run some panel tweens beside it. Loose tweens and sequences carry the `screen` id and unscaled
 * time themselves; a tween appended to a sequence leaves both to the sequence.
 */
#include "buildings/popup_animation.h"

#include <utility>

#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"

namespace Game {

void AnimatePopup(const Engine::Ref<Engine::UI::Image>& shade,
                  const Engine::Ref<Engine::UI::CanvasGroup>& panel, const Engine::TweenId& screen,
                  float shadeAlpha, float alpha, float seconds, Engine::Ease fadeEase,
                  Engine::Ease scaleEase, std::function<void()> then) {
    if (shade) {
        Engine::UI::UiTweens::Fade(*shade, shadeAlpha, seconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(screen);
    }
    // `then` hangs on the panel's scale tween, so without a panel it is called here, before the
    // shade's fade has played.
    if (!panel) {
        if (then) {
            then();
        }
        return;
    }
    Engine::UI::UiTweens::Fade(*panel, alpha, seconds)
        .SetEase(fadeEase)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(screen);
    // `alpha` doubles as the target scale: 1 grows the panel to full size, 0 shrinks it to
    // nothing.
    Engine::TransformTweens::Scale(panel->Transform(), alpha, seconds)
        .SetEase(scaleEase)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(screen)
        .OnComplete(std::move(then));
}

void CloseHandingOver(const Engine::Ref<Engine::UI::Image>& shade,
                      const Engine::Ref<Engine::UI::CanvasGroup>& panel,
                      const Engine::TweenId& screen, float seconds, float delay,
                      std::function<void()> handOver, std::function<void()> closed) {
    if (panel) {
        Engine::UI::UiTweens::Fade(*panel, 0, seconds)
            .SetEase(Engine::Ease::OutExpo)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(screen);
        Engine::TransformTweens::Scale(panel->Transform(), 0, seconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(screen);
    }
    // The panel's tweens are not part of this sequence, so `delay` counts from the call. With
    // `seconds` 0.5 and `delay` 0.2, `handOver` runs at 0.2 while the panel still shrinks, and
    // `closed` at 0.7, or right after `handOver` without a shade.
    Engine::Sequence closing = Engine::Tweens::Sequence();
    closing.AppendInterval(delay).AppendCallback([handOver = std::move(handOver)] {
        // Calling an empty std::function throws, hence the test.
        if (handOver) {
            handOver();
        }
    });
    if (shade) {
        closing.Append(Engine::UI::UiTweens::Fade(*shade, 0, seconds));
    }
    closing.AppendCallback(std::move(closed)).SetTimeMode(Engine::TimeMode::Unscaled).SetId(screen);
}

void CloseInSteps(const Engine::Ref<Engine::UI::Image>& shade,
                  const Engine::Ref<Engine::UI::CanvasGroup>& panel, const Engine::TweenId& screen,
                  float seconds, std::function<void()> closed) {
    Engine::Sequence closing = Engine::Tweens::Sequence();
    if (panel) {
        panel->SetInteractable(false);
        // Kept out of the sequence so that it plays along with the shade's fade instead of before
        // it.
        Engine::UI::UiTweens::Fade(*panel, 0, seconds)
            .SetEase(Engine::Ease::OutExpo)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(screen);
    }
    if (shade) {
        closing.Append(Engine::UI::UiTweens::Fade(*shade, 0, seconds));
    } else {
        // The interval holds the missing shade's place, so `closed` still comes after twice
        // `seconds`: 0.3 gives 0.6.
        closing.AppendInterval(seconds);
    }
    if (panel) {
        closing.Append(Engine::TransformTweens::Scale(panel->Transform(), 0.0f, seconds));
    } else {
        closing.AppendInterval(seconds);
    }
    closing.AppendCallback(std::move(closed)).SetTimeMode(Engine::TimeMode::Unscaled).SetId(screen);
}

std::function<void()> InteractableWhenPopped(Engine::Ref<Engine::Object> screen,
                                             Engine::Ref<Engine::UI::CanvasGroup> panel,
                                             std::function<void()> then) {
    // The references are tested when the closure runs, not when it is made, so a screen destroyed
    // during the animation stops both steps.
    return [screen = std::move(screen), panel = std::move(panel), then = std::move(then)] {
        if (!screen) {
            return;
        }
        if (panel) {
            panel->SetInteractable(true);
        }
        if (then) {
            then();
        }
    };
}

void HidePopup(const Engine::Ref<Engine::UI::Image>& shade,
               const Engine::Ref<Engine::UI::CanvasGroup>& panel) {
    if (shade) {
        Engine::Color color = shade->Color();
        // Only the alpha changes; the shade keeps its tint.
        color.a = 0;
        shade->SetColor(color);
    }
    if (panel) {
        panel->SetAlpha(0);
        panel->Transform().SetLocalScale({0, 0, 0});
    }
}

}  // namespace Game
