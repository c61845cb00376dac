#pragma once

// The game manager's services of the island game: its start and stop of the game camera of the
// first scene, then the base's managers.

#include <string_view>

#include "game/play/game_manager_services.h"

namespace Game {

class IslandGameManagerServices : public GameManagerServices {
public:
    void Initialize(std::string_view manager) override;
    void Deinitialize(std::string_view manager) override;
};

}  // namespace Game
