#pragma once

// The pass screens' services of the island game: the short alerts go to the alerts service, and
// rewards and reward chests are given through the store's reward giving, and the tutorial
// overlays are the HUD's tutorial layer. Reward views, the chest loot screen, the premium and gems
// stores keep their base answers until they and the store are built.

#include <string>

#include "missions/passes/pass_screen_services.h"

namespace Game {

class IslandPassScreenServices final : public PassScreenServices {
public:
    // The alert of the localization key (nothing without an alerts service).
    void ShowMessage(const std::string& key, float seconds) override;

    // The reward's product, given without showing it in the world; a kind without a product
    // is logged.
    void GiveReward(const RewardSettings& reward, const std::string& placement) override;

    // The chest's rolled content, with the hero as its source.
    void GiveRewardChest(const std::string& chestId, const std::string& placement) override;

    // The loot screen of the reward's product, under the localized title.
    void ShowLootScreen(const RewardSettings& reward, const std::string& titleKey) override;
    // Analytics, through the catalogue (island_analytics_answers.cc).
    bool TrySetPurchaseTrackingData(const std::string& source, ActionInitiator initiator) override;
    void ResetPurchaseTrackingData() override;
    // The tutorial layer over the open screen's part of that name (nothing when none shows).
    void ShowTutorialShade(const std::string& target) override;
    void ShowTutorialHand(const std::string& target) override;
    void HideAllTutorials() override;
};

}  // namespace Game
