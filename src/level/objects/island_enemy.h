#pragma once

// The enemies of an island zone as the zone's enemy set sees them: a fighter or a destroyable
// enemy building that reports its death, and the spawn point that creates a fighter under its
// own id. The enemies' area implements these over its characters and buildings (tests through
// fakes), so the world objects name nothing above them.

#include <functional>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class IslandEnemy : public Engine::Behaviour {
public:
    // Raised with the enemy when it dies.
    Runtime::Event<IslandEnemy&> Killed;

    // The id its zone records it under once it is dead.
    virtual std::string EntityIdText() const = 0;

    // Marks it as a guard of an island zone (its fights and drops follow the zone's rules).
    virtual void SetIslandBattleZone(bool value) = 0;

    // A building's fighting part is switched off while its zone is locked; a fighter has none.
    virtual void SetEnemyEnabled(bool value) { (void)value; }
};

RUNTIME_TYPE_NAME(IslandEnemy, "Game.IslandEnemy")

class IslandEnemySpawnPoint : public Engine::Behaviour {
public:
    // The id of the spawn point, which its enemy carries too.
    virtual std::string EntityIdText() const = 0;

    // Creates the spawn point's enemy and hands it to `created` (none when it could not be made).
    virtual void CreateEnemy(std::function<void(Engine::Ref<IslandEnemy>)> created) = 0;
};

RUNTIME_TYPE_NAME(IslandEnemySpawnPoint, "Game.IslandEnemySpawnPoint")

}  // namespace Game
