/*
 * On start, switches a list of localized header texts to upper case if the shown event's view
 * content asks for it. Without a controller, content or that flag the texts are left untouched,
 * and nothing here switches them back later.
 */
#include "events_ui/game_event_header_style_element.h"

#include "events/game_event_view_content.h"
#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/localization/string_case_overriding.h"

namespace Game {

void GameEventHeaderStyleElement::Start() {
    const auto controller = CurrentGameEventsController();
    // The ended screen's event is no longer the active one: the shown looks cover it too.
    const auto content = controller ? controller->ShownEventViewContent() : nullptr;
    if (!content || !content->IsHeaderCapitalized()) {
        return;
    }
    for (const auto& header : _headerElements) {
        // Entries can be empty references, which are skipped so the remaining headers still get
        // their capitals.
        if (header) {
            header->SetStringCaseOverriding(Loomwork::Localization::StringCaseOverriding::ToUpper);
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(GameEventHeaderStyleElement)
ENGINE_COMPONENT_TYPE(GameEventHeaderStyleElement)

}  // namespace Game
