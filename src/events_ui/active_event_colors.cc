/*
 * Finds the active event's colour scheme and paints it onto a screen's colour elements, going from
 * the controller's view content to the scheme it names and on to the view library's data.
 */
#include "events_ui/active_event_colors.h"

#include "events/game_event_screen_colors.h"
#include "events/game_event_view_content.h"
#include "events/game_events_controller.h"
#include "events/game_events_view_library.h"
#include "events_ui/current_game_events_controller.h"
#include "platform/engine/scene_object.h"

namespace Game {

const GameEventScreenColorSchemeData* ActiveEventScreenColors() {
    const auto controller = CurrentGameEventsController();
    const auto content = controller != nullptr ? controller->ActiveEventViewContent() : nullptr;
    const auto& library = GameEventsViewLibrary::Instance();
    // The pointer leads to data looked up in the library, so callers should use it at once and not
    // delete it.
    return content && library ? library->ScreenColorDataByScheme(content->ColorScheme()) : nullptr;
}

void ApplyActiveEventScreenColors(Engine::SceneObject& root) {
    const auto elements = root.GetComponentsInChildren<GameEventScreenColorElementBase>(true);
    // The lookup is skipped when there is nothing to paint.
    const GameEventScreenColorSchemeData* colors =
        elements.empty() ? nullptr : ActiveEventScreenColors();
    if (colors == nullptr) {
        return;
    }
    for (const auto& element : elements) {
        element->TryApplyColorScheme(*colors);
    }
}

}  // namespace Game
