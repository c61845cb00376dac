#pragma once

// The monuments of the museum: the level of each (0 before its blueprint is crafted, 1 after,
// one more per upgrade), when it was last built or upgraded, and since when it can be upgraded.

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/ordered_map.h"

namespace Game {

class PurchasesArea;

class MonumentsData {
public:
    MonumentsData() = default;
    MonumentsData(const MonumentsData&) = delete;

    // Takes the other's maps (as a document's null resets a stored record); the purchases the
    // record reads stay those of this record.
    MonumentsData& operator=(MonumentsData&& other) noexcept;

    // The purchases whose blueprints tell the level of a monument without a level entry.
    void AttachTo(const PurchasesArea& purchases) { _purchases = &purchases; }

    const Runtime::OrderedMap<std::string, std::int32_t>& MonumentLevels() const {
        return _monumentLevels;
    }

    const Runtime::OrderedMap<std::string, Runtime::DateTime>& MonumentsLastUpgradeTime() const {
        return _monumentsLastUpgradeTime;
    }

    const Runtime::OrderedMap<std::string, Runtime::DateTime>&
    MonumentsUpgradeStartAvailableTime() const {
        return _monumentsUpgradeStartAvailableTime;
    }

    // The level, its entry created first when missing.
    std::int32_t GetUpgradeLevel(const std::string& id);

    // Without a level entry: 1 when the monument's blueprint was bought (a save older than the
    // level entries), else 0.
    void CreateMonumentLevelRecord(const std::string& id);

    void Upgrade(const std::string& id);

    // The monument was built or upgraded now (game clock).
    void TrackMonumentsUpgradeTime(const std::string& id);

    void MonumentWasBuilt(const std::string& id) { TrackMonumentsUpgradeTime(id); }

    // The monument became upgradable now (game clock).
    void MonumentUpgradeStartAvailable(const std::string& id);

    // The stored times, or the smallest date-time.
    Runtime::DateTime GetMonumentLastUpgradeTime(const std::string& id) const;
    Runtime::DateTime GetMonumentUpgradeStartAvailableTime(const std::string& id) const;

    template <class Self = MonumentsData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_monumentLevels", &Self::_monumentLevels),
            Field("_monumentsLastUpgradeTime", &Self::_monumentsLastUpgradeTime),
            Field("_monumentsUpgradeStartAvailableTime",
                  &Self::_monumentsUpgradeStartAvailableTime),
        };
    }

private:
    Runtime::OrderedMap<std::string, std::int32_t> _monumentLevels;
    Runtime::OrderedMap<std::string, Runtime::DateTime> _monumentsLastUpgradeTime;
    Runtime::OrderedMap<std::string, Runtime::DateTime> _monumentsUpgradeStartAvailableTime;
    const PurchasesArea* _purchases = nullptr;
};

}  // namespace Game
