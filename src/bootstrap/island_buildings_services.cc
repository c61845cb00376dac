/*
 * Answers the buildings' requests by passing each one on to the screen, guidance helper, action
 * queue or mission state that can serve it. The methods here keep no state of their own, so every
 * answer reflects the moment of the call. Data goes out as parameters and comes back through
 * callbacks, which are handed to the screen or action that finishes later. Where the needed
 * manager, mission, seller record or hero is absent, the method falls back to an empty answer or
 * does nothing.
 */
#include "bootstrap/island_buildings_services.h"

#include <memory>
#include <optional>
#include <utility>

#include "bootstrap/island_service_helpers.h"
#include "events_ui/game_event_seller_screen.h"
#include "game/play/game_session.h"
#include "hero_screens/change_counters.h"
#include "hero_screens/confirm_exchange_screen.h"
#include "island_screens/base_not_enough_resources_screen.h"
#include "island_screens/purchase_upgrade_slot_screen.h"
#include "level/objects/resource.h"
#include "missions/conditions/upgrade_mission_conditions.h"
#include "missions/guidance/mission_target.h"
#include "missions/guidance/nearest.h"
#include "missions/guidance/not_enough.h"
#include "missions/story/island_resource_receiver.h"
#include "missions/story/mission.h"
#include "missions/story/missions_manager.h"
#include "platform/engine/transform.h"
#include "production/resource_behaviour_type.h"
#include "settings/game_resource_seller_settings.h"
#include "settings/game_settings.h"
#include "world/view/focus_camera_actions.h"

namespace Game {

void IslandBuildingsServices::NotEnoughSomething(ResourceType type, int missing,
                                                 const std::string& placement,
                                                 const NotEnoughCallback& shown,
                                                 const NotEnoughCallback& hidden) {
    NotEnough::Something(type, missing, shown, hidden, placement);
}

void IslandBuildingsServices::ShowGameEventSellerScreen(const std::string& sellerId) {
    GameEventSellerScreen::Show(GameEventSellerScreen::Parameters{.SellerId = sellerId});
}

bool IslandBuildingsServices::IsNotEnoughScreenOpen() {
    return BaseNotEnoughResourcesScreen::IsOpen();
}

void IslandBuildingsServices::ShowSellerNotEnoughScreen(const SellerNotEnoughRequest& request,
                                                        NotEnoughClosedCallback closed) {
    // An unknown seller id gives null here; the screen still opens, only with an empty list of
    // exchange rates.
    const GameSettings::ResourceSeller* seller =
        GameSettings::Get().ResourceSellers().GetSellerSettings(request.sellerId);
    BaseNotEnoughResourcesScreen::Show(BaseNotEnoughResourcesScreen::Parameters{
        .Placement = request.placement,
        .ToolType = request.resource,
        .ExchangeViewTemplate = {},
        .ExchangeRates =
            seller != nullptr ? seller->ExchangeRates() : std::vector<ResourceItemExchangeRate>{},
        .RewardedVideoPlacement = request.rewardedAdPlacement,
        .TicketPlacement = request.ticketPlacement,
        .OnScreenLoaded = {},
        .OnClose =
            [closed = std::move(closed)](Engine::Vector3, const std::vector<ResourceSet>& gained,
                                         const std::string& placement) {
                // The caller may leave `closed` empty, and calling an empty std::function would
                // throw. The position the screen reports is dropped; just the gained resources and
                // the placement travel on.
                if (closed) {
                    closed(gained, placement);
                }
            },
        .HeaderKeyOverride = request.headerKey,
        .DescriptionOverride = request.descriptionKey,
        .ShouldUseDifferentSaveIdForEachExchange = request.differentSaveIdForEachExchange,
        .ParentScreen = {}});
}

void IslandBuildingsServices::ShowPurchaseUpgradeSlotScreen() {
    PurchaseUpgradeSlotScreen::Show();
}

void IslandBuildingsServices::ShowInterstitial(const std::string& placement,
                                               std::function<void()> finished) {
    ShowIslandInterstitial(placement, std::move(finished));
}

Engine::Transform* IslandBuildingsServices::NearestUpgradeControlHandler(UpgradeType type,
                                                                         const std::string& id) {
    return Nearest::UpgradeControlHandler(type, id);
}

Engine::Transform* IslandBuildingsServices::FallBackCameraTarget() {
    return MissionTarget::GetFallBackCameraTarget("");
}

void IslandBuildingsServices::QueueCameraFocus(Engine::Transform& target, float focusTime,
                                               std::function<void()> finished) {
    // `finished` is copied into the action, not moved, because the branch below may still have to
    // call it. The action has to exist before the check, since the session decides by looking at
    // it.
    auto focus = std::make_shared<ExclusiveFocusCameraAction>(target.SceneObject(), 0, focusTime,
                                                              nullptr, finished);
    // The queue drops an exclusive focus while another waits; its caller must not wait for it.
    const auto session = GameSession::Instance();
    // Without a session there is nothing to ask, so the focus goes straight to QueueIslandAction.
    if (session && !session->CanAddAction(*focus)) {
        // Returning without this call would leave the caller waiting for a focus that was never
        // queued. The action built above is released on return, so `finished` runs once.
        if (finished) {
            finished();
        }
        return;
    }
    QueueIslandAction(std::move(focus));
}

MissionUpgradeCondition IslandBuildingsServices::CurrentMissionUpgradeCondition() {
    const auto manager = MissionsManager::Instance();
    // A missing manager and a manager between missions end the same way: the default condition,
    // which readers see as "no mission".
    Mission* mission = manager ? manager->CurrentMission() : nullptr;
    if (mission == nullptr) {
        return {};
    }
    MissionCondition* condition = mission->Condition();
    // dynamic_cast turns a null pointer into null, so a mission that has no condition is reported
    // as Other too, just like one with a condition of another type.
    const auto* upgrade = dynamic_cast<const DedicatedUpgradeMissionCondition*>(condition);
    if (upgrade == nullptr) {
        MissionUpgradeCondition other;
        other.kind = MissionUpgradeCondition::Kind::Other;
        return other;
    }
    // The worker's condition is a dedicated upgrade of its own kind.
    const bool worker = dynamic_cast<const DedicatedWorkerUpgradeMissionCondition*>(upgrade);
    // A worker's condition passes the first cast as well, so without the second one it would be
    // reported as a plain DedicatedUpgrade. `performed` is a snapshot: a caller that wants to
    // notice the upgrade has to ask again.
    return {.kind = worker ? MissionUpgradeCondition::Kind::DedicatedWorkerUpgrade
                           : MissionUpgradeCondition::Kind::DedicatedUpgrade,
            .performed = upgrade->WasPerformed(),
            .upgradeType = upgrade->UpgradeType(),
            .id = upgrade->Id()};
}

void IslandBuildingsServices::ConfirmExchange(ConfirmExchangeType type,
                                              std::function<void()> confirmed) {
    (void)type;  // the market's sell-all is the only kind
    ConfirmExchangeScreen::Show(
        ConfirmExchangeScreen::Input{.Type = ConfirmExchangeScreen::ConfirmType::MarketSell},
        [confirmed = std::move(confirmed)](const ConfirmExchangeScreen::Result& result) {
            // The result also arrives when the player declines. Nothing is reported then, so a
            // caller must not count on `confirmed` to learn that the screen has closed.
            if (result.Confirm && confirmed) {
                confirmed();
            }
        });
}

void IslandBuildingsServices::ShowFlyingCounter(const std::string& text,
                                                const Engine::Vector3& position) {
    // A format without a placeholder shows as it is.
    (void)ChangeFlyingCounter::Create(0, position, nullptr, text);
}

void IslandBuildingsServices::FlyCreditedPickupsToHero(ResourceType type, int count,
                                                       const std::string& placement) {
    // With no hero position there is nowhere to fly to and the pickups are skipped. That loses
    // nothing, because the AlreadyCredited amount was added to the save beforehand.
    if (const std::optional<Engine::Vector3> hero = IslandHeroPosition()) {
        (void)Resource::CreateSet(type, *hero, count, ResourceBehaviourType::AlreadyCredited,
                                  placement);
    }
}

std::vector<Engine::Ref<LimitedResourceReceiverBase>>
IslandBuildingsServices::IslandReceiversSelling(const std::vector<std::string>& products) {
    // The result is grouped by product in the order asked, then in the order OfProduct gives.
    // Nothing is merged: a product named twice brings its receivers twice, and an unknown one adds
    // none.
    std::vector<Engine::Ref<LimitedResourceReceiverBase>> receivers;
    for (const std::string& product : products) {
        for (LimitedResourceReceiverBase* receiver : IslandResourceReceiver::OfProduct(product)) {
            receivers.push_back(Engine::Ref<LimitedResourceReceiverBase>::From(receiver));
        }
    }
    return receivers;
}

}  // namespace Game
