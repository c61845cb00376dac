/*
 * Links the location code to the camera, the upgrades, the story and quest missions, the offers
 * and the session. Most methods fetch a scene-wide instance and pass the call on; if the instance
 * is missing, the request is dropped, not queued, so it has to be made again once the instance
 * exists. Creating the hero and announcing a loaded level extend the base class's work and call it
 * first.
 */
#include "bootstrap/island_location_services.h"

#include <utility>

#include "buildings/upgrade_controller.h"
#include "game/play/game_session.h"
#include "level/objects/tool_resource.h"
#include "level/offers/offer_screen_controller.h"
#include "level/pets/character_pet_offers.h"
#include "level/workers/offline_location_behaviours.h"
#include "missions/quests/quest_missions_manager.h"
#include "missions/story/missions_manager.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/scene_object.h"
#include "world/view/gameplay_camera.h"

namespace Game {

void IslandLocationServices::StopSeaRollen() {
    if (GameplayCamera* camera = GameplayCamera::Instance().Get()) {
        camera->StopSeaRollen();
    }
}

void IslandLocationServices::MoveCameraToPosition(const Engine::Vector3& position) {
    if (GameplayCamera* camera = GameplayCamera::Instance().Get()) {
        camera->MoveToPosition(position);
    }
}

void IslandLocationServices::SetCameraBackgroundColor(const Engine::Color& color) {
    GameplayCamera* camera = GameplayCamera::Instance().Get();
    // The gameplay camera can exist without its engine camera, so both are checked before the
    // color is set.
    if (camera != nullptr && camera->Camera()) {
        camera->Camera()->SetBackgroundColor(color);
    }
}

void IslandLocationServices::StopFocusRoutine() {
    if (GameplayCamera* camera = GameplayCamera::Instance().Get()) {
        camera->StopFocusRoutine();
    }
}

Engine::Ref<Engine::Behaviour>
IslandLocationServices::CreatePlayerCharacter(PlayerCharacterType type) {
    // The base creates the hero, and the camera is then pointed at it. Without a camera the hero
    // is still returned, but a camera that appears later is not given its target here.
    Engine::Ref<Engine::Behaviour> hero = PlayerLocationServices::CreatePlayerCharacter(type);
    GameplayCamera* camera = GameplayCamera::Instance().Get();
    if (camera != nullptr && hero) {
        // The base returns a plain Behaviour, so its camera target side has to be found by a
        // dynamic cast.
        camera->SetTarget(dynamic_cast<ICameraTarget*>(hero.Get()));
    }
    return hero;
}

void IslandLocationServices::UnlockUpgrade(UpgradeType type) {
    if (UpgradeController* upgrades = UpgradeController::Instance().Get()) {
        upgrades->UnlockUpgrade(type);
    }
}

void IslandLocationServices::LoadMissionsForCurrentLevel(bool useCameraFallback) {
    if (MissionsManager* missions = MissionsManager::Instance().Get()) {
        missions->LoadMissionsForCurrentLevel(useCameraFallback);
    }
}

void IslandLocationServices::LinkExistedMissionsToTheCurrentLevel() {
    if (MissionsManager* missions = MissionsManager::Instance().Get()) {
        missions->LinkExistedMissionsToTheCurrentLevel();
    }
}

void IslandLocationServices::LoadQuestMissionForCurrentLevel(bool useCameraFallback) {
    if (QuestMissionsManager* quests = QuestMissionsManager::Instance().Get()) {
        // Runs on each call, ahead of the load, so callers need not initialize the quest manager
        // themselves.
        quests->Initialize();
        quests->LoadMissionForCurrentLevel(useCameraFallback);
    }
}

void IslandLocationServices::UnlinkCurrentMission() {
    if (MissionsManager* missions = MissionsManager::Instance().Get()) {
        missions->UnlinkCurrentMission();
    }
}

bool IslandLocationServices::CreateEventToolPickup(UpgradeType type,
                                                   const Engine::Vector3& position,
                                                   std::function<void()> collected) {
    // False means that no pickup was made and that the callback will not run. On success the
    // callback moves into the pickup's listener, which calls it unchecked, so it must not be an
    // empty function.
    const Engine::Ref<ToolResource> tool = ToolResource::Create(type, position);
    if (!tool) {
        return false;
    }
    // Once: the pickup's listeners are cleared when it starts its next life.
    tool->Collected.Add(
        [collected = std::move(collected)](IBaseResource&, ResourceCollector&) { collected(); });
    return true;
}

void IslandLocationServices::AddDefaultOfflineWorker(Engine::SceneObject& root) {
    // Makes a repeated call harmless: a root that already has the behaviour does not get a second
    // one.
    if (!root.GetComponent<DefaultOfflineLocationBehaviour>()) {
        root.AddComponent<DefaultOfflineLocationBehaviour>();
    }
}

void IslandLocationServices::OfferControllersLevelLoaded() {
    // The base goes first, then the pet offers if their controller exists, and last the offer
    // screen controller, which is reached by reference and so is told each time.
    PlayerLocationServices::OfferControllersLevelLoaded();
    if (CharacterPetOfferController* pets = CharacterPetOfferController::Instance().Get()) {
        pets->OnLevelLoaded();
    }
    OfferScreenConroller::Instance().OnLevelLoaded();
}

void IslandLocationServices::ShowArenaTimer(bool show) {
    if (const auto session = GameSession::Instance()) {
        session->ShowArenaTimer(show);
    }
}

}  // namespace Game
