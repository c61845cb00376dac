#include "events_ui/game_event_screen_full.h"

#include "events/game_events_controller.h"
#include "events_ui/game_event_page_helpers.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "settings/game_event_settings.h"

namespace Game {

GameEventScreenFull::GameEventScreenFull() = default;

GameEventScreenFull::~GameEventScreenFull() = default;

void GameEventScreenFull::InitializeExtendedElements(GameEventScreenSectionType section) {
    UpdateSectionSettings(section);
}

void GameEventScreenFull::UpdateSectionSettings(GameEventScreenSectionType section) {
    if (!_bodyOffset) {
        return;
    }
    const auto controller = Controller();
    const GameEventSettings* settings =
        controller ? controller->GetActiveGameEventSettings() : nullptr;
    _bodyOffset->SetOffset(settings != nullptr && settings->DisplayPassProgressBar(section)
                               ? kBodyOffsetWithPassProgress
                               : kBodyOffset);
}

RUNTIME_RECORD_CONVERSIONS(GameEventScreenFull)
ENGINE_COMPONENT_TYPE(GameEventScreenFull)

}  // namespace Game
