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
    UnbindLogic();
    if (!logic) {
        return;
    }
    _logic = std::move(logic);
    _logic->Subscribe();
    _progressChanged =
        _logic->ProgressChanged.Subscribe(this, &GameEventMissionHolder::OnProgressChanged);
}

void GameEventMissionHolder::UnbindLogic() {
    if (!_logic) {
        return;
    }
    const std::shared_ptr<DailyMissionLogic> logic = std::move(_logic);
    _progressChanged.Reset();
    logic->Unsubscribe();
}

void GameEventMissionHolder::OnProgressChanged(DailyMissionLogic& logic, int value,
                                               ProgressType type) {
    if (&logic != _logic.get()) {
        return;
    }
    _record->SetProgressChecked(
        type == ProgressType::Value ? value : Runtime::SafePlus(_record->Progress(), value));
    ProgressChanged.Raise(*this);
}

}  // namespace Game
