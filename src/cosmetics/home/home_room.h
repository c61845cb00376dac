#pragma once

// A room of the home: a zone that makes itself the current room when the hero walks in. The home
// level opens it; an open room shows the floor and walls of its saved record, a closed one the
// settings' locked coverings in its dark material, and its closed doors, stair and trash follow.
// Its trash piles, once tidied up, are marked in the save one index at a time; a room whose trash
// is all gone (or that never had any) counts as cleaned and shows no trash.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/bounds.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/home_settings.h"
#include "world/player_triggers.h"

namespace Engine {
class Collider;
class MeshFilter;
class MeshRenderer;
class Renderer;
}  // namespace Engine

namespace Game {

class HomeRoomContainer;
class HomeRoomDoor;
class InteriorObject;
class TrashResourceEmitter;

// A surface of a room that shows a covering: the covering template's mesh and materials are
// copied onto it.
class HomePlaceholder final : public Engine::Behaviour {
public:
    void SetRenderData(const Engine::Ref<Engine::Mesh>& mesh,
                       const std::vector<Engine::Ref<Engine::Material>>& materials);

    const Engine::Ref<Engine::MeshFilter>& MeshFilter() const { return _meshFilter; }

    const Engine::Ref<Engine::MeshRenderer>& MeshRenderer() const { return _meshRenderer; }

    void SetParts(Engine::Ref<Engine::MeshFilter> meshFilter,
                  Engine::Ref<Engine::MeshRenderer> meshRenderer) {
        _meshFilter = std::move(meshFilter);
        _meshRenderer = std::move(meshRenderer);
    }

    template <class Self = HomePlaceholder>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_meshFilter", &Self::_meshFilter),
                          Field("_meshRenderer", &Self::_meshRenderer)};
    }

private:
    Engine::Ref<Engine::MeshFilter> _meshFilter;
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
};

// The stair between two floors: light while its room is open, dark otherwise; its colliders are
// boxes that placed pieces keep out of.
class HomeRoomStair final : public Engine::Behaviour {
public:
    void UpdateView(bool roomAvailable);

    // The world boxes of the colliders, in their order, taken on first use.
    const std::vector<Engine::Bounds>& DeadZones();

    void SetParts(std::vector<Engine::Ref<Engine::Renderer>> renderers,
                  Engine::Ref<Engine::Material> light, Engine::Ref<Engine::Material> dark,
                  std::vector<Engine::Ref<Engine::Collider>> colliders) {
        _renderers = std::move(renderers);
        _lightMaterial = std::move(light);
        _darkMaterial = std::move(dark);
        _colliders = std::move(colliders);
    }

    template <class Self = HomeRoomStair>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_renderers", &Self::_renderers), Field("_lightMaterial", &Self::_lightMaterial),
            Field("_darkMaterial", &Self::_darkMaterial), Field("_colliders", &Self::_colliders)};
    }

private:
    std::vector<Engine::Ref<Engine::Renderer>> _renderers;
    Engine::Ref<Engine::Material> _lightMaterial;
    Engine::Ref<Engine::Material> _darkMaterial;
    std::vector<Engine::Ref<Engine::Collider>> _colliders;
    std::optional<std::vector<Engine::Bounds>> _deadZones;
};

class HomeRoom final : public PlayerTrigger {
public:
    HomeRoomType Type() const { return _type; }

    // The room's volume in the world: its collider's box.
    [[nodiscard]] Engine::Bounds Bounds() const;

    // The room's record in the save, fetched once; none without a save.
    HomeRoomContainer* RoomContainer();

    const std::vector<Engine::Ref<HomeRoomDoor>>& Doors() const { return _doors; }

    const Engine::Ref<HomeRoomStair>& Stair() const { return _stair; }

    const std::vector<Engine::Ref<HomePlaceholder>>& FloorPlaceholders() const {
        return _floorPlaceholders;
    }

    const std::vector<Engine::Ref<HomePlaceholder>>& WallPlaceholders() const {
        return _wallPlaceholders;
    }

    const std::vector<Engine::Ref<TrashResourceEmitter>>& TrashEmitters() const {
        return _trashEmitters;
    }

    // Every trash pile's index below the room's count is tidied up in the save; a room without
    // trash is clean.
    [[nodiscard]] bool IsRoomCleaned() const;

    // Whether the home level opens the room (a room the settings do not list never opens).
    [[nodiscard]] bool IsAvailable() const;

    // Shows the coverings of the room's state, and has its doors, stair and trash follow it.
    void UpdateState();

    // Shows covering `id` on the floor (or walls); `materials` replace the template's own unless
    // empty. A covering without a template logs an error and leaves the surfaces as they were.
    void SetFloor(const std::string& id, std::vector<Engine::Ref<Engine::Material>> materials);
    void SetWalls(const std::string& id, std::vector<Engine::Ref<Engine::Material>> materials);

    const std::string& FloorId() const { return _floorId; }

    // The placed pieces, and their product ids in the same order (an id may come twice).
    const std::vector<Engine::Ref<InteriorObject>>& InteriorObjects() const {
        return _interiorObjects;
    }

    const std::vector<std::string>& InteriorObjectIds() const { return _interiorObjectIds; }

    [[nodiscard]] bool HasInteriorObject(const std::string& id) const;

    // The first placed piece of product `id`; none without one.
    [[nodiscard]] InteriorObject* FindInteriorObject(const std::string& id) const;

    // A new piece of `id` half a unit off the room's centre, kept inside the room, then handed
    // to `result`.
    void AddInteriorObject(const std::string& id,
                           std::function<void(Engine::Ref<InteriorObject>)> result);

    // A piece of `id` at the pose, listed in the room once it exists, then handed to `result`.
    void CreateInteriorObject(const std::string& id, const Engine::Vector3& position,
                              const Engine::Quaternion& rotation,
                              std::function<void(Engine::Ref<InteriorObject>)> result);

    // Unlists the piece and gives it back to its pool.
    void RemoveInteriorObject(InteriorObject& piece);

    // An open room writes its pieces' poses, its floor and its walls into its record and marks
    // them placed; a closed room keeps its record as it is.
    void SaveInteriorObjects();

    // Each piece, last first, either takes its place for good or goes up in a puff.
    void FixInteriorObjectPositions();

    const std::string& WallsId() const { return _wallsId; }

    // Scene configuration.
    void SetParts(HomeRoomType type, Engine::Ref<Engine::Collider> collider,
                  std::vector<Engine::Ref<HomePlaceholder>> floorPlaceholders,
                  std::vector<Engine::Ref<HomePlaceholder>> wallPlaceholders);

    void SetTrash(std::vector<Engine::Ref<TrashResourceEmitter>> emitters) {
        _trashEmitters = std::move(emitters);
    }

    void SetDoors(std::vector<Engine::Ref<HomeRoomDoor>> doors, Engine::Ref<HomeRoomStair> stair,
                  Engine::Ref<Engine::Material> darkMaterial) {
        _doors = std::move(doors);
        _stair = std::move(stair);
        _darkMaterial = std::move(darkMaterial);
    }

    template <class Self = HomeRoom>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type),
                          Field("_collider", &Self::_collider),
                          Field("_floorPlaceholders", &Self::_floorPlaceholders),
                          Field("_wallPlaceholders", &Self::_wallPlaceholders),
                          Field("_doors", &Self::_doors),
                          Field("_trashEmitters", &Self::_trashEmitters),
                          Field("_stair", &Self::_stair),
                          Field("_darkMaterial", &Self::_darkMaterial)};
    }

protected:
    // Hides the tidied-up trash and listens to the rest.
    void Awake() override;
    // Sets out the saved pieces after a physics step.
    void Start() override;
    void OnBeginInteraction(PlayerCharacterTarget& player) override;

private:
    enum class Surface {
        Floor,
        Walls
    };

    Engine::Routine LoadInteriorObjects();

    void SetCovering(Surface surface, const std::string& id,
                     std::vector<Engine::Ref<Engine::Material>> materials);

    HomeRoomType _type = HomeRoomType::DefaultRoom;
    Engine::Ref<Engine::Collider> _collider;
    std::vector<Engine::Ref<HomePlaceholder>> _floorPlaceholders;
    std::vector<Engine::Ref<HomePlaceholder>> _wallPlaceholders;
    std::vector<Engine::Ref<HomeRoomDoor>> _doors;
    std::vector<Engine::Ref<TrashResourceEmitter>> _trashEmitters;
    Engine::Ref<HomeRoomStair> _stair;
    Engine::Ref<Engine::Material> _darkMaterial;
    std::vector<Engine::Ref<InteriorObject>> _interiorObjects;
    std::vector<std::string> _interiorObjectIds;
    std::string _floorId;
    std::string _wallsId;
    // The last request per surface: an older template arriving late is not shown.
    std::uint64_t _floorRequest = 0;
    std::uint64_t _wallsRequest = 0;
    std::shared_ptr<HomeRoomContainer> _roomContainer;
    std::vector<Runtime::ScopedSubscription> _trashCollected;
};

RUNTIME_TYPE_NAME(HomePlaceholder, "Game.HomePlaceholder");
RUNTIME_TYPE_NAME(HomeRoomStair, "Game.HomeRoomStair");
RUNTIME_TYPE_NAME(HomeRoom, "Game.HomeRoom");

// The conversions of these components' fields compile once, in home_room.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HomePlaceholder);
ENGINE_COMPONENT_TYPE_ELSEWHERE(HomePlaceholder);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HomeRoomStair);
ENGINE_COMPONENT_TYPE_ELSEWHERE(HomeRoomStair);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HomeRoom);
ENGINE_COMPONENT_TYPE_ELSEWHERE(HomeRoom);

}  // namespace Game
