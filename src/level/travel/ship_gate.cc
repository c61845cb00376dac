/*
 * Runs the ship's trips and its arrival. EnterToGate picks a destination or leaves the choice to
 * the islands map; GoToIsland then waits for the content, settles costs and records, and starts
 * the Departure routine, which sails out and lets the base gate make the trip. The zone's entered
 * flag is shared along this path, and the caller's callback is passed down it to the base gate.
 * Steps that resume after a wait hold handles to the gate and the hero, since either may be gone
 * by then.
 */
#include "level/travel/ship_gate.h"

#include <memory>
#include <utility>

#include "buildings/buildings_services.h"
#include "extensions/core/global_event_manager.h"
#include "game/play/game_manager.h"
#include "level/objects/resource.h"
#include "level/travel/level_reload_trigger.h"
#include "level/travel/travel_component_types.h"
#include "level/travel/travel_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "production/resource_collector.h"
#include "save/caves_area.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/location_area.h"
#include "save/missions_area.h"
#include "save/production_area.h"
#include "save/resource_storage_area.h"
#include "save/timers_and_offers_area.h"
#include "settings/enemy_settings.h"
#include "settings/game_settings.h"
#include "world/player_triggers.h"

namespace Game {

namespace {

// Home's level name, compared with both the saved location and the current level's name.
constexpr const char* kHome = "Level";
// The content the islands map needs.
constexpr const char* kIslandsMapContent = "DistantIsland_46_Fishing";
// Seconds of one sail.
constexpr float kSailTime = 1.5f;

}  // namespace

bool ShipGate::SkipTimerEnable() const {
    return GameSettings::Get().GetEnemySettings().IsShipSkipTimerEnable();
}

TimeContainer* ShipGate::Container() const {
    if (_isRaidShip) {
        return nullptr;
    }
    // The save owns the container and the gate keeps a pointer to it, fetched on first use.
    // Rebuilding it takes the cooldown length from the settings but keeps the saved last iteration
    // time, so a changed length does not restart a running wait.
    if (_container == nullptr) {
        _container = &CurrentSaveArea<CavesArea>()->ShipGateContainer();
        *_container = TimeContainer(GameSettings::Get().DistantIslandCooldown(),
                                    _container->LastIterationTime());
    }
    return _container;
}

// There is no wait until the save says the princess has escaped; from then on the base gate's time
// counts.
double ShipGate::GetTimeToUpdate() const {
    return CurrentSaveArea<ProductionArea>()->PrincessWasEscaped() ? BaseGate::GetTimeToUpdate()
                                                                   : 0;
}

// Chooses the trip from the saved location. The raid ship shuttles between home and the raid hub.
// Any other ship tries three cases in order: straight home, the islands map, then the princess
// island, which is reached only from home while that island is in use and the princess has not
// escaped.
void ShipGate::EnterToGate(PlayerCharacterTarget& player, const Engine::Vector3& position,
                           std::function<void()> entered) {
    // Raised before any waiting, so that the zone starts no second trip while a download or the
    // map is open.
    if (_trigger) {
        _trigger->SetWasEntered(true);
    }
    const auto save = CurrentSaveArea<LocationArea>();
    const auto production = CurrentSaveArea<ProductionArea>();
    const auto storages = CurrentSaveArea<ResourceStorageArea>();
    const GameSettings& settings = GameSettings::Get();
    const std::string current = save->CurrentLocation();
    const bool atHome = current == kHome;
    const bool onPrincessIsland = current == settings.PrincessIsland();

    if (_isRaidShip) {
        if (atHome) {
            GoToIsland(
                settings.RaidHub(), player, position,
                [entered = std::move(entered)] {
                    // Completed inside the callback handed down to the base gate, so a failed
                    // download leaves the mission action open.
                    CurrentSaveArea<MissionsArea>()->CompleteMissionAction("EnterToHub");
                    if (entered) {
                        entered();
                    }
                },
                false);
        } else {
            GoToIsland(kHome, player, position, std::move(entered), false);
        }
        return;
    }

    // The princess island leads home in any case, another island only when the current mission
    // leaves it.
    const bool forcedReturn =
        onPrincessIsland || (!atHome && TravelServices::Current().CurrentMissionLeavesIsland());
    std::string destination;
    bool spendMap = false;
    if (!settings.ShowMapAfterExploreIsland(current) || forcedReturn) {
        destination = kHome;
    } else if (!atHome || !settings.UsePrincessIsland() || production->PrincessWasEscaped()) {
        // Away from home this is the normal way on; at home it needs the princess island to be out
        // of use or its princess already escaped.
        const auto self = Engine::Ref<ShipGate>::From(this);
        const auto hero = Engine::Ref<PlayerCharacterTarget>::From(&player);
        TravelServices::Current().WaitForDownloadComplete(
            kIslandsMapContent, [self, hero, position, entered = std::move(entered)](bool done) {
                if (!self) {
                    return;
                }
                if (done && hero) {
                    self->OpenIslandsMap(*hero, position, entered);
                } else {
                    self->ClearEntered();
                }
            });
        return;
    } else {
        destination = settings.PrincessIsland();
        // The first visit costs a map, spent once the island's content is there.
        spendMap = !save->LocationWasVisited(destination);
        // Checked before the download so that a player without a map does not wait for nothing.
        // GoToIsland checks again, as the count may have changed during the wait.
        if (spendMap && storages->GetResourceForPlayer(ResourceType::Map) < 1) {
            TravelServices::Current().ShowNotEnough(ResourceType::Map, 1, "Ship_gate");
            ClearEntered();
            return;
        }
    }
    GoToIsland(destination, player, position, std::move(entered), spendMap);
    ClearEntered();
}

void ShipGate::OpenIslandsMap(PlayerCharacterTarget& player, const Engine::Vector3& position,
                              std::function<void()> entered) {
    const auto self = Engine::Ref<ShipGate>::From(this);
    const auto hero = Engine::Ref<PlayerCharacterTarget>::From(&player);
    TravelServices::Current().ShowIslandsMap(
        [self, hero, position, entered = std::move(entered)](const std::string& islandId,
                                                             const ResourceSet& paidTrip) {
            if (!self) {
                return;
            }
            const std::string current = CurrentSaveArea<LocationArea>()->CurrentLocation();
            // An empty id or the current island starts no trip and just frees the zone. No map is
            // spent on this path: the payment reported by the map screen travels along as
            // paidTrip, so that GoToIsland can return it.
            if (hero && !islandId.empty() && islandId != current) {
                self->GoToIsland(islandId, *hero, position, entered, false, paidTrip);
            }
            self->ClearEntered();
        });
}

void ShipGate::GoToIsland(const std::string& islandId, PlayerCharacterTarget& player,
                          const Engine::Vector3& position, std::function<void()> entered,
                          bool spendMap, const ResourceSet& paidTrip) {
    const auto self = Engine::Ref<ShipGate>::From(this);
    const auto hero = Engine::Ref<PlayerCharacterTarget>::From(&player);
    TravelServices::Current().WaitForDownloadComplete(islandId, [self, hero, islandId, position,
                                                                 entered = std::move(entered),
                                                                 spendMap, paidTrip](bool done) {
        // The refund comes before the test of the gate because it needs nothing but the save: a
        // trip paid with 3 of a resource gives those 3 back on a failed download even when the
        // gate is gone.
        if (!done && paidTrip.IsValid()) {
            CurrentSaveArea<ResourceStorageArea>()->AddResourceForPlayer(
                paidTrip.Type(), paidTrip.Count(), "island_trip", true);
        }
        if (!self) {
            return;
        }
        if (!done || !hero) {
            self->ClearEntered();
            return;
        }
        const auto save = CurrentSaveArea<ResourceStorageArea>();
        const auto trips = CurrentSaveArea<ExperienceArea>();
        const auto travels = CurrentSaveArea<TimersAndOffersArea>();
        // Charged after the download has succeeded, so a failure costs no map.
        if (spendMap) {
            if (save->GetResourceForPlayer(ResourceType::Map) < 1) {
                TravelServices::Current().ShowNotEnough(ResourceType::Map, 1, "Ship_gate");
                self->ClearEntered();
                return;
            }
            save->RemoveResourceFromPlayer(ResourceType::Map, 1, "island_trip");
            self->FlyMap(*hero);
        }
        trips->SetTutorialCompleteTripCounter(trips->TutorialCompleteTripCounter() + 1);
        // A trip home updates the gate's time, and a trip elsewhere is tracked as island travel.
        // If the settings name home itself as the princess island, a trip there does neither.
        if (islandId == kHome && islandId != GameSettings::Get().PrincessIsland()) {
            self->UpdateTime();
        } else if (islandId != kHome) {
            travels->TrackTraveledToTheIsland(islandId);
        }
        // Departure reports this name, so it must be in place before the routine starts.
        self->_targetLevel = islandId;
        self->StartRoutine(self->Departure(hero, position, entered));
    });
}

void ShipGate::LeaveGate(PlayerCharacterTarget& player) {
    BaseGate::LeaveGate(player);
    HideMessage();
}

void ShipGate::ShowMessage(PlayerCharacterTarget& player, const std::string& key) {
    // HideMessage finds the old bubble through the stored object, so it has to run before the new
    // one is stored.
    HideMessage();
    _message = player.SceneObject();
    BuildingsServices::Current().ShowMessageBubble(player.Transform(), key, {});
}

void ShipGate::HideMessage() {
    // The member is emptied before the service is called, so a nested call finds nothing to hide.
    // It is emptied even when the anchor no longer exists.
    const Engine::Ref<Engine::SceneObject> anchor = std::move(_message);
    _message = {};
    if (anchor) {
        BuildingsServices::Current().HideMessageBubble(anchor->Transform());
    }
}

void ShipGate::OnDestroy() {
    // The bubble hangs on the hero, not on the ship, so it has to be taken down explicitly when
    // the gate goes.
    HideMessage();
    Gate<IslandShipGate>::OnDestroy();
}

// The map is already deducted in the save when this runs, so a missing collector on either side
// drops the transfer but not the payment.
void ShipGate::FlyMap(PlayerCharacterTarget& player) {
    const auto collector = player.SceneObject()->GetComponent<ResourceCollector>();
    if (_shipResourceCollector && collector) {
        static_cast<void>(Resource::CreateTransfer(ResourceType::Map, *collector,
                                                   *_shipResourceCollector, nullptr));
    }
}

void ShipGate::ClearEntered() {
    if (_trigger) {
        _trigger->SetWasEntered(false);
    }
}

// Sails out, shows the raid ship's ad, reports the trip and then lets the base gate make it. The
// handle, position and callback are taken by value because they must outlive the routine's pauses.
Engine::Routine ShipGate::Departure(Engine::Ref<PlayerCharacterTarget> player,
                                    Engine::Vector3 position, std::function<void()> entered) {
    if (Tarn::GlobalEventManager::IsReady()) {
        Tarn::GlobalEventManager::Instance()->RaiseEvent(ShipTravelStartedEvent());
    }
    // The hero's memory stays valid through its handle after it went back to its pool.
    PlayerCharacterTarget& hero = *player.Get();
    BeginEnterToGate(hero, position);
    if (_mesh) {
        co_yield Sail();
    }
    if (_isRaidShip) {
        // Leaving the hub uses the "out" placement, and a trip from any other level the "in" one.
        const std::string placement = GameManager::CurrentLevelName() == "Hub"
                                          ? "ad_interstitial_hub_out"
                                          : "ad_interstitial_hub_in";
        // The ad may end after the gate is gone; the routine then no longer waits for it.
        auto adEnded = std::make_shared<bool>(false);
        TravelServices::Current().ShowInterstitial(placement, [adEnded] { *adEnded = true; });
        // If the callback already ran inside the call, the routine goes on without pausing.
        if (!*adEnded) {
            // Named first: g++ 12 destroys a braced co_yield operand twice, and this lambda
            // holds a shared pointer.
            Engine::WaitUntil wait{[adEnded] {
                return *adEnded;
            }};
            co_yield std::move(wait);
        }
    }
    TravelServices::Current().TrackShipUsedInEvent(GameManager::CurrentLevelName(), _targetLevel);
    // Named with its class to reach the base gate's trip; a plain call would choose a destination
    // anew and start this routine again.
    BaseGate::EnterToGate(hero, position, std::move(entered));
    if (_mesh) {
        // The ship sails on while the trip begun by the base gate gets under way.
        co_yield Sail();
    }
}

// Moves the mesh by ten times _moveDirection over kSailTime. A frame of 0.15 seconds is a step of
// 0.15 / 1.5 = 0.1 and moves it by one _moveDirection, so about ten such frames make a sail. The
// last step is not cut at 1, so the total can come out slightly longer.
Engine::Routine ShipGate::Sail() {
    float progress = 0;
    while (progress < 1) {
        const float step = Engine::Time::DeltaTime() / kSailTime;
        progress += step;
        Engine::Transform& mesh = _mesh->Transform();
        mesh.SetPosition(mesh.Position() + _moveDirection * 10 * step);
        // Pauses until the next frame, which brings a new delta time.
        co_yield nullptr;
    }
}

void ShipGate::PlayArrive(float delay) {
    // An arrival still running is stopped first, so that two routines never move the mesh
    // together.
    StopRoutine(_arriveRoutine);
    _arriveRoutine = StartRoutine(Arrive(delay));
}

Engine::Routine ShipGate::Arrive(float delay) {
    if (!_mesh) {
        co_return;
    }
    Engine::Transform& mesh = _mesh->Transform();
    // Shifted back before the first pause, so the ship already stands off while the delay runs and
    // the sail then brings it in.
    mesh.SetPosition(mesh.Position() - MotionOffset());
    co_yield Engine::WaitForSeconds{delay};
    co_yield Sail();
    // Forgets the finished routine, so that the next PlayArrive has no old one to stop.
    _arriveRoutine = {};
}

// The first marker whose object also carries a ShipGate wins; markers without one are passed over,
// and null means there is none.
ShipGate* RaidHubShipMarker::FindShipGate() {
    for (RaidHubShipMarker* marker : GetInstances()) {
        if (auto gate = marker->SceneObject()->GetComponent<ShipGate>()) {
            return gate.Get();
        }
    }
    return nullptr;
}

Engine::Transform* ShipIncomingAction::GetCameraTarget(bool useFallback) {
    return _shipGate ? &_shipGate->Transform()
                     : FocusCameraMissionAction::GetCameraTarget(useFallback);
}

void ShipIncomingAction::Execute(Callback focusCallback, Callback finishCallback,
                                 bool useFallback) {
    // Looked up before the base action runs, because GetCameraTarget answers with the ship only
    // once this is set. Without a ship the camera falls back to the base action's target and no
    // arrival is played.
    _shipGate = Engine::Ref<ShipGate>::From(RaidHubShipMarker::FindShipGate());
    FocusCameraMissionAction::Execute(std::move(focusCallback), std::move(finishCallback),
                                      useFallback);
    if (_shipGate) {
        _shipGate->PlayArrive(kArriveDelay);
    }
}

void Ship::OnEnable() {
    // Away from home the ship shows only once its receiver is full, and a receiver that is not set
    // counts as not full. At home this check never hides it.
    if (GameManager::CurrentLevelName() != kHome && (!_receiver || !_receiver->IsFull())) {
        SceneObject()->SetActive(false);
    }
}

RUNTIME_RECORD_CONVERSIONS(ShipGate)
RUNTIME_RECORD_CONVERSIONS(Ship)
RUNTIME_RECORD_CONVERSIONS(ShipIncomingAction)

void RegisterShipGateComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<ShipGate>();
    ComponentTypes::Register<Ship>();
    ComponentTypes::Register<RaidHubShipMarker>();
    ComponentTypes::Register<ShipIncomingAction>();
}

}  // namespace Game
