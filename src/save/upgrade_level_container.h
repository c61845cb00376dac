#pragma once

// A saved upgrade level: the index of the level reached, with the callbacks of the things that
// show or use it.

#include <cstdint>
#include <functional>
#include <tuple>

#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"

namespace Game {

class UpgradeLevelContainer {
public:
    // (level index, whether it changed) of a level-changed callback.
    using LevelChangedCallback = std::function<void(std::int32_t, bool)>;

    UpgradeLevelContainer() = default;

    explicit UpgradeLevelContainer(std::int32_t levelIndex) : _levelIndex(levelIndex) {}

    UpgradeLevelContainer(const UpgradeLevelContainer&) = delete;

    // Takes the other's level (as a document's null resets a stored record); the callbacks stay
    // those of this record.
    UpgradeLevelContainer& operator=(UpgradeLevelContainer&& other) noexcept {
        _levelIndex = other._levelIndex;
        return *this;
    }

    std::int32_t LevelIndex() const { return _levelIndex; }

    // A different value is stored and announced to the callbacks with (value, true).
    void SetLevelIndex(std::int32_t value);

    // Adds the callback, which the returned subscription holds, and calls it once at once with
    // (level index, false).
    Runtime::ScopedSubscription SubscribeLevelChanged(LevelChangedCallback callback);

    template <class Self = UpgradeLevelContainer>
    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Field("_levelIndex", &Self::_levelIndex),
        };
    }

private:
    std::int32_t _levelIndex = 0;
    Runtime::Event<std::int32_t, bool> _levelChanged;
};

}  // namespace Game
