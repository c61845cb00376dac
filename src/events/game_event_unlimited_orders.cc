/*
 * Shows the orders of unlimited stalls as side mission cards. Stall signals create, update and
 * finish a card; when the task cards are not available yet, a routine per order waits for them in
 * _connected. A card and its condition object are stored under the mission id until the card's
 * reward action reaches Performed or Release drops everything. Refresh hands the kept cards over
 * again. Card actions hold this object weakly, so they may outlive it.
 */
#include "events/game_event_unlimited_orders.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "buildings/unlimited_stage_unlockable_by_resource.h"
#include "buildings/unlimited_stages_resource_receiver.h"
#include "missions/conditions/receiver_purchase_mission_conditions.h"
#include "missions/guidance/hint_arrow.h"
#include "missions/guidance/nearest.h"
#include "missions/guidance/nearest_selection.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/island_resource_receiver.h"
#include "missions/story/mission_services.h"
#include "missions/story/task_card_data.h"
#include "platform/engine/find_objects.h"
#include "world/location.h"
#include "world/view/gameplay_camera.h"

namespace Game {
namespace {

// 1 once the receiver holds the whole order.
int UnlimitedOrderValue(const GameEventUnlimitedOrders::Stall& stall) {
    // Progress is all or nothing: 4 of 5 resources give 0 and 5 of 5 give 1, which matches the
    // card's target of 1. A stall without a receiver gives 0.
    const auto& receiver = stall.Receiver();
    return receiver && receiver->GetResourcesTotal() == receiver->ResourcesRequired() ? 1 : 0;
}

std::string UnlimitedOrderDescriptionKey(std::string receiverId) {
    // The id "WoodStall" becomes "woodstall_order_key". The lambda takes an unsigned char because
    // std::tolower is undefined for negative values other than EOF.
    std::ranges::transform(receiverId, receiverId.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return receiverId + "_order_key";
}

// The nearest active stall of the receiver id, else the nearest ship gate; without either, the
// way out: a cave gate on a battle level, the gate to "Level" underground and on the hub.
Engine::Transform* UnlimitedOrderTipTarget(const std::string& receiverId) {
    const auto stalls = Engine::FindObjectsByType<GameEventUnlimitedOrders::Stall>(
        Engine::FindObjectsInactive::Exclude);
    if (Engine::Transform* stall = NearestSelection::NearestToPlayer(
            stalls, [&receiverId](const GameEventUnlimitedOrders::Stall& each) {
                return each.IsActiveAndEnabled() && each.Receiver()
                       && each.Receiver()->Id() == receiverId;
            })) {
        return stall;
    }
    if (Engine::Transform* ship = Nearest::Ship()) {
        return ship;
    }
    const auto location = Location::Instance();
    if (!location) {
        return nullptr;
    }
    if (location->BattleZone()) {
        return Nearest::CaveGateAny();
    }
    const std::string level = location->LevelName();
    // On other levels there is no target, and Tip then only runs its callback.
    return level == "UndergroundLevel" || level == "Hub" ? Nearest::Gates("Level") : nullptr;
}

}  // namespace

GameEventUnlimitedOrders::GameEventUnlimitedOrders(Host& host) : _host(host) {}

GameEventUnlimitedOrders::~GameEventUnlimitedOrders() = default;

void GameEventUnlimitedOrders::Initialize() {
    // Emptied first so that a second call does not leave two sets of handlers.
    _subscriptions.clear();
    _subscriptions.push_back(
        Stall::OnCreateOrder().Subscribe([this](Stall& stall) { OnOrderCreated(stall); }));
    _subscriptions.push_back(
        Stall::OnRemoveOrder().Subscribe([this](Stall& stall) { OnOrderRemoved(stall); }));
    _subscriptions.push_back(
        Stall::OnOrderUpdated().Subscribe([this](Stall& stall, int) { OnOrderUpdated(stall); }));
}

void GameEventUnlimitedOrders::OnOrderCreated(Stall& stall) {
    if (!stall.HasMissionCard()) {
        return;
    }
    if (MissionServices::Current().HasTaskCards()) {
        AddOrderCard(true, stall);
        return;
    }
    // A second creation of an order that waits already changes nothing.
    const std::string missionId = stall.GetMissionID();
    if (_connected.contains(missionId)) {
        return;
    }
    // The map entry exists before the routine starts: it marks the order as waiting and holds the
    // handle by which OnOrderRemoved or StopConnecting can stop it.
    _host.StartOrdersRoutine(_connected[missionId],
                             WaitOrderCards(true, Engine::Ref<Stall>::From(&stall), missionId));
}

// The stall reference and the id are taken by value, since the routine runs on after the caller's
// arguments are gone.
Engine::Routine GameEventUnlimitedOrders::WaitOrderCards(bool start, Engine::Ref<Stall> stall,
                                                         std::string missionId) {
    co_yield Engine::WaitUntil{[] {
        return MissionServices::Current().HasTaskCards();
    }};
    // Removed whether or not the stall survived, so a later order with this id can wait again.
    _connected.erase(missionId);
    // A stall gone meanwhile has nothing to show.
    if (stall) {
        AddOrderCard(start, *stall);
    }
}

// Does nothing when the mission already has a card or the stall has no receiver, so repeated
// creation signals are harmless.
void GameEventUnlimitedOrders::AddOrderCard(bool start, Stall& stall) {
    const std::string missionId = stall.GetMissionID();
    const auto& receiver = stall.Receiver();
    if (_cards.contains(missionId) || !receiver) {
        return;
    }
    // The card keeps only a plain pointer to the condition on this object, so the object has to
    // live as long as the card uses it. Performed and Release destroy it.
    Engine::Ref<Engine::SceneObject> holder = Engine::SceneObject::Create(missionId + "_condition");
    if (const auto set = IslandMissionsSet::Instance()) {
        holder->Transform().SetParent(&set->Transform());
    }
    const auto condition = holder->AddComponent<PurchaseMissionCondition>();
    condition->SetReceiver(IslandResourceReceiver::For(*receiver));

    auto card = std::make_shared<TaskCardData>();
    card->MissionId = missionId;
    card->Type = TaskCardType::SideMission;
    card->ColorSet = TaskCardColorSetType::SideMission;
    card->CurrentValue = UnlimitedOrderValue(stall);
    card->TargetValue = 1;
    card->PurchaseMissionCondition = condition.Get();
    card->IsAutoGetReward = true;
    card->DescriptionKey = UnlimitedOrderDescriptionKey(receiver->Id());
    // The weak handle covers a card that outlives this object: the tip is then skipped, but the
    // callback still runs so that its caller can go on.
    card->TipAction = [self = std::weak_ptr(_self),
                       receiverId = receiver->Id()](std::function<void()> callback) {
        if (const auto orders = self.lock()) {
            (*orders)->Tip(std::move(callback), receiverId);
        } else if (callback) {
            callback();
        }
    };
    card->GetRewardAction = PerformedAction(missionId);
    // An order that is full when its card is made gets no further update to rely on, so the card
    // starts as performed.
    if (card->CurrentValue == card->TargetValue) {
        card->SetState(kPerformedDelaySeconds, TaskCardStateType::Performed);
    }
    // Both maps are filled before the card is handed over, so a handler that runs during the
    // handover finds them complete.
    _cards.emplace(missionId, card);
    _conditions.emplace(missionId, std::move(holder));
    MissionServices::Current().AddTaskCardData(card, start);
}

std::function<void(std::function<void()>)>
GameEventUnlimitedOrders::PerformedAction(const std::string& missionId) {
    return [self = std::weak_ptr(_self), missionId](std::function<void()> callback) {
        if (const auto orders = self.lock()) {
            (*orders)->Performed(callback, missionId);
        } else if (callback) {
            callback();
        }
    };
}

// An update without a card can be ignored: AddOrderCard reads the receiver's current totals, so
// progress made during the wait is not lost.
void GameEventUnlimitedOrders::OnOrderUpdated(Stall& stall) {
    const auto card = _cards.find(stall.GetMissionID());
    if (card != _cards.end()) {
        card->second->UpdateValue(UnlimitedOrderValue(stall));
    }
}

void GameEventUnlimitedOrders::OnOrderRemoved(Stall& stall) {
    const std::string missionId = stall.GetMissionID();
    // A card still waiting for the HUD is for an order that is gone: the routine stops with it,
    // so none resumes into a controller released meanwhile.
    if (const auto waiting = _connected.find(missionId); waiting != _connected.end()) {
        _host.StopOrdersRoutine(waiting->second);
        _connected.erase(waiting);
    }
    // The card is only marked as performed here. It stays in the map, with its condition, until
    // its reward action calls Performed.
    const auto card = _cards.find(missionId);
    if (stall.HasMissionCard() && card != _cards.end()) {
        card->second->SetState(kPerformedDelaySeconds, TaskCardStateType::Performed);
    }
}

void GameEventUnlimitedOrders::Performed(const std::function<void()>& callback,
                                         const std::string& missionId) {
    const auto card = _cards.find(missionId);
    if (card == _cards.end()) {
        if (callback) {
            callback();
        }
        return;
    }
    // Keeps the card alive past the erase below. The mission id may be a reference into the
    // closure stored in the card's reward action, and the id is also needed for the removal at the
    // end.
    const std::shared_ptr<TaskCardData> held = card->second;
    if (const auto holder = _conditions.find(missionId); holder != _conditions.end()) {
        // The holder may already have been destroyed with its scene, in which case just the map
        // entry goes.
        if (holder->second) {
            Engine::Object::Destroy(holder->second.Get());
        }
        _conditions.erase(holder);
    }
    // Erased before the callback, so a repeated call for this mission finds no card and only runs
    // its own callback.
    _cards.erase(card);
    if (callback) {
        callback();
    }
    MissionServices::Current().RemoveTaskCardData(TaskCardType::SideMission, held->MissionId);
}

void GameEventUnlimitedOrders::Tip(std::function<void()> callback, const std::string& receiverId) {
    Engine::Transform* target = UnlimitedOrderTipTarget(receiverId);
    const auto camera = GameplayCamera::Instance();
    // Without a target or a camera there is nothing to show, and the callback runs at once.
    if (target == nullptr || !camera) {
        if (callback) {
            callback();
        }
        return;
    }
    // Held as a reference rather than a raw pointer because the target can be destroyed before the
    // camera's callback places the arrow.
    const Engine::Ref<Engine::SceneObject> focus(target->SceneObject());
    camera->FocusTarget(
        focus, 0, kTipFocusSeconds,
        [focus] {
            if (focus) {
                HintArrow::Create(focus->Transform(), {0, 2, 0}, HintArrowType::Purple,
                                  kTipFocusSeconds);
            }
        },
        [callback = std::move(callback)] {
            if (callback) {
                callback();
            }
        },
        {}, false);
}

void GameEventUnlimitedOrders::Refresh() {
    // Stops an earlier wait, so that repeated calls do not restore the cards twice.
    _host.StopOrdersRoutine(_waitRestore);
    if (MissionServices::Current().HasTaskCards()) {
        RestoreCards();
    } else {
        _host.StartOrdersRoutine(_waitRestore, WaitRestore());
    }
}

Engine::Routine GameEventUnlimitedOrders::WaitRestore() {
    co_yield Engine::WaitUntil{[] {
        return MissionServices::Current().HasTaskCards();
    }};
    // The routine is about to end, so its handle is cleared and a later Refresh or Release does
    // not try to stop it.
    _waitRestore = {};
    RestoreCards();
}

void GameEventUnlimitedOrders::RestoreCards() {
    for (const auto& [missionId, card] : _cards) {
        // Each card gets a fresh reward action, but a performed one is not handed over again.
        card->GetRewardAction = PerformedAction(missionId);
        if (card->TaskCardState != TaskCardStateType::Performed) {
            MissionServices::Current().AddTaskCardData(card, false);
        }
    }
}

void GameEventUnlimitedOrders::StopConnecting() {
    for (auto& [missionId, routine] : _connected) {
        _host.StopOrdersRoutine(routine);
    }
    _connected.clear();
}

// Without unsubscribing, the stall signals stay connected and later orders get cards again; with
// it, Initialize has to run first.
void GameEventUnlimitedOrders::Release(bool unsubscribe) {
    if (unsubscribe) {
        _subscriptions.clear();
    }
    _host.StopOrdersRoutine(_waitRestore);
    StopConnecting();
    for (auto& [missionId, holder] : _conditions) {
        if (holder) {
            Engine::Object::Destroy(holder.Get());
        }
    }
    _conditions.clear();
    // Moved out before the removals, so code they trigger finds no cards here. The explicit clear
    // is needed because a moved-from map is not guaranteed to be empty.
    const auto cards = std::move(_cards);
    _cards.clear();
    if (MissionServices::Current().HasTaskCards()) {
        for (const auto& [missionId, card] : cards) {
            MissionServices::Current().RemoveTaskCardData(TaskCardType::SideMission,
                                                          card->MissionId);
        }
    }
}

}  // namespace Game
