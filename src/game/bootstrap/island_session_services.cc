#include "game/bootstrap/island_session_services.h"

#include <string_view>

#include "missions/story/island_missions_set.h"

namespace Game {

std::optional<IslandResourceRequirements> IslandSessionServices::GetIslandResourceRequirements() {
    const auto set = IslandMissionsSet::Instance();
    if (!set) {
        return std::nullopt;
    }
    IslandResourceRequirements island;
    island.LevelName = set->LevelName();
    island.Mission = set->CalculateMissionResourceRequirements();
    island.Products = set->CalculateProductResourceRequirements([](std::string_view id) {
        return id.find("Cell") == std::string_view::npos
               && id.find("Monument") == std::string_view::npos;
    });
    island.CellProducts = set->CalculateProductResourceRequirements(
        [](std::string_view id) { return id.find("Cell") != std::string_view::npos; });
    island.Gems = set->CalculateGemRequirements();
    return island;
}

}  // namespace Game
