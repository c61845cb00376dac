/*
 * Answers farm lookups by scanning the authored farm list, with GameSettings forwarding its own
 * calls to the section. Price and count queries for one farm go through the id lookup and turn a
 * missing farm into a zero result, so their callers need no null check. Only the descriptor lookup
 * itself can return null.
 */
#include "settings/farm_settings.h"

#include <algorithm>

#include "platform/runtime/data_value.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"

namespace Game {

using Farms = GameSettings::FarmSettings;

const GameSettings::FarmDescriptor* Farms::GetFarmDescriptor(std::string_view farmId) const {
    return FirstMatch(_farmDescriptors,
                      [farmId](const auto& farm) { return farm.FarmId() == farmId; });
}

ResourcePrice Farms::GetAnimalPrice(std::string_view farmId, int index) const {
    const FarmDescriptor* farm = GetFarmDescriptor(farmId);
    // The empty test must come before the clamp: with no prices, last would be -1, below the lower
    // bound, which std::clamp does not allow.
    if (farm == nullptr || farm->Prices().empty()) {
        return ResourcePrice(ResourceType::Money, 0);
    }
    const int last = static_cast<int>(farm->Prices().size()) - 1;
    // With three prices, index 7 reads entry 2 and index -1 reads entry 0.
    return farm->Prices()[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

int Farms::GetMaxAnimalCount(std::string_view farmId) const {
    const FarmDescriptor* farm = GetFarmDescriptor(farmId);
    return farm == nullptr ? 0 : farm->MaxCount();
}

int Farms::GetMaxAnimalCountFromAllFarms(AIAnimalType type) const {
    int count = 0;
    for (const FarmDescriptor& farm : _farmDescriptors) {
        // Sums every matching entry, so farms that repeat an id all count here, unlike in the id
        // lookup.
        if (farm.Type() == type) {
            count += farm.MaxCount();
        }
    }
    return count;
}

// The flattening forwarders of GameSettings.

const std::vector<GameSettings::FarmDescriptor>& GameSettings::FarmDescriptors() const {
    return GetFarmSettings().FarmDescriptors();
}

const GameSettings::FarmDescriptor* GameSettings::GetFarmDescriptor(std::string_view farmId) const {
    return GetFarmSettings().GetFarmDescriptor(farmId);
}

ResourcePrice GameSettings::GetAnimalPrice(std::string_view farmId, int index) const {
    return GetFarmSettings().GetAnimalPrice(farmId, index);
}

int GameSettings::GetMaxAnimalCount(std::string_view farmId) const {
    return GetFarmSettings().GetMaxAnimalCount(farmId);
}

int GameSettings::GetMaxAnimalCountFromAllFarms(AIAnimalType type) const {
    return GetFarmSettings().GetMaxAnimalCountFromAllFarms(type);
}

RUNTIME_RECORD_CONVERSIONS(GameSettings::FarmSettings)

}  // namespace Game
