#include "cosmetics/home/home_products.h"

#include "platform/engine/mesh_renderer.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"

namespace Game {

void HomeFloor::Create(const std::string& id, const Engine::Vector3& position, Created result) {
    const auto set = HomeRoomFactorySet::Instance();
    if (!set || !set->FloorFactory()) {
        return;
    }
    set->FloorFactory()->Create(id, nullptr, [position, result](Engine::Ref<HomeFloor> floor) {
        if (floor) {
            floor->Transform().SetPosition(position);
        }
        if (result) {
            result(std::move(floor));
        }
    });
}

void HomeWall::Create(const std::string& id, const Engine::Vector3& position,
                      const Engine::Vector3& direction, bool isDoor, Created result) {
    const auto set = HomeRoomFactorySet::Instance();
    if (!set || !set->WallFactory()) {
        return;
    }
    set->WallFactory()->Create(id, nullptr,
                               [position, direction, isDoor, result](Engine::Ref<HomeWall> wall) {
                                   if (wall) {
                                       wall->Initialize(position, direction, isDoor);
                                   }
                                   if (result) {
                                       result(std::move(wall));
                                   }
                               });
}

void HomeWall::Initialize(const Engine::Vector3& position, const Engine::Vector3& direction,
                          bool isDoor) {
    if (!_wallMesh) {
        if (!_meshFilter) {
            _meshFilter = SceneObject()->GetComponent<Engine::MeshFilter>();
        }
        if (_meshFilter) {
            _wallMesh = _meshFilter->SharedMesh();
        }
    }
    if (_meshFilter) {
        _meshFilter->SetSharedMesh(isDoor ? _doorMesh : _wallMesh);
    }
    Transform().SetPosition(position);
    Transform().SetRotation(Engine::Quaternion::LookRotation(direction, Engine::Vector3::Up()));
}

RUNTIME_RECORD_CONVERSIONS(HomeFloor)
RUNTIME_RECORD_CONVERSIONS(HomeWall)
RUNTIME_RECORD_CONVERSIONS(HomeRoomFactorySet)

}  // namespace Game
