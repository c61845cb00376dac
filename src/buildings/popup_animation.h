#pragma once

// The pop of the buildings' plain screens: a shade fading behind a panel that fades and scales
// together, on unscaled time.

#include <functional>

#include "platform/engine/ref.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/tween_id.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"

namespace Game {

// The shade to `shadeAlpha` and the panel to `alpha` and scale `alpha` over `seconds`, tagged
// with `screen`; `then`, when set, once the panel's scale ends (at once without a panel).
void AnimatePopup(const Engine::Ref<Engine::UI::Image>& shade,
                  const Engine::Ref<Engine::UI::CanvasGroup>& panel, const Engine::TweenId& screen,
                  float shadeAlpha, float alpha, float seconds, Engine::Ease fadeEase,
                  Engine::Ease scaleEase, std::function<void()> then);

// The end of a pop in for screens whose panel takes input only once it stands: the panel becomes
// interactable, then `then` runs (when set); neither once `screen` is destroyed.
std::function<void()> InteractableWhenPopped(Engine::Ref<Engine::Object> screen,
                                             Engine::Ref<Engine::UI::CanvasGroup> panel,
                                             std::function<void()> then);

// The close of a pop-up that hands over to what it leads to: at once the panel fades (out-expo)
// and shrinks to nothing over `seconds`; `handOver`, when set, runs `delay` later, then the shade
// fades over `seconds` and `closed` runs. Unscaled, tagged with `screen`.
void CloseHandingOver(const Engine::Ref<Engine::UI::Image>& shade,
                      const Engine::Ref<Engine::UI::CanvasGroup>& panel,
                      const Engine::TweenId& screen, float seconds, float delay,
                      std::function<void()> handOver, std::function<void()> closed);

// The close of a plain pop-up: at once the panel stops taking input and fades (out-expo) over
// `seconds`; meanwhile the shade fades, then the panel shrinks to nothing, each over `seconds`,
// and `closed` runs. Unscaled, tagged with `screen`.
void CloseInSteps(const Engine::Ref<Engine::UI::Image>& shade,
                  const Engine::Ref<Engine::UI::CanvasGroup>& panel, const Engine::TweenId& screen,
                  float seconds, std::function<void()> closed);

// The shade and the panel transparent, the panel at scale zero: where the pop in starts.
void HidePopup(const Engine::Ref<Engine::UI::Image>& shade,
               const Engine::Ref<Engine::UI::CanvasGroup>& panel);

}  // namespace Game
