#pragma once

// The travel services of the island game: the raid ship's interstitials through the ads service
// (closed at once without one), camera focuses queued as island actions (a focus without a game
// camera runs its callbacks at once), and the story's current mission asking to leave the island
// when its condition is a trip off the island. The downloads, the restart and the jump onto a
// teleport pad keep the base's content service, game manager and pads. A missing resource (the
// ship's map) gets the missions' not-enough hint. The ship's islands map is the islands map screen,
// the pads' selection screen the teleport screen. The way out shows the raid's loot log.

#include <functional>
#include <optional>
#include <string>

#include "level/travel/travel_services.h"

namespace Game {

class IslandTravelServices : public TravelServices {
public:
    void ShowInterstitial(const std::string& placement, std::function<void()> finished) override;

    void QueueFocusCamera(Engine::Transform& target, float delay, float time,
                          std::function<void()> focused, std::function<void()> finished) override;

    bool CurrentMissionLeavesIsland() override;

    // The islands map screen; `closed` hears the chosen island and the trip paid for it.
    void
    ShowIslandsMap(std::function<void(const std::string&, const ResourceSet&)> closed) override;

    // The teleport selection screen of the level's pads, closed by the pad the hero leaves.
    void ShowTeleportScreen(const std::string& level, const std::string& currentTeleportId,
                            std::function<void(std::optional<std::string>)> closed) override;
    void CloseTeleportScreen() override;

    // The level's `LootLogger`; at once without one.
    void ShowLootLog(std::function<void()> closed) override;

    void ShowNotEnough(ResourceType type, int count, const std::string& placement) override;
    // Analytics, through the catalogue (island_analytics_answers.cc).
    void TrackUseEventPortal(const std::string& from, const std::string& to,
                             const std::string& eventId) override;
    void TrackShipUsedInEvent(const std::string& source, const std::string& target) override;
    void TeleportUseEvent(const std::string& source, const std::string& target) override;

    // The feedback library's record (island_feedbacks.cc).
    void PlayEventUsePortal() override;
};

}  // namespace Game
