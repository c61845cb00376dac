#pragma once

// Where the camera (or a hint) should look when a mission's target is not on the current level or
// is a well-known place: the gate toward the hub, the ship, the portal between the home island
// and the underground level, caves. Every query answers none when nothing fits; callers then use
// their own default target.

#include <string>

namespace Engine {
class Transform;
}

namespace Game {

class IslandShipGate;

class MissionTarget {
public:
    // The camera focus of the catalogue's link with that id.
    static Engine::Transform* TryGetLink(const std::string& linkName);
    // The way to the hub's portal gate (the special one on request).
    static Engine::Transform* HubPortalGate(bool special);
    static Engine::Transform* SphereReborn();
    // The way off the current level toward `targetLevel`.
    static Engine::Transform* GetFallBackCameraTarget(const std::string& targetLevel);
    // The first ordinary ship gate, else the first raid ship.
    static Engine::Transform* GetShip();
    // The first gate of the scene that is a ship gate of that kind.
    static IslandShipGate* GetShip(bool raisShip);
    static Engine::Transform* GetRaidShip();
    // The portal between the home island and the underground level.
    static Engine::Transform* GetLevelPortal();
    // The nearest cave gate; without a hero, the first cave gate that is no exit.
    static Engine::Transform* GetNearestGate();
    // The open, active cave of the catalogue nearest to `source`.
    static Engine::Transform* GetNearestCave(const Engine::Transform& source);
};

}  // namespace Game
