#pragma once

// The world objects' services of the island game: the trade berths' ship buttons and the lock
// labels of fish above the player's fisher level, from their factories (none while the level
// has no such factory); the berths' and the crystal portal's camera focuses on the game camera
// (the base's "arrived and finished at once" without one) and the markers' focuses queued as
// island actions; the pickups' interstitials through the ads service. The hole contents and the
// trade port's information screen are the base's; the storages' markers screen over the game
// camera and the hero. The rest keeps the base's answers until their
// features are built.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "level/objects/world_object_services.h"

namespace Game {

class IslandWorldObjectServices : public WorldObjectServices {
public:
    void ShowInterstitial(const std::string& placement) override;

    void FocusCamera(Engine::Transform& target, float delay, float focusTime,
                     std::function<void()> arrived, std::function<void()> finished) override;

    void QueueCameraFocus(Engine::Transform& target, float delay, float focusTime) override;

    // A copy of the kind's template in the loaded scenes' enemy factory; none without one (the
    // spawned enemies' drops are to come, so `disableDrop` changes nothing yet).
    void CreateEnemy(AIEnemyType type, const Engine::Vector3& position,
                     const Engine::Quaternion& rotation, bool disableDrop,
                     std::function<void(Engine::Ref<CharacterHealth>)> created) override;

    // The markers screen over the game camera and the hero (island_hud_widgets.cc); nothing
    // without either.
    void OpenMarkersScreen(std::shared_ptr<std::vector<Engine::Ref<Engine::SceneObject>>> targets,
                           const void* owner,
                           std::function<void(std::function<void()> close)> shown) override;

    std::shared_ptr<IWorldControlButton> CreateShipButton(ShipButton kind,
                                                          TradePortOrderContainer& berth) override;

    // The live event's share of a trade and the past events' resources
    // (island_game_events_controller.cc).
    std::vector<ResourceType> PortTradeEventResources() override;
    bool IsPastEventResource(ResourceType type) override;

    // The island screens' ship waiting and ship reward screens.
    void OpenShipWaitingScreen(TradePortShipContainer& container, const std::string& owner,
                               std::function<void(bool)> closed) override;
    void OpenShipRewardScreen(TradePortShipContainer& container,
                              std::function<void(bool)> closed) override;

    std::shared_ptr<IWorldControlButton> CreateFishLock(Engine::Transform& fish,
                                                        int level) override;
    // Analytics, through the catalogue (island_analytics_answers.cc).
    void TrackTradePortTradeComplete(const TolerantEnumMap<ResourceType, int>& resources) override;

    // The achievements' statistics (island_medals_services.cc).
    void OnStatisticUpdated(const std::string& statistic, int value) override;

    // The scene's inventory button shakes, when there is one (island_hud_widgets.cc).
    void InventoryHaveNoPlace() override;

    // The feedback library's records (island_feedbacks.cc).
    void PlayCantCollect() override;
    void PlayResourceCollect(ResourceType type) override;
    void PlayInBoatFeedback() override;

    // The missing upgrade's icon bubble over a fishing target.
    void ShowUpgradeMessage(Engine::Transform& target, UpgradeType type, int level) override;
    void HideMessage(Engine::Transform& target) override;
    // The game manager's building skins controller (island_building_skins.cc); none before it.
    IBuildingSkinsSource* BuildingSkins() override;
};

}  // namespace Game
