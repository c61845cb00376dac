/*
 * Looks up and updates the area's keyed records. Reads of flags, counts and times fall back to a
 * default and leave the maps alone, while the factory and transport getters insert what is
 * missing, so asking for an id there also adds it to the save. Clock time comes in through the
 * caller or from GameSaveServices, which must be current before a new transport is requested.
 */
#include "save/timers_and_offers_area.h"

#include <utility>

#include "platform/engine/application_info.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/map_lookup.h"
#include "save/game_save_services.h"
#include "save/shared_entries.h"

namespace Game {

// Goes with the RUNTIME_RECORD_PART_ELSEWHERE line in the header; the two must name the same type.
RUNTIME_RECORD_PART(TimersAndOffersArea)

bool TimersAndOffersArea::IsEventBoatUsed(const std::string& eventName) const {
    return Runtime::GetValueOrDefault(_eventBoatUsed, eventName, false);
}

std::int32_t TimersAndOffersArea::GetPlacementUsageAmount(const std::string& placement) const {
    return Runtime::GetValueOrDefault(_rewardedPlacementUsedCount, placement, 0);
}

void TimersAndOffersArea::ResetPlacementUsageAmount(const std::string& placement) {
    auto found = _rewardedPlacementUsedCount.find(placement);
    if (found != _rewardedPlacementUsedCount.end()) {
        found->second = 0;
    }
}

void TimersAndOffersArea::UpdateRewardedPlacementUseTime(const std::string& placement,
                                                         Runtime::DateTime time) {
    _rewardedPlacementUsedTime.insert_or_assign(
        placement, static_cast<std::int32_t>(Runtime::ToUnixTimeSeconds(time)));
}

Runtime::DateTime
TimersAndOffersArea::GetRewardedPlacementFirstUsedDate(const std::string& placement) const {
    // A placement without an entry gives the epoch, which reads as a window begun long ago.
    return Runtime::FromUnixTimeSeconds(
        Runtime::GetValueOrDefault(_rewardedPlacementUsedTime, placement, 0));
}

ResourceConvertingFactoryContainer&
TimersAndOffersArea::GetResourceConvertingFactoryContainer(const std::string& id) {
    return EnsureShared(_resourceConvertingFactories, id);
}

ConstructionTransportContainer&
TimersAndOffersArea::GetConstructionTransportContainer(const std::string& id) {
    auto found = _constructionTransportContainer.find(id);
    if (found != _constructionTransportContainer.end()) {
        return found->second;
    }
    // Reached only for a new id: without the lookup above, insert_or_assign would overwrite a
    // running transport and restart its time.
    return _constructionTransportContainer
        .insert_or_assign(id, ConstructionTransportContainer(GameSaveServices::Current().UtcNow()))
        .first->second;
}

ConstructionLevelContainer*
TimersAndOffersArea::FindConstructionLevelContainer(const std::string& id) {
    const auto found = _constructionLevelContainers.find(id);
    return found != _constructionLevelContainers.end() ? &found->second : nullptr;
}

ConstructionLevelContainer&
TimersAndOffersArea::SetConstructionLevelContainer(const std::string& id,
                                                   ConstructionLevelContainer records) {
    // An earlier record under this id is replaced whole, not merged.
    return _constructionLevelContainers.insert_or_assign(id, std::move(records)).first->second;
}

bool TimersAndOffersArea::IsGameUpdateInfoScreenWasShown() const {
    return Runtime::GetValueOrDefault(_gameUpdateInfoScreenShowsByVersion,
                                      Engine::ApplicationInfo::Version(), false);
}

bool TimersAndOffersArea::SetGameUpdateInfoScreenWasShown() {
    // Entries of earlier versions stay in the map.
    _gameUpdateInfoScreenShowsByVersion.insert_or_assign(Engine::ApplicationInfo::Version(), true);
    return true;
}

}  // namespace Game
