#include "missions/story/task_card_data.h"

namespace Game {

void TaskCardData::UpdateValue(int value) {
    CurrentValue = value;
    Changed.Raise(0);
}

void TaskCardData::SetTimeContainer(
    std::shared_ptr<const Loomwork::Timer::ITimeContainer> container) {
    TimeContainer = std::move(container);
    Changed.Raise(0);
}

void TaskCardData::SetState(float delay, TaskCardStateType state) {
    TaskCardState = state;
    Changed.Raise(delay);
}

RUNTIME_ENUM_MEMBERS(TaskCardStateType, None, Performed, Failed)

RUNTIME_ENUM_MEMBERS(TaskCardColorSetType, Mission, Quest, HubQuest, SideMission, RegattaMission)

}  // namespace Game
