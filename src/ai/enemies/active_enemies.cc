/*
 * Keeps one list for the whole process, with enemies told apart by object identity. Add and Remove
 * raise the count event only after the list has changed, so a handler that reads All sees the new
 * state.
 */
#include "ai/enemies/active_enemies.h"

#include <algorithm>

#include "platform/runtime/process_resets.h"
#include "player/player_services.h"

namespace Game {

namespace {

std::vector<Engine::Ref<Engine::Behaviour>>& Enemies() {
    static std::vector<Engine::Ref<Engine::Behaviour>> enemies;
    return enemies;
}

// A process reset empties the list without raising the count event.
RUNTIME_PROCESS_RESET(Game, [] { Enemies().clear(); });

auto Find(const Engine::Behaviour& enemy) {
    return std::ranges::find_if(Enemies(), [&enemy](const Engine::Ref<Engine::Behaviour>& each) {
        return each.Get() == &enemy;
    });
}

}  // namespace

// This is the live list, not a copy: an Add or Remove during a loop over it can invalidate the
// loop's iterators.
const std::vector<Engine::Ref<Engine::Behaviour>>& ActiveEnemies::All() {
    return Enemies();
}

void ActiveEnemies::Add(Engine::Behaviour& enemy) {
    if (Find(enemy) != Enemies().end()) {
        return;
    }
    Enemies().push_back(Engine::Ref<Engine::Behaviour>::From(&enemy));
    PlayerServices::EnemyCountChanged().Raise();
}

void ActiveEnemies::Remove(Engine::Behaviour& enemy) {
    const auto found = Find(enemy);
    if (found == Enemies().end()) {
        return;
    }
    Enemies().erase(found);
    PlayerServices::EnemyCountChanged().Raise();
}

}  // namespace Game
