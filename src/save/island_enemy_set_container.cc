/*
 * Keeps one zone's unlock flag and its list of killed enemies, raising an event when the zone
 * unlocks or the kills reach the count.
 */
#include "save/island_enemy_set_container.h"

#include <algorithm>
#include <utility>

namespace Game {

IslandEnemySetContainer&
IslandEnemySetContainer::operator=(IslandEnemySetContainer&& other) noexcept {
    // Writing the field directly, not through SetUnlocked, raises no ZoneUnlocked.
    _unlocked = other._unlocked;
    _killedEnemies = std::move(other._killedEnemies);
    _enemiesCount = other._enemiesCount;
    return *this;
}

void IslandEnemySetContainer::SetUnlocked(bool value) {
    if (value == _unlocked) {
        return;
    }
    _unlocked = value;
    if (value) {
        ZoneUnlocked.Raise(*this);
    }
}

void IslandEnemySetContainer::SetEnemyKilled(const std::string& id) {
    // A repeated id stops before the count check: with a count of 3, kills a, b, a leave two
    // listed and raise nothing.
    if (WasEnemyKilled(id)) {
        return;
    }
    _killedEnemies.push_back(id);
    if (AllEnemiesAreKilled()) {
        OnAllEnemiesAreKilled.Raise();
    }
}

bool IslandEnemySetContainer::WasEnemyKilled(const std::string& id) const {
    return std::find(_killedEnemies.begin(), _killedEnemies.end(), id) != _killedEnemies.end();
}

}  // namespace Game
