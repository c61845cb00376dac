// The rewards handler's answers of the island's buildings seam: the live events' reward sources.

#include <map>
#include <memory>
#include <string>

#include "bootstrap/island_building_screens.h"
#include "events/game_event_reward_sources.h"
#include "game/play/game_manager.h"
#include "settings/game_settings.h"
#include "settings/pet_settings.h"

namespace Game {

GameEventRewardSources& IslandBuildingScreens::RewardSources() {
    if (!_rewardSources) {
        const GameSettings& settings = GameSettings::Get();
        std::map<std::string, std::string> lockedPets;
        for (const GameSettings::PetLockInfo& lock : settings.Pets().LockedPets()) {
            lockedPets.try_emplace(lock.LockId(), lock.EventId());
        }
        _rewardSources =
            std::make_unique<GameEventRewardSources>(settings.GameEventsSettings(), lockedPets);
    }
    const Engine::Ref<GameManager>& manager = GameManager::Instance();
    _rewardSources->Bind(manager ? manager->GameEventsController() : nullptr);
    return *_rewardSources;
}

// The sources come from the settings alone, so they are there from the start.
bool IslandBuildingScreens::IsRewardsSynced() {
    return true;
}

std::shared_ptr<IRewardSource> IslandBuildingScreens::RewardSourceFor(const std::string& itemId) {
    return RewardSources().SourceFor(itemId);
}

void IslandBuildingScreens::TryOpenLockedRewardSource(const std::string& itemId) {
    if (const std::shared_ptr<IRewardSource> source = RewardSources().SourceFor(itemId)) {
        source->TryOpenSource(itemId, nullptr);
    }
}

}  // namespace Game
