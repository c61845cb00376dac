#include "bootstrap/island_production_services.h"

#include <memory>
#include <utility>

#include "bootstrap/island_service_helpers.h"
#include "buildings/buildings_services.h"
#include "hero_screens/container_screen.h"
#include "level/objects/resource.h"
#include "missions/story/island_resource_receiver.h"
#include "platform/engine/component.h"
#include "platform/engine/sprite.h"
#include "player/player_boost_controller.h"
#include "settings/game_settings.h"
#include "settings/upgrade_settings.h"
#include "ui/screens/ui_screen_layout.h"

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

bool IslandProductionServices::IsContainerScreenOpen() {
    return static_cast<bool>(Loomwork::UI::UIScreenLayout::FindScreen<ContainerScreen>());
}

void IslandProductionServices::ShowContainerScreen(std::function<bool()> shown,
                                                   std::function<void()> closed) {
    ContainerScreen::Show(
        [closed = std::move(closed)](const Loomwork::UI::UntypedScreenValue&) {
            if (closed) {
                closed();
            }
        },
        false, {},
        [shown = std::move(shown)](ContainerScreen& screen) {
            if (!shown || shown()) {
                screen.Close(nullptr);
            }
        });
}

void IslandProductionServices::CloseContainerScreen() {
    if (auto screen = Loomwork::UI::UIScreenLayout::FindScreen<ContainerScreen>();
        screen && screen->State() == Loomwork::UI::ScreenState::Active) {
        // One already closing is left to finish.
        screen->Close(nullptr);
    }
}

}  // namespace Game
