#pragma once

// What the world's pickups and harvestable objects ask of areas that are above them or not built
// yet: the HUD inventory button, the feedback library, achievements and ads. The base answers
// mean "not there" (nothing shaken, played, counted or shown); those areas register an
// implementation, tests a recorder.

#include <memory>
#include <string>

#include "resources/resource_type.h"

namespace Game {

class WorldObjectServices {
public:
    virtual ~WorldObjectServices() = default;

    // The registered services, or the base answers when none is.
    static WorldObjectServices& Current();

    static void SetCurrent(std::shared_ptr<WorldObjectServices> services);

    // The HUD inventory button shakes as full.
    virtual void InventoryHaveNoPlace() {}

    // The feedback of a pickup refused for want of room (with haptics).
    virtual void PlayCantCollect() {}

    // The feedback of resources of `type` taken from the player's storage.
    virtual void PlayResourceCollect(ResourceType type) { (void)type; }

    // An achievement statistic ("TreasureDug", "FishCaught") grows by `value`.
    virtual void OnStatisticUpdated(const std::string& statistic, int value) {
        (void)statistic;
        (void)value;
    }

    // Asks the ads service for an interstitial with the placement.
    virtual void ShowInterstitial(const std::string& placement) { (void)placement; }
};

}  // namespace Game
