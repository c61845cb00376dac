#include "extensions/core/color_scheme_component.h"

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
    if (!_colorScheme || index < 0 || index >= static_cast<int>(_colorScheme->Colors().size())) {
        return;
    }
    if (index >= static_cast<int>(_graphic.size())) {
        throw Runtime::IndexOutOfRangeException();
    }
    for (const auto& graphic : _graphic[static_cast<std::size_t>(index)]) {
        if (graphic) {
            graphic->SetColor((*_colorScheme)[index]);
        }
    }
}

}  // namespace Tarn::UI
