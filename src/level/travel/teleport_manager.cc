/*
 * Moves the hero between teleports of the loaded level and carries a move over to another level. A
 * request for another level is stored as the pending move before the restart is asked for; the
 * next level-loaded event takes it out and, if the level names agree, starts a routine that
 * finishes the move. Moves within a level go through TeleportEntity directly, while the static
 * queries about built teleports use only the map data and the save's purchases.
 */
#include "level/travel/teleport_manager.h"

#include <algorithm>
#include <utility>

#include "game/play/game_manager.h"
#include "level/travel/level_map_data.h"
#include "level/travel/teleport.h"
#include "level/travel/travel_component_types.h"
#include "level/travel/travel_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "player/player_character_spawn_point.h"
#include "player/player_services.h"
#include "save/current_save.h"
#include "save/purchases_area.h"
#include "save/timers_and_offers_area.h"
#include "save/travel_type.h"
#include "world/location.h"

namespace Game {

namespace {

// Null while there is no location or it has no player character; the callers test for that, so a
// move requested then does nothing.
Engine::Component* LevelHero() {
    const auto location = Location::Instance();
    return location && location->PlayerCharacter() ? location->PlayerCharacter().Get() : nullptr;
}

}  // namespace

void TeleportManager::Init() {
    // Init can be called directly as well as through OnEnable, so a live subscription is kept. If
    // no game manager existed at an earlier call, the handle is still empty and this call can
    // subscribe.
    if (_levelLoaded.IsValid()) {
        return;
    }
    if (const auto manager = GameManager::Instance()) {
        _levelLoaded =
            manager->OnLevelLoaded.Subscribe(this, &TeleportManager::TryApplyPendingTeleportation);
    }
}

void TeleportManager::Deinit() {
    _levelLoaded.Reset();
}

void TeleportManager::OnEnable() {
    Init();
}

void TeleportManager::OnDisable() {
    Deinit();
}

bool TeleportManager::IsSpecificTeleportActive(const std::string& resourceReceiverId,
                                               const LevelMapData* mapData) {
    if (mapData == nullptr) {
        return false;
    }
    const auto& elements = mapData->MapElements();
    // The receiver id only finds the element; the purchase is looked up under that element's
    // storage id. With an element pairing "DockReceiver" and "DockStorage", asking for
    // "DockReceiver" succeeds once "DockStorage" is purchased.
    const auto element = std::ranges::find(elements, resourceReceiverId,
                                           &LevelMapData::MapElement::LimitedResourceReceiverId);
    const auto purchases = CurrentSaveArea<PurchasesArea>();
    // The end check has to come first, because the iterator is dereferenced in the last operand.
    return element != elements.end() && purchases
           && purchases->IsProductPurchased(element->ResourceStorageId);
}

bool TeleportManager::IsTeleportActive(const std::string& teleportId, const LevelMapData* mapData) {
    if (mapData == nullptr) {
        return false;
    }
    const auto& teleports = mapData->Teleports();
    const auto entry =
        std::ranges::find(teleports, teleportId, &LevelMapData::TeleportData::TeleportId);
    if (entry == teleports.end()) {
        return false;
    }
    if (!entry->LimitedResourceReceiverId.empty()) {
        return IsSpecificTeleportActive(entry->LimitedResourceReceiverId, mapData);
    }
    // Reached only for a listed teleport without a receiver. A map where no teleport has a
    // receiver gives false here, so such a teleport then stays inactive.
    return std::ranges::any_of(teleports, [mapData](const LevelMapData::TeleportData& each) {
        return !each.LimitedResourceReceiverId.empty()
               && IsSpecificTeleportActive(each.LimitedResourceReceiverId, mapData);
    });
}

void TeleportManager::TeleportPlayer(Teleport& teleport) {
    if (Engine::Component* hero = LevelHero()) {
        TeleportEntity(*hero, teleport);
    }
}

void TeleportManager::TeleportEntity(Engine::Component& user, Teleport& teleport) {
    // The teleport is told before the position changes, so whatever it prepares for an arrival is
    // in place when the user lands on it.
    teleport.OnBeforeArrive();
    MoveWithAgent(user, teleport.Transform().Position());
    // A jump made between a request for another level and its load therefore cancels that request.
    _pendingTeleportation.reset();
}

void TeleportManager::TeleportPlayer(const std::string& teleportId) {
    if (Engine::Component* hero = LevelHero()) {
        TeleportPlayer(*hero, teleportId);
    }
}

void TeleportManager::TeleportPlayer(Engine::Component& hero, const std::string& teleportId) {
    if (teleportId == SpawnPointTeleportId) {
        PlayerServices::Current().CreateVfx(CustomVfxType::FxTeleportOut,
                                            hero.Transform().Position(),
                                            Engine::Quaternion::Identity());
        return;
    }
    if (Teleport* teleport = Teleport::FindTeleportWithId(teleportId)) {
        TeleportEntity(hero, *teleport);
    }
}

void TeleportManager::AddPendingTeleportation(const std::string& levelName,
                                              const std::string& teleportId) {
    // Stored before the restart because the load handler reads it; a second request replaces the
    // first.
    _pendingTeleportation = PendingTeleportation{levelName, teleportId};
    const auto manager = GameManager::Instance();
    if (!manager) {
        return;
    }
    // The name must be set before the restart, which loads the level the save now names. The load
    // handler later compares the same name with the pending one.
    manager->SetCurrentLevelName(levelName, TravelType::Teleport);
    TravelServices::Current().RestartLevel({});
}

void TeleportManager::MovePlayerToPoint(const Engine::SceneObject& point) {
    if (Engine::Component* hero = LevelHero()) {
        MoveWithAgent(*hero, point.Transform().Position());
    }
}

void TeleportManager::MovePlayerToArrivalPoint() {
    const PlayerCharacterSpawnPoint* spawnPoint = PlayerCharacterSpawnPoint::Find();
    if (spawnPoint == nullptr) {
        return;
    }
    const auto& arrival = spawnPoint->ArrivalPoint();
    MovePlayerToPoint(arrival ? *arrival : *spawnPoint->SceneObject());
}

void TeleportManager::TryApplyPendingTeleportation() {
    if (!_pendingTeleportation) {
        return;
    }
    // Whatever loaded ends the trip: a load that fell back elsewhere must not move the hero on a
    // later arrival.
    PendingTeleportation pending = *std::exchange(_pendingTeleportation, std::nullopt);
    if (GameManager::CurrentLevelName() != pending.LevelName) {
        return;
    }
    if (const auto save = CurrentSaveArea<TimersAndOffersArea>()) {
        // Counted when the level has loaded, before the routine's wait, so the count does not
        // depend on the move itself.
        save->TrackTraveledToTheIsland(pending.LevelName);
    }
    StartRoutine(ApplyLater(std::move(pending)));
}

// The parameter is taken by value so that the coroutine owns the strings during the wait, after
// the caller's local is gone.
Engine::Routine TeleportManager::ApplyLater(PendingTeleportation pending) {
    co_yield Engine::WaitForSeconds{0.1f};
    if (pending.TeleportId == ShipTeleportId) {
        Runtime::Console::Log("<color=cyan> Move to ship zone if on level </cyan>");
        MovePlayerToArrivalPoint();
    } else {
        TeleportPlayer(pending.TeleportId);
    }
    // Raised after either branch, so listeners get the requested id even if no teleport or spawn
    // point was found.
    Arrived.Raise(pending.TeleportId);
}

void RegisterTeleportManagerComponentTypes() {
    Engine::ComponentTypes::Register<TeleportManager>();
}

}  // namespace Game
