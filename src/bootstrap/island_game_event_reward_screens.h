#pragma once

// The live events' reward screens on the island: a chest an event gave, or a list of its rewards,
// opens on the chest loot screen, what a purchase or a claim obtained on the store's product
// preview, a missing event resource on the event's exchange screen (refused for a rate that is
// not positive and finite); given resources fly as the HUD's flying resources. The full event
// screen's backpack show is not there yet.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/game_event_reward_screens.h"

namespace Game {

class IProduct;
struct ChestLootScreenParameters;

// The chest loot screen over a chest already given (the screen grants nothing), with the chest's
// template by its id and the title of `titleKey`; `continued` runs once the player goes on.
void ShowGivenChestLoot(std::shared_ptr<IProduct> product, const std::string& chestId,
                        const std::string& placement, const std::string& titleKey,
                        std::function<void()> continued);
// The same on parameters already made (their title, chest, colours and logo).
void ShowGivenChestLoot(ChestLootScreenParameters parameters, std::shared_ptr<IProduct> product,
                        const std::string& placement, std::function<void()> continued);

class IslandGameEventRewardScreens : public GameEventRewardScreens {
public:
    bool ShowChestLoot(const GameEventChestLoot& loot, std::function<void()> continued) override;
    bool ShowRewardsLoot(const GameEventRewardsLoot& loot,
                         std::function<void()> continued) override;
    bool ShowStorePreview(const GameEventStorePreviewParameters& parameters,
                          std::function<void()> closed) override;
    bool ShowExchangeScreen(int missing,
                            const GameEventResourceExchangeSettings& exchangeSettings) override;
    void FlyGivenResources(const Engine::Vector3& from,
                           std::function<Engine::Vector3(ResourceType)> target,
                           const std::vector<ResourceSet>& sets, const std::string& placement,
                           int unitsPerSet) override;
};

}  // namespace Game
