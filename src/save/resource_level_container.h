#pragma once

// A saved level index per resource type (absent meaning 0), with callbacks per type for the
// things that show or use a level: the special mines' tracks and the offer levels of resources.

#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>

#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "resources/resource_type.h"
#include "save/tolerant_enum_collections.h"

namespace Game {

class ResourceLevelContainer {
public:
    using LevelChangedCallback = std::function<void(std::int32_t)>;

    // Raised by IncreaseLevelIndex (the resource type).
    Runtime::Event<ResourceType> ResourcePackLevelChanged;

    ResourceLevelContainer() = default;
    ResourceLevelContainer(const ResourceLevelContainer&) = delete;

    // Takes the other's levels (as a document's null resets a stored record); the callbacks stay
    // those of this container.
    ResourceLevelContainer& operator=(ResourceLevelContainer&& other) noexcept {
        _levels = std::move(other._levels);
        return *this;
    }

    std::int32_t GetLevelIndex(ResourceType type) const;

    // Stores the level and calls the type's callbacks with it.
    void SetLevelIndex(ResourceType type, std::int32_t levelIndex);

    // The next level, the type's callbacks, then ResourcePackLevelChanged.
    void IncreaseLevelIndex(ResourceType type);

    // Adds the callback, which the returned subscription holds, to the type's and calls it at
    // once with the current level.
    Runtime::ScopedSubscription SubscribeLevelChanged(ResourceType type,
                                                      LevelChangedCallback callback);

    const TolerantEnumMap<ResourceType, std::int32_t>& Levels() const { return _levels; }

    template <class Self = ResourceLevelContainer>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_levels", &Self::_levels)};
    }

private:
    Runtime::Event<std::int32_t>& LevelChanged(ResourceType type);

    TolerantEnumMap<ResourceType, std::int32_t> _levels;
    // Per type; events cannot be moved, so each sits behind a pointer.
    TolerantEnumMap<ResourceType, std::shared_ptr<Runtime::Event<std::int32_t>>> _levelChanged;
};

}  // namespace Game
