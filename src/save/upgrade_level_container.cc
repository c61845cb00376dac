/*
 * Stores a level index and tells subscribers when it changes.
 */
#include "save/upgrade_level_container.h"

#include <utility>

namespace Game {

void UpgradeLevelContainer::SetLevelIndex(std::int32_t value) {
    if (value == _levelIndex) {
        return;
    }
    _levelIndex = value;
    _levelChanged.Raise(value, true);
}

Runtime::ScopedSubscription
UpgradeLevelContainer::SubscribeLevelChanged(LevelChangedCallback callback) {
    // Copied before the move below, which may leave `callback` empty when the first call is due.
    LevelChangedCallback first = callback;
    Runtime::ScopedSubscription subscription = _levelChanged.Subscribe(std::move(callback));
    if (first) {
        first(_levelIndex, false);
    }
    return subscription;
}

}  // namespace Game
