#include "island_screens/monument_popup.h"

#include <utility>

#include "buildings/popup_animation.h"
#include "platform/engine/tween/tweens.h"

namespace Game::MonumentPopup {

namespace {

constexpr float kShadeAlpha = 0.6f;
constexpr float kSeconds = 0.3f;

}  // namespace

void AnimateIn(const Engine::Ref<Engine::UI::Image>& shade,
               const Engine::Ref<Engine::UI::CanvasGroup>& panel, const Engine::TweenId& screen,
               std::function<void()> then) {
    Engine::Tweens::Kill(screen);
    HidePopup(shade, panel);
    if (panel) {
        panel->SetInteractable(false);
    }
    AnimatePopup(shade, panel, screen, kShadeAlpha, 1, kSeconds, Engine::Ease::Unset,
                 Engine::Ease::OutBack, [panel, then = std::move(then)] {
                     if (panel) {
                         panel->SetInteractable(true);
                     }
                     if (then) {
                         then();
                     }
                 });
}

void AnimateOut(const Engine::Ref<Engine::UI::Image>& shade,
                const Engine::Ref<Engine::UI::CanvasGroup>& panel, const Engine::TweenId& screen,
                std::function<void()> then) {
    Engine::Tweens::Kill(screen);
    if (panel) {
        panel->SetInteractable(false);
    }
    AnimatePopup(shade, panel, screen, 0, 0, kSeconds, Engine::Ease::OutExpo, Engine::Ease::Unset,
                 std::move(then));
}

}  // namespace Game::MonumentPopup
