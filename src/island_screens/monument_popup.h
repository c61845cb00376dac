#pragma once

// The pop in and out the museum's screens share: the shade to 0.6, the panel fading and scaling
// in 0.3 s on unscaled time, tagged with the screen.

#include <functional>

#include "platform/engine/ref.h"
#include "platform/engine/tween/tween_id.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"

namespace Game::MonumentPopup {

// From hidden; `then` once the panel stands.
void AnimateIn(const Engine::Ref<Engine::UI::Image>& shade,
               const Engine::Ref<Engine::UI::CanvasGroup>& panel, const Engine::TweenId& screen,
               std::function<void()> then);

// The panel stops taking input at once; `then` once it is gone.
void AnimateOut(const Engine::Ref<Engine::UI::Image>& shade,
                const Engine::Ref<Engine::UI::CanvasGroup>& panel, const Engine::TweenId& screen,
                std::function<void()> then);

}  // namespace Game::MonumentPopup
