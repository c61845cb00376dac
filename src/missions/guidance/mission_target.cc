/*
 * Chooses a place to look at from the name of the current level. On the home and hub levels the
 * hub queries go through TryGetLink to the catalogue's camera points; on other levels they hand
 * over to GetFallBackCameraTarget, which picks a ship, a portal, a cave exit or the nearest gate.
 * The ship queries scan the scene's enabled gates rather than the catalogue. Nothing is cached, so
 * an answer holds for the moment of the call.
 */
#include "missions/guidance/mission_target.h"

#include "missions/guidance/island_gate.h"
#include "missions/guidance/nearest.h"
#include "missions/guidance/nearest_selection.h"
#include "missions/story/island_missions_set.h"
#include "platform/engine/scene_object.h"
#include "world/location.h"

namespace Game {

namespace {

constexpr std::string_view kHome = "Level";
constexpr std::string_view kHub = "Hub";
constexpr std::string_view kUnderground = "UndergroundLevel";

std::string CurrentLevel() {
    const auto location = Location::Instance();
    return location ? location->LevelName() : std::string();
}

}  // namespace

Engine::Transform* MissionTarget::TryGetLink(const std::string& linkName) {
    const auto set = IslandMissionsSet::Instance();
    IslandMissionLink* link = set ? set->GetLink(linkName) : nullptr;
    return link != nullptr ? link->CameraFocus() : nullptr;
}

// `special` matters on the hub level alone. Without a catalogue the answer is none, even on levels
// whose fallback would need just the scene's gates.
Engine::Transform* MissionTarget::HubPortalGate(bool special) {
    if (!IslandMissionsSet::Instance()) {
        return nullptr;
    }
    const std::string level = CurrentLevel();
    if (level == kHome) {
        return TryGetLink("GateToHub");
    }
    if (level == kHub) {
        return TryGetLink(special ? "HUB_SpecialPortalGate" : "HUB_PortalGate");
    }
    return GetFallBackCameraTarget(std::string(kHub));
}

Engine::Transform* MissionTarget::SphereReborn() {
    if (!IslandMissionsSet::Instance()) {
        return nullptr;
    }
    const std::string level = CurrentLevel();
    if (level == kHome) {
        return TryGetLink("GateToHub");
    }
    if (level == kHub) {
        return TryGetLink("HUB_SphereReborn");
    }
    return GetFallBackCameraTarget(std::string(kHub));
}

// The order of the checks decides. From the home level "DistantIsland_3" gives the ship by
// substring, "UndergroundLevel" the portal, "Hub" the raid ship with no ordinary ship as
// substitute, and other names the ship. From other levels `targetLevel` is not read.
Engine::Transform* MissionTarget::GetFallBackCameraTarget(const std::string& targetLevel) {
    const auto location = Location::Instance();
    const std::string level = CurrentLevel();
    if (level == kHome) {
        if (targetLevel.find("DistantIsland") != std::string::npos) {
            return GetShip();
        }
        if (targetLevel == kUnderground) {
            return GetLevelPortal();
        }
        return targetLevel == kHub ? GetRaidShip() : GetShip();
    }
    // Comes before the island check, so the underground level gets its portal even when its
    // location counts as an island.
    if (level == kUnderground) {
        return GetLevelPortal();
    }
    if (location && location->IsIsland()) {
        return GetShip();
    }
    if (location && location->BattleZone()) {
        return Nearest::CaveExit();
    }
    return GetNearestGate();
}

Engine::Transform* MissionTarget::GetShip() {
    IslandShipGate* ship = GetShip(false);
    if (ship == nullptr) {
        ship = GetShip(true);
    }
    return ship != nullptr ? &ship->Transform() : nullptr;
}

// Takes the gate that was enabled first; distance plays no part, so no hero is needed.
IslandShipGate* MissionTarget::GetShip(bool raisShip) {
    for (IslandGate* gate : IslandGate::GetInstances()) {
        auto* ship = dynamic_cast<IslandShipGate*>(gate);
        if (ship != nullptr && ship->IsRaidShip() == raisShip) {
            return ship;
        }
    }
    return nullptr;
}

Engine::Transform* MissionTarget::GetRaidShip() {
    IslandShipGate* ship = GetShip(true);
    return ship != nullptr ? &ship->Transform() : nullptr;
}

Engine::Transform* MissionTarget::GetLevelPortal() {
    if (!IslandMissionsSet::Instance()) {
        return nullptr;
    }
    const std::string level = CurrentLevel();
    if (level == kHome) {
        return TryGetLink("GateToUndergroundLevel");
    }
    if (level == kUnderground) {
        return TryGetLink("GateToLevel");
    }
    return nullptr;
}

// With a hero, exits compete too; without one they are skipped. Cave gates at 10 and an exit at 1
// give the exit to a hero at the origin, but the gate at 10 when there is no hero.
Engine::Transform* MissionTarget::GetNearestGate() {
    if (NearestSelection::Player() != nullptr) {
        return NearestSelection::NearestToPlayer(
            IslandGate::GetInstances(), [](const IslandGate& gate) {
                return dynamic_cast<const IslandCaveGate*>(&gate) != nullptr;
            });
    }
    for (IslandGate* gate : IslandGate::GetInstances()) {
        if (dynamic_cast<IslandCaveGate*>(gate) != nullptr && !gate->IsExit()) {
            return &gate->Transform();
        }
    }
    return nullptr;
}

// Distance runs from `source`, so this works without a hero. If `source` is itself an open, active
// cave of the catalogue, its distance is 0 and it wins.
Engine::Transform* MissionTarget::GetNearestCave(const Engine::Transform& source) {
    const auto set = IslandMissionsSet::Instance();
    if (!set) {
        return nullptr;
    }
    return NearestSelection::NearestTo(
        source.Position(), set->Caves(), [](const IslandCaveGate& cave) {
            return cave.IsOpened() && cave.SceneObject()->ActiveInHierarchy();
        });
}

}  // namespace Game
