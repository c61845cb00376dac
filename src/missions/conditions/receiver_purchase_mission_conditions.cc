/*
 * Turns the state of island receivers into mission progress. On initialization a condition finds
 * its receivers, through the mission's link or by product name through the island's mission set,
 * and subscribes to their Full events or to their storage. The kinds bound through the link also
 * read the present state, since a receiver filled earlier has already raised its event. Handlers
 * report through SetCurrentValue, and de-initialization drops the subscriptions and, for the
 * purchase kinds, the tutorial lock.
 */
#include "missions/conditions/receiver_purchase_mission_conditions.h"

#include <algorithm>

#include "missions/guidance/nearest_selection.h"
#include "missions/story/island_mission_link.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/island_receiver.h"
#include "missions/story/mission_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/saturating_math.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/missions_area.h"
#include "save/resource_storage_area.h"

namespace Game {

namespace {

// A condition without a link locks nothing, which is why a free-standing purchase leaves its
// receiver unlocked.
bool LocksInteractables(MissionCondition& condition) {
    IslandMissionLink* link = condition.Link();
    return link != nullptr && link->LockInteractableObjects();
}

}  // namespace

// A designed target of 3 with two receivers gives 2. With no receivers bound the minimum would be
// 0, which a value of 0 already reaches, so the designed number stands in that case.
int MultyPurchaseMissionCondition::TargetValue() const {
    const int designed = MissionCondition::TargetValue();
    return _receivers.empty() ? designed : std::min(designed, static_cast<int>(_receivers.size()));
}

// Fills `_receivers` and `_subscriptions` in step: entry i of one belongs to entry i of the other,
// and OnDeInitialize relies on that.
void MultyPurchaseMissionCondition::OnInitialize() {
    IslandMissionLink* link = Link();
    if (link == nullptr) {
        return;
    }
    _receivers = link->GetInteractableComponents<IslandReceiver>();
    if (_receivers.empty()) {
        return;
    }
    // Asks the base class for the target, because the override is already capped at the number of
    // receivers and could never exceed it.
    if (MissionCondition::TargetValue() > static_cast<int>(_receivers.size())) {
        Runtime::Console::LogError("Mission " + MissionId() + " asks for "
                                   + std::to_string(MissionCondition::TargetValue())
                                   + " purchases but its link has "
                                   + std::to_string(_receivers.size()) + " receivers.");
    }
    const bool lock = link->LockInteractableObjects();
    for (const auto& receiver : _receivers) {
        _subscriptions.push_back(
            receiver->Full.Subscribe(this, &MultyPurchaseMissionCondition::OnResourceReceiverFull));
        if (lock) {
            receiver->SetIsLockedByTutorial(true);
        }
    }
    // One call is enough however many receivers are full already, since the handler counts them
    // all: with two full at the start the value becomes 2 at once.
    for (const auto& receiver : _receivers) {
        if (receiver && receiver->IsFull()) {
            OnResourceReceiverFull();
            break;
        }
    }
}

// Counts afresh on every event instead of adding one, so a receiver that raises Full twice still
// counts once. References whose receiver is gone are left out.
void MultyPurchaseMissionCondition::OnResourceReceiverFull() {
    const auto full = std::ranges::count_if(
        _receivers, [](const Engine::Ref<IslandReceiver>& r) { return r && r->IsFull(); });
    SetCurrentValue(static_cast<int>(full));
    // Comes after the value is set, so the arrow moves on only while receivers are still missing
    // from the new count.
    if (CurrentValue() < TargetValue()) {
        UpdateHintArrow();
    }
}

// A receiver that is gone is skipped in the loop, and its subscription goes with the clear below.
// The lock is taken off whether or not this condition put it on.
void MultyPurchaseMissionCondition::OnDeInitialize() {
    for (std::size_t i = 0; i < _receivers.size(); ++i) {
        if (const auto& receiver = _receivers[i]) {
            _subscriptions[i].Reset();
            receiver->SetIsLockedByTutorial(false);
        }
    }
    _subscriptions.clear();
    _receivers.clear();
}

// With a player present, full receivers are passed over. Without one, the first receiver is used
// even if it is full. The default target serves when neither way yields anything.
Engine::Transform* MultyPurchaseMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    Engine::Transform* focus = nullptr;
    if (NearestSelection::Player() != nullptr) {
        focus = NearestSelection::NearestToPlayer(
            _receivers, [](const IslandReceiver& receiver) { return !receiver.IsFull(); });
    } else if (!_receivers.empty() && _receivers.front()) {
        focus = &_receivers.front()->Transform();
    }
    return focus != nullptr ? focus : defaultTarget;
}

// A receiver that is already assigned, by the mission's fields or by SetReceiver, wins; the link
// is searched only when there is none.
void PurchaseMissionCondition::OnInitialize() {
    if (!_resourceReceiver) {
        if (IslandMissionLink* link = Link()) {
            _resourceReceiver = link->GetInteractableComponent<IslandReceiver>();
        }
    }
    if (!_resourceReceiver) {
        return;
    }
    // `_resourceReceiver` is the one assigned and `_watched` the one subscribed to and perhaps
    // locked. Unsubscribe works on the second, so it undoes exactly what was done here.
    _watched = _resourceReceiver;
    _full = _watched->Full.Subscribe(this, &PurchaseMissionCondition::OnResourceReceiverFull);
    if (LocksInteractables(*this)) {
        _watched->SetIsLockedByTutorial(true);
    }
    if (_watched->IsFull()) {
        OnResourceReceiverFull();
    }
}

// A free-standing condition has an empty mission id and so no record to remove. The value is set
// to 1, not increased, so a repeated event changes nothing.
void PurchaseMissionCondition::OnResourceReceiverFull() {
    const auto save = CurrentSaveArea<MissionsArea>();
    if (save && !MissionId().empty()) {
        save->RemoveMissionPurchaseInfo(MissionId());
    }
    SetCurrentValue(1);
}

void PurchaseMissionCondition::OnDeInitialize() {
    Unsubscribe();
}

// Clearing `_watched` makes a second call do nothing, so SetReceiver can call this even when no
// receiver was bound before.
void PurchaseMissionCondition::Unsubscribe() {
    if (_watched) {
        _full.Reset();
        _watched->SetIsLockedByTutorial(false);
    }
    _watched = {};
}

// The old receiver is released before the new one is stored, then the normal start runs and finds
// the receiver assigned. If that receiver is already full, the condition is done before this
// returns.
void PurchaseMissionCondition::SetReceiver(IslandReceiver& receiver) {
    Unsubscribe();
    _resourceReceiver = Engine::Ref<IslandReceiver>::From(&receiver);
    OnInitialize();
}

// Emptying the assignment as well makes GetCameraFocus return its default, and a later start would
// search the link again.
void PurchaseMissionCondition::RemoveReceiver() {
    OnDeInitialize();
    _resourceReceiver = {};
}

Engine::Transform* PurchaseMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    if (_useDefaultCameraFocus || !_resourceReceiver) {
        return defaultTarget;
    }
    return &_resourceReceiver->Transform();
}

// The product must be locked before the base class starts. If the receiver is already full, the
// base completes at once and calls the override below, which clears the lock; in the other order
// the lock would be set after completion and stay.
void PurchaseXPUnlockMissionCondition::OnInitialize() {
    if (const auto save = CurrentSaveArea<ExperienceArea>()) {
        save->SetLockXPProduct(_productId);
    }
    PurchaseMissionCondition::OnInitialize();
}

// Reached through the base class's subscription as well, because the handler it names is virtual.
void PurchaseXPUnlockMissionCondition::OnResourceReceiverFull() {
    if (const auto save = CurrentSaveArea<ExperienceArea>()) {
        save->SetLockXPProduct(std::nullopt);
    }
    PurchaseMissionCondition::OnResourceReceiverFull();
}

// Looks receivers up by product on the island, not on the mission's link. Those already full add
// nothing here; progress comes from Full events raised from now on.
void UnlockResourceReceiverMissionCondition::OnInitialize() {
    const auto set = IslandMissionsSet::Instance();
    if (!set) {
        return;
    }
    for (IslandReceiver* receiver : set->GetResourceReceiversByName(_productId)) {
        _unlockables.emplace_back(
            Engine::Ref<IslandReceiver>::From(receiver),
            receiver->Full.Subscribe(this,
                                     &UnlockResourceReceiverMissionCondition::OnReceiverFull));
    }
}

void UnlockResourceReceiverMissionCondition::OnReceiverFull() {
    if (WasPerformed()) {
        HideHintArrow();
    } else {
        UpdateHintArrow();
    }
    // Each event adds one, whichever receiver raised it, and the addition saturates instead of
    // overflowing.
    SetCurrentValue(Runtime::SafePlus(CurrentValue(), 1));
}

// Each pair owns its subscription, so clearing the list also stops the events.
void UnlockResourceReceiverMissionCondition::OnDeInitialize() {
    _unlockables.clear();
}

Engine::Transform*
UnlockResourceReceiverMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    std::vector<IslandReceiver*> receivers;
    for (const auto& [receiver, subscription] : _unlockables) {
        receivers.push_back(receiver.Get());
    }
    Engine::Transform* nearest = NearestSelection::NearestToPlayer(
        receivers, [](const IslandReceiver& receiver) { return !receiver.JustPurchased(); });
    return nearest != nullptr ? nearest : defaultTarget;
}

// The stored amount is read before subscribing, so a stone placed before the mission started
// counts. The subscription is keyed by the receiver's id, which leaves only the type for the
// handler to check.
void SetPortalStoneMissionCondition::OnInitialize() {
    if (IslandMissionLink* link = Link()) {
        _receiver = link->GetInteractableComponent<IslandReceiver>();
    }
    const auto save = CurrentSave();
    if (!_receiver || !save) {
        return;
    }
    UpdateCurrentValue();
    _updates = SaveArea<ResourceStorageArea>(save)->SubscribeResourceUpdates(
        _receiver->Id(), this, &SetPortalStoneMissionCondition::OnResourceUpdated);
}

void SetPortalStoneMissionCondition::UpdateCurrentValue() {
    const auto save = CurrentSaveArea<ResourceStorageArea>();
    if (!_receiver || !save) {
        return;
    }
    // The comparison binds first, then the or, then the choice: full, or at least one stone, gives
    // 1. Five stones still give 1.
    SetCurrentValue(
        _receiver->IsFull() || save->GetResource(_receiver->Id(), _resourceType) > 0 ? 1 : 0);
}

// Only ever raises the value. An update to a count of 0 is ignored, so a stone taken out again
// does not undo the progress through this path.
void SetPortalStoneMissionCondition::OnResourceUpdated(Game::ResourceType type, int count, int,
                                                       const std::string&) {
    if (type == _resourceType && count > 0) {
        SetCurrentValue(1);
    }
}

RUNTIME_RECORD_CONVERSIONS(MultyPurchaseMissionCondition)
RUNTIME_RECORD_CONVERSIONS(PurchaseMissionCondition)
RUNTIME_RECORD_CONVERSIONS(PurchaseXPUnlockMissionCondition)
RUNTIME_RECORD_CONVERSIONS(UnlockResourceReceiverMissionCondition)
RUNTIME_RECORD_CONVERSIONS(SetPortalStoneMissionCondition)

void RegisterReceiverPurchaseMissionConditionsComponentTypes() {
    using Engine::ComponentTypes;
    // Mission data names a condition by its type name, such as "Game.PurchaseMissionCondition",
    // and these calls register the kinds defined here.
    ComponentTypes::Register<MultyPurchaseMissionCondition>();
    ComponentTypes::Register<PurchaseMissionCondition>();
    ComponentTypes::Register<PurchaseXPUnlockMissionCondition>();
    ComponentTypes::Register<UnlockResourceReceiverMissionCondition>();
    ComponentTypes::Register<SetPortalStoneMissionCondition>();
}

}  // namespace Game
