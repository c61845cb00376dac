#pragma once

// The island session's level services of the island game: what the island still needs, from
// the level's missions catalogue (none while the level has none), what the loaded level's root
// says of the level, the quest givers the level root offers on this visit, the open missions and
// the quest triggers. Rewards drop as pickups at the hero; the gameplay camera flies to hint
// targets and to the island's ship and stops rendering under fullscreen pop-ups; the level's
// joystick is switched on as the level loads.

#include <optional>
#include <string>
#include <vector>

#include "game/play/session_level_services.h"
#include "platform/runtime/event.h"

namespace Game {

class IslandSessionLevelServices : public SessionLevelServices {
public:
    std::optional<IslandResourceRequirements> GetIslandResourceRequirements() override;
    LoadedLevel GetLoadedLevel() const override;
    bool IsQuestOwnerInPriority(const std::string& owner) const override;
    bool HasQuestMissionTrigger(const std::string& owner) const override;
    int IncompleteMissionsCount() const override;
    // The HUD's task-card panel (nothing and the plain delay without one).
    void RemoveQuestTaskCard() override;
    float TryShowTaskCardTutorials(float delay, float step) override;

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
    // The button's own binding; nothing for a button without one.
    void SetGamepadBindingEnabled(const Engine::Ref<Loomwork::UI::LoomButton>& button,
                                  bool enabled) override;

    // The scene's inventory button, when there is one (island_hud_widgets.cc).
    void RefreshInventoryCounter() override;
    // The game HUD's island counters list, when it has one (island_hud_widgets.cc).
    void InitializeLevelCounters() override;
    // The tap pointer over a HUD button.
    void ShowFastTravelTutorialFinger(const Engine::Ref<Loomwork::UI::LoomButton>& button) override;
    void ShowHeroButtonTutorial(const Engine::Ref<Loomwork::UI::LoomButton>& button) override;

    // The feedback library's collect record of a rise of the save's resources
    // (island_feedbacks.cc).
    void PlayResourceCollect(ResourceType resourceType) override;

    // Analytics, through the catalogue (island_analytics_answers.cc).
    // Every press of the intro level's joystick; the catalogue sends its event once.
    void ReportIntroJoystickTouches() override;
    void OnCurrencyChanged(Currency currency, int total, int diff,
                           const std::string& placement) override;
    void TrackResource(ResourceType resourceType, int total, int diff, const std::string& placement,
                       const std::string& location) override;
    void TrackSkipTimeGet(ResourceType resourceType, int amount,
                          const std::string& placement) override;
    void TrackMonumentUpgradeAvailable(const std::string& monumentId,
                                       int availableUpgradeLevel) override;

private:
    Runtime::ScopedSubscription _introJoystickTouches;
};

}  // namespace Game
