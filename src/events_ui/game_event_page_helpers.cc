/*
 * Adjusts event page layouts and header text directly on the scene's UI components; the two
 * behaviours are independent and keep no record of earlier calls.
 */
#include "events_ui/game_event_page_helpers.h"

#include <string>
#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_value.h"

namespace Game {

void PageBodyOffset::SetOffset(float offset) {
    if (offset == 0 || !_content || !_topPanel || !_backView) {
        return;
    }
    // Read before the body moves, because the back view needs the former top: -10 + 246 + 5 = 241.
    // A later call with 150 gives -246 + 150 + 241 = 145, the same as 150 on the untouched layout,
    // so vertical offsets do not pile up.
    const Engine::Vector2 contentMax = _content->OffsetMax();
    _content->SetOffsetMax({contentMax.x, -offset});
    // The designed layouts take the x of the anchors here, not of the offsets.
    _topPanel->SetOffsetMin({_topPanel->AnchorMin().x, -offset});
    _backView->SetOffsetMax(
        {_backView->AnchorMax().x, contentMax.y + offset + _backView->OffsetMax().y});
}

void ValentineHeaderFormatter::Start() {
    const auto label = SceneObject()->GetComponent<Engine::UI::UIText>();
    if (!label) {
        return;
    }
    std::string text;
    for (const char each : label->Text()) {
        if (each == ' ') {
            text += "\n\t";
        } else {
            text += each;
        }
    }
    label->SetText(std::move(text));
}

RUNTIME_RECORD_CONVERSIONS(PageBodyOffset)
ENGINE_COMPONENT_TYPE(PageBodyOffset)
RUNTIME_RECORD_CONVERSIONS(ValentineHeaderFormatter)
ENGINE_COMPONENT_TYPE(ValentineHeaderFormatter)

}  // namespace Game
