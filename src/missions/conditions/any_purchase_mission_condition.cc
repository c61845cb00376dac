/*
 * Counts receivers as they fill up and limits the goal to what was available when the condition
 * began. OnInitialize records the starting value and the number of available receivers, then
 * watches receivers through their Full event; each raise adds one to the current value.
 * TargetValue works from those two recorded numbers, so they must be set before anything compares
 * against it. OnDeInitialize ends the subscriptions and clears the tutorial lock.
 */
#include "missions/conditions/any_purchase_mission_condition.h"

#include <algorithm>
#include <limits>

#include "missions/guidance/nearest_selection.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/island_receiver.h"
#include "missions/story/mission_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/saturating_math.h"
#include "world/location.h"

namespace Game {

namespace {

// Marks a goal that can't be met on the current level; TargetValue tests for it before doing any
// sum.
constexpr int kUnreachable = std::numeric_limits<int>::max();

}  // namespace

const std::vector<Engine::Ref<IslandReceiver>>& AnyPurchaseMissionCondition::AllTargets() {
    if (!_allTargetsLooked) {
        if (const auto set = IslandMissionsSet::Instance()) {
            const std::vector<IslandReceiver*> found =
                _strongName ? set->GetResourceReceiversByName(_productId)
                            : set->GetResourceReceiversByMask(_productId);
            for (IslandReceiver* receiver : found) {
                _allTargets.push_back(Engine::Ref<IslandReceiver>::From(receiver));
            }
            // Set only once the missions set exists, so a call that comes too early looks again
            // next time, while an empty result is kept.
            _allTargetsLooked = true;
        }
    }
    return _allTargets;
}

std::vector<IslandReceiver*> AnyPurchaseMissionCondition::AvailableTargets() {
    std::vector<IslandReceiver*> available;
    for (const auto& receiver : AllTargets()) {
        if (!receiver) {
            continue;
        }
        // The lock state is refreshed first, as IsLocked is read just below.
        receiver->UpdateLockedByParentState();
        if (!receiver->IsFull() && !receiver->IsLocked()) {
            available.push_back(receiver.Get());
        }
    }
    return available;
}

int AnyPurchaseMissionCondition::AvailableTargetValue() const {
    if (!_onlyOnLevelName.empty()) {
        const auto location = Location::Instance();
        if (!location || location->LevelName() != _onlyOnLevelName) {
            return kUnreachable;
        }
    }
    return _availableTargetValue;
}

int AnyPurchaseMissionCondition::TargetValue() const {
    const int designed = MissionCondition::TargetValue();
    const int available = AvailableTargetValue();
    if (available == kUnreachable) {
        return kUnreachable;
    }
    // A negative count leaves the designed goal alone. Otherwise, with 5 designed, a starting
    // value of 1 and 2 available, the goal is min(5, 1 + 2) = 3.
    return available < 0 ? designed
                         : std::min(designed, Runtime::SafePlus(_valueAtEntry, available));
}

void AnyPurchaseMissionCondition::OnInitialize() {
    // Taken before the loop below raises the current value, since TargetValue adds the available
    // count to it.
    _valueAtEntry = CurrentValue();
    _availableTargetValue = static_cast<int>(AvailableTargets().size());
    const auto& all = AllTargets();
    if (all.empty()) {
        return;
    }
    if (!IgnorePreviousReachedTarget()) {
        for (const auto& receiver : all) {
            if (!receiver) {
                continue;
            }
            // Receivers that are already full count at once, but only when progress started at 0;
            // with earlier progress they are watched like the rest.
            if (_valueAtEntry == 0 && receiver->IsFull()) {
                SetCurrentValue(Runtime::SafePlus(CurrentValue(), 1));
                if (CurrentValue() >= TargetValue()) {
                    // Receivers after the one that reaches the goal are neither counted nor
                    // watched.
                    break;
                }
            } else {
                Watch(*receiver);
            }
        }
        return;
    }
    for (IslandReceiver* receiver : AvailableTargets()) {
        Watch(*receiver);
    }
}

void AnyPurchaseMissionCondition::Watch(IslandReceiver& receiver) {
    Runtime::ScopedSubscription subscription =
        receiver.Full.Subscribe(this, &AnyPurchaseMissionCondition::OnCellReceiverFull);
    receiver.SetIsLockedByTutorial(true);
    // The subscription lives as long as its entry in `_watched`, so clearing that list is what
    // ends it.
    _watched.emplace_back(Engine::Ref<IslandReceiver>::From(&receiver), std::move(subscription));
}

void AnyPurchaseMissionCondition::OnCellReceiverFull() {
    SetCurrentValue(Runtime::SafePlus(CurrentValue(), 1));
    UpdateHintArrow();
}

void AnyPurchaseMissionCondition::OnDeInitialize() {
    _watched.clear();
    // Goes over every target, not just the watched ones, and reads the field directly so that
    // teardown starts no new lookup. Receivers destroyed meanwhile are skipped.
    for (const auto& receiver : _allTargets) {
        if (receiver) {
            receiver->SetIsLockedByTutorial(false);
        }
    }
}

// Tries in turn the unfilled receiver on the default target's own object, the available receiver
// nearest to the player, and the base class's choice. Once the condition has been performed there
// is no focus at all.
Engine::Transform* AnyPurchaseMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    if (WasPerformed()) {
        return nullptr;
    }
    if (defaultTarget != nullptr) {
        const auto own = defaultTarget->SceneObject()->GetComponent<IslandReceiver>();
        if (own && !own->IsFull()) {
            return &own->Transform();
        }
    }
    std::vector<IslandReceiver*> candidates = AvailableTargets();
    const auto preferred = [this](const IslandReceiver& receiver) {
        return std::ranges::find(_preferedProductIds, receiver.ProductId())
               != _preferedProductIds.end();
    };
    if (std::ranges::any_of(candidates, [&](IslandReceiver* r) { return preferred(*r); })) {
        std::vector<IslandReceiver*> active;
        std::ranges::copy_if(candidates, std::back_inserter(active), [](IslandReceiver* r) {
            return r->SceneObject()->ActiveInHierarchy();
        });
        if (active.empty()) {
            std::erase_if(candidates, [&](IslandReceiver* r) { return !preferred(*r); });
        } else {
            candidates = std::move(active);
        }
    }
    // The predicate accepts everything because the candidates have been narrowed already.
    if (Engine::Transform* nearest = NearestSelection::NearestToPlayer(
            candidates, [](const IslandReceiver&) { return true; })) {
        return nearest;
    }
    return MissionCondition::GetCameraFocus(defaultTarget);
}

RUNTIME_RECORD_CONVERSIONS(AnyPurchaseMissionCondition)

void RegisterAnyPurchaseMissionConditionComponentTypes() {
    Engine::ComponentTypes::Register<AnyPurchaseMissionCondition>();
}

}  // namespace Game
