#pragma once

// Blends a colour-scheme component from the colours it shows to a new scheme of as many colours
// over time, along a curve, and ends on the new scheme's colours.

#include "extensions/core/color_scheme.h"
#include "extensions/core/color_scheme_component.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/type_info.h"

namespace Tarn::UI {

class ColorSchemeAnimator final : public Engine::Behaviour {
public:
    explicit ColorSchemeAnimator(Engine::Ref<ColorSchemeComponent> component,
                                 Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0, 0,
                                                                                               1,
                                                                                               1))
        : _colorSchemeComponent(std::move(component))
        , _animationCurve(std::move(curve)) {}

    // At once for no duration or when the component has no scheme; a blend (ending one that
    // runs where it is) when both schemes have as many colours; nothing otherwise. The scheme
    // must not have more colours than the component has groups.
    void Animate(Tarn::ColorScheme colorScheme, float duration);

private:
    Engine::Routine Blend(float duration);

    Engine::Ref<ColorSchemeComponent> _colorSchemeComponent;
    Engine::AnimationCurve _animationCurve;
};

RUNTIME_TYPE_NAME(ColorSchemeAnimator, "Tarn.UI.ColorSchemeAnimator")

}  // namespace Tarn::UI
