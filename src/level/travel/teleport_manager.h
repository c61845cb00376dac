#pragma once

// The level's fast-travel mover, a scene singleton that the game manager starts with the other
// managers: it tells which teleports of an island are built (from the island's map data and the
// save), puts the hero on a teleport of the loaded level, and for a target on another island
// switches the current island, reloads, and finishes the move 0.1 s after that island has loaded.
// The pending move is not saved, and the first load after it is asked for ends it, whichever
// island loaded, so a reload that lands elsewhere leaves nothing to apply later.

#include <optional>
#include <string>
#include <tuple>

#include "host/framework/singleton.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class Component;
class SceneObject;
}  // namespace Engine

namespace Game {

class LevelMapData;
class Teleport;

class TeleportManager : public Loomwork::Singleton<TeleportManager> {
public:
    // The fixed ids of an island's spawn point and of its ship landing zone.
    static constexpr const char* SpawnPointTeleportId = "SpawnPointTeleport";
    static constexpr const char* ShipTeleportId = "Ship";

    struct PendingTeleportation {
        std::string LevelName;
        std::string TeleportId;
    };

    // Listens to the game manager's level loads; each does nothing when already in that state.
    void Init();
    void Deinit();

    // Whether the receiver of the first map element with that product id is purchased.
    [[nodiscard]] static bool IsSpecificTeleportActive(const std::string& resourceReceiverId,
                                                       const LevelMapData* mapData);

    // Whether the teleport of that id is built: by its own receiver, or, for a teleport that needs
    // no building of its own, once any receiver-bound teleport of the map is.
    [[nodiscard]] static bool IsTeleportActive(const std::string& teleportId,
                                               const LevelMapData* mapData);

    // The level's hero onto `teleport`.
    void TeleportPlayer(Teleport& teleport);

    // The teleport's arrival effect, `user` on it (with its agent) and no pending move left.
    void TeleportEntity(Engine::Component& user, Teleport& teleport);

    // The level's hero to the teleport of that id: at the spawn point only its teleport effect
    // plays (the level placed it there); an id the level lacks leaves it where it is.
    void TeleportPlayer(const std::string& teleportId);
    void TeleportPlayer(Engine::Component& hero, const std::string& teleportId);

    // Switches the current island to `levelName` and reloads; the arrival puts the hero on
    // `teleportId` there.
    void AddPendingTeleportation(const std::string& levelName, const std::string& teleportId);

    const std::optional<PendingTeleportation>& Pending() const { return _pendingTeleportation; }

    // A trip to another island ended: the hero was put on the teleport of that id.
    Runtime::Event<const std::string&> Arrived;

    // The level's hero to `point` (with its agent).
    static void MovePlayerToPoint(const Engine::SceneObject& point);

    // The level's spawn point's arrival point, or the spawn point itself; the hero stays where
    // it is without a spawn point.
    static void MovePlayerToArrivalPoint();

    static constexpr auto Fields() { return std::tuple{}; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void TryApplyPendingTeleportation();
    Engine::Routine ApplyLater(PendingTeleportation pending);

    std::optional<PendingTeleportation> _pendingTeleportation;
    Runtime::ScopedSubscription _levelLoaded;
};

RUNTIME_TYPE_NAME(TeleportManager, "Game.TeleportManager")

}  // namespace Game
