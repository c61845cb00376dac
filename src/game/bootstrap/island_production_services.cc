/*
 * Connects production to the island's message bubbles, ads and flying resources. Bubbles go to the
 * buildings services under the owner's transform, which is also the key for hiding them. Where an
 * ad or a transfer cannot start, the caller's callback runs immediately, so the flow that waits
 * for it goes on.
 */
#include "game/bootstrap/island_production_services.h"

#include <memory>
#include <utility>

#include "buildings/buildings_services.h"
#include "host/app_host/app_host.h"
#include "host/app_host/service_singleton.h"
#include "platform/engine/component.h"
#include "platform/engine/sprite.h"
#include "publisher/ads_service.h"
#include "settings/game_settings.h"
#include "settings/upgrade_settings.h"
#include "world/objects/resource.h"

namespace Game {

namespace {

// The icon of the upgrade's content; none when the settings have no icon for it.
Engine::Ref<Engine::Sprite> UpgradeIcon(UpgradeType type) {
    // The descriptor may be null, which gives an empty sprite reference.
    const UpgradeContentDescriptor* content =
        GameSettings::Get().GetUpgradeSettings().GetUpgradeContentDescriptor(type, {});
    return content != nullptr ? Engine::Ref<Engine::Sprite>(content->Icon().Asset())
                              : Engine::Ref<Engine::Sprite>();
}

}  // namespace

void IslandProductionServices::ShowInfoBubble(const Engine::Component& owner,
                                              std::string_view descriptionKey,
                                              UpgradeType requiredUpgrade) {
    // UpgradeType::None skips the settings lookup and shows the bubble without an icon.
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
    // The host is tested first, so the ads service is asked for only while a host exists.
    const std::shared_ptr<Loomwork::IAdsService> ads =
        Halden::AppHost::Instance() != nullptr
            ? Halden::Ioc::ServiceNullableSingleton<Loomwork::IAdsService>::Instance()
            : nullptr;
    if (ads == nullptr) {
        // With no ads service the interstitial counts as closed before this method returns.
        if (closed) {
            closed();
        }
        return;
    }
    // The impression result is ignored: closed runs whatever the service reports.
    ads->ShowInterstitial(placement,
                          [closed = std::move(closed)](const Loomwork::AdsImpressionResult&) {
                              if (closed) {
                                  closed();
                              }
                          });
}

void IslandProductionServices::CreateTransfer(ResourceType type, IResourceHolder& sender,
                                              IResourceHolder& receiver,
                                              std::function<void(ResourceType)> arrived) {
    // The callback is passed without a move because it is still needed here: when no transfer is
    // created, the resource is reported as arrived at once.
    if (!Resource::CreateTransfer(type, sender, receiver, arrived) && arrived) {
        arrived(type);
    }
}

}  // namespace Game
