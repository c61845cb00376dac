/*
 * A report passes from the bound logic through OnProgressChanged into the record, which may
 * complete and unbind the logic there, before ProgressChanged is raised.
 */
#include "events/game_event_mission_holder.h"

#include <utility>

#include "platform/runtime/saturating_math.h"

namespace Game {

GameEventMissionHolder::GameEventMissionHolder(std::shared_ptr<GameEventActiveMission> record)
    : _record(std::move(record)) {
    // Subscribed before anybody else hears the record: the logic is gone when they do.
    _recordCompleted =
        _record->WasCompleted.Subscribe([this](GameEventActiveMission&) { UnbindLogic(); });
}

GameEventMissionHolder::~GameEventMissionHolder() {
    UnbindLogic();
}

void GameEventMissionHolder::BindLogic(std::shared_ptr<DailyMissionLogic> logic) {
    _logic.Bind(std::move(logic),
                [this](int value, ProgressType type) { OnProgressChanged(value, type); });
}

void GameEventMissionHolder::OnProgressChanged(int value, ProgressType type) {
    // A Value report replaces the progress, other types add to it: at 4, a report of 3 gives 3 or
    // 7.
    _record->SetProgressChecked(
        type == ProgressType::Value ? value : Runtime::SafePlus(_record->Progress(), value));
    ProgressChanged.Raise(*this);
}

}  // namespace Game
