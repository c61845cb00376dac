/*
 * Changes the hero's walking state and ridden pet at the edges of zones, and shows the water
 * workers' remaining time. The state of the water's obstacle, driven by the swimming tool's value,
 * decides between a hint and the fisher state. Water and the pet-free zone share the Dismount and
 * Remount helpers, each keeping the pet in its own field between entry and exit. The timer
 * controller reads paid time from the trade port save, at level load and again whenever time is
 * added.
 */
#include "level/zones/water_zones.h"

#include <algorithm>

#include "level/zones/island_zone_services.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "save/current_save.h"
#include "save/trade_port_area.h"
#include "settings/game_settings.h"
#include "settings/resource_collector_settings.h"
#include "world/gameplay_data.h"

namespace Game {

namespace {

// The hero a collider carries: on its attached body's object, else on its own.
Engine::Ref<PlayerCharacter> HeroOf(Engine::Collider& collider) {
    // The hero's colliders can sit on child objects that have no PlayerCharacter, so the body's
    // object is asked first. A null result means the collider is not the hero's.
    Engine::Ref<Engine::Rigidbody> body = collider.AttachedRigidbody();
    Engine::Ref<Engine::SceneObject> object = body ? body->SceneObject() : collider.SceneObject();
    return object ? object->GetComponent<PlayerCharacter>() : nullptr;
}

// Rides `pet` again when one is remembered and its offer still reports it active.
void Remount(PlayerCharacter& hero, CharacterPetSpawnPointId& pet) {
    IslandZoneServices& services = IslandZoneServices::Current();
    if (!pet.IsNone() && services.IsPetActive(pet)) {
        services.SelectPet(hero, pet);
    }
    // Forgotten even when the pet was not active any more, so a later exit cannot bring back an
    // old one.
    pet = CharacterPetSpawnPointId::None();
}

// Remembers the ridden pet in `pet` and dismounts.
void Dismount(PlayerCharacter& hero, CharacterPetSpawnPointId& pet) {
    IslandZoneServices& services = IslandZoneServices::Current();
    CharacterPetSpawnPointId ridden = services.GetCurrentPet(hero);
    // `pet` is written only when something is ridden. A second call while walking therefore keeps
    // the pet remembered by the first.
    if (!ridden.IsNone()) {
        pet = ridden;
        services.SelectPet(hero, CharacterPetSpawnPointId::None());
    }
}

}  // namespace

void Water::SetLocked(bool locked) {
    if (_obstacle) {
        _obstacle->SetEnabled(locked);
    }
}

void Water::OnEnable() {
    BehaviourTrigger::OnEnable();
    if (const Engine::Ref<GameplayData>& values = GameplayData::Instance()) {
        _swimmingTool = &values->SwimmingTool();
        // A value of 0 locks the water and 1 opens it. The lambda captures `this`, so OnDisable
        // has to drop the subscription.
        _swimmingToolSubscription =
            _swimmingTool->SubscribeOnChanged([this](float value) { SetLocked(value <= 0); });
    }
}

void Water::OnDisable() {
    BehaviourTrigger::OnDisable();
    _swimmingToolSubscription.Reset();
    _swimmingTool = nullptr;
}

void Water::OnBeginInteraction(PlayerCharacter& hero) {
    // Water without an obstacle is never locked, so it takes the fisher branch.
    if (Locked()) {
        IslandZoneServices::Current().ShowSwimmingToolHint(hero, true);
    } else {
        EnterFisherState(hero);
    }
}

void Water::OnEndInteraction(PlayerCharacter& hero) {
    if (Locked()) {
        IslandZoneServices::Current().ShowSwimmingToolHint(hero, false);
    } else {
        LeaveFisherState(hero);
    }
}

void Water::EnterFisherState(PlayerCharacter& hero) {
    Dismount(hero, _currentPet);
    hero.SetWalkingState(PlayerWalkingState::Fisher);
}

void Water::LeaveFisherState(PlayerCharacter& hero) {
    hero.SetWalkingState(PlayerWalkingState::Default);
    Remount(hero, _currentPet);
}

void MultiplyTriggers::OnTriggerEnter(Engine::Collider& other) {
    if (!Accepts(other)) {
        return;
    }
    // The list is updated before the hook runs, on entry and on exit alike. OnLeft can thus take
    // an empty list to mean that the last collider has gone.
    _colliders.push_back(Engine::Ref<Engine::Collider>::From(&other));
    OnEntered(other);
}

void MultiplyTriggers::OnTriggerExit(Engine::Collider& other) {
    if (!Accepts(other)) {
        return;
    }
    auto found = std::find_if(_colliders.begin(), _colliders.end(),
                              [&other](const auto& inside) { return inside.Get() == &other; });
    if (found != _colliders.end()) {
        _colliders.erase(found);
    }
    OnLeft(other);
}

bool NonePetZone::Accepts(Engine::Collider& other) {
    return static_cast<bool>(HeroOf(other));
}

void NonePetZone::OnEntered(Engine::Collider& other) {
    // Accepts has already found a hero on this collider, so the result is not null here.
    Dismount(*HeroOf(other), _currentPet);
}

void NonePetZone::OnLeft(Engine::Collider& other) {
    // With two hero colliders inside, the first exit leaves one in the list and nothing happens;
    // the second empties it and remounts. Without a pet offer controller the pet stays remembered.
    if (Colliders().empty() && IslandZoneServices::Current().HasPetOfferController()) {
        Remount(*HeroOf(other), _currentPet);
    }
}

void WaterWorkerTimerController::Awake() {
    // This moment counts as the level's load for the popup cooldown.
    _levelLoadedAt = Engine::Time::TimeSinceStart();
    _save = CurrentSaveArea<TradePortArea>();
    if (_save) {
        _timeAdded =
            _save->WaterWorkerTimeAdded.Subscribe(this, &WaterWorkerTimerController::AddTimer);
    }
}

void WaterWorkerTimerController::OnDestroy() {
    _timeAdded.Reset();
}

double WaterWorkerTimerController::SecondsSinceLevelLoad() const {
    return Engine::Time::TimeSinceStart() - _levelLoadedAt;
}

void WaterWorkerTimerController::OnLevelLoaded() {
    for (const std::string& id : IslandZoneServices::Current().WaterCollectorStorageIds()) {
        AddTimer(id);
    }
}

void WaterWorkerTimerController::AddTimer(const std::string& storageId) {
    std::shared_ptr<TradePortArea> save = CurrentSaveArea<TradePortArea>();
    if (save == nullptr) {
        return;
    }
    double left = save->GetWorkerActivityTime(storageId);
    // Storages without time left get no icon. The icon receives the last added amount as well as
    // the rest, for example 600 and 600 right after adding 600 seconds.
    if (left > 0) {
        IslandZoneServices::Current().CreateWaterWorkerTimerIcon(
            save->GetLastAddedWorkerActivityTime(storageId), left);
    }
}

bool WaterWorkerTimerController::HasPopupCooldown() const {
    // The cooldown starts at 0, so without AddPopupCooldown this is true only at the very moment
    // of loading.
    return SecondsSinceLevelLoad() <= _popupCooldownTimer;
}

void WaterWorkerTimerController::AddPopupCooldown() {
    // Stores an end time, not a duration: 300 seconds after the load, a setting of 10 minutes
    // gives 300 + 600 = 900. A repeated call replaces the earlier end instead of adding to it.
    _popupCooldownTimer = SecondsSinceLevelLoad()
                          + GameSettings::Get()
                                    .GetResourceCollectorSettingsSection()
                                    .WaterWorkerScreenCooldownInMinutes()
                                * 60.0;
}

}  // namespace Game
