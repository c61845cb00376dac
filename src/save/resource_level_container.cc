/*
 * Keeps a level for each resource type and calls that type's subscribers when a level is set or
 * increased. The new level is stored before an event is raised, so a callback that reads it back
 * sees the new value.
 */
#include "save/resource_level_container.h"

#include <utility>

#include "platform/runtime/saturating_math.h"

namespace Game {

std::int32_t ResourceLevelContainer::GetLevelIndex(ResourceType type) const {
    auto found = _levels.find(type);
    return found == _levels.end() ? 0 : found->second;
}

void ResourceLevelContainer::SetLevelIndex(ResourceType type, std::int32_t levelIndex) {
    _levels.insert_or_assign(type, levelIndex);
    LevelChanged(type).Raise(levelIndex);
}

void ResourceLevelContainer::IncreaseLevelIndex(ResourceType type) {
    // The sum saturates: a level at the largest int stays there, and the events are still raised.
    std::int32_t level = Runtime::SafePlus(GetLevelIndex(type), 1);
    _levels.insert_or_assign(type, level);
    LevelChanged(type).Raise(level);
    ResourcePackLevelChanged.Raise(type);
}

Runtime::ScopedSubscription
ResourceLevelContainer::SubscribeLevelChanged(ResourceType type, LevelChangedCallback callback) {
    // Subscribe takes the original by move, so the immediate call needs this copy.
    LevelChangedCallback first = callback;
    Runtime::ScopedSubscription subscription = LevelChanged(type).Subscribe(std::move(callback));
    if (first) {
        first(GetLevelIndex(type));
    }
    return subscription;
}

Runtime::Event<std::int32_t>& ResourceLevelContainer::LevelChanged(ResourceType type) {
    // The event is created on first use.
    auto [entry, added] = _levelChanged.try_emplace(type);
    if (added) {
        entry->second = std::make_shared<Runtime::Event<std::int32_t>>();
    }
    return *entry->second;
}

}  // namespace Game
