#include "game/bootstrap/island_game_manager_services.h"

#include "world/view/gameplay_camera.h"

namespace Game {

void IslandGameManagerServices::Initialize(std::string_view manager) {
    if (manager == "GameplayCamera") {
        if (GameplayCamera* camera = GameplayCamera::Instance().Get()) {
            camera->Init();
        }
    }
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

}  // namespace Game
