/*
 * Passes a level's setup steps on to the scene objects that carry them out: camera, HUD, upgrades,
 * story and quest missions, pet offers, offer screens and the session. The overrides keep no state
 * of their own; they look their target up at the moment of the call, and nearly all of them return
 * quietly when it is absent, so a level can start without it. Creating the hero and reporting the
 * loaded level to the offers run the base class first and then add the island's part.
 */
#include "bootstrap/island_location_setup_services.h"

#include "buildings/upgrade_controller.h"
#include "game/play/game_hud_manager.h"
#include "game/play/game_session.h"
#include "hud/header/game_hud_header_panel.h"
#include "hud/header/level_progress_bar.h"
#include "level/offers/offer_screen_controller.h"
#include "level/pets/character_pet_offers.h"
#include "level/workers/offline_location_behaviours.h"
#include "missions/quests/quest_missions_manager.h"
#include "missions/story/missions_manager.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/scene_object.h"
#include "world/view/gameplay_camera.h"

namespace Game {

void IslandLocationSetupServices::StopSeaRollen() {
    if (GameplayCamera* camera = GameplayCamera::Instance().Get()) {
        camera->StopSeaRollen();
    }
}

void IslandLocationSetupServices::MoveCameraToPosition(const Engine::Vector3& position) {
    if (GameplayCamera* camera = GameplayCamera::Instance().Get()) {
        camera->MoveToPosition(position);
    }
}

void IslandLocationSetupServices::SetCameraBackgroundColor(const Engine::Color& color) {
    GameplayCamera* camera = GameplayCamera::Instance().Get();
    // Two things can be missing: the gameplay camera, and the engine camera it holds. The colour
    // belongs to the inner one, so both are checked.
    if (camera != nullptr && camera->Camera()) {
        camera->Camera()->SetBackgroundColor(color);
    }
}

// The flags say hide while SetActive takes show, hence the negations: (true, false) keeps each
// header active and switches its level bar off. Passing false for both shows them again.
void IslandLocationSetupServices::NewIslandWasLoaded(bool hideProgressBar, bool hideHeader) {
    const Engine::Ref<GameHudManager> hud = GameHudManager::Instance();
    if (!hud) {
        return;
    }
    for (const auto& header :
         hud->SceneObject()->GetComponentsInChildren<GameHudHeaderPanel>(true)) {
        header->SceneObject()->SetActive(!hideHeader);
        // A header may come without a level bar; the header's own state is already set by then.
        if (const Engine::Ref<LevelProgressBar>& bar = header->LevelBar()) {
            bar->SceneObject()->SetActive(!hideProgressBar);
        }
    }
}

void IslandLocationSetupServices::StopFocusRoutine() {
    if (GameplayCamera* camera = GameplayCamera::Instance().Get()) {
        camera->StopFocusRoutine();
    }
}

Engine::Ref<Engine::Behaviour>
IslandLocationSetupServices::CreatePlayerCharacter(PlayerCharacterType type) {
    // The base makes the hero, so it has to run before the camera can be given a target. The hero
    // is returned whether or not a camera exists.
    Engine::Ref<Engine::Behaviour> hero = PlayerLocationSetupServices::CreatePlayerCharacter(type);
    GameplayCamera* camera = GameplayCamera::Instance().Get();
    if (camera != nullptr && hero) {
        camera->SetTarget(dynamic_cast<ICameraTarget*>(hero.Get()));
    }
    return hero;
}

void IslandLocationSetupServices::UnlockUpgrade(UpgradeType type) {
    if (UpgradeController* upgrades = UpgradeController::Instance().Get()) {
        upgrades->UnlockUpgrade(type);
    }
}

void IslandLocationSetupServices::LoadMissionsForCurrentLevel(bool useCameraFallback) {
    if (MissionsManager* missions = MissionsManager::Instance().Get()) {
        missions->LoadMissionsForCurrentLevel(useCameraFallback);
    }
}

void IslandLocationSetupServices::LinkExistedMissionsToTheCurrentLevel() {
    if (MissionsManager* missions = MissionsManager::Instance().Get()) {
        missions->LinkExistedMissionsToTheCurrentLevel();
    }
}

void IslandLocationSetupServices::LoadQuestMissionForCurrentLevel(bool useCameraFallback) {
    if (QuestMissionsManager* quests = QuestMissionsManager::Instance().Get()) {
        // Initialization precedes the load at every level start, so it is repeated for each level.
        quests->Initialize();
        quests->LoadMissionForCurrentLevel(useCameraFallback);
    }
}

void IslandLocationSetupServices::UnlinkCurrentMission() {
    if (MissionsManager* missions = MissionsManager::Instance().Get()) {
        missions->UnlinkCurrentMission();
    }
}

void IslandLocationSetupServices::AddDefaultOfflineWorker(Engine::SceneObject& root) {
    // The check keeps repeated calls from stacking a second default worker on the same root.
    if (!root.GetComponent<DefaultOfflineLocationBehaviour>()) {
        root.AddComponent<DefaultOfflineLocationBehaviour>();
    }
}

void IslandLocationSetupServices::OfferControllersLevelLoaded() {
    PlayerLocationSetupServices::OfferControllersLevelLoaded();
    if (CharacterPetOfferController* pets = CharacterPetOfferController::Instance().Get()) {
        pets->OnLevelLoaded();
    }
    OfferScreenConroller::Instance().OnLevelLoaded();
}

void IslandLocationSetupServices::ShowArenaTimer(bool show) {
    if (const auto session = GameSession::Instance()) {
        session->ShowArenaTimer(show);
    }
}

}  // namespace Game
