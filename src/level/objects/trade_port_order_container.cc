/*
 * Runs a berth's cycle as a chain of routines over a record in the save. A filled receiver draws
 * the reward into the record and starts the delivery routine, which waits on the record's timer
 * and brings the ship back. Taking the reward empties the record, raises the delivery level and
 * starts the cooldown, after which UpdateOrder shows the next order. OnEnable reads the same
 * record to decide whether to resume a delivery or show an order. A stored reward therefore means
 * that a ship is under way or waiting to be emptied.
 */
#include "level/objects/trade_port_order_container.h"

#include <algorithm>
#include <limits>

#include "level/objects/resource.h"
#include "level/objects/world_object_component_types.h"
#include "level/objects/world_object_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/time.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/trade_port_area.h"
#include "settings/game_settings.h"
#include "world/gameplay_data.h"
#include "world/location.h"

namespace Game {

namespace {

// Needs a current save, since the pointer is not tested. The reference does not keep that save
// alive, so fetch it again after a wait instead of storing it.
TradePortArea& Save() {
    return *CurrentSaveArea<TradePortArea>();
}

}  // namespace

float TradePortOrderContainer::DeliveryTimeSeconds(int level, float initialMinutes,
                                                   float increaseMinutes, float maxMinutes,
                                                   float reduce) {
    // The cap applies before the divisor. With 10 initial minutes, 5 more per level, a maximum of
    // 20 and a divisor of 2, level 3 gives 25, capped to 20, and then 20 * 60 * 0.5 = 600 seconds.
    const float minutes =
        std::min(initialMinutes + increaseMinutes * static_cast<float>(level), maxMinutes);
    // A divisor below 1, zero included, takes the first branch, so the division never sees zero
    // and the time is never lengthened.
    const float factor =
        reduce < 1
            ? 1.0f
            : std::clamp(std::min(1 / reduce, std::numeric_limits<float>::max()), 0.0f, 1.0f);
    return minutes * 60 * factor;
}

TradePortShipContainer& TradePortOrderContainer::Container() {
    return Save().GetTradePortShipContainer(Owner());
}

void TradePortOrderContainer::OnEnable() {
    TradePortShipContainer& container = Container();
    if (_receiver) {
        _resourceReceived = _receiver->ResourceReceived.Subscribe(
            this, &TradePortOrderContainer::OnResourceReceived);
    }
    // The handler fetches the record through Container() on each call rather than capturing the
    // local reference. Until the gameplay data is ready the divisor is 1, which leaves the full
    // time.
    _deliveryChanged = container.Delivery().SubscribeLevelChanged([this](int level, bool) {
        const float reduce = GameplayData::IsReady()
                                 ? GameplayData::Instance()->TradePortDeliveryTimeReduce().Value()
                                 : 1.0f;
        const GameSettings& settings = GameSettings::Get();
        Container().SetInterval(DeliveryTimeSeconds(level, settings.PortOrderInitialDeliveryTime(),
                                                    settings.PortOrderIncreaseDeliveryTime(),
                                                    settings.PortOrderMaxDeliveryTime(), reduce));
    });
    SetReceiverVisible(false);
    ShowWaitingButton(false);
    // A reward in the record with time left, or exactly used up, means the ship was already sent,
    // so the delivery resumes without being counted again.
    if (container.Interval() - container.Timer() >= 0 && container.HasReward()) {
        StartDelivery(true, false);
        return;
    }
    UpdateOrder();
    // The order may already be full with no delivery running. If no reward was stored, it is drawn
    // now and the delivery counts as new; otherwise it is the same ship.
    if (_receiver && !_receiver->ResourceSets().empty() && _receiver->IsFull()) {
        const bool drawn = !container.HasReward();
        if (drawn) {
            DrawReward();
        }
        StartDelivery(true, drawn);
    }
}

void TradePortOrderContainer::OnDisable() {
    SetReceiverVisible(false);
    ShowWaitingButton(false);
    _resourceReceived.Reset();
    _deliveryChanged.Reset();
    _deliveryRoutine = {};
    _updateOrder = {};
    _shipArrivingRoutine = {};
}

void TradePortOrderContainer::UpdateOrder() {
    SetReceiverVisible(false);
    TradePortShipContainer& container = Container();
    // While a reward is stored the receiver stays hidden, so no new order can be filled before the
    // old one is paid out.
    if (container.HasReward() || !_receiver) {
        return;
    }
    if (!container.HasOrder()) {
        // The reset comes before the new order is drawn because the sets are added below only to a
        // receiver that holds none.
        _receiver->ResetState();
        container.SetCurrentOrderSet(Save().GetNextPortOrder(Owner()));
    }
    // A berth shown again (its unlock hides and shows it) finds its receiver holding the order
    // already: adding the sets again would double the total it waits for, while it takes each
    // type only up to one set's count, so the order could never complete.
    if (_receiver->ResourceSets().empty()) {
        _receiver->AddResourceSets(container.CurrentOrderSet());
    }
    if (!_receiver->IsFull()) {
        SetReceiverVisible(true);
    }
}

void TradePortOrderContainer::OnResourceReceived(int) {
    // Resources arriving during a delivery must not draw a second reward, and a receiver without
    // sets does not count as a finished order.
    if (_deliveryActive || !_receiver || _receiver->ResourceSets().empty()
        || !_receiver->IsFull()) {
        return;
    }
    DrawReward();
    Container().UpdateLastIterationTime(0);
    if (auto storage = _receiver->GetResourceStorage()) {
        WorldObjectServices::Current().TrackTradePortTradeComplete(storage->GetResources());
    }
    StartDelivery(false, true);
}

void TradePortOrderContainer::DrawReward() {
    TradePortArea::PortReward reward = Save().GetPortReward(Owner());
    for (ResourceType type : WorldObjectServices::Current().PortTradeEventResources()) {
        // An event resource missing from the reward starts at 0 and ends at 1; one already there
        // with 4 becomes 5.
        reward.try_emplace(type, 0).first->second += 1;
    }
    Container().SetCurrentReward(std::move(reward));
}

void TradePortOrderContainer::StartDelivery(bool fast, bool counted) {
    _deliveryActive = true;
    SetReceiverVisible(false);
    // Only one delivery may run per berth, so a running one is stopped before its handle is
    // replaced.
    StopRoutine(_deliveryRoutine);
    _deliveryRoutine = StartRoutine(DeliveryRoutine(fast));
    // A delivery resumed on a later visit is the same ship: only new ones count as sent.
    if (counted) {
        WorldObjectServices::Current().OnStatisticUpdated("ShipSent", 1);
    }
}

Engine::Routine TradePortOrderContainer::DeliveryRoutine(bool fast) {
    if (_playerEntered) {
        ShowWaitingButton(true);
    }
    if (_ship) {
        co_yield _ship->Leave(fast);
    }
    // Timer and interval are read again on every pass, so a change to either in the record can end
    // the wait.
    while (Container().Timer() < Container().Interval()) {
        // A single frame of waiting cancels the fast arrival. With an interval of 600 and a timer
        // at 600 the loop is skipped and `fast` is kept; at 599 the ship arrives at normal pace.
        fast = false;
        co_yield nullptr;
    }
    ShowWaitingButton(false);
    if (_ship) {
        co_yield _ship->Arive(fast);
    }
    _deliveryActive = false;
    // A hero already in the port gets the reward button here; one who comes later gets it from
    // OnPlayerInteraction.
    if (_playerEntered) {
        ShowRewardButton(true);
    }
}

void TradePortOrderContainer::OnPlayerInteraction(bool entered) {
    _playerEntered = entered;
    if (!entered) {
        ShowWaitingButton(false);
        ShowRewardButton(false);
    } else if (_deliveryActive) {
        // The delivery is tested before the reward because the reward is already stored while the
        // ship is away.
        ShowWaitingButton(true);
    } else if (Container().HasReward()) {
        ShowRewardButton(true);
    }
}

void TradePortOrderContainer::OnTimerButtonClicked() {
    WorldObjectServices::Current().OpenShipWaitingScreen(
        Container(), Owner(), [ship = _ship](bool fullySkipped) {
            if (ship) {
                ship->SetTimeFullySkipped(fullySkipped);
            }
        });
}

void TradePortOrderContainer::OnRewardButtonClicked() {
    TradePortShipContainer& container = Container();
    TradePortArea::PortReward reward;
    for (const auto& [type, amount] : container.CurrentReward()) {
        // Resources of past events are dropped when the screen opens. The filtered reward is
        // written back first, so the screen and TakeReward work from the same amounts.
        if (!WorldObjectServices::Current().IsPastEventResource(type)) {
            reward.insert_or_assign(type, amount);
        }
    }
    container.SetCurrentReward(std::move(reward));
    WorldObjectServices::Current().OpenShipRewardScreen(
        container, [self = Engine::Ref<TradePortOrderContainer>::From(this)](bool rewardTaken) {
            // The berth may be gone when the screen answers. Declining leaves the reward stored
            // and the button in place.
            if (self && rewardTaken) {
                self->TakeReward();
            }
        });
}

void TradePortOrderContainer::TakeReward() {
    ShowRewardButton(false);
    TradePortShipContainer& container = Container();
    TradePortArea& save = Save();
    ResourceStorageArea& storages = *CurrentSaveArea<ResourceStorageArea>();
    // The pickups appear at the hero, or at the berth itself when there is no hero.
    Engine::Vector3 position = Transform().Position();
    if (Location::IsReady()) {
        if (const auto& hero = Location::Instance()->PlayerCharacter()) {
            position = hero->Transform().Position();
        }
    }
    // The reward is credited as it leaves the save, so a quit before the pickups are collected
    // loses nothing; the pickups only show it.
    const auto kBehaviour =
        ResourceBehaviourType::DontWaste | ResourceBehaviourType::DontWasteAvailablePlace
        | ResourceBehaviourType::AlreadyCredited | ResourceBehaviourType::DontDestroy;
    for (const auto& [type, amount] : container.CurrentReward()) {
        storages.AddResourceForPlayer(type, amount, kPlacement, true);
        Resource::CreateSet(type, position, amount, kBehaviour, kPlacement);
    }
    // Order and reward are emptied together, after the loop has read the reward, so that
    // UpdateOrder can draw a new order.
    container.SetCurrentOrderSet({});
    container.SetCurrentReward({});
    if (_receiver) {
        _receiver->ResetState();
    }
    // Raising the level reaches the handler subscribed in OnEnable, which stores the interval for
    // the next delivery.
    container.Delivery().SetLevelIndex(container.Delivery().LevelIndex() + 1);
    save.CompleteTradePortOrder();
    StopRoutine(_updateOrder);
    _updateOrder = StartRoutine(PostRewardRoutine());
}

Engine::Routine TradePortOrderContainer::PostRewardRoutine() {
    const float cooldown = GameSettings::Get().PortOrderCooldownAfterReward();
    // Returning here also keeps a zero cooldown out of the division below.
    if (cooldown <= 0) {
        UpdateOrder();
        co_return;
    }
    if (_cooldownTimer) {
        _cooldownTimer->ShowTimer();
    }
    // `t` is the elapsed share of the cooldown: at 10 seconds, a frame of 0.02 seconds adds 0.002.
    // The last step can pass 1 slightly.
    for (float t = 0; t < 1;) {
        co_yield nullptr;
        t += Engine::Time::DeltaTime() / cooldown;
        if (_cooldownTimer) {
            _cooldownTimer->SetProgress(t);
        }
    }
    if (_cooldownTimer) {
        _cooldownTimer->HideTimer();
    }
    co_yield Engine::WaitForSeconds{0.25f};
    UpdateOrder();
}

void TradePortOrderContainer::ShowShipArriving() {
    StopRoutine(_shipArrivingRoutine);
    // Switching the berth on may already have shown its order through OnEnable, so the receiver is
    // hidden until the ship is in.
    SetReceiverVisible(false);
    _shipArrivingRoutine = StartRoutine(ShipArrivingRoutine());
}

Engine::Routine TradePortOrderContainer::ShipArrivingRoutine() {
    if (_ship) {
        co_yield _ship->Arive(false);
    }
    SetReceiverVisible(true);
}

void TradePortOrderContainer::ShowButton(std::shared_ptr<IWorldControlButton>& button,
                                         ShipButton kind, bool value) {
    // `button` refers to the berth's own member, so repeated calls with the same value neither
    // create a second button nor destroy one twice.
    if (value && !button) {
        button = WorldObjectServices::Current().CreateShipButton(kind, *this);
    } else if (!value && button) {
        button->HideAndDestroy();
        button.reset();
    }
}

void TradePortOrderContainer::ShowWaitingButton(bool value) {
    ShowButton(_shipWaitingButton, ShipButton::Waiting, value);
}

void TradePortOrderContainer::ShowRewardButton(bool value) {
    ShowButton(_shipRewardButton, ShipButton::Reward, value);
}

void TradePortOrderContainer::SetReceiverVisible(bool value) {
    if (_receiver) {
        _receiver->SceneObject()->SetActive(value);
    }
}

RUNTIME_RECORD_CONVERSIONS(TradePortOrderContainer)

void RegisterTradePortOrderContainerComponentTypes() {
    Engine::ComponentTypes::Register<TradePortOrderContainer>();
}

}  // namespace Game
