/*
 * Writes a value into a label's text, tints its outlines and passes its alpha on to the canvas
 * group, skipping each part that is not set.
 */
#include "world/view/value_label.h"

#include "platform/engine/component_types.h"
#include "platform/engine/ui/outline.h"
#include "world/view/world_view_component_types.h"

namespace Game {

float ValueLabel::Alpha() const {
    return _parts.canvasGroup ? _parts.canvasGroup->Alpha() : 1;
}

void ValueLabel::SetAlpha(float alpha) {
    if (_parts.canvasGroup) {
        _parts.canvasGroup->SetAlpha(alpha);
    }
}

void ValueLabel::Initialize(const std::string& value, const Engine::Color& outlineColor) {
    if (_parts.percentText) {
        _parts.percentText->SetText(value);
    }
    if (_parts.outlinesBase) {
        for (const auto& outline :
             _parts.outlinesBase->GetComponentsInChildren<Engine::UI::Outline>()) {
            outline->SetEffectColor(outlineColor);
        }
    }
}

void ValueLabel::Initialize(int value, const Engine::Color& outlineColor) {
    // 75 becomes "75%". Nothing is clamped, so 150 or -5 is shown as it stands.
    Initialize(std::to_string(value) + "%", outlineColor);
}

void RegisterValueLabelComponentTypes() {
    Engine::ComponentTypes::Register<ValueLabel>();
}

}  // namespace Game
