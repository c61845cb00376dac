#pragma once

// The hero's services of the island game: the game camera of the first scene, along whose view
// the stick steers the hero. The rest keeps the base's answers until their features are built.

#include "player/player_services.h"

namespace Game {

class IslandPlayerServices : public PlayerServices {
public:
    // The camera of the game camera's rig; none while there is no game camera.
    const Engine::Transform* GameCameraTransform() override;
};

}  // namespace Game
