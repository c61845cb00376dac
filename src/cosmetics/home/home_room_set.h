#pragma once

// The home's rooms as one set: the current room (the first until the hero walks into another),
// the guide planes onto which the interior editor drags pieces and from which the walkable area
// is built, the boxes that placed pieces keep out of, and the point by which the hero leaves.
// At wake-up only the walkable plane stands, the walkable area is rebuilt and every room shows
// its state; once the hero has spawned it walks three steps into the home.

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "host/framework/singleton.h"
#include "platform/engine/bounds.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class Transform;
}

namespace Game {

class HomeRoom;
class InteriorObject;

class HomeRoomSet final : public Loomwork::Singleton<HomeRoomSet> {
public:
    static constexpr const char* kNavMeshTag = "NavMesh";
    // How far the hero walks in once spawned, along the world's forward axis.
    static constexpr float kEntranceWalk = 3;

    Runtime::Event<HomeRoom&> CurrentRoomChanged;

    // The current room; without one, the first room becomes current (logged). None without rooms.
    HomeRoom* CurrentRoom();

    // Makes `room` current and moves the guide planes onto its floor and walls.
    void SetCurrentRoom(HomeRoom& room);

    // A message bubble over the hero with the text of `key`; at the hero's next move it goes and
    // `done` (if any) runs.
    static void ShowMessage(const std::string& key, std::function<void()> done);

    // Every room shows its state, in list order.
    void UpdateRooms();

    // Exactly the guide planes tagged `tag` stand.
    void ShowColliders(const std::string& tag);

    const std::vector<Engine::Ref<HomeRoom>>& Rooms() const { return _homeRooms; }

    // A new piece of `id` in the current room (none without rooms).
    void AddInteriorObject(const std::string& id,
                           std::function<void(Engine::Ref<InteriorObject>)> result);

    // Takes the piece out of its own room.
    void RemoveInteriorObject(InteriorObject& piece);

    [[nodiscard]] bool HasInteriorObject(const std::string& id) const;

    // The first piece of `id`, rooms in list order; none without one.
    [[nodiscard]] InteriorObject* FindInteriorObject(const std::string& id) const;

    // The current room's coverings, in their own look.
    void SetFloor(const std::string& id);
    void SetWalls(const std::string& id);

    [[nodiscard]] bool IsFloorSelected(const std::string& id);
    [[nodiscard]] bool IsWallSelected(const std::string& id);

    // Every room writes its record (the pieces first fixed in place or removed when
    // `fixPositions`), then `done` runs.
    void SaveInteriorObjects(bool fixPositions, std::function<void()> done);

    // After a physics step every room fixes its pieces in place or removes them, then `done`.
    void FixInteriorObjectPositions(std::function<void()> done);

    // The boxes that placed pieces keep out of: the stairs', once a physics step has passed.
    const std::vector<Engine::Bounds>& DeadZones() const { return _deadZones; }

    void SetDeadZones(std::vector<Engine::Bounds> zones) { _deadZones = std::move(zones); }

    // Where the hero leaves the home; none without one set.
    Engine::Transform* HomeExitPose() const;

    // Scene configuration: the planes in the order floor, tabletop, left, right and front wall,
    // walkable area.
    void SetParts(std::vector<Engine::Ref<Engine::SceneObject>> planes,
                  std::vector<Engine::Ref<HomeRoom>> rooms, Engine::Ref<Engine::SceneObject> exit);

    template <class Self = HomeRoomSet>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_floorPlane", &Self::_floorPlane),
                          Field("_tabletopPlane", &Self::_tabletopPlane),
                          Field("_leftWallPlane", &Self::_leftWallPlane),
                          Field("_rightWallPlane", &Self::_rightWallPlane),
                          Field("_frontWallPlane", &Self::_frontWallPlane),
                          Field("_navMeshPlane", &Self::_navMeshPlane),
                          Field("_homeRooms", &Self::_homeRooms),
                          Field("_homeExitPose", &Self::_homeExitPose)};
    }

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Routine Enter();
    Engine::Routine SaveRoutine(bool fixPositions, std::function<void()> done);
    Engine::Routine FixRoutine(std::function<void()> done);

    Engine::Ref<Engine::SceneObject> _floorPlane;
    Engine::Ref<Engine::SceneObject> _tabletopPlane;
    Engine::Ref<Engine::SceneObject> _leftWallPlane;
    Engine::Ref<Engine::SceneObject> _rightWallPlane;
    Engine::Ref<Engine::SceneObject> _frontWallPlane;
    Engine::Ref<Engine::SceneObject> _navMeshPlane;
    std::vector<Engine::Ref<HomeRoom>> _homeRooms;
    Engine::Ref<Engine::SceneObject> _homeExitPose;
    // Not owned: the room lives on its own object, and a handle here would keep a room and the set
    // that names it alive together.
    std::weak_ptr<HomeRoom> _currentRoom;
    std::vector<Engine::Bounds> _deadZones;
    std::vector<Runtime::ScopedSubscription> _roomPurchased;
};

RUNTIME_TYPE_NAME(HomeRoomSet, "Game.HomeRoomSet");

// The conversions of the fields compile once, in home_room_set.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HomeRoomSet);
ENGINE_COMPONENT_TYPE_ELSEWHERE(HomeRoomSet);

}  // namespace Game
