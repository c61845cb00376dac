#pragma once

// The opening and closing of a panel over a shade, as the settings screen, the social popup and
// the save selection screens play them, on real time so that they run while the game clock stands
// still: in, the shade back to its scene alpha, the panel's group to 1 and the back panel up from
// nothing with a small overshoot; out, the shade and the group to 0 and the back panel down to
// nothing.

#include <functional>

#include "platform/engine/ref.h"
#include "platform/engine/tween/tween_id.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Game {

inline constexpr float kPanelTweenSeconds = 0.3f;

// `shown` runs once the back panel is up (at once without one).
void AnimatePanelIn(const Engine::TweenId& id, const Engine::Ref<Engine::UI::Image>& shade,
                    const Engine::Ref<Engine::UI::CanvasGroup>& group,
                    const Engine::Ref<Engine::UI::RectTransform>& backPanel,
                    std::function<void()> shown);

// `done` runs once the back panel is down (at once without one).
void AnimatePanelOut(const Engine::TweenId& id, const Engine::Ref<Engine::UI::Image>& shade,
                     const Engine::Ref<Engine::UI::CanvasGroup>& group,
                     const Engine::Ref<Engine::UI::RectTransform>& backPanel,
                     std::function<void()> done);

}  // namespace Game
