/*
 * Turns two axis ratios into one uniform factor and writes it to the object's local scale once, in
 * Start; the factor can also be asked for without changing anything.
 */
#include "hud/proportional_scaling.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/canvas_scaler.h"
#include "platform/runtime/data_value.h"

namespace Game {

namespace {

// A ratio with a zero or broken denominator counts as 1: no scaling rather than an infinite one.
float Ratio(float numerator, float denominator) {
    const float ratio = numerator / denominator;
    return std::isfinite(ratio) && denominator != 0 ? ratio : 1;
}

}  // namespace

Engine::Vector3 ProportionalScaling::GetProportionalScaleFactor(Engine::Vector2 referenceResolution,
                                                                Engine::Vector2 screen) const {
    float x = 0;
    float y = 0;
    if (const auto scaler = SceneObject()->GetComponentInParent<Engine::UI::CanvasScaler>()) {
        const Engine::Vector3 scale = scaler->Transform().LocalScale();
        // The arguments play no part here: a scaler scale of (0.5, 0.25) gives 2 and 4, and the
        // smaller, 2, is used for the three axes.
        x = Ratio(1, scale.x);
        y = Ratio(1, scale.y);
    } else {
        x = Ratio(screen.x, referenceResolution.x);
        y = Ratio(screen.y, referenceResolution.y);
    }
    return Engine::Vector3{1, 1, 1} * std::min(x, y);
}

// Replaces the local scale instead of multiplying it. A layout factor set after this has run has
// no effect. 720x1280 against 1080x1920 gives 2/3.
void ProportionalScaling::Start() {
    const Engine::Vector2 screen{static_cast<float>(Engine::Screen::Width()),
                                 static_cast<float>(Engine::Screen::Height())};
    Transform().SetLocalScale(GetProportionalScaleFactor(_referenceResolution, screen)
                              * _layoutScaleFactor);
}

RUNTIME_RECORD_CONVERSIONS(ProportionalScaling)

}  // namespace Game
