/*
 * Copies what two process-wide objects say into plain structs: the missions set yields the
 * island's requirements, the location yields the level's name and its kind flags. Both are looked
 * up anew on each call, so nothing is cached here and a level change needs no notice. The quest
 * owner question goes straight to a helper.
 */
#include "game/bootstrap/island_session_services.h"

#include <string_view>

#include "game/bootstrap/island_service_helpers.h"
#include "missions/story/island_missions_set.h"
#include "world/location.h"

namespace Game {

std::optional<IslandResourceRequirements> IslandSessionServices::GetIslandResourceRequirements() {
    const auto set = IslandMissionsSet::Instance();
    if (!set) {
        return std::nullopt;
    }
    IslandResourceRequirements island;
    island.LevelName = set->LevelName();
    island.Mission = set->CalculateMissionResourceRequirements();
    // Product ids are sorted by case-sensitive substring. "StoneCell" fails this filter and passes
    // the next, so it lands in CellProducts; "MonumentBlock" passes neither and is left out of
    // both.
    island.Products = set->CalculateProductResourceRequirements([](std::string_view id) {
        return id.find("Cell") == std::string_view::npos
               && id.find("Monument") == std::string_view::npos;
    });
    island.CellProducts = set->CalculateProductResourceRequirements(
        [](std::string_view id) { return id.find("Cell") != std::string_view::npos; });
    island.Gems = set->CalculateGemRequirements();
    return island;
}

GameSessionServices::LoadedLevel IslandSessionServices::GetLoadedLevel() const {
    const auto location = Location::Instance();
    if (!location) {
        return {};
    }
    return {.name = location->LevelName(),
            .isIsland = location->IsIsland(),
            .isArena = location->IsArena(),
            .isBattleZone = location->BattleZone(),
            .isHome = location->IsHome(),
            .isIntroScene = location->IntroScene(),
            .isBossZone = location->BossZone(),
            .isRaidHub = location->IsRaidHub()};
}

bool IslandSessionServices::IsQuestOwnerInPriority(const std::string& owner) const {
    return IsIslandQuestOwnerInPriority(owner);
}

}  // namespace Game
