#pragma once

// The race screens' way out: the shade fades away while the body stops taking input, fades
// (out-exponential) and shrinks to nothing, on real time and tagged with the screen.

#include <functional>

#include "platform/engine/tween/tween_id.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
}  // namespace Engine::UI

namespace Game::Regatta {

// `then` runs once the body has shrunk away; `shade` may be null.
void PlayRegattaWayOut(Engine::UI::CanvasGroup& body, Engine::UI::Image* shade, float seconds,
                       const Engine::TweenId& id, std::function<void()> then);

}  // namespace Game::Regatta
