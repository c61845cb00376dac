#include "bootstrap/island_production_services.h"

#include <memory>
#include <utility>

#include "bootstrap/island_service_helpers.h"
#include "buildings/buildings_services.h"
#include "level/objects/resource.h"
#include "missions/story/island_resource_receiver.h"
#include "platform/engine/component.h"
#include "platform/engine/sprite.h"
#include "player/player_boost_controller.h"
#include "settings/game_settings.h"
#include "settings/upgrade_settings.h"

namespace Game {

namespace {

// The icon of the upgrade's content; none when the settings have no icon for it.
Engine::Ref<Engine::Sprite> UpgradeIcon(UpgradeType type) {
    const UpgradeContentDescriptor* content =
        GameSettings::Get().GetUpgradeSettings().GetUpgradeContentDescriptor(type, {});
    return content != nullptr ? Engine::Ref<Engine::Sprite>(content->Icon().Asset())
                              : Engine::Ref<Engine::Sprite>();
}

}  // namespace

bool IslandProductionServices::IsToolBoostActive(UpgradeType type) {
    return PlayerToolBoosts::Get().HasActive(type);
}

void IslandProductionServices::ShowInfoBubble(const Engine::Component& owner,
                                              std::string_view descriptionKey,
                                              UpgradeType requiredUpgrade) {
    BuildingsServices::Current().ShowMessageBubble(owner.Transform(), std::string(descriptionKey),
                                                   requiredUpgrade != UpgradeType::None
                                                       ? UpgradeIcon(requiredUpgrade)
                                                       : Engine::Ref<Engine::Sprite>());
}

void IslandProductionServices::HideInfoBubble(const Engine::Component& owner) {
    BuildingsServices::Current().HideMessageBubble(owner.Transform());
}

void IslandProductionServices::ShowInterstitial(const std::string& placement,
                                                std::function<void()> closed) {
    ShowIslandInterstitial(placement, std::move(closed));
}

void IslandProductionServices::CreateTransfer(ResourceType type, IResourceHolder& sender,
                                              IResourceHolder& receiver,
                                              std::function<void(ResourceType)> arrived) {
    if (!Resource::CreateTransfer(type, sender, receiver, arrived) && arrived) {
        arrived(type);
    }
}

std::vector<LimitedResourceReceiverBase*>
IslandProductionServices::IslandReceivers(std::string_view productId) {
    return IslandResourceReceiver::OfProduct(productId);
}

}  // namespace Game
