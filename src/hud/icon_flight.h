#pragma once

// What the HUD's flying icons share: the burst point they puff out to, their fade and growth.

#include "platform/engine/tween/tween.h"
#include "platform/engine/vector3.h"

namespace Engine::UI {
class Image;
}

namespace Game {

// A random point of the circle of `radius` about `source`, in the canvas plane.
[[nodiscard]] Engine::Vector3 IconBurstPoint(const Engine::Vector3& source, float radius);

// The id that an icon's sequences, fades and scaling carry.
[[nodiscard]] Engine::TweenId IconTweenId(const Engine::UI::Image& image);

// Transparent white, faded in, held and faded out; unscaled, with the icon's id.
void FadeIconInAndOut(Engine::UI::Image& image, float fadeIn, float hold, float fadeOut);

// Unless `startScale` is within 0.01 of 1: set to it at once, then grown to 1 in `seconds`
// (InSine) after `delay`; unscaled, with the icon's id.
void GrowIcon(Engine::UI::Image& image, float startScale, float seconds, float delay);

}  // namespace Game
