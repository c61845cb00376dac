/*
 * Brings visitors to the order counters and sends them off once their orders are filled. The
 * controller's spawner routine puts a visitor into a free slot, or into a wandering crowd when no
 * slot is free, and later slots draw from that crowd first. A visitor walks to its place, and the
 * first in the queue reports its arrival, which activates the receiver. When the receiver is full
 * the visitor leaves the slot, the queue closes up and the controller removes the visitor by a run
 * to the spawn point or a magic effect. Visitors hold plain pointers to the controller's slots.
 */
#include "buildings/orders_shop.h"

#include <algorithm>
#include <type_traits>

#include "buildings/buildings_component_types.h"
#include "extensions/core/engine_classes_extensions.h"
#include "game/play/game_session.h"
#include "platform/engine/component_types.h"
#include "platform/engine/navigation/nav_mesh.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "player/player_services.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/live_features_area.h"
#include "world/helpers.h"

namespace Game {

namespace {

// Arrival is measured as a share of the agent's radius: a visitor with radius 0.5 has arrived
// within 0.25 of its place.
constexpr float kArrivalShare = 0.5f;
constexpr float kCreatureArrivalShare = 1.0f / 3.0f;
constexpr float kRunSpeed = 3;
constexpr float kFlashSeconds = 3;
constexpr float kFadeSeconds = 2;
constexpr float kMaxIdleSeconds = 12;
constexpr float kMinEmojiSeconds = 5;
constexpr float kMaxEmojiSeconds = 14;
constexpr float kWanderSampleDistance = 1;

void PlayVfx(CustomVfxType type, const Engine::Vector3& position) {
    PlayerServices::Current().CreateVfx(type, position, Engine::Quaternion::Identity());
}

Engine::Vector3 Above(const Engine::Component& component, float height) {
    return component.Transform().Position() + Engine::Vector3{0, height, 0};
}

}  // namespace

int MinMaxRange::Random() const {
    return Engine::Random::Range(min, max);
}

// A slot without a receiver or stall counts as not busy; IsCanBeUsed is the check that turns away
// a missing receiver.
bool ClientSlot::IsBusy() const {
    return receiver && receiver->UnlocableByResource() && receiver->UnlocableByResource()->IsBusy();
}

// Every locker has to be present and have reached the required stage, so with a required stage of
// 2, lockers at 3 and 1 keep the slot closed. A missing locker also closes it, while an empty list
// does not. After that the save must show the receiver's character as unlocked.
bool ClientSlot::IsCanBeUsed() const {
    for (const Engine::Ref<UnlimitedReceiverUnlocker>& locker : lockers) {
        if (!locker || !locker->UnlocableByResource()
            || locker->UnlocableByResource()->PurchasedStages() < requiredLockerStage) {
            return false;
        }
    }
    return receiver && receiver->UnlimitedReceiver()
           && CurrentSaveArea<LiveFeaturesArea>()->IsGameEventCharacterUnlocked(
               receiver->UnlimitedReceiver()->Id());
}

// Gives the place to stand for a position in the queue: 0 is the counter's own point, and a later
// position is the order point of the visitor just ahead. The counter's point also stands in when
// that visitor or its order point is missing.
Engine::SceneObject* ClientSlot::GetLastPoint(int order) const {
    if (clients.empty() || order < 1) {
        return point.Get();
    }
    // The index is held to the last visitor: order 2 reads clients[1], and order 5 in a queue of
    // two also reads clients[1].
    const std::size_t ahead = std::min(static_cast<std::size_t>(order - 1), clients.size() - 1);
    const Engine::Ref<UnlimitedReceiverShopClient>& client = clients[ahead];
    return client && client->OrderPoint() ? client->OrderPoint().Get() : point.Get();
}

// One event serves the visitors of all shops, so a listener hears of a finished order without
// knowing which visitor it was.
Runtime::Event<>& UnlimitedReceiverShopClient::OnClientOrderDone() {
    static Runtime::Event<> event;
    return event;
}

void UnlimitedReceiverShopClient::OnEnable() {
    // Queue spacing varies from visitor to visitor.
    if (_orderPoint) {
        Engine::Vector3 local = _orderPoint->Transform().LocalPosition();
        local.z += Engine::Random::Range(0.0f, 1.0f);
        _orderPoint->Transform().SetLocalPosition(local);
    }
    // The integer range leaves out its upper bound, as the index draws in this code rely on, so
    // the value is 1, 2 or 3. It is drawn again on each enabling.
    _targetMagicEffect = static_cast<MagicEffect>(Engine::Random::Range(1, 4));
    Helpers::RemoveRendererStrokesBelow(*SceneObject());
}

// Clearing the slot also ends the subscription to the receiver, so a disabled visitor no longer
// reacts when the order is filled.
void UnlimitedReceiverShopClient::OnDisable() {
    ClearSlot();
    _tracking = {};
    _wandering = {};
}

// Tracking a place and wandering both steer the same agent, so SetTarget and SetArea call this
// before starting their own routine.
void UnlimitedReceiverShopClient::StopRoutines() {
    if (_tracking.IsRunning()) {
        StopRoutine(_tracking);
    }
    if (_wandering.IsRunning()) {
        StopRoutine(_wandering);
    }
}

void UnlimitedReceiverShopClient::SetAction(CharacterAction action) {
    if (_animator) {
        _animator->DoCharacterAction(action);
    }
}

// Takes a position in a queue and starts walking there. The visitor should already be in
// slot.clients, because the arrival checks look it up in that list.
void UnlimitedReceiverShopClient::SetSlot(ClientSlot& slot, int order) {
    ClearSlot();
    // This is a plain pointer into the controller's slot list, so that list must not be resized or
    // replaced while visitors are queued.
    _clientSlot = &slot;
    _orderNumber = std::max(0, order);
    _randomRunAwayPoint = slot.runAwayPoints.empty()
                              ? Engine::Ref<Engine::SceneObject>{}
                              : slot.runAwayPoints[static_cast<std::size_t>(Engine::Random::Range(
                                  0, static_cast<int>(slot.runAwayPoints.size())))];
    // Only the visitor at the counter reacts to the order being filled.
    if (_orderNumber == 0 && slot.receiver && slot.receiver->UnlimitedReceiver()) {
        _listenedReceiver = slot.receiver->UnlimitedReceiver();
        _receiverFull =
            _listenedReceiver->Full.Subscribe(this, &UnlimitedReceiverShopClient::OnReceiverFull);
    }
    if (Engine::SceneObject* place = slot.GetLastPoint(_orderNumber)) {
        SetTarget(*place);
    }
}

// Can be called repeatedly. It leaves the slot's client list alone, so the caller takes the
// visitor out of the queue itself.
void UnlimitedReceiverShopClient::ClearSlot() {
    if (_listenedReceiver) {
        _receiverFull.Reset();
        _listenedReceiver = nullptr;
    }
    _clientSlot = nullptr;
}

// Drops the old path and routine, then heads for the new place. The tracking routine starts only
// on an active, enabled visitor; without it no arrival is reported.
void UnlimitedReceiverShopClient::SetTarget(Engine::SceneObject& destination) {
    StopRoutines();
    if (_agent) {
        _agent->ResetPath();
    }
    SetAction(CharacterAction::Walking);
    _destination = Engine::Ref<Engine::SceneObject>::From(&destination);
    if (_agent) {
        _agent->SetDestination(destination.Transform().Position());
    }
    if (IsActiveAndEnabled()) {
        _tracking = StartRoutine(TrackDestination());
    }
}

// Compares the full 3D distance with half the agent's radius. Without an agent the radius is 0, so
// the positions have to coincide.
bool UnlimitedReceiverShopClient::IsThere() const {
    const float radius = _agent ? _agent->Radius() : 0;
    return _destination
           && Engine::Vector3::Distance(Transform().Position(),
                                        _destination->Transform().Position())
                  <= radius * kArrivalShare;
}

// Goes by the queue itself and not by _orderNumber, so a visitor without a slot is never first.
bool UnlimitedReceiverShopClient::IsFirst() const {
    return _clientSlot != nullptr && !_clientSlot->clients.empty()
           && _clientSlot->clients.front().Get() == this;
}

// Checks once a frame until the visitor stands at its place and the one ahead has settled, then
// reports. A visitor without a slot, such as one that is leaving, waits for nobody.
Engine::Routine UnlimitedReceiverShopClient::TrackDestination() {
    _isReachedPosition = false;
    while (true) {
        if (IsThere()) {
            // The queue closes up from the front: one waits until the one ahead stands.
            const bool aheadReached =
                _clientSlot == nullptr || _orderNumber < 1
                || static_cast<std::size_t>(_orderNumber) > _clientSlot->clients.size()
                || !_clientSlot->clients[static_cast<std::size_t>(_orderNumber - 1)]
                || _clientSlot->clients[static_cast<std::size_t>(_orderNumber - 1)]
                       ->IsReachedPosition();
            if (IsFirst() || aheadReached) {
                break;
            }
        } else if (_agent && _destination && _agent->IsOnNavMesh()) {
            // The destination is sent again each frame because the place can move: it may be the
            // order point of a visitor who is still walking.
            _agent->SetDestination(_destination->Transform().Position());
        }
        co_yield nullptr;
    }
    // The handle is cleared before the events are raised, so a handler that sets a new target does
    // not try to stop the routine that is calling it.
    _tracking = {};
    if (IsFirst()) {
        OnReachedPosition.Raise(*this);
    }
    // This flag is what the next visitor in the queue waits for in its own tracking loop.
    _isReachedPosition = true;
    // Raised last, because a handler may remove this visitor, as TeleportClient does.
    OnReachedTarget.Raise(*this);
}

// Puts the visitor at its place at once and raises the same events as a finished walk, so
// listeners need no separate path for it.
void UnlimitedReceiverShopClient::ForceSetToSlot() {
    if (_clientSlot == nullptr) {
        return;
    }
    Engine::SceneObject* place = _clientSlot->GetLastPoint(_orderNumber);
    if (place == nullptr) {
        return;
    }
    _destination = Engine::Ref<Engine::SceneObject>::From(place);
    _isReachedPosition = true;
    // Stopping the tracking keeps it from reporting the same arrival a second time.
    StopRoutines();
    if (_agent) {
        _agent->Warp(place->Transform().Position());
    } else {
        Transform().SetPosition(place->Transform().Position());
    }
    if (IsFirst()) {
        OnReachedPosition.Raise(*this);
    }
    OnReachedTarget.Raise(*this);
}

// Holds an arrived visitor on its spot and turns it to face as the place does. If the place has
// moved out of reach, the visitor walks after it.
void UnlimitedReceiverShopClient::FixedUpdate() {
    if (!_isReachedPosition || !_destination || !_agent) {
        return;
    }
    if (IsThere()) {
        _agent->Warp(_destination->Transform().Position());
        // Each step covers a share of the remaining turn: with a delta of 0.02 seconds that is 4
        // percent, so the turn slows as it nears its end.
        Transform().SetRotation(Engine::Quaternion::Slerp(Transform().Rotation(),
                                                          _destination->Transform().Rotation(),
                                                          2 * Engine::Time::DeltaTime()));
    } else if (_agent->IsOnNavMesh()) {
        _agent->SetDestination(_destination->Transform().Position());
    }
}

// Takes the served visitor out of the queue, moves the others up and only then tells listeners,
// who therefore see the queue in its new order.
void UnlimitedReceiverShopClient::OnReceiverFull() {
    // The pointer is kept in a local because ClearSlot sets the member to null.
    ClientSlot* slot = _clientSlot;
    _isReachedPosition = false;
    ClearSlot();
    if (slot == nullptr) {
        return;
    }
    if (slot->receiver) {
        slot->receiver->SetCharacterActive(false);
    }
    std::erase_if(slot->clients, [this](const auto& client) { return client.Get() == this; });
    // Positions are handed out again from the front: when A leaves the queue A, B, C, B gets order
    // 0 and starts listening to the receiver, and C gets order 1.
    for (std::size_t i = 0; i < slot->clients.size(); ++i) {
        if (slot->clients[i]) {
            slot->clients[i]->SetSlot(*slot, static_cast<int>(i));
        }
    }
    OnOrderDone.Raise(*this);
    OnClientOrderDone().Raise();
}

// Sends the visitor to wander in the zone. The visitor must already be active, or the wandering
// routine is not started.
void UnlimitedReceiverShopClient::SetArea(Engine::Ref<Engine::BoxCollider> zone) {
    StopRoutines();
    _crowdingZone = std::move(zone);
    if (IsActiveAndEnabled()) {
        _wandering = StartRoutine(RandomMovement());
    }
}

Engine::Routine UnlimitedReceiverShopClient::RandomMovement() {
    double nextEmoji =
        Engine::Time::TimeSinceStart() + Engine::Random::Range(kMinEmojiSeconds, kMaxEmojiSeconds);
    // The loop ends by itself once the zone is gone.
    while (_crowdingZone) {
        const float idle = Engine::Random::Range(0.0f, kMaxIdleSeconds);
        const Engine::Bounds bounds = _crowdingZone->Bounds();
        const Engine::Vector3 point{Engine::Random::Range(bounds.Min().x, bounds.Max().x),
                                    Engine::Random::Range(bounds.Min().y, bounds.Max().y),
                                    Engine::Random::Range(bounds.Min().z, bounds.Max().z)};
        // A random point may lie off the walkable mesh, so the nearest mesh position within the
        // sample distance is used. Without one, the visitor gets no new destination this round.
        if (auto hit = Engine::NavMesh::SamplePosition(point, kWanderSampleDistance,
                                                       Engine::NavMesh::AllAreas);
            hit && _agent && _agent->IsOnNavMesh()) {
            _agent->SetDestination(hit->position);
        }
        // The wait runs from setting off, not from arriving, so a short wait can send the visitor
        // elsewhere before it gets there.
        co_yield Engine::WaitForSeconds{idle};
        static constexpr EmojiGroup kGroups[] = {EmojiGroup::Joy,        EmojiGroup::Sad,
                                                 EmojiGroup::Love,       EmojiGroup::Money,
                                                 EmojiGroup::Surprising, EmojiGroup::Angry};
        const EmojiGroup group = kGroups[Engine::Random::Range(0, 6)];
        // The time is checked once per round, after the wait, so an emoji can come late: one due
        // after 6 seconds shows at 10 if the round lasts that long.
        if (Engine::Time::TimeSinceStart() >= nextEmoji) {
            (void)Emoji::Create(group,
                                Above(*this, UnlimitedReceiverOrdersShopController::kEmojiHeight));
            nextEmoji = Engine::Time::TimeSinceStart()
                        + Engine::Random::Range(kMinEmojiSeconds, kMaxEmojiSeconds);
        }
    }
}

void UnlimitedReceiverShopClient::PlaceAt(const Engine::Vector3& position) {
    Transform().SetPosition(position);
    if (_agent) {
        (void)_agent->Warp(position);
    }
}

// Tracking stops first, so nothing redirects the run. The higher speed stays on the agent, and a
// SetTarget that follows keeps it.
void UnlimitedReceiverShopClient::SwitchToRun(const Engine::Vector3& target) {
    StopRoutines();
    if (_agent) {
        _agent->SetSpeed(kRunSpeed);
        _agent->SetDestination(target);
    }
}

void UnlimitedReceiverShopMutatedAgent::SetRunAway(const Engine::Vector3& target) {
    if (_animator) {
        _animator->SetTrigger("CharacterAction_Walking");
    }
    _targetPosition = target;
    if (_agent) {
        _agent->SetDestination(target);
    }
    // FixedUpdate does nothing until this is set, so a creature that was never given a target
    // stays where it is.
    _doRunAway = true;
}

void UnlimitedReceiverShopMutatedAgent::FixedUpdate() {
    if (!_doRunAway) {
        return;
    }
    const float radius = _agent ? _agent->Radius() : 0;
    if (_agent) {
        _agent->SetDestination(_targetPosition);
    }
    if (_animator) {
        _animator->SetFloat(Engine::Animator::StringToHash("Direct"),
                            _agent ? _agent->Velocity().Magnitude() : 0);
    }
    // Height is left out of the distance, so a target slightly above or below the ground still
    // counts. With a radius of 0.6 the creature arrives within 0.2.
    Engine::Vector3 offset = _targetPosition - Transform().Position();
    offset.y = 0;
    if (offset.Magnitude() <= radius * kCreatureArrivalShare) {
        // Cleared before the event, so arrival is reported once per run; the controller's handler
        // then destroys the creature.
        _doRunAway = false;
        PlayVfx(CustomVfxType::FxTeleportIn, _targetPosition);
        OnReachedPosition.Raise(*this);
    }
}

// Call this before enabling: OnEnable stores the addresses of these slots in its subscriptions,
// and queued visitors point to them as well.
void UnlimitedReceiverOrdersShopController::SetParts(Parts parts) {
    _crowdingZone = std::move(parts.crowdingZone);
    _clientPoints = std::move(parts.clientPoints);
    _spawnPoint = std::move(parts.spawnPoint);
    _possibleClients = std::move(parts.possibleClients);
    _transAgents = std::move(parts.transAgents);
    _clientDelay = parts.clientDelay;
    _firstClientSlotId = parts.firstClientSlotId;
    _isMagicEffectOnComplete = parts.isMagicEffectOnComplete;
}

void UnlimitedReceiverOrdersShopController::OnEnable() {
    for (ClientSlot& slot : _clientPoints) {
        Engine::Ref<UnlimitedStageUnlockableByResource> stall =
            slot.receiver ? slot.receiver->UnlocableByResource() : nullptr;
        if (!stall) {
            // An empty entry keeps the subscription list in step with the slots, one entry for
            // each.
            _skipSubscriptions.emplace_back();
            continue;
        }
        stall->UpdateStageProductionTime();
        ClientSlot* listened = &slot;
        _skipSubscriptions.push_back(stall->OnTimeSkipUsed.Subscribe(
            [this, listened](bool fullSkip) { OnTimeSkipperUsedOnSlot(*listened, fullSkip); }));
    }
    // From here on a non-null _session means that the start of the session is still awaited;
    // OnSessionRun and OnDisable both read it that way.
    _session = GameSession::Instance();
    if (_session && !_session->IsRunning()) {
        _sessionRunning = _session->OnRunning.Subscribe(
            this, &UnlimitedReceiverOrdersShopController::OnSessionRun);
    } else {
        _session = nullptr;
        OnSessionRun();
    }
}

// Reached either from the session's event or directly from OnEnable when there is nothing to wait
// for. The first visitor also waits for a random delay.
void UnlimitedReceiverOrdersShopController::OnSessionRun() {
    if (_session) {
        _sessionRunning.Reset();
        _session = nullptr;
    }
    UpdateSpawnTime();
    // Stops an earlier spawner before a new one starts, so two never run side by side.
    StopSpawn();
    _spawner = StartRoutine(ClientSpawner());
}

void UnlimitedReceiverOrdersShopController::StopSpawn() {
    for (ClientSlot& slot : _clientPoints) {
        if (slot.receiver) {
            slot.receiver->SetCharacterActive(false);
        }
    }
    if (_spawner.IsRunning()) {
        StopRoutine(_spawner);
    }
    _spawner = {};
}

void UnlimitedReceiverOrdersShopController::OnDisable() {
    if (_session) {
        _sessionRunning.Reset();
        _session = nullptr;
    }
    StopSpawn();
    _skipSubscriptions.clear();
    // Ends the delayed departures, which carry this controller as their id, before the visitors
    // they refer to are destroyed.
    Engine::Tweens::Kill(this);
    // Nothing stays behind for a later enabling: queues, crowd, listeners and every visitor go.
    for (ClientSlot& slot : _clientPoints) {
        for (const Engine::Ref<UnlimitedReceiverShopClient>& client : slot.clients) {
            if (client) {
                // Visitors let go of the slot and its receiver before the queue is emptied.
                client->ClearSlot();
            }
        }
        slot.clients.clear();
    }
    // One generic lambda clears three lists. The handler maps are keyed by plain pointers, so an
    // object's entry goes before the object is destroyed, and the branch on the type picks the
    // right map.
    auto destroy = [this](auto& list) {
        for (const auto& each : list) {
            if (each) {
                if constexpr (std::is_same_v<std::decay_t<decltype(*each)>,
                                             UnlimitedReceiverShopClient>) {
                    Unwire(*each);
                } else {
                    _mutantsReachedPosition.erase(each.Get());
                }
                Engine::Object::Destroy(each->SceneObject().Get());
            }
        }
        list.clear();
    };
    destroy(_spawnedClients);
    destroy(_crowd);
    destroy(_spawnedMutants);
    _currentList.clear();
}

// Sets the next time by the save services' clock: with 10:00:00 now and a drawn delay of 20
// seconds, nobody is spawned before 10:00:20.
void UnlimitedReceiverOrdersShopController::UpdateSpawnTime() {
    _nextTimeSpawn = GameSaveServices::Current().UtcNow().AddSeconds(_clientDelay.Random());
}

// Picks at random among slots with an empty queue, no running work and their conditions met. Null
// tells the spawner to turn to the crowd.
ClientSlot* UnlimitedReceiverOrdersShopController::GetFreeShopSlot() {
    std::vector<ClientSlot*> free;
    for (ClientSlot& slot : _clientPoints) {
        if (slot.clients.empty() && !slot.IsBusy() && slot.IsCanBeUsed()) {
            free.push_back(&slot);
        }
    }
    if (free.empty()) {
        return nullptr;
    }
    return free[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(free.size())))];
}

// Once the spawn time has come, a free slot takes a waiting visitor from the crowd, or a new one
// if the crowd is empty. Without a free slot the new visitor joins the crowd.
Engine::Routine UnlimitedReceiverOrdersShopController::ClientSpawner() {
    while (true) {
        if (GameSaveServices::Current().UtcNow() < _nextTimeSpawn) {
            co_yield nullptr;
            continue;
        }
        if (ClientSlot* slot = GetFreeShopSlot()) {
            if (!_crowd.empty()) {
                // The spawn time stays: the next frame checks again.
                TryPickClientFromCrowd(*slot);
            } else if (Engine::Ref<UnlimitedReceiverShopClient> client = SpawnClient(-1)) {
                Queue(*slot, client);
            }
        } else if (static_cast<int>(_crowd.size()) >= kMaxCrowd || !_crowdingZone) {
            // With the crowd full or no zone to stand in, the attempt is put off by a new delay
            // instead of being repeated each frame.
            UpdateSpawnTime();
        } else if (Engine::Ref<UnlimitedReceiverShopClient> client = SpawnClient(-1)) {
            // SpawnClient has already activated the visitor, which SetArea needs in order to start
            // the wandering.
            client->SetArea(_crowdingZone);
            _crowd.push_back(client);
        }
        co_yield nullptr;
    }
}

// Draws visitors without repeats: each pick leaves _currentList, which is refilled from the
// possible clients once empty. A negative index picks at random; any other is held to the end of
// the list, so 5 with three left takes the last.
Engine::Ref<UnlimitedReceiverShopClient>
UnlimitedReceiverOrdersShopController::SpawnClient(int index) {
    if (_currentList.empty()) {
        _currentList = _possibleClients;
    }
    if (_currentList.empty() || !_spawnPoint) {
        // A failed spawn also sets a new time, so the spawner does not try again on the very next
        // frame.
        UpdateSpawnTime();
        return {};
    }
    const int picked = index < 0 ? Engine::Random::Range(0, static_cast<int>(_currentList.size()))
                                 : std::min(index, static_cast<int>(_currentList.size()) - 1);
    Engine::Ref<UnlimitedReceiverShopClient> chosen =
        _currentList[static_cast<std::size_t>(picked)];
    _currentList.erase(_currentList.begin() + picked);
    UpdateSpawnTime();
    if (!chosen) {
        return {};
    }
    Engine::Ref<UnlimitedReceiverShopClient> client =
        Tarn::Extensions::EngineClassesExtensions::Instantiate(*chosen, &Transform());
    client->Transform().SetRotation(Engine::Quaternion::Identity());
    client->PlaceAt(_spawnPoint->Transform().Position());
    PlayVfx(CustomVfxType::FxTeleportOut, _spawnPoint->Transform().Position());
    // Switched on explicitly, so an inactive template will do, and only after the visitor has been
    // placed.
    client->SceneObject()->SetActive(true);
    return client;
}

void UnlimitedReceiverOrdersShopController::Queue(ClientSlot& slot,
                                                  Engine::Ref<UnlimitedReceiverShopClient> client) {
    // The visitor joins the queue before SetSlot, since IsFirst and the search for a place read
    // this list. The third visitor gets order 2 and stands at the second one's order point.
    slot.clients.push_back(client);
    ClientHandlers& handlers = _clientHandlers[client.Get()];
    // Both handlers are in place before SetSlot sends the visitor off, so an arrival cannot go
    // unheard.
    handlers.reachedPosition = client->OnReachedPosition.Subscribe(
        this, &UnlimitedReceiverOrdersShopController::OnClientReachedPosition);
    handlers.orderDone =
        client->OnOrderDone.Subscribe(this, &UnlimitedReceiverOrdersShopController::OnOrderDone);
    if (std::find(_spawnedClients.begin(), _spawnedClients.end(), client)
        == _spawnedClients.end()) {
        _spawnedClients.push_back(client);
    }
    client->SetSlot(slot, static_cast<int>(slot.clients.size()) - 1);
}

// Erasing the entry drops both of the visitor's subscriptions together.
void UnlimitedReceiverOrdersShopController::Unwire(UnlimitedReceiverShopClient& client) {
    _clientHandlers.erase(&client);
}

// Takes the one that has waited longest. An empty reference is simply dropped, and the spawner
// tries the next on a later frame.
void UnlimitedReceiverOrdersShopController::TryPickClientFromCrowd(ClientSlot& slot) {
    if (_crowd.empty()) {
        return;
    }
    Engine::Ref<UnlimitedReceiverShopClient> client = _crowd.front();
    _crowd.erase(_crowd.begin());
    if (client) {
        Queue(slot, client);
    }
}

Engine::Ref<UnlimitedReceiverShopClient>
UnlimitedReceiverOrdersShopController::CreateFirstClient() {
    // An id outside the slot list, such as a negative one, means there is no first visitor.
    if (_firstClientSlotId < 0 || _firstClientSlotId >= static_cast<int>(_clientPoints.size())) {
        return {};
    }
    ClientSlot& slot = _clientPoints[static_cast<std::size_t>(_firstClientSlotId)];
    if (!slot.receiver) {
        return {};
    }
    // Index 0 takes the front of the current list, which is the first possible client as long as
    // nobody has been drawn. The slot's usual conditions are not checked here.
    Engine::Ref<UnlimitedReceiverShopClient> client = SpawnClient(0);
    if (client) {
        Queue(slot, client);
    }
    return client;
}

// After a full skip there is no wait for a walk: a visitor is spawned if the queue is empty, and
// then it or the one already on its way is put straight at the counter. Partial skips change
// nothing.
void UnlimitedReceiverOrdersShopController::OnTimeSkipperUsedOnSlot(ClientSlot& slot,
                                                                    bool fullSkip) {
    if (!fullSkip || !slot.IsCanBeUsed()) {
        return;
    }
    Engine::Ref<UnlimitedReceiverShopClient> client;
    if (slot.clients.empty()) {
        client = SpawnClient(-1);
        if (!client) {
            return;
        }
        Queue(slot, client);
    } else {
        client = slot.clients.front();
        // A visitor who already stands there, or no longer belongs to this slot, is left alone.
        if (!client || client->IsReachedPosition() || client->GetClientSlot() != &slot) {
            return;
        }
    }
    client->ForceSetToSlot();
}

// Called for the visitor at the front, whether it walked up or was put there by ForceSetToSlot.
void UnlimitedReceiverOrdersShopController::OnClientReachedPosition(
    UnlimitedReceiverShopClient& client) {
    ClientSlot* slot = client.GetClientSlot();
    if (slot == nullptr || !slot->receiver) {
        return;
    }
    slot->receiver->SetCharacterActive(true);
    if (const auto handlers = _clientHandlers.find(&client); handlers != _clientHandlers.end()) {
        // Only the first arrival counts: with this handler gone, reaching the place again does not
        // activate the receiver a second time.
        handlers->second.reachedPosition.Reset();
    }
    slot->receiver->TryActivateReceiver(client.Transform().Position());
}

// The visitor has already left its slot when this runs. It shows its reaction, and after a short
// delay it goes by magic or runs back to the spawn point.
void UnlimitedReceiverOrdersShopController::OnOrderDone(UnlimitedReceiverShopClient& client) {
    Unwire(client);
    (void)Emoji::Create(_emojiGroup, Above(client, kEmojiHeight));
    client.SetAction(CharacterAction::Scared);
    // The callback runs later, when either object may be gone, so both are held as references that
    // are checked before use.
    const auto self = Engine::Ref<UnlimitedReceiverOrdersShopController>::From(this);
    const auto leaving = Engine::Ref<UnlimitedReceiverShopClient>::From(&client);
    // Unscaled time lets the departure go on while game time is slowed or paused. The id ties the
    // sequence to this controller, so OnDisable can cancel it.
    Engine::Tweens::Sequence()
        .AppendInterval(kLeaveDelaySeconds)
        .AppendCallback([self, leaving] {
            if (!self || !leaving) {
                return;
            }
            if (self->_isMagicEffectOnComplete) {
                self->ProcessMagic(*leaving);
            } else if (self->_spawnPoint) {
                leaving->SwitchToRun(self->_spawnPoint->Transform().Position());
                // The handler is added before SetTarget, whose tracking raises this event at the
                // spawn point.
                leaving->OnReachedTarget.Add([self, leaving](UnlimitedReceiverShopClient&) {
                    if (self && leaving) {
                        self->TeleportClient(*leaving);
                    }
                });
                // SwitchToRun alone reports no arrival; SetTarget adds the tracking and keeps the
                // run speed.
                leaving->SetTarget(*self->_spawnPoint);
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void UnlimitedReceiverOrdersShopController::TeleportClient(UnlimitedReceiverShopClient& client) {
    PlayVfx(CustomVfxType::FxTeleportIn, client.Transform().Position());
    RemoveClient(client);
}

void UnlimitedReceiverOrdersShopController::ProcessMagic(UnlimitedReceiverShopClient& client) {
    // The position is copied first, because the effects are played where the visitor stood and the
    // visitor itself may be removed below.
    const Engine::Vector3 at = client.Transform().Position();
    // Zero means the visitor goes at once, as with Mutate and the default. Flash leaves it 3
    // seconds and Invisibility 2.
    float removeAfter = 0;
    switch (client.TargetMagicEffect()) {
    case MagicEffect::Mutate:
        TransmodifyClient(at);
        break;
    case MagicEffect::Flash:
        PlayVfx(CustomVfxType::FxLightingStrike, at);
        client.ShowGlow();
        removeAfter = kFlashSeconds;
        break;
    case MagicEffect::Invisibility:
        PlayVfx(CustomVfxType::FxStars, at);
        removeAfter = kFadeSeconds;
        break;
    default:
        PlayVfx(CustomVfxType::FxFirePoof, at);
        break;
    }
    if (removeAfter <= 0) {
        RemoveClient(client);
        return;
    }
    // The visitor runs off towards the spawn point and is gone before it arrives.
    if (_spawnPoint) {
        // No tracking is started here, so reaching the spawn point raises nothing; the timer below
        // does the removing.
        client.SwitchToRun(_spawnPoint->Transform().Position());
    }
    Engine::Tweens::Sequence()
        .AppendInterval(removeAfter)
        .AppendCallback([self = Engine::Ref<UnlimitedReceiverOrdersShopController>::From(this),
                         leaving = Engine::Ref<UnlimitedReceiverShopClient>::From(&client)] {
            if (self && leaving) {
                self->RemoveClient(*leaving);
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

// The visitor leaves the list before it is destroyed, so OnDisable does not come across it again.
void UnlimitedReceiverOrdersShopController::RemoveClient(UnlimitedReceiverShopClient& client) {
    std::erase_if(_spawnedClients, [&](const auto& each) { return each.Get() == &client; });
    Engine::Object::Destroy(client.SceneObject().Get());
}

// Puts a random creature in the visitor's place and sends it to the spawn point. With no creature
// to choose, nothing appears, and ProcessMagic still removes the visitor.
void UnlimitedReceiverOrdersShopController::TransmodifyClient(const Engine::Vector3& position) {
    if (_transAgents.empty()) {
        return;
    }
    Engine::Ref<UnlimitedReceiverShopMutatedAgent> chosen = _transAgents[static_cast<std::size_t>(
        Engine::Random::Range(0, static_cast<int>(_transAgents.size())))];
    if (!chosen) {
        return;
    }
    Engine::Ref<UnlimitedReceiverShopMutatedAgent> mutant =
        Tarn::Extensions::EngineClassesExtensions::Instantiate(*chosen, &Transform());
    mutant->Transform().SetPosition(position);
    mutant->Transform().SetRotation(Engine::Quaternion::Identity());
    mutant->SceneObject()->SetActive(true);
    PlayVfx(CustomVfxType::FxFirePoof, position);
    // Subscribed before the run starts, and kept by the creature's address until it arrives or the
    // controller is disabled.
    _mutantsReachedPosition[mutant.Get()] = mutant->OnReachedPosition.Subscribe(
        this, &UnlimitedReceiverOrdersShopController::OnMutantReachedPosition);
    if (_spawnPoint) {
        mutant->SetRunAway(_spawnPoint->Transform().Position());
    }
    _spawnedMutants.push_back(mutant);
}

// Drops the subscription and the list entry first, so neither refers to the creature once it is
// destroyed.
void UnlimitedReceiverOrdersShopController::OnMutantReachedPosition(
    UnlimitedReceiverShopMutatedAgent& mutant) {
    _mutantsReachedPosition.erase(&mutant);
    std::erase_if(_spawnedMutants, [&](const auto& each) { return each.Get() == &mutant; });
    Engine::Object::Destroy(mutant.SceneObject().Get());
}

// A new effect has to be added here, in the range drawn in the visitor's OnEnable and in the
// switch of ProcessMagic, where it would otherwise fall to the default.
RUNTIME_ENUM_MEMBERS(MagicEffect, Mutate, Flash, Invisibility)

RUNTIME_RECORD_CONVERSIONS(UnlimitedReceiverShopClient)
RUNTIME_RECORD_CONVERSIONS(UnlimitedReceiverShopMutatedAgent)
RUNTIME_RECORD_CONVERSIONS(UnlimitedReceiverOrdersShopController)

void RegisterOrdersShopComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<UnlimitedReceiverShopClient>();
    ComponentTypes::Register<UnlimitedReceiverShopMutatedAgent>();
    ComponentTypes::Register<UnlimitedReceiverOrdersShopController>();
}

}  // namespace Game
