#pragma once

// The root of a level scene: one per level (the home island, the hub, arenas, caves), reached
// as a scene singleton. It tells the rest of the game which level is loaded.

#include <string>

#include "host/framework/singleton.h"
#include "platform/runtime/type_info.h"

namespace Game {

class Location : public Loomwork::Singleton<Location> {
public:
    // The name of the level's scene: the level's key everywhere.
    std::string LevelName() const;
};

RUNTIME_TYPE_NAME(Location, "Game.Location");

}  // namespace Game
