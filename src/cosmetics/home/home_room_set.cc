/*
 * Keeps the home's rooms together, hands editing requests to the right one and moves the shared
 * guide planes as the current room changes. SetParts has to fill in the scene references before
 * Awake, because Awake subscribes to the doors of the rooms it finds then. Adding a piece and
 * choosing or checking a covering go through CurrentRoom, while lookups, state updates, fixing and
 * saving walk the whole list. Work that waits for physics or for the hero runs as routines started
 * on this component. Null rooms and planes are skipped throughout.
 */
#include "cosmetics/home/home_room_set.h"

#include <algorithm>
#include <utility>

#include "cosmetics/home/home_room.h"
#include "cosmetics/home/home_room_door.h"
#include "cosmetics/home/interior_object.h"
#include "hud/message_bubbles.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "player/player_character.h"
#include "world/joystick.h"
#include "world/location.h"

namespace Game {

void HomeRoomSet::SetParts(std::vector<Engine::Ref<Engine::SceneObject>> planes,
                           std::vector<Engine::Ref<HomeRoom>> rooms,
                           Engine::Ref<Engine::SceneObject> exit) {
    // Pads a short list with null planes and drops extras, so the six fixed indices below are
    // valid for a list of any length.
    planes.resize(6);
    _floorPlane = std::move(planes[0]);
    _tabletopPlane = std::move(planes[1]);
    _leftWallPlane = std::move(planes[2]);
    _rightWallPlane = std::move(planes[3]);
    _frontWallPlane = std::move(planes[4]);
    _navMeshPlane = std::move(planes[5]);
    _homeRooms = std::move(rooms);
    _homeExitPose = std::move(exit);
}

void HomeRoomSet::Awake() {
    // Comes before the rebuild, so that the planes with other tags are already inactive when the
    // walkable area is built.
    ShowColliders(kNavMeshTag);
    if (const auto location = Location::Instance()) {
        location->RebuildNavMesh();
    }
    // A bought room opens, and the door of the room after it starts to sell that one.
    for (const Engine::Ref<HomeRoom>& room : _homeRooms) {
        if (!room) {
            continue;
        }
        for (const Engine::Ref<HomeRoomDoor>& door : room->Doors()) {
            if (door) {
                // The handler captures a raw `this`; holding the subscription in a member keeps it
                // active after this loop and ends it with the set.
                _roomPurchased.push_back(door->RoomPurchased.Subscribe([this] { UpdateRooms(); }));
            }
        }
    }
    UpdateRooms();
}

void HomeRoomSet::Start() {
    StartRoutine(Enter());
}

Engine::Routine HomeRoomSet::Enter() {
    co_yield Engine::WaitForFixedUpdate{};
    for (const Engine::Ref<HomeRoom>& room : _homeRooms) {
        if (room && room->Stair()) {
            // The boxes are copied and appended once, before the wait for the hero, so they are
            // available even if no hero ever spawns. A list given to SetDeadZones earlier is kept
            // and extended; one given later replaces them.
            const std::vector<Engine::Bounds>& zones = room->Stair()->DeadZones();
            _deadZones.insert(_deadZones.end(), zones.begin(), zones.end());
        }
    }
    Engine::WaitUntil spawned{[] {
        return Location::WasPlayerSpawned();
    }};
    co_yield std::move(spawned);
    // Looked up only after the wait. If the location, its character or the component is missing,
    // the reference stays empty and the walk is skipped.
    const auto location = Location::Instance();
    const Engine::Ref<PlayerCharacter> hero =
        location && location->PlayerCharacter()
            ? location->PlayerCharacter()->SceneObject()->GetComponent<PlayerCharacter>()
            : Engine::Ref<PlayerCharacter>();
    if (hero) {
        hero->Go(Engine::Vector3{0, 0, 1}, kEntranceWalk);
    }
}

HomeRoom* HomeRoomSet::CurrentRoom() {
    std::shared_ptr<HomeRoom> current = _currentRoom.lock();
    // The weak pointer can still lock while another handle holds a room that was already
    // destroyed, hence the second check.
    if (!current || current->IsDestroyed()) {
        Runtime::Console::Log("Current room is null. Setting to first room.");
        if (!_homeRooms.empty()) {
            current = _homeRooms.front().Shared();
            // This fallback only stores the room: the planes stay where they are and
            // CurrentRoomChanged is not raised, unlike in SetCurrentRoom.
            _currentRoom = current;
        }
    }
    return current.get();
}

void HomeRoomSet::SetCurrentRoom(HomeRoom& room) {
    // Stored before the event is raised at the end, so a listener that calls CurrentRoom already
    // gets the new room, with the planes in place.
    _currentRoom = Engine::Ref<HomeRoom>::From(&room).Shared();
    const Engine::Bounds box = room.Bounds();
    const Engine::Vector3 c = box.center;
    const Engine::Vector3 e = box.extents;
    const auto place = [](const Engine::Ref<Engine::SceneObject>& plane, Engine::Vector3 at) {
        if (plane) {
            plane->Transform().SetPosition(at);
        }
    };
    // With center (20, 2.5, 5) and extents (6, 2.5, 9), the floor and tabletop planes go to (20,
    // 0, 5), the left wall to x = 14, the right wall to x = 26 and the front wall to z = 14. The
    // walkable plane is not moved.
    place(_floorPlane, {c.x, c.y - e.y, c.z});
    place(_tabletopPlane, {c.x, c.y - e.y, c.z});
    place(_leftWallPlane, {c.x - e.x, c.y, c.z});
    place(_rightWallPlane, {c.x + e.x, c.y, c.z});
    place(_frontWallPlane, {c.x, c.y, c.z + e.z});
    CurrentRoomChanged.Raise(room);
}

void HomeRoomSet::UpdateRooms() {
    for (const Engine::Ref<HomeRoom>& room : _homeRooms) {
        if (room) {
            room->UpdateState();
        }
    }
}

void HomeRoomSet::ShowMessage(const std::string& key, std::function<void()> done) {
    // Without a joystick nothing would take the bubble down again.
    const Engine::Ref<Joystick>& joystick = Joystick::Instance();
    if (!joystick) {
        return;
    }
    MessageInfoData data;
    data.DescriptionKey = key;
    const Engine::Ref<MessageInfo> bubble =
        MessageInfo::Create(MessageInfoType::Base, nullptr, std::move(data));
    // The handler keeps its own subscription and lets go of it at the first move; the joystick
    // going with its scene drops both.
    auto moved = std::make_shared<Runtime::ScopedSubscription>();
    *moved = joystick->Moved.Subscribe([moved, bubble, done = std::move(done)] {
        // Resetting the subscription may destroy this handler and its captures while it runs. The
        // local copy keeps the subscription object alive until Reset returns, and Reset comes last
        // so that no capture is used after it.
        const auto keep = moved;
        if (bubble) {
            bubble->HideAndDestroy();
        }
        if (done) {
            done();
        }
        keep->Reset();
    });
}

void HomeRoomSet::ShowColliders(const std::string& tag) {
    // Planes that don't match are switched off, so a tag that no plane carries turns all six off.
    for (const Engine::Ref<Engine::SceneObject>* plane :
         {&_floorPlane, &_tabletopPlane, &_leftWallPlane, &_rightWallPlane, &_frontWallPlane,
          &_navMeshPlane}) {
        if (*plane) {
            (*plane)->SetActive((*plane)->CompareTag(tag));
        }
    }
}

void HomeRoomSet::AddInteriorObject(const std::string& id,
                                    std::function<void(Engine::Ref<InteriorObject>)> result) {
    // Without a room, `result` is never called.
    if (HomeRoom* room = CurrentRoom()) {
        room->AddInteriorObject(id, std::move(result));
    }
}

void HomeRoomSet::RemoveInteriorObject(InteriorObject& piece) {
    // Asks the piece for its room, since it may stand in one that is not current. A piece without
    // a room is left alone.
    if (HomeRoom* room = piece.Room()) {
        room->RemoveInteriorObject(piece);
    }
}

bool HomeRoomSet::HasInteriorObject(const std::string& id) const {
    return std::any_of(
        _homeRooms.begin(), _homeRooms.end(),
        [&id](const Engine::Ref<HomeRoom>& room) { return room && room->HasInteriorObject(id); });
}

InteriorObject* HomeRoomSet::FindInteriorObject(const std::string& id) const {
    for (const Engine::Ref<HomeRoom>& room : _homeRooms) {
        if (InteriorObject* piece = room ? room->FindInteriorObject(id) : nullptr) {
            return piece;
        }
    }
    return nullptr;
}

void HomeRoomSet::SetFloor(const std::string& id) {
    if (HomeRoom* room = CurrentRoom()) {
        room->SetFloor(id, {});
    }
}

void HomeRoomSet::SetWalls(const std::string& id) {
    if (HomeRoom* room = CurrentRoom()) {
        room->SetWalls(id, {});
    }
}

bool HomeRoomSet::IsFloorSelected(const std::string& id) {
    HomeRoom* room = CurrentRoom();
    // Compares the id the room holds, not the look on screen: an id without a template still
    // counts as selected while the previous covering stays visible. Not const, because CurrentRoom
    // may make the first room current.
    return room != nullptr && room->FloorId() == id;
}

bool HomeRoomSet::IsWallSelected(const std::string& id) {
    HomeRoom* room = CurrentRoom();
    return room != nullptr && room->WallsId() == id;
}

void HomeRoomSet::SaveInteriorObjects(bool fixPositions, std::function<void()> done) {
    StartRoutine(SaveRoutine(fixPositions, std::move(done)));
}

void HomeRoomSet::FixInteriorObjectPositions(std::function<void()> done) {
    StartRoutine(FixRoutine(std::move(done)));
}

// `done` is taken by value so that it lives in the routine across the wait; a reference could
// dangle by then.
Engine::Routine HomeRoomSet::SaveRoutine(bool fixPositions, std::function<void()> done) {
    if (fixPositions) {
        // Passes an empty callback, because the caller's `done` must wait until the rooms are
        // saved.
        co_yield FixRoutine({});
    }
    for (const Engine::Ref<HomeRoom>& room : _homeRooms) {
        if (room) {
            room->SaveInteriorObjects();
        }
    }
    if (done) {
        done();
    }
}

Engine::Routine HomeRoomSet::FixRoutine(std::function<void()> done) {
    co_yield Engine::WaitForFixedUpdate{};
    for (const Engine::Ref<HomeRoom>& room : _homeRooms) {
        if (room) {
            room->FixInteriorObjectPositions();
        }
    }
    if (done) {
        done();
    }
}

Engine::Transform* HomeRoomSet::HomeExitPose() const {
    // The transform belongs to the exit object, so the pointer must not be kept beyond that
    // object's life.
    return _homeExitPose ? &_homeExitPose->Transform() : nullptr;
}

RUNTIME_RECORD_CONVERSIONS(HomeRoomSet)
ENGINE_COMPONENT_TYPE(HomeRoomSet)

}  // namespace Game
