#pragma once

// The pass screens' services of the island game: the short alerts go to the alerts service, and
// rewards and reward chests are given through the store's reward giving, and the tutorial
// overlays are the HUD's tutorial layer; the farm pass's premium screen opens over the farm pass
// screen; the gems store is the store's bank at its gems. Reward views keep their base answer
// until the store has them.

#include <functional>
#include <memory>
#include <string>

#include "missions/passes/pass_screen_services.h"

namespace Game {

class ChestProduct;

class IslandPassScreenServices final : public PassScreenServices {
public:
    // The alert of the localization key (nothing without an alerts service).
    void ShowMessage(const std::string& key, float seconds) override;
    // The game manager's wardrobe (island_wardrobe.cc).
    std::optional<WardrobeCharacterType> OutfitOwnerType(const std::string& itemId) override;

    // The reward's product, given without showing it in the world; a kind without a product
    // is logged.
    void GiveReward(const RewardSettings& reward, const std::string& placement) override;

    // The chest's rolled content, with the hero as its source.
    void GiveRewardChest(const std::string& chestId, const std::string& placement) override;

    // The loot screen of the reward's product, under the localized title.
    void ShowLootScreen(const RewardSettings& reward, const std::string& titleKey) override;

    // The chest loot screen of the chest just given (so that it shows what the save received),
    // with the chest template of its id; `lootShown` runs as the screen closes.
    void ShowChestLootScreen(const std::string& chestId, const std::string& titleKey,
                             std::function<void()> lootShown) override;
    // Analytics, through the catalogue (island_analytics_answers.cc).
    bool TrySetPurchaseTrackingData(const std::string& source, ActionInitiator initiator) override;
    void ResetPurchaseTrackingData() override;
    // The tutorial layer over the open screen's part of that name (nothing when none shows).
    void ShowTutorialShade(const std::string& target) override;
    void ShowTutorialHand(const std::string& target) override;
    void HideAllTutorials() override;
    // The premium screen bound to the farm pass screen; one at a time.
    // The island session's store at its gems, in place of any store open (nothing without a
    // session).
    void ShowGemsStore(const std::string& source) override;
    void ShowFarmPassPremiumScreen(IFarmPassStatusCellHandler& handler,
                                   const FarmPassSet& set) override;
    bool IsFarmPassPremiumScreenOpen() override;
    void CloseFarmPassPremiumScreen() override;

private:
    // The reward chest given last, until its screen shows it.
    std::shared_ptr<ChestProduct> _givenChest;
};

}  // namespace Game
