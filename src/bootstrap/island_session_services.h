#pragma once

// The island session's services of the island game: what the island still needs, from the
// level's missions catalogue (none while the level has none), what the loaded level's root says
// of the level, the quest givers the level root offers on this visit, the open missions and the
// quest triggers, and the pass screens (a season the save does not hold, or a screen that cannot
// open, closes at once). Rewards drop as pickups at the hero; the gameplay camera flies to hint
// targets and to the island's ship and stops rendering under fullscreen pop-ups; the level's
// joystick is switched on as the level loads; interstitials go to the ads service.

#include <optional>
#include <string>
#include <vector>

#include "game/play/game_session_services.h"

namespace Game {

class IslandSessionServices : public GameSessionServices {
public:
    std::optional<IslandResourceRequirements> GetIslandResourceRequirements() override;
    LoadedLevel GetLoadedLevel() const override;
    bool IsQuestOwnerInPriority(const std::string& owner) const override;
    bool HasQuestMissionTrigger(const std::string& owner) const override;
    int IncompleteMissionsCount() const override;

    // False without a level root with a hero, or when the resource has no pickup template.
    bool DropResourceAtHero(ResourceType resourceType, int amount,
                            const std::string& placement) override;
    // The pickups stay until collected; false without a level root with a hero.
    bool CreateLevelUpRewards(const std::vector<ResourcePrice>& rewards) override;

    // Each nothing without the gameplay camera (or, for the ship, without a ship receiver).
    void FocusCameraFromPlayerTo(Engine::Transform& target) override;
    void FocusCameraOnShip() override;
    void SetGameplayCameraRendering(bool enabled) override;

    void EnableJoystick() override;

    // Through the ads service; `done` at once without one.
    void ShowInterstitial(const std::string& placement, Closed done) override;
    bool IsSeasonPassScreenOpen() const override;
    void ShowSeasonPassScreen(const GameSettings::BattlePassSet& set, BattlePassSeason& season,
                              Closed closed) override;
    bool IsFarmPassScreenOpen() const override;
    void ShowFarmPassScreen(const FarmPassSet& set, FarmPassSeason& season,
                            const std::optional<std::string>& focusRewardId,
                            Closed closed) override;
};

}  // namespace Game
