/*
 * Turns the progress numbers reported by a condition into saved state, task card updates and a
 * single notice to the mission. Initialize() restores saved progress through SetCurrentValue(),
 * the same path that live progress takes, so a target reached earlier is recognised at once. The
 * mission is looked up on the same object through a weak cache, and most helpers do nothing or
 * answer empty when there is none.
 */
#include "missions/story/mission_condition.h"

#include "missions/story/base_mission.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/island_receiver.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/exception.h"

namespace Game {

void MissionCondition::Initialize() {
    OnPreInitialize();
    // Raised before the restore, because restoring can notify the mission at once and
    // DeInitialize() ignores calls while the flag is down.
    _initialized = true;
    if (UseCachedState()) {
        SetCurrentValue(Mission()->LoadCachedState());
    }
    OnInitialize();
}

void MissionCondition::DeInitialize() {
    if (!_initialized) {
        return;
    }
    // Lowered before the kind's hook, so a repeated call from inside it returns early.
    _initialized = false;
    OnDeInitialize();
}

void MissionCondition::SetCurrentValue(int value) {
    _currentValue = value;
    // Save and card are updated first, so the mission already finds the final value there when it
    // is notified. The value is not capped: with a target of 25, a report of 30 is saved as 30 and
    // performs the condition.
    if (UseCachedState()) {
        Mission()->SaveCachedState(value);
    }
    if (BaseMission* mission = Mission()) {
        mission->UpdateTaskCardValue(value);
    }
    if (_currentValue >= TargetValue()) {
        SetWasPerformed(true);
    }
}

void MissionCondition::SetWasPerformed(bool value) {
    // Further reports above the target end here, so the mission is notified once. A later lower
    // value does not undo it, since SetCurrentValue() passes only true.
    if (_wasPerformed == value) {
        return;
    }
    _wasPerformed = value;
    if (value) {
        if (BaseMission* mission = Mission()) {
            mission->OnConditionPerformed();
        }
    }
}

BaseMission* MissionCondition::Mission() {
    return Detail::LiveSibling<BaseMission>(*this, _mission);
}

const std::string& MissionCondition::MissionId() {
    static const std::string kNone;
    BaseMission* mission = Mission();
    return mission != nullptr ? mission->Id() : kNone;
}

IslandMissionLink* MissionCondition::Link() {
    BaseMission* mission = Mission();
    return mission != nullptr ? mission->Link() : nullptr;
}

bool MissionCondition::UseCachedState() {
    BaseMission* mission = Mission();
    return mission != nullptr && mission->UseCachedState();
}

bool MissionCondition::IgnorePreviousReachedTarget() {
    BaseMission* mission = Mission();
    if (mission == nullptr) {
        // Unlike the other helpers this one has no neutral answer: either value would silently
        // decide whether earlier progress counts.
        throw Runtime::InvalidOperationException("The condition has no mission.");
    }
    return mission->IgnorePreviousReachedTarget();
}

void MissionCondition::UpdateHintArrow() {
    if (BaseMission* mission = Mission()) {
        mission->OnShouldUpdateHintArrow();
    }
}

void MissionCondition::HideHintArrow() {
    if (BaseMission* mission = Mission()) {
        mission->OnShouldHideHintArrow();
    }
}

Engine::Transform* MissionCondition::GetCameraFocusByName(std::string_view name) {
    const auto set = IslandMissionsSet::Instance();
    // No island set and no matching receiver both give null, so callers need their own fallback
    // target.
    IslandReceiver* receiver = set ? set->GetResourceReceiverByName(name) : nullptr;
    return receiver != nullptr ? &receiver->Transform() : nullptr;
}

Engine::Transform* MissionCondition::GetCameraFocusByMask(std::string_view mask) {
    const auto set = IslandMissionsSet::Instance();
    IslandReceiver* receiver = set ? set->GetResourceReceiverByMask(mask) : nullptr;
    return receiver != nullptr ? &receiver->Transform() : nullptr;
}

}  // namespace Game
