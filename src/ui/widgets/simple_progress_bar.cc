/*
 * Clamps a value to 0..1, shows it as a percentage and a fill amount, then tells the listeners.
 */
#include "ui/widgets/simple_progress_bar.h"

#include <string>

#include "platform/engine/mathf.h"
#include "platform/engine/scene_object.h"

namespace Loomwork::UI {

Engine::Ref<Engine::UI::RectTransform> SimpleProgressBar::RectTransform() const {
    return SceneObject()->GetComponent<Engine::UI::RectTransform>();
}

void SimpleProgressBar::SetValue(float value) {
    _value = Engine::Mathf::Clamp01(value);
    // Comes before the event, so listeners find the text and fill up to date; setting 1.5 shows
    // "100%" and raises 1.
    UpdateComponents();
    OnValueChanged.Raise(_value);
}

void SimpleProgressBar::UpdateComponents() {
    if (_setup.text) {
        _setup.text->SetText(std::to_string(static_cast<int>(_value * 100)) + "%");
    }
    if (_setup.fill) {
        _setup.fill->SetFillAmount(_value);
    }
}

}  // namespace Loomwork::UI
