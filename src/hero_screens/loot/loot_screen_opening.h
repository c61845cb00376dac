#pragma once

// The opening of the loot screen, for the callers that only open it: its parameters and `Show`
// without the screen's own header (loot_screen.h), which its cards make heavy.
//
//     LootScreenParameters loot;
//     loot.Resources.emplace_back(ResourceType::Gold, 100);
//     ShowLootScreen(std::move(loot));

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "resources/resource_type.h"

namespace Game {

class EquipmentItem;
class IProduct;

struct LootScreenParameters {
    std::optional<std::string> Title;
    std::vector<std::shared_ptr<EquipmentItem>> EquipmentItems;
    // In the order the cards show.
    std::vector<std::pair<ResourceType, int>> Resources;
    std::vector<std::string> Backpacks;
    // Outfit item and building skin ids; an empty one gets no card.
    std::vector<std::string> WardrobeItems;
    std::vector<std::string> BuildingSkins;
    bool ShowBonusLootButton = false;
    std::vector<ResourceType> LuckyResources;
    std::shared_ptr<IProduct> Product;
    bool AnimatedRoot = true;
};

// Opens the loot screen on `parameters`; `closed` runs once it has closed.
void ShowLootScreen(LootScreenParameters parameters, std::function<void()> closed = {});

}  // namespace Game
