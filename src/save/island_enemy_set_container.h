#pragma once

// The enemies of one island zone: whether the zone is unlocked, which of its enemies were
// killed and how many enemies it has.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"

namespace Game {

class IslandEnemySetContainer {
public:
    // Raised by SetEnemyKilled when the killed count reaches the zone's enemy count.
    Runtime::Event<> OnAllEnemiesAreKilled;
    // Raised with the container when the zone becomes unlocked.
    Runtime::Event<IslandEnemySetContainer&> ZoneUnlocked;

    IslandEnemySetContainer() = default;
    IslandEnemySetContainer(const IslandEnemySetContainer&) = delete;

    // Takes the other's state (as a document's null resets a stored record); the handlers stay
    // those of this container.
    IslandEnemySetContainer& operator=(IslandEnemySetContainer&& other) noexcept;

    std::int32_t EnemiesCount() const { return _enemiesCount; }

    std::int32_t KilledEnemyCount() const {
        return static_cast<std::int32_t>(_killedEnemies.size());
    }

    bool AllEnemiesAreKilled() const { return KilledEnemyCount() >= _enemiesCount; }

    bool Unlocked() const { return _unlocked; }

    // Raises ZoneUnlocked when the zone becomes unlocked.
    void SetUnlocked(bool value);

    // A new kill is listed; the one that completes the count raises OnAllEnemiesAreKilled.
    void SetEnemyKilled(const std::string& id);

    void SetOverallEnemiesCount(std::int32_t count) { _enemiesCount = count; }

    bool WasEnemyKilled(const std::string& id) const;

    template <class Self = IslandEnemySetContainer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_unlocked", &Self::_unlocked),
            Field("_killedEnemies", &Self::_killedEnemies),
            Field("_enemiesCount", &Self::_enemiesCount),
        };
    }

private:
    bool _unlocked = false;
    std::vector<std::string> _killedEnemies;
    std::int32_t _enemiesCount = 0;
};

}  // namespace Game
