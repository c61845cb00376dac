#pragma once

// The offers of the store's daily section: the resources the player needs next on the island
// (for the current mission and the island's products still to buy), in the designers' order,
// priced from the shop's exchange rates or the daily price ladder and rounded to clean amounts.

#include <span>
#include <string>
#include <vector>

#include "platform/runtime/ordered_map.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"
#include "save/store_screen_daily_product_descriptor.h"
#include "settings/game_settings_fwd.h"

namespace Game {

class GameSaveData;

// Resource type -> missing amount, in the order the island listed them.
using ResourceRequirements = Runtime::OrderedMap<ResourceType, int>;

// What an island still needs, as its missions catalogue works it out.
struct IslandResourceRequirements {
    // The level whose missions the island runs (the daily sets are looked up by it).
    std::string LevelName;
    // The current mission's missing resources.
    ResourceRequirements Mission;
    // The island's unlock products whose id names neither "Cell" nor "Monument".
    ResourceRequirements Products;
    // The island's unlock products whose id names "Cell".
    ResourceRequirements CellProducts;
    // The resources that only gems buy.
    ResourceRequirements Gems;
};

class DailyStoreProducts {
public:
    DailyStoreProducts() = delete;

    // Truncation toward zero; NaN, infinities and values beyond the int range give the smallest
    // int, as the price arithmetic has always produced there (a plain cast is undefined).
    static int ToInt(double value);

    // Rounds a positive amount up to one significant digit (5 -> 5, 57 -> 60, 1234 -> 2000);
    // 0 and below give 0.
    static int GetGraged(int value);

    // For each type of `priority`, in order, that `requirements` holds: its amount, less the
    // player's count when `removePlayerResourceAmounts`; kept when at least 1.
    static std::vector<ResourceSet>
    GetSortedResourceRequirements(const ResourceRequirements& requirements,
                                  std::span<const ResourceType> priority,
                                  bool removePlayerResourceAmounts);

    // The mission's daily offers: gem offers for every gem requirement, then requirement offers
    // up to the set's offer count (at least one when any requirement remains).
    static std::vector<StoreScreenDailyProductDescriptor>
    Create(const SettingsRecords::MissionDailyDataSet& set,
           const IslandResourceRequirements& island);
};

}  // namespace Game
