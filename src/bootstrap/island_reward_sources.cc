// The rewards handler's answers of the island's buildings seam: the live events' and the passes'
// reward sources.

#include <map>
#include <memory>
#include <string>

#include "bootstrap/island_building_screens.h"
#include "bootstrap/pass_reward_sources.h"
#include "events/game_event_reward_sources.h"
#include "game/play/game_manager.h"
#include "game/play/game_session.h"
#include "settings/game_settings.h"
#include "settings/pass_settings.h"
#include "settings/pet_settings.h"

namespace Game {

// Builds the sources on the first call and keeps them. The controller is bound again on each call,
// because the manager may appear or go after the sources were built; fetch them through here
// rather than holding the reference.
GameEventRewardSources& IslandBuildingScreens::RewardSources() {
    if (!_rewardSources) {
        const GameSettings& settings = GameSettings::Get();
        std::map<std::string, std::string> lockedPets;
        for (const GameSettings::PetLockInfo& lock : settings.Pets().LockedPets()) {
            // For a lock id listed twice, try_emplace keeps the first event and ignores the later
            // one.
            lockedPets.try_emplace(lock.LockId(), lock.EventId());
        }
        _rewardSources =
            std::make_unique<GameEventRewardSources>(settings.GameEventsSettings(), lockedPets);
    }
    const Engine::Ref<GameManager>& manager = GameManager::Instance();
    _rewardSources->Bind(manager ? manager->GameEventsController() : nullptr);
    return *_rewardSources;
}

PassRewardSources& IslandBuildingScreens::PassSources() {
    if (!_passSources) {
        const GameSettings& settings = GameSettings::Get();
        _passSources = std::make_unique<PassRewardSources>(
            settings.BattlePasses(), settings.FarmPasses(),
            [](PassRewardSources::PassKind kind, const std::string& itemId) {
                // The session is looked up when a pass is opened, not when the sources are built:
                // the kept callback would otherwise hold on to an old session.
                const Engine::Ref<GameManager>& manager = GameManager::Instance();
                const Engine::Ref<GameSession> session =
                    manager ? manager->CurrentSession() : nullptr;
                if (!session) {
                    return;
                }
                if (kind == PassRewardSources::PassKind::Season) {
                    session->ShowSeasonPass(false, nullptr);
                } else {
                    session->ShowFarmPass(false, nullptr, itemId);
                }
            });
    }
    return *_passSources;
}

// The sources come from the settings alone, so they are there from the start.
bool IslandBuildingScreens::IsRewardsSynced() {
    return true;
}

// An active source wins over an inactive one, and the event wins a tie. With an inactive event and
// an active pass the pass is returned; with both inactive, the event. Null means that neither has
// a source for the item.
std::shared_ptr<IRewardSource> IslandBuildingScreens::RewardSourceFor(const std::string& itemId) {
    std::shared_ptr<IRewardSource> event = RewardSources().SourceFor(itemId);
    if (event && event->IsActive()) {
        return event;
    }
    std::shared_ptr<IRewardSource> pass = PassSources().SourceFor(itemId);
    if (pass && pass->IsActive()) {
        return pass;
    }
    return event ? event : pass;
}

// The source may be inactive here, and it is still asked to open. An item without a source does
// nothing.
void IslandBuildingScreens::TryOpenLockedRewardSource(const std::string& itemId) {
    if (const std::shared_ptr<IRewardSource> source = RewardSourceFor(itemId)) {
        source->TryOpenSource(itemId, nullptr);
    }
}

}  // namespace Game
