/*
 * Shows one resource as an icon with its amount and remembers the type for readers; an icon or
 * text that is not set is skipped.
 */
#include "hero_screens/change_preview_element.h"

#include "hero_screens/hero_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "production/resource_icons.h"

namespace Game {

void ChangePreviewElement::UpdateView(ResourceType type, int value) {
    // Stored before the parts are checked, so Type() answers even for an element without an icon.
    _type = type;
    if (_icon) {
        SetResourceIcon(*_icon, type);
    }
    if (_value) {
        _value->SetText(std::to_string(value));
    }
}

std::string ChangePreviewElement::Text() const {
    return _value ? _value->Text() : std::string();
}

RUNTIME_RECORD_CONVERSIONS(ChangePreviewElement)
RUNTIME_RECORD_CONVERSIONS(ChangePreviewList)

void RegisterChangePreviewElementComponentTypes() {
    Engine::ComponentTypes::Register<ChangePreviewElement>();
    Engine::ComponentTypes::Register<ChangePreviewList>();
}

}  // namespace Game
