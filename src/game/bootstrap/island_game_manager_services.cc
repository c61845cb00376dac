/*
 * Starts and stops managers by name, adding a step for the game camera ahead of the base's
 * handling. A camera that is absent is skipped.
 */
#include "game/bootstrap/island_game_manager_services.h"

#include "world/objects/level_factory_set.h"
#include "world/view/gameplay_camera.h"

namespace Game {

void IslandGameManagerServices::Initialize(std::string_view manager) {
    if (manager == "GameplayCamera") {
        if (GameplayCamera* camera = GameplayCamera::Instance().Get()) {
            camera->Init();
        }
    }
    // Reached for every name, "GameplayCamera" included, so the base still sees that one too.
    GameManagerServices::Initialize(manager);
}

void IslandGameManagerServices::Deinitialize(std::string_view manager) {
    if (manager == "GameplayCamera") {
        if (GameplayCamera* camera = GameplayCamera::Instance().Get()) {
            camera->Deinit();
        }
    }
    GameManagerServices::Deinitialize(manager);
}

Engine::Ref<Engine::SceneObject> IslandGameManagerServices::CreateLevelFactorySet() {
    // Callers get the scene object that carries the new component.
    return LevelFactorySet::Create()->SceneObject();
}

}  // namespace Game
