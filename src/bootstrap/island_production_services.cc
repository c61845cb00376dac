/*
 * Answers the production code's questions and requests by forwarding them to the running level,
 * the save, the settings, the screens and analytics. The class adds no fields of its own: each
 * method looks up its collaborator when called, so one instance stays usable while levels and
 * saves come and go, and separate instances agree. Where a level controller or save area may be
 * absent, the method tests for it and falls back to false, an empty value or doing nothing.
 * Requests that carry a completion callback differ, because the caller's flow waits on that
 * callback even when nothing could be shown or flown.
 */
#include "bootstrap/island_production_services.h"

#include <memory>
#include <utility>

#include "bootstrap/island_service_helpers.h"
#include "buildings/buildings_services.h"
#include "devconsole/debug/game_event_log.h"
#include "hero_screens/container_screen.h"
#include "hud/message_bubbles.h"
#include "island_screens/search_buttons.h"
#include "level/objects/resource.h"
#include "level/offers/offer_resource.h"
#include "mechanics/construction/construction_controller.h"
#include "missions/story/island_mission_link.h"
#include "missions/story/island_resource_receiver.h"
#include "missions/story/mission.h"
#include "missions/story/missions_manager.h"
#include "offers/animal_form_offer_controllers.h"
#include "platform/engine/component.h"
#include "platform/engine/sprite.h"
#include "player/player_boost_controller.h"
#include "production/limited_resource_receiver_base.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/current_save.h"
#include "save/location_area.h"
#include "save/missions_area.h"
#include "settings/game_settings.h"
#include "settings/offer_settings.h"
#include "settings/upgrade_settings.h"
#include "ui/screens/ui_screen_layout.h"
#include "world/location.h"
#include "world/view/custom_vfx.h"

namespace Game {

namespace {

// The icon of the upgrade's content; none when the settings have no icon for it.
// The bubble factory's icon of the tool, else the upgrade's own.
Engine::Ref<Engine::Sprite> UpgradeIcon(UpgradeType type) {
    // Two misses lead on to the settings: no factory at all, and a factory without an icon for
    // this type. The result can still be empty, so a caller must accept a bubble without an icon.
    if (const Engine::Ref<MessageInfoFactory>& factory = MessageInfoFactory::Instance()) {
        if (Engine::Ref<Engine::Sprite> icon = factory->GetIcon(type)) {
            return icon;
        }
    }
    const UpgradeContentDescriptor* content =
        GameSettings::Get().GetUpgradeSettings().GetUpgradeContentDescriptor(type, {});
    return content != nullptr ? Engine::Ref<Engine::Sprite>(content->Icon().Asset())
                              : Engine::Ref<Engine::Sprite>();
}

}  // namespace

void IslandProductionServices::TrackBuild(const std::string& id, const std::string& productId) {
    AnalyticsHelper::Build(id, productId);
}

void IslandProductionServices::TrackGameEventCharacterOrderAvailable(
    const std::string& id, const std::vector<ResourceSet>& order) {
    AnalyticsHelper::TrackGameEventCharacterOrderAvailable(id, order);
}

void IslandProductionServices::GameEventCharacterOrderCooldownSkip(const std::string& id,
                                                                   int skipType) {
    AnalyticsHelper::GameEventCharacterOrderCooldownSkip(id, skipType);
}

void IslandProductionServices::TrackGameEventCharacterCreatedOrder(
    const std::string& id, const std::vector<ResourceSet>& order) {
    AnalyticsHelper::TrackGameEventCharacterCreatedOrder(id, order);
}

void IslandProductionServices::TrackGameEventCharacterCompleteOrder(
    const std::string& id, const std::vector<ResourceSet>& order,
    const std::vector<ResourceSet>& reward, int premiumType) {
    AnalyticsHelper::TrackGameEventCharacterCompleteOrder(id, order, reward, premiumType);
}

void IslandProductionServices::TrackBigMonumentStageCompleted(int stage, int iterationNumber) {
    AnalyticsHelper::TrackBigMonumentStageCompleted(stage, iterationNumber);
}

bool IslandProductionServices::IsToolBoostActive(UpgradeType type) {
    // No null test is needed here, unlike for the animal forms below: Get() hands back a
    // reference, which answers false while no boost controller exists.
    return PlayerToolBoosts::Get().HasActive(type);
}

bool IslandProductionServices::IsAnimalFormActive(PlayerAnimalFormType type) {
    const Engine::Ref<PlayerAnimalFormOfferController>& forms =
        PlayerAnimalFormOfferController::Instance();
    // A form counts only once it runs. Picking up a bear offer leaves this false until the offer
    // itself is accepted.
    return forms && forms->HasActive(type);
}

void IslandProductionServices::ShowInfoBubble(const Engine::Component& owner,
                                              std::string_view descriptionKey,
                                              UpgradeType requiredUpgrade) {
    // The owner's transform is the bubble's anchor, and HideInfoBubble passes the same one, so a
    // bubble has to be hidden through the component it was shown for. UpgradeType::None skips the
    // icon lookup and passes an empty sprite. The key may be empty, as it is for a mine that shows
    // only an upgrade.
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
    // The callback means that the flow is over, not that an ad was seen: it also runs when the
    // impression failed, and before this call returns when there is no ads service.
    ShowIslandInterstitial(placement, std::move(closed));
}

void IslandProductionServices::CreateTransfer(ResourceType type, IResourceHolder& sender,
                                              IResourceHolder& receiver,
                                              std::function<void(ResourceType)> arrived) {
    // A false result means no pickup took off, so the arrival is reported here, before the method
    // returns. With a template for Wood only, a Stone transfer calls arrived(Stone) at once, while
    // Wood arrives some frames later. The callback is passed without std::move because it is still
    // needed after the call, and it may be empty.
    if (!Resource::CreateTransfer(type, sender, receiver, arrived) && arrived) {
        arrived(type);
    }
}

std::vector<LimitedResourceReceiverBase*>
IslandProductionServices::IslandReceivers(std::string_view productId) {
    // The pointers are borrowed, not owned. One product can have several receivers, inactive ones
    // included: a house and its annex sharing Level_House_1 both come back, and a receiver waiting
    // on that product stays locked until both are full.
    return IslandResourceReceiver::OfProduct(productId);
}

bool IslandProductionServices::IsContainerScreenOpen() {
    // Only presence is tested, not state, so a screen that is still closing can count as open here
    // although CloseContainerScreen would leave it alone.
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

void IslandProductionServices::DropChestOffer(const Engine::Vector3& position,
                                              const std::string& placement) {
    // The chance is not consulted here; a caller that wants a random drop has to draw against
    // ChestOfferDropChance first.
    static_cast<void>(OfferResource::Create(OfferResourceType::Chest, position, placement));
}

int IslandProductionServices::ChestOfferDropChance() {
    // A percentage: against a draw of 0.5, a chance of 60 drops the chest and 40 does not.
    return GameSettings::Get().GetOfferDropChance(OfferResourceType::Chest);
}

void IslandProductionServices::TryDropEmitterOffer(UpgradeType type,
                                                   const Engine::Vector3& position,
                                                   const std::string& placement) {
    // The order gives the tool offer precedence, and at most one pickup is made per call. For a
    // used-up pickaxe emitter with nothing running, a Pickaxe offer appears; while an axe boost
    // runs, the bear appears instead, and type plays no part in that branch. With both refused,
    // nothing drops.
    if (OfferResource::CanCreate(OfferResourceType::Tool)) {
        static_cast<void>(
            OfferResource::CreateUpgradeOffer(OfferResourceType::Tool, type, position, placement));
    } else if (OfferResource::CanCreate(OfferResourceType::AnimalForm)) {
        static_cast<void>(
            OfferResource::CreateAnimalFormOffer(PlayerAnimalFormType::Bear, position, placement));
    }
}

void IslandProductionServices::CreateVfx(CustomVfxType type, const Engine::Vector3& position) {
    if (CanMakeIslandEffect(type)) {
        static_cast<void>(CustomVfx::Create(type, position));
    }
}

std::optional<Engine::Vector3> IslandProductionServices::PlayerPosition() {
    const Engine::Ref<Location>& location = Location::Instance();
    // A level can exist before its hero does, so both are tested. The result is a copy of the
    // position at this moment; ask again to follow a moving hero.
    if (!location || !location->PlayerCharacter()) {
        return std::nullopt;
    }
    return location->PlayerCharacter()->Transform().Position();
}

bool IslandProductionServices::IsMissionCompleted(const std::string& missionId) {
    const std::shared_ptr<MissionsArea> missions = CurrentSaveArea<MissionsArea>();
    // The local shared_ptr keeps the save area alive for the length of the query.
    return missions && missions->IsMissionCompleted(missionId);
}

std::string IslandProductionServices::CurrentLevel() {
    const std::shared_ptr<LocationArea> location = CurrentSaveArea<LocationArea>();
    return location ? location->CurrentLocation() : std::string();
}

bool IslandProductionServices::IsCurrentMissionReceiver(const std::string& receiverId) {
    const Engine::Ref<MissionsManager>& manager = MissionsManager::Instance();
    const Mission* mission = manager ? manager->CurrentMission() : nullptr;
    const IslandMissionLink* link = mission != nullptr ? mission->Link() : nullptr;
    // The blank id is refused before the comparison, since otherwise it would match a receiver
    // whose own id is blank.
    if (link == nullptr || receiverId.empty()) {
        return false;
    }
    const auto receiver = link->GetInteractableComponent<LimitedResourceReceiverBase>();
    // The answer moves with the story: while BuildHouse is current, "House" matches and "Bridge"
    // does not, and claiming the reward makes BuildBridge current and swaps the two.
    return receiver && receiver->Id() == receiverId;
}

std::shared_ptr<ISearchButton> IslandProductionServices::CreateSearchButton(
    SearchButtonType type, LimitedResourceReceiverBase& receiver, Engine::Transform& canvas,
    const Engine::Vector3& offset) {
    return SearchButton::Hold(SearchButton::Create(type, canvas.SceneObject(), receiver, offset));
}

void IslandProductionServices::LogProductPurchase(const std::string& productId,
                                                  std::string_view receiverType) {
    GameEventLog::Log(GameEventType::ProductPurchase, productId, std::string(receiverType));
}

bool IslandProductionServices::IsDeconstructionMode() {
    const Engine::Ref<ConstructionController> controller = ConstructionController::Instance();
    return controller && controller->DeconstructionMode();
}

void IslandProductionServices::UninstallConstruction(const std::string& id) {
    // Without a controller the request is dropped silently, and the caller gets no sign of it.
    if (const Engine::Ref<ConstructionController> controller = ConstructionController::Instance()) {
        controller->Uninstall(id);
    }
}

}  // namespace Game
