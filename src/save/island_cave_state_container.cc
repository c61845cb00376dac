/*
 * Moves a cave's state as a whole, looks up stored enemy health and measures the time since the
 * last store on the game clock.
 */
#include "save/island_cave_state_container.h"

#include <utility>

#include "save/game_save_services.h"

namespace Game {

IslandCaveStateContainer&
IslandCaveStateContainer::operator=(IslandCaveStateContainer&& other) noexcept {
    _enemyHealthConditions = std::move(other._enemyHealthConditions);
    _dropedResources = std::move(other._dropedResources);
    _dropedResourcesPoint = other._dropedResourcesPoint;
    _lastStoreTime = other._lastStoreTime;
    _collectedResourceCounter = other._collectedResourceCounter;
    return *this;
}

bool IslandCaveStateContainer::GetEntityHealthCondition(const std::string& id, float& value) const {
    auto found = _enemyHealthConditions.find(id);
    if (found == _enemyHealthConditions.end()) {
        // The caller's value is left untouched when no health is stored.
        return false;
    }
    value = found->second;
    return true;
}

void IslandCaveStateContainer::UpdateStoreTime() {
    _lastStoreTime = GameSaveServices::Current().UtcNow().ToUniversalTime();
}

// Before the first store the time is DateTime's minimum, so the delta is huge and reads as a very
// old state.
double IslandCaveStateContainer::GetLastStoreTimeDelta() const {
    return (GameSaveServices::Current().UtcNow() - _lastStoreTime).TotalSeconds();
}

}  // namespace Game
