#pragma once

// What resource production asks of areas that are not built yet or sit above it: the hero's
// timed tool boosts and animal forms (the offer controllers), the ads, analytics, feedbacks,
// achievements and live events, the island's receivers (the missions set), the world's pooled
// effects, offer pickups and resource flights, the constructions' destruction mode, the
// info bubbles, the hero's container screen and the development log. The base answers mean "not
// there": no boost and no form is active, an interstitial closes at once (a purchase never waits
// for an ads service that is missing), a flight arrives at once, no effect, offer or event drop
// is made, no screen opens, nothing is reported, counted, played or dropped. Those areas (or a
// test) register an implementation.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/vector3.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"
#include "settings/healing_and_animal_settings.h"
#include "settings/upgrade_type.h"
#include "world/custom_vfx_type.h"

namespace Engine {
class Component;
class Transform;
}  // namespace Engine

namespace Game {

class IResourceHolder;
class LimitedResourceReceiverBase;
class ResourceCollector;

enum class SearchButtonType : int {
    Resource = 0,
    Quest = 1,
};

// A search button shown over a receiver's price canvas.
class ISearchButton {
public:
    virtual ~ISearchButton() = default;

    virtual void HideAndDestroy() = 0;
};

class ProductionServices {
public:
    virtual ~ProductionServices() = default;

    // The registered services, or the base answers when none is.
    static ProductionServices& Current();

    static void SetCurrent(std::shared_ptr<ProductionServices> services);

    // Whether a timed tool boost of `type` is active for the hero.
    virtual bool IsToolBoostActive(UpgradeType type) {
        (void)type;
        return false;
    }

    // Whether the hero wears the animal form `type` now.
    virtual bool IsAnimalFormActive(PlayerAnimalFormType type) {
        (void)type;
        return false;
    }

    // The info bubble of `owner` shows the text of `descriptionKey` (or of the upgrade that must
    // be unlocked first, when `requiredUpgrade` is set) until HideInfoBubble.
    virtual void ShowInfoBubble(const Engine::Component& owner, std::string_view descriptionKey,
                                UpgradeType requiredUpgrade) {
        (void)owner;
        (void)descriptionKey;
        (void)requiredUpgrade;
    }

    virtual void HideInfoBubble(const Engine::Component& owner) { (void)owner; }

    // The hero's container screen (the hero screens'): whether one is open, also while it closes.
    virtual bool IsContainerScreenOpen() { return false; }

    // Opens the container screen: `shown` runs once it shows and answers whether it is to close
    // at once; `closed` runs once it has closed. Without the screens nothing opens and neither
    // runs.
    virtual void ShowContainerScreen(std::function<bool()> shown, std::function<void()> closed) {
        (void)shown;
        (void)closed;
    }

    // Closes the container screen when it is shown and not closing already.
    virtual void CloseContainerScreen() {}

    // Shows the interstitial of `placement`; `closed` (may be empty) runs once it closed or was
    // skipped.
    virtual void ShowInterstitial(const std::string& placement, std::function<void()> closed) {
        (void)placement;
        if (closed) {
            closed();
        }
    }

    // Analytics, one member per event: a building bought ("build", `id` naming the product's
    // key); the live event's order stalls (orders and rewards as resource counts, the premium
    // as -1, 0 or 1); the big monument's stage (its part within the iteration and the
    // iteration, both from 1).
    virtual void TrackBuild(const std::string& /*id*/, const std::string& /*productId*/) {}

    virtual void TrackGameEventCharacterOrderAvailable(const std::string& /*id*/,
                                                       const std::vector<ResourceSet>& /*order*/) {}

    virtual void GameEventCharacterOrderCooldownSkip(const std::string& /*id*/, int /*skipType*/) {}

    virtual void TrackGameEventCharacterCreatedOrder(const std::string& /*id*/,
                                                     const std::vector<ResourceSet>& /*order*/) {}

    virtual void TrackGameEventCharacterCompleteOrder(const std::string& /*id*/,
                                                      const std::vector<ResourceSet>& /*order*/,
                                                      const std::vector<ResourceSet>& /*reward*/,
                                                      int /*premiumType*/) {}

    virtual void TrackBigMonumentStageCompleted(int /*stage*/, int /*iterationNumber*/) {}

    // The feedback of a bought building.
    virtual void PlayBuildBuildingFeedback() {}

    // The feedback of a resource of `type` arriving at a receiver.
    virtual void PlayResourceFeedback(ResourceType type) { (void)type; }

    // The feedback of an animal put into a pen.
    virtual void PlayPutAnimalFeedback() {}

    // A pickup of `type` flying from `sender` to `receiver` as a look only (the counts moved
    // already); `arrived` (may be empty) runs when it lands, never when a holder is gone first.
    virtual void CreateTransfer(ResourceType type, IResourceHolder& sender,
                                IResourceHolder& receiver,
                                std::function<void(ResourceType)> arrived) {
        (void)sender;
        (void)receiver;
        if (arrived) {
            arrived(type);
        }
    }

    // A chest offer pickup at `position`.
    virtual void DropChestOffer(const Engine::Vector3& position, const std::string& placement) {
        (void)position;
        (void)placement;
    }

    // The chance in percent that a bought product drops a chest offer.
    virtual int ChestOfferDropChance() { return 0; }

    // The hero's position; none without a hero.
    virtual std::optional<Engine::Vector3> PlayerPosition() { return std::nullopt; }

    // The island's receivers of `productId` (the missions set's list), inactive ones included.
    virtual std::vector<LimitedResourceReceiverBase*> IslandReceivers(std::string_view productId) {
        (void)productId;
        return {};
    }

    // The achievements count a multi-stage building completed.
    virtual void MultyStageBuildingCompleted(const std::string& productId) { (void)productId; }

    // The running live event's id; none without one.
    virtual std::optional<std::string> ActiveGameEventId() { return std::nullopt; }

    // The running event's island, when it has one.
    virtual std::optional<std::string> ActiveGameEventIsland() { return std::nullopt; }

    virtual void AddGameEventPassPoints(int points) { (void)points; }

    virtual void InvokeGameEventPassLevelChanged() {}

    // Whether the story mission `missionId` was completed.
    virtual bool IsMissionCompleted(const std::string& missionId) {
        (void)missionId;
        return false;
    }

    // The loaded island's id.
    virtual std::string CurrentLevel() { return {}; }

    // Whether the current story mission's link points at the receiver of `receiverId`.
    virtual bool IsCurrentMissionReceiver(const std::string& receiverId) {
        (void)receiverId;
        return false;
    }

    // A search button of `type` for `receiver` on `canvas` (the receiver's price canvas), moved
    // by `offset`; none when it cannot be shown.
    virtual std::shared_ptr<ISearchButton> CreateSearchButton(SearchButtonType type,
                                                              LimitedResourceReceiverBase& receiver,
                                                              Engine::Transform& canvas,
                                                              const Engine::Vector3& offset) {
        (void)type;
        (void)receiver;
        (void)canvas;
        (void)offset;
        return nullptr;
    }

    // A product-purchase entry of the development game-event log.
    virtual void LogProductPurchase(const std::string& productId, std::string_view receiverType) {
        (void)productId;
        (void)receiverType;
    }

    // A pooled effect of `type` at `position`.
    virtual void CreateVfx(CustomVfxType type, const Engine::Vector3& position) {
        (void)type, (void)position;
    }

    // A tool offer for `type` (else the bear form's offer) dropped at `position`, when one may
    // be made now.
    virtual void TryDropEmitterOffer(UpgradeType type, const Engine::Vector3& position,
                                     const std::string& placement) {
        (void)type, (void)position, (void)placement;
    }

    // The live events' resources that drop now from emitters of `linkedType`, one entry per
    // pickup; none outside an event.
    virtual std::vector<ResourceType> GetEmitterEventResources(ResourceType linkedType) {
        (void)linkedType;
        return {};
    }

    // The live events' resources that come with a collected pickup of `pickupType` carrying the
    // event's relative emitter, one entry per unit; none outside an event.
    virtual std::vector<ResourceType> GetPickupEventResources(ResourceType pickupType) {
        (void)pickupType;
        return {};
    }

    // The hero used up an emitter of `type` (the achievements count it).
    virtual void OnResourceExhausted(ResourceType type) { (void)type; }

    // The constructions' destruction mode is on (their emitters can be hit only then).
    virtual bool IsDeconstructionMode() { return false; }

    // Removes the placed construction `id`.
    virtual void UninstallConstruction(const std::string& id) { (void)id; }

    // The harvest feedback (sound and haptics) of `type` for `collector`.
    virtual void PlayResourceFarmFeedback(ResourceType type, ResourceCollector& collector) {
        (void)type, (void)collector;
    }
};

}  // namespace Game
