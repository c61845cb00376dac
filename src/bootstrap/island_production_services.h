#pragma once

// The production services of the island game: resource flights through the level's pickup
// factory (a flight without a pickup template lands at once), interstitials through the ads
// service (closed at once without one) and the info bubbles of mines and converters through the
// buildings' message bubble, a required upgrade's bubble showing that upgrade's icon; the
// island's receivers are those its missions set lists (so parent receivers lock); the tool
// boosts the hero's collector asks for are the level's boost controller's; the container chest
// opens the hero screens' ContainerScreen. The rest keeps the base's answers until their features
// are built.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "production/production_services.h"

namespace Game {

class IslandProductionServices : public ProductionServices {
public:
    bool IsToolBoostActive(UpgradeType type) override;

    void ShowInfoBubble(const Engine::Component& owner, std::string_view descriptionKey,
                        UpgradeType requiredUpgrade) override;

    void HideInfoBubble(const Engine::Component& owner) override;

    void ShowInterstitial(const std::string& placement, std::function<void()> closed) override;

    void CreateTransfer(ResourceType type, IResourceHolder& sender, IResourceHolder& receiver,
                        std::function<void(ResourceType)> arrived) override;

    // The production receivers that the island's missions set lists for the product.
    std::vector<LimitedResourceReceiverBase*> IslandReceivers(std::string_view productId) override;

    // ContainerScreen in the open-screen registry, shown without parameters.
    bool IsContainerScreenOpen() override;
    void ShowContainerScreen(std::function<bool()> shown, std::function<void()> closed) override;
    void CloseContainerScreen() override;
};

}  // namespace Game
