/*
 * Hands a new scheme to the component without showing it, then lets a routine carry the visible
 * colours over to it. Animate stores the scheme first, because Blend reads its target from the
 * component and its starting colours from the graphics.
 */
#include "extensions/components/color_scheme_animator.h"

#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"

namespace Tarn::UI {

void ColorSchemeAnimator::Animate(Tarn::ColorScheme colorScheme, float duration) {
    const Tarn::ColorScheme* current = _colorSchemeComponent->ColorScheme();
    if (duration <= 0 || current == nullptr) {
        _colorSchemeComponent->SetColorScheme(std::move(colorScheme));
        return;
    }
    if (current->Length() != colorScheme.Length()) {
        return;
    }
    _colorSchemeComponent->SetColorSchemeWithoutRefresh(std::move(colorScheme));
    // Two blends at once would write different colours to the same graphics in every frame.
    StopAllRoutines();
    StartRoutine(Blend(duration));
}

Engine::Routine ColorSchemeAnimator::Blend(float duration) {
    // A copy, so a scheme set on the component during the blend does not alter this one's target.
    const Tarn::ColorScheme target = *_colorSchemeComponent->ColorScheme();
    std::vector<Engine::Color> from;
    for (int i = 0; i < target.Length(); ++i) {
        from.push_back(_colorSchemeComponent->GetGraphicColor(i));
    }
    float elapsed = 0;
    while (elapsed < duration) {
        // A curve that overshoots 0 ... 1 is held at the ends.
        const float k = Engine::Mathf::Clamp01(_animationCurve.Evaluate(elapsed / duration));
        for (int i = 0; i < target.Length(); ++i) {
            _colorSchemeComponent->SetGraphicsColor(
                i, Engine::Color::LerpUnclamped(from[static_cast<std::size_t>(i)], target[i], k));
        }
        elapsed += Engine::Time::DeltaTime();
        co_yield nullptr;
    }
    // The blend ends on the new colours, not on those of its last step.
    for (int i = 0; i < target.Length(); ++i) {
        _colorSchemeComponent->SetGraphicsColor(i, target[i]);
    }
}

}  // namespace Tarn::UI
