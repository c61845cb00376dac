#pragma once

// The production services of the island game: resource flights through the level's pickup
// factory (a flight without a pickup template lands at once), interstitials through the ads
// service (closed at once without one) and the info bubbles of mines and converters through the
// buildings' message bubble, a required upgrade's bubble showing that upgrade's icon; the
// island's receivers are those its missions set lists (so parent receivers lock); the tool
// boosts and the animal forms the hero's collector asks for are the level's boost and form offer
// controllers'; the world's offer pickups (an emitter's tool offer or else the bear form, a
// bought building's chest at the settings' chest chance) come from the level's offer factory and
// the effects from its effect factory; the hero's position is the level's hero's; the save
// answers the completed missions and the current level, and the missions manager's current
// mission, through its island link, the receiver it points at; the container chest opens the
// hero screens' ContainerScreen. The rest keeps the base's answers until their features are
// built.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "production/production_services.h"

namespace Game {

class IslandProductionServices : public ProductionServices {
public:
    bool IsToolBoostActive(UpgradeType type) override;

    // The live event's emitter drops (island_game_events_controller.cc).
    std::vector<ResourceType> GetEmitterEventResources(ResourceType linkedType) override;
    std::vector<ResourceType> GetPickupEventResources(ResourceType pickupType) override;
    std::optional<std::string> ActiveGameEventId() override;
    std::optional<std::string> ActiveGameEventIsland() override;
    void AddGameEventPassPoints(int points) override;
    void InvokeGameEventPassLevelChanged() override;

    // Analytics, through the catalogue.
    void TrackBuild(const std::string& id, const std::string& productId) override;
    void TrackGameEventCharacterOrderAvailable(const std::string& id,
                                               const std::vector<ResourceSet>& order) override;
    void GameEventCharacterOrderCooldownSkip(const std::string& id, int skipType) override;
    void TrackGameEventCharacterCreatedOrder(const std::string& id,
                                             const std::vector<ResourceSet>& order) override;
    void TrackGameEventCharacterCompleteOrder(const std::string& id,
                                              const std::vector<ResourceSet>& order,
                                              const std::vector<ResourceSet>& reward,
                                              int premiumType) override;
    void TrackBigMonumentStageCompleted(int stage, int iterationNumber) override;

    // The achievements (island_medals_services.cc).
    void MultyStageBuildingCompleted(const std::string& productId) override;
    void OnResourceExhausted(ResourceType type) override;

    // The game event log's ProductPurchase.
    void LogProductPurchase(const std::string& productId, std::string_view receiverType) override;

    // False without the level's form offer controller.
    bool IsAnimalFormActive(PlayerAnimalFormType type) override;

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

    // A chest pickup of the offer factory; nothing without the factory or a chest template.
    void DropChestOffer(const Engine::Vector3& position, const std::string& placement) override;

    // The settings' offer drop chance of the chest (0 without a row for it).
    int ChestOfferDropChance() override;

    // The emitter's tool offer when one may be dropped now, else the bear form's when that may.
    void TryDropEmitterOffer(UpgradeType type, const Engine::Vector3& position,
                             const std::string& placement) override;

    void CreateVfx(CustomVfxType type, const Engine::Vector3& position) override;

    // The level's hero; none without a level or before its hero spawned.
    std::optional<Engine::Vector3> PlayerPosition() override;

    // The save's missions; false without a save.
    bool IsMissionCompleted(const std::string& missionId) override;

    // The save's current location; empty without a save.
    std::string CurrentLevel() override;

    // The first receiver on the interactable objects of the current mission's island link has
    // the id; false without a current mission, a link or a receiver there, and for a blank id.
    bool IsCurrentMissionReceiver(const std::string& receiverId) override;

    // The resource search button of the level's factory (SearchResourceButton) over the
    // receiver's price canvas; none for the quest kind, whose button is not built yet.
    std::shared_ptr<ISearchButton> CreateSearchButton(SearchButtonType type,
                                                      LimitedResourceReceiverBase& receiver,
                                                      Engine::Transform& canvas,
                                                      const Engine::Vector3& offset) override;
    // The feedback library's records (island_feedbacks.cc).
    void PlayBuildBuildingFeedback() override;
    void PlayResourceFeedback(ResourceType type) override;
    void PlayPutAnimalFeedback() override;
    void PlayResourceFarmFeedback(ResourceType type, ResourceCollector& collector) override;
    // The level's construction controller: its mode, and the removal of a broken piece.
    bool IsDeconstructionMode() override;
    void UninstallConstruction(const std::string& id) override;
};

}  // namespace Game
