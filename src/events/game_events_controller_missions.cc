// The live-events controller's part in the daily event missions: what the missions ask of the
// running event.

#include "events/game_events_controller.h"
#include "save/game_events_data.h"
#include "settings/game_event_settings.h"

namespace Game {

const GameEventMissionsSettings* GameEventsController::GetActiveEventMissionsSettings() const {
    const GameEventSettings* settings = GetGameEventSettings(ActiveEventId());
    return settings != nullptr && settings->MissionsSettings() ? &*settings->MissionsSettings()
                                                               : nullptr;
}

std::shared_ptr<GameEventMissionsData> GameEventsController::GetActiveEventMissionsData() const {
    const std::shared_ptr<GameEvent> record = GetEventData(ActiveEventId());
    return record != nullptr ? record->MissionsData : nullptr;
}

std::string GameEventsController::MissionsEventId() const {
    return ActiveEventId();
}

const GameEventMissionsSettings* GameEventsController::MissionsSettings() const {
    return IsEventActive() ? GetActiveEventMissionsSettings() : nullptr;
}

std::shared_ptr<GameEvent> GameEventsController::MissionsRecord() const {
    return GetActiveGameEvent();
}

bool GameEventsController::IsTriplePass() const {
    return IsTriplePassEnabled();
}

void GameEventsController::MissionsNotificationsChanged() {
    EventNotificationsStateChanged.Raise(*this);
}

}  // namespace Game
