/*
 * Plays a panel's opening and closing and decides what a back press does meanwhile. The panel's
 * Interactable flag links the parts: both animations clear it at the start, the opening sets it
 * again at its end, and the back handler reads it to tell a standing panel from a moving one. Both
 * animations first kill the tweens tagged with the screen, so one can interrupt the other.
 */
#include "island_screens/monument_popup.h"

#include <utility>

#include "buildings/popup_animation.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "ui/screens/back_button_handler.h"

namespace Game::MonumentPopup {

namespace {

constexpr float kMonumentShadeAlpha = 0.6f;
constexpr float kSeconds = 0.3f;

}  // namespace

void OnBackButton(bool closing, const Engine::Ref<Engine::UI::CanvasGroup>& panel,
                  const std::function<void()>& close, Loomwork::IBackButtonPressedEventArgs& args) {
    // A null panel counts as not standing, so the press is suppressed and `close` does not run.
    if (!closing && panel && panel->Interactable()) {
        close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

void SetShown(const Engine::Ref<Engine::UI::Button>& button, bool shown) {
    if (button) {
        button->SceneObject()->SetActive(shown);
    }
}

bool IsShown(const Engine::Ref<Engine::UI::Button>& button) {
    // Reads the button's own active flag, not its parents'; a null button counts as not shown.
    return button && button->SceneObject()->ActiveSelf();
}

void AnimateIn(const Engine::Ref<Engine::UI::Image>& shade,
               const Engine::Ref<Engine::UI::CanvasGroup>& panel, const Engine::TweenId& screen,
               std::function<void()> then) {
    Engine::Tweens::Kill(screen);
    HidePopup(shade, panel);
    if (panel) {
        panel->SetInteractable(false);
    }
    AnimatePopup(shade, panel, screen, kMonumentShadeAlpha, 1, kSeconds, Engine::Ease::Unset,
                 Engine::Ease::OutBack, [panel, then = std::move(then)] {
                     // Checked again because the panel may be destroyed during the animation;
                     // input returns before `then` runs.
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
