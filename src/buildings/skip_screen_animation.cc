/*
 * Fades and scales a panel in or out together with the shade behind it, then reports the end.
 * Opening and closing share one routine and differ only in target and easing, and either view may
 * be missing.
 */
#include "buildings/skip_screen_animation.h"

#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"

namespace Game::SkipScreenAnimation {

namespace {

constexpr float kSeconds = 0.3f;

void Animate(const Engine::Ref<Engine::UI::CanvasGroup>& panel,
             const Engine::Ref<Engine::UI::CanvasGroup>& shade, const Engine::TweenId& screen,
             float to, Engine::Ease ease, std::function<void()> then) {
    if (shade) {
        Engine::UI::UiTweens::Fade(*shade, to, kSeconds)
            .SetEase(ease == Engine::Ease::OutBack ? Engine::Ease::OutQuad : ease)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(screen);
    }
    // With no panel to wait for, the callback runs at once, even if the shade is still fading.
    if (!panel) {
        if (then) {
            then();
        }
        return;
    }
    Engine::UI::UiTweens::Fade(*panel, to, kSeconds)
        .SetEase(ease == Engine::Ease::OutBack ? Engine::Ease::OutQuad : ease)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(screen);
    Engine::TransformTweens::Scale(panel->Transform(), to, kSeconds)
        .SetEase(ease)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(screen)
        .OnComplete(std::move(then));
}

}  // namespace

// Call before opening: the tweens start from the current values, so a panel already at full size
// would show no pop-in.
void Prepare(const Engine::Ref<Engine::UI::CanvasGroup>& panel,
             const Engine::Ref<Engine::UI::CanvasGroup>& shade) {
    if (panel) {
        panel->SetAlpha(0);
        panel->Transform().SetLocalScale({0, 0, 0});
    }
    if (shade) {
        shade->SetAlpha(0);
    }
}

void Open(const Engine::Ref<Engine::UI::CanvasGroup>& panel,
          const Engine::Ref<Engine::UI::CanvasGroup>& shade, const Engine::TweenId& screen,
          std::function<void()> then) {
    Animate(panel, shade, screen, 1, Engine::Ease::OutBack, std::move(then));
}

void Close(const Engine::Ref<Engine::UI::CanvasGroup>& panel,
           const Engine::Ref<Engine::UI::CanvasGroup>& shade, const Engine::TweenId& screen,
           std::function<void()> then) {
    Animate(panel, shade, screen, 0, Engine::Ease::OutExpo, std::move(then));
}

}  // namespace Game::SkipScreenAnimation
