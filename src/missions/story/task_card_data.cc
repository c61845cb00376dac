/*
 * Keeps a task's record and the card views that follow it in step, and builds the keys cards are
 * found by. Each setter writes its field and then goes through Tell, so a view that reads the
 * record while it is told finds the new value. The views are held as bare pointers and not owned,
 * so a view must leave the record before it is destroyed.
 */
#include "missions/story/task_card_data.h"

#include <algorithm>
#include <utility>

namespace Game {

std::string TaskCardData::GetTaskCardKey(TaskCardType type, std::string_view id) {
    // Read as unsigned, None (-1) is above 1 as well.
    std::string key = Runtime::EnumName(type);
    // None wraps to 4294967295 and so keeps its id, as in "None.x".
    if (static_cast<std::uint32_t>(type) > 1) {
        key += '.';
        key += id;
    }
    return key;
}

template <class Call>
void TaskCardData::Tell(const Call& call) {
    // A view may leave (or another join) while it is told: the copy keeps the walk valid.
    const std::vector<TaskCardListener*> views = _views;
    for (TaskCardListener* view : views) {
        // Only addresses are compared, so a view that was removed and destroyed during the walk is
        // not touched. One that joins during the walk is not in the copy and first hears the next
        // change.
        if (std::find(_views.begin(), _views.end(), view) != _views.end()) {
            call(*view);
        }
    }
}

void TaskCardData::UpdateValue(int value) {
    CurrentValue = value;
    Tell([value](TaskCardListener& view) { view.UpdateValue(value); });
}

void TaskCardData::SetTimeContainer(
    std::shared_ptr<const Loomwork::Timer::ITimeContainer> container) {
    // The parameter is empty after the move, so the views are given the field.
    TimeContainer = std::move(container);
    Tell([this](TaskCardListener& view) { view.SetTimeContainer(TimeContainer); });
}

// The delay is not stored: a view that joins later finds the state but not the delay.
void TaskCardData::SetState(float delay, TaskCardStateType state) {
    TaskCardState = state;
    Tell([this, delay](TaskCardListener& view) { view.UpdateState(delay, *this); });
}

void TaskCardData::AddTaskCard(TaskCardListener& view) {
    if (std::find(_views.begin(), _views.end(), &view) == _views.end()) {
        _views.push_back(&view);
    }
}

void TaskCardData::RemoveTaskCard(TaskCardListener& view) {
    std::erase(_views, &view);
}

RUNTIME_ENUM_MEMBERS(TaskCardStateType, None, Performed, Failed)

RUNTIME_ENUM_MEMBERS(TaskCardColorSetType, Mission, Quest, HubQuest, SideMission, RegattaMission)

TaskCardIntroData TaskCardIntroData::Create(bool active, Engine::Ref<Engine::Sprite> targetIcon,
                                            std::string descriptionKey, int targetValue,
                                            std::function<void()> tipAction) {
    TaskCardIntroData data;
    data.Active = active;
    data.TargetIcon = std::move(targetIcon);
    data.DescriptionKey = std::move(descriptionKey);
    data.TargetValue = targetValue;
    data.TipAction = std::move(tipAction);
    return data;
}

}  // namespace Game
