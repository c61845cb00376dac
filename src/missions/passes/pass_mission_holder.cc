/*
 * Turns the bound logic's reports into writes on the saved record, and the record's completion
 * into the holder's own event. Reports, ForceComplete and AddProgressDebug all end in SetProgress;
 * none of them raises WasCompleted itself, which comes back through the record's event.
 */
#include "missions/passes/pass_mission_holder.h"

#include <utility>

#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/saturating_math.h"

namespace Game {

// `record` must not be null: it is dereferenced here at once.
PassMissionHolder::PassMissionHolder(std::shared_ptr<ActivePassMission> record)
    : _record(std::move(record)) {
    _recordCompleted = _record->WasCompleted.Subscribe(
        [this](ActivePassMission& completed) { OnRecordCompleted(completed); });
}

PassMissionHolder::~PassMissionHolder() {
    // Both callbacks capture `this`, and the shared record may outlive the holder, so both are cut
    // here.
    UnbindLogic();
    _recordCompleted.Reset();
}

std::string PassMissionHolder::AnalyticsId() const {
    return Runtime::EnumName(Mission().Type());
}

void PassMissionHolder::TakeReward(bool isManual) {
    if (!IsCompleted()) {
        return;
    }
    // The saved record has no setter of its claim: the flag is written through its stored key.
    Runtime::PopulateFromJsonText(R"({"_rewardWasTaken": true})", *_record);
    // Raised after the flag is written, so listeners already read the reward as taken.
    WasRewardTaken.Raise(*this, isManual);
}

void PassMissionHolder::ForceComplete() {
    if (IsCompleted()) {
        Runtime::Console::LogWarning("Mission with id " + Id() + " is already completed");
        return;
    }
    SetProgress(Target());
}

void PassMissionHolder::AddProgressDebug(int diff) {
    if (IsCompleted()) {
        Runtime::Console::LogWarning("Mission with id " + Id() + " is already completed");
        return;
    }
    SetProgress(Runtime::SafePlus(Progress(), diff));
}

std::vector<ResourceType> PassMissionHolder::GetActiveResources() const {
    if (Mission().Resources().empty()) {
        return {};
    }
    if (Mission().MultipleResources()) {
        return Mission().Resources();
    }
    return {_record->SelectedResource()};
}

void PassMissionHolder::BindLogic(std::shared_ptr<DailyMissionLogic> logic) {
    _logic.Bind(std::move(logic),
                [this](int value, ProgressType type) { OnProgressChanged(value, type); });
}

void PassMissionHolder::OnRecordCompleted(ActivePassMission&) {
    // Unbound before the event, so listeners find the mission without a logic. This can run inside
    // that logic's own report, when the report reaches the target.
    UnbindLogic();
    WasCompleted.Raise(*this);
}

void PassMissionHolder::OnProgressChanged(int value, ProgressType type) {
    switch (type) {
    // Value replaces the progress and Diff adds to it: from 3, a report of 5 gives 5 or 8, before
    // the record's cap.
    case ProgressType::Value:
        SetProgress(value);
        break;
    case ProgressType::Diff:
        SetProgress(Runtime::SafePlus(Progress(), value));
        break;
    }
}

}  // namespace Game
