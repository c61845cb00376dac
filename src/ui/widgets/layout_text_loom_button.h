#pragma once

// A sinking button whose text area is a layout group, so that a screen can lay its own labels
// (a price, an amount) into the button's face.

#include <tuple>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/smart_loom_button.h"

namespace Engine::UI {
class LayoutGroup;
}  // namespace Engine::UI

namespace Loomwork::UI {

class LayoutTextLoomButton final : public SmartLoomButton {
public:
    // None when the scene gives none.
    const Engine::Ref<Engine::UI::LayoutGroup>& TextLayoutGroup() const { return _textLayoutGroup; }

    template <class Self = LayoutTextLoomButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_textLayoutGroup", &Self::_textLayoutGroup)};
    }

private:
    Engine::Ref<Engine::UI::LayoutGroup> _textLayoutGroup;
};

RUNTIME_TYPE_NAME(LayoutTextLoomButton, "Loomwork.UI.LayoutTextLoomButton")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LayoutTextLoomButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LayoutTextLoomButton);

}  // namespace Loomwork::UI
