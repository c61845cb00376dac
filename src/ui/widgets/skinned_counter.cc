/*
 * Writes the number and paints one colour set at a time; both state methods go through Paint,
 * which checks each view on its own, so a counter with a view missing still paints the others.
 */
#include "ui/widgets/skinned_counter.h"

#include <string>

#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"

namespace Game {

// Without a text view the value is dropped, not kept for a view set later.
void SkinnedCounter::SetCounter(int value) {
    if (_counter) {
        _counter->SetText(std::to_string(value));
    }
}

void SkinnedCounter::SetActive() {
    Paint(_activeTextColor, _activeBackColor, _activeStrokeColor);
}

void SkinnedCounter::SetInactive() {
    Paint(_inactiveTextColor, _inactiveBackColor, _inactiveStrokeColor);
}

void SkinnedCounter::Paint(const Engine::Color& text, const Engine::Color& back,
                           const Engine::Color& stroke) {
    if (_counter) {
        _counter->SetColor(text);
    }
    if (_backImage) {
        _backImage->SetColor(back);
    }
    // The stroke is optional.
    if (_strokeImage) {
        _strokeImage->SetColor(stroke);
    }
}

RUNTIME_RECORD_CONVERSIONS(SkinnedCounter)

}  // namespace Game
