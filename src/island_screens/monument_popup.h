#pragma once

// The pop in and out the museum's screens share: the shade to 0.6, the panel fading and scaling
// in 0.3 s on unscaled time, tagged with the screen.

#include <functional>

#include "platform/engine/ref.h"
#include "platform/engine/tween/tween_id.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"

namespace Loomwork {
class IBackButtonPressedEventArgs;
}

namespace Game::MonumentPopup {

// The back button closes a standing panel; while it pops, hides or closes the press is
// suppressed.
void OnBackButton(bool closing, const Engine::Ref<Engine::UI::CanvasGroup>& panel,
                  const std::function<void()>& close, Loomwork::IBackButtonPressedEventArgs& args);

// A button of the panel stands or goes.
void SetShown(const Engine::Ref<Engine::UI::Button>& button, bool shown);
bool IsShown(const Engine::Ref<Engine::UI::Button>& button);

// From hidden; `then` once the panel stands.
void AnimateIn(const Engine::Ref<Engine::UI::Image>& shade,
               const Engine::Ref<Engine::UI::CanvasGroup>& panel, const Engine::TweenId& screen,
               std::function<void()> then);

// The panel stops taking input at once; `then` once it is gone.
void AnimateOut(const Engine::Ref<Engine::UI::Image>& shade,
                const Engine::Ref<Engine::UI::CanvasGroup>& panel, const Engine::TweenId& screen,
                std::function<void()> then);

}  // namespace Game::MonumentPopup
