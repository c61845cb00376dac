/*
 * Applies scheme colours to groups of graphics by matching index. Refresh goes through the groups,
 * RefreshColor looks up the colour and SetGraphicsColor does the painting. An index past the
 * scheme is passed over quietly, while one past the groups throws.
 */
#include "extensions/core/color_scheme_component.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/exception.h"

namespace Tarn::UI {

void ColorSchemeComponent::Refresh() {
    if (!_colorScheme) {
        return;
    }
    for (int i = 0; i < static_cast<int>(_graphic.size()); ++i) {
        RefreshColor(i);
    }
}

void ColorSchemeComponent::RefreshColor(int index) {
    // The scheme's own lookup gives white outside its list, so without this test the third group
    // of a two-colour scheme would turn white.
    if (!_colorScheme || index < 0 || index >= static_cast<int>(_colorScheme->Colors().size())) {
        return;
    }
    SetGraphicsColor(index, (*_colorScheme)[index]);
}

Engine::Color ColorSchemeComponent::GetGraphicColor(int index) const {
    if (index >= 0 && index < static_cast<int>(_graphic.size())) {
        const GraphicCollection& group = _graphic[static_cast<std::size_t>(index)];
        if (!group.empty() && group.front()) {
            return group.front()->Color();
        }
    }
    return Engine::Color::White();
}

void ColorSchemeComponent::SetGraphicsColor(int index, const Engine::Color& color) {
    // Refresh stays within the groups and cannot get here with a bad index; a direct RefreshColor
    // can, when the scheme has more colours than there are groups.
    if (index < 0 || index >= static_cast<int>(_graphic.size())) {
        throw Runtime::IndexOutOfRangeException();
    }
    for (const auto& graphic : _graphic[static_cast<std::size_t>(index)]) {
        if (graphic) {
            graphic->SetColor(color);
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(ColorSchemeComponent)
ENGINE_COMPONENT_TYPE(ColorSchemeComponent)

}  // namespace Tarn::UI
