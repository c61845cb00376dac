/*
 * Keeps the monuments' levels and timestamps by id. Level entries appear on first use, through
 * GetUpgradeLevel or Upgrade; the times are recorded by separate calls, which Upgrade does not
 * make.
 */
#include "save/monuments_data.h"

#include <utility>

#include "platform/runtime/map_lookup.h"
#include "platform/runtime/saturating_math.h"
#include "save/game_save_services.h"
#include "save/purchases_area.h"

namespace Game {

// _purchases is left out on purpose: taking a null pointer from an unattached record would make
// later missing levels start at 0 despite a bought blueprint.
MonumentsData& MonumentsData::operator=(MonumentsData&& other) noexcept {
    _monumentLevels = std::move(other._monumentLevels);
    _monumentsLastUpgradeTime = std::move(other._monumentsLastUpgradeTime);
    _monumentsUpgradeStartAvailableTime = std::move(other._monumentsUpgradeStartAvailableTime);
    return *this;
}

std::int32_t MonumentsData::GetUpgradeLevel(const std::string& id) {
    CreateMonumentLevelRecord(id);
    return _monumentLevels.at(id);
}

void MonumentsData::CreateMonumentLevelRecord(const std::string& id) {
    if (!_monumentLevels.contains(id)) {
        // The result is stored, so purchases must be attached before the first query; a 0 entered
        // earlier is not looked up again.
        bool crafted = _purchases != nullptr && _purchases->IsProductBlueprintPurchased(id);
        _monumentLevels.insert_or_assign(id, crafted ? 1 : 0);
    }
}

// A monument without an entry but with a bought blueprint goes from 1 to 2.
void MonumentsData::Upgrade(const std::string& id) {
    CreateMonumentLevelRecord(id);
    std::int32_t& level = _monumentLevels.at(id);
    level = Runtime::SafePlus(level, 1);
}

void MonumentsData::TrackMonumentsUpgradeTime(const std::string& id) {
    _monumentsLastUpgradeTime.insert_or_assign(
        id, GameSaveServices::Current().UtcNow().ToUniversalTime());
}

void MonumentsData::MonumentUpgradeStartAvailable(const std::string& id) {
    _monumentsUpgradeStartAvailableTime.insert_or_assign(
        id, GameSaveServices::Current().UtcNow().ToUniversalTime());
}

Runtime::DateTime MonumentsData::GetMonumentLastUpgradeTime(const std::string& id) const {
    // Reading adds no entry.
    return Runtime::GetValueOrDefault(_monumentsLastUpgradeTime, id,
                                      Runtime::DateTime::MinValue().ToUniversalTime());
}

Runtime::DateTime MonumentsData::GetMonumentUpgradeStartAvailableTime(const std::string& id) const {
    return Runtime::GetValueOrDefault(_monumentsUpgradeStartAvailableTime, id,
                                      Runtime::DateTime::MinValue().ToUniversalTime());
}

}  // namespace Game
