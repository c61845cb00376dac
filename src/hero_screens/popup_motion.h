#pragma once

// How the hero screens' popups come and go: a shade behind a panel that fades and scales, on
// unscaled time, tagged with the screen's tween id.

#include <functional>

#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tween_id.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/vector3.h"

namespace Game {

// From nothing: the shade to `shadeAlpha`, the panel to full alpha and scale (out-back) over
// `seconds`; the panel takes input once it stands, then `popped` runs (when set).
// `screen` ends the wait for input when it is destroyed first.
void PopIn(Engine::Ref<Engine::Object> screen, const Engine::TweenId& id,
           const Engine::Ref<Engine::UI::Image>& shade,
           const Engine::Ref<Engine::UI::CanvasGroup>& panel, float shadeAlpha, float seconds,
           std::function<void()> popped = {});

// The panel stops taking input, the screen's tweens die, and shade and panel go to nothing
// (out-expo) over `seconds`; then `gone`.
void PopOut(const Engine::TweenId& id, const Engine::Ref<Engine::UI::Image>& shade,
            const Engine::Ref<Engine::UI::CanvasGroup>& panel, float seconds,
            std::function<void()> gone);

// Turns `target` about `axis` (in its own space) by `degreesPerSecond` of real time each frame,
// so also while the game is paused, for as long as the routine runs.
Engine::Routine SpinOnRealTime(Engine::Ref<Engine::SceneObject> target, Engine::Vector3 axis,
                               float degreesPerSecond);

}  // namespace Game
