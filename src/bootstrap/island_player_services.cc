#include "bootstrap/island_player_services.h"

#include <utility>

#include "game/play/game_manager.h"
#include "missions/scripts/level_intro_script.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "player/player_boost_controller.h"
#include "player/player_character.h"
#include "production/cave_resource_emitter.h"
#include "production/resource_collector.h"
#include "world/view/gameplay_camera.h"

namespace Game {

namespace {

// Runs its callback when it goes: after the intro, or when the routine is stopped first, so the
// hero's rise always goes on.
struct RunWhenDone {
    std::function<void()> callback;

    ~RunWhenDone() {
        if (callback) {
            callback();
        }
    }
};

Engine::Routine PlayThen(Engine::Routine intro, std::function<void()> then) {
    const RunWhenDone done{std::move(then)};
    co_yield std::move(intro);
}

}  // namespace

const Engine::Transform* IslandPlayerServices::GameCameraTransform() {
    const Engine::Ref<GameplayCamera>& rig = GameplayCamera::Instance();
    return rig && rig->Camera() ? &rig->Camera()->Transform() : nullptr;
}

void IslandPlayerServices::TryShowStartReverie(std::function<void()> closed) {
    const Engine::Ref<LevelIntroScript>& intro = LevelIntroScript::Instance();
    const Engine::Ref<GameplayCamera>& camera = GameplayCamera::Instance();
    if (!intro || !intro->IsAvailable() || !camera || !camera->IsActiveAndEnabled()) {
        closed();
        return;
    }
    camera->StartRoutine(PlayThen(intro->Play(), std::move(closed)));
}

void IslandPlayerServices::RunLevel() {
    if (const Engine::Ref<GameManager>& manager = GameManager::Instance()) {
        manager->RunLevel();
    }
}

void IslandPlayerServices::SetToolPower(PlayerCharacter& hero, UpgradeType tool, int power) {
    if (const Engine::Ref<ResourceCollector> collector =
            hero.SceneObject()->GetComponent<ResourceCollector>()) {
        collector->SetPower(tool, power);
    }
}

void IslandPlayerServices::SetBagLimit(PlayerCharacter& hero, int limit) {
    if (const Engine::Ref<ResourceCollector> collector =
            hero.SceneObject()->GetComponent<ResourceCollector>()) {
        if (const Engine::Ref<ResourceStorage>& bag = collector->GetResourceStorage()) {
            bag->SetResourceLimit(limit);
        }
    }
}

IToolBoostOffers* IslandPlayerServices::ToolBoostOffers() {
    return &PlayerToolBoosts::Get();
}

void IslandPlayerServices::StoreCaveResourceEmitters() {
    CaveResourceEmitter::StoreStateAll();
}

}  // namespace Game
