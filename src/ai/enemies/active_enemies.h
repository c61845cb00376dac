#pragma once

// The enemies active on the level now, in the order they came: each enemy joins while it is
// switched on and leaves when it is switched off or goes down. Every change raises
// PlayerServices::EnemyCountChanged, which the HUD's alert follows.

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

namespace Game {

class ActiveEnemies {
public:
    ActiveEnemies() = delete;

    static const std::vector<Engine::Ref<Engine::Behaviour>>& All();

    static bool Any() { return !All().empty(); }

    // Joining twice or leaving when absent changes nothing and raises nothing.
    static void Add(Engine::Behaviour& enemy);
    static void Remove(Engine::Behaviour& enemy);
};

}  // namespace Game
