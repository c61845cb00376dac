/*
 * Gives flying icons a burst point and starts their fade and growth tweens. Both tweens run on
 * unscaled time, so a changed time scale doesn't slow them, and both carry the id from
 * IconTweenId, so one id reaches everything started on an icon.
 */
#include "hud/icon_flight.h"

#include <cmath>
#include <numbers>

#include "platform/engine/color.h"
#include "platform/engine/random.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_tweens.h"

namespace Game {

Engine::Vector3 IconBurstPoint(const Engine::Vector3& source, float radius) {
    const float angle = Engine::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    // Sine goes to x and cosine to y, so angle 0 points straight up: radius 10 gives an offset of
    // (0, 10, 0).
    return source + Engine::Vector3{radius * std::sin(angle), radius * std::cos(angle), 0};
}

Engine::TweenId IconTweenId(const Engine::UI::Image& image) {
    // The id is built from the Graphic base pointer, so code looking for these tweens should get
    // its id here.
    return Engine::TweenId(static_cast<const Engine::UI::Graphic*>(&image));
}

void FadeIconInAndOut(Engine::UI::Image& image, float fadeIn, float hold, float fadeOut) {
    image.SetColor(Engine::Color{1, 1, 1, 0});
    Engine::Tweens::Sequence()
        .Append(Engine::UI::UiTweens::Fade(image, 1, fadeIn))
        .AppendInterval(hold)
        .Append(Engine::UI::UiTweens::Fade(image, 0, fadeOut))
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(IconTweenId(image));
}

void GrowIcon(Engine::UI::Image& image, float startScale, float seconds, float delay) {
    if (std::abs(startScale - 1) <= 0.01f) {
        return;
    }
    image.Transform().SetLocalScale(Engine::Vector3::One() * startScale);
    Engine::TransformTweens::Scale(image.Transform(), 1.0f, seconds)
        .SetEase(Engine::Ease::InSine)
        .SetDelay(delay)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(IconTweenId(image));
}

}  // namespace Game
