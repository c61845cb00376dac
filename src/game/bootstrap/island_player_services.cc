/*
 * Finds the game camera's transform afresh on each call; a rig without a camera gives null too.
 */
#include "game/bootstrap/island_player_services.h"

#include "platform/engine/camera.h"
#include "world/view/gameplay_camera.h"

namespace Game {

const Engine::Transform* IslandPlayerServices::GameCameraTransform() {
    const Engine::Ref<GameplayCamera>& rig = GameplayCamera::Instance();
    return rig && rig->Camera() ? &rig->Camera()->Transform() : nullptr;
}

}  // namespace Game
