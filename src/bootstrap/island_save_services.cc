#include "bootstrap/island_save_services.h"

#include "world/location.h"

namespace Game {

bool IslandSaveServices::IsLevelLoaded() const {
    return Location::IsReady();
}

bool IslandSaveServices::IsBattleZone() const {
    const auto location = Location::Instance();
    return location && location->BattleZone();
}

bool IslandSaveServices::IsIntroSceneLoaded() const {
    const auto location = Location::Instance();
    return location && location->IntroScene();
}

bool IslandSaveServices::IsIslandLevelLoaded() const {
    const auto location = Location::Instance();
    return location && location->IsIsland();
}

std::string IslandSaveServices::CurrentLevelName() const {
    const auto location = Location::Instance();
    return location ? location->LevelName() : std::string();
}

bool IslandSaveServices::IsLevelClosedToFreePaidOffers() const {
    const auto location = Location::Instance();
    return location
           && (location->IsHome() || location->IsHUB() || location->IsArena()
               || location->IsRaidHub() || location->BattleZone() || location->IntroScene()
               || location->BossZone());
}

}  // namespace Game
