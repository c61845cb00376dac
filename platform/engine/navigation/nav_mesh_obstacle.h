#pragma once

// An obstacle for navigation. While it carves (Carving set, enabled on an active object) its box
// is cut out of the walkable surface: paths go round it and agents stop at it. With
// CarveOnlyStationary (the default) it carves only once it has stayed within CarvingMoveThreshold
// of one place for CarvingTimeToStationary seconds of game time, and stops carving when it moves
// beyond that. It carves the upright box around its shape (a capsule's box; a turned box's
// bounding box).

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Engine {

enum class NavMeshObstacleShape : std::int32_t {
    Capsule = 0,
    Box = 1,
};
RUNTIME_TYPE_NAME(NavMeshObstacleShape, "Engine.NavMeshObstacleShape")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(NavMeshObstacleShape);

class NavMeshObstacle final : public Behaviour {
public:
    bool Carving() const { return _carving; }

    void SetCarving(bool carving);

    bool CarveOnlyStationary() const { return _carveOnlyStationary; }

    void SetCarveOnlyStationary(bool stationary) { _carveOnlyStationary = stationary; }

    float CarvingMoveThreshold() const { return _moveThreshold; }

    void SetCarvingMoveThreshold(float distance) { _moveThreshold = distance; }

    float CarvingTimeToStationary() const { return _timeToStationary; }

    void SetCarvingTimeToStationary(float seconds) { _timeToStationary = seconds; }

    NavMeshObstacleShape Shape() const { return _shape; }

    void SetShape(NavMeshObstacleShape shape) { _shape = shape; }

    const Vector3& Center() const { return _center; }

    void SetCenter(const Vector3& center) { _center = center; }

    // Box.
    const Vector3& Size() const { return _size; }

    void SetSize(const Vector3& size) { _size = size; }

    // Capsule.
    float Radius() const { return _radius; }

    void SetRadius(float radius) { _radius = radius; }

    float Height() const { return _height; }

    void SetHeight(float height) { _height = height; }

    // Whether its box is cut out of the surface now.
    bool IsCarving() const { return _obstacle != 0; }

    template <class Self = NavMeshObstacle>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("carving", &Self::_carving),
                          Runtime::Field("carveOnlyStationary", &Self::_carveOnlyStationary),
                          Runtime::Field("carvingMoveThreshold", &Self::_moveThreshold),
                          Runtime::Field("carvingTimeToStationary", &Self::_timeToStationary),
                          Runtime::Field("shape", &Self::_shape),
                          Runtime::Field("center", &Self::_center),
                          Runtime::Field("size", &Self::_size),
                          Runtime::Field("radius", &Self::_radius),
                          Runtime::Field("height", &Self::_height)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Carve();
    void StopCarving();

    bool _carving = false;
    bool _carveOnlyStationary = true;
    float _moveThreshold = 0.1f;
    float _timeToStationary = 0.5f;
    NavMeshObstacleShape _shape = NavMeshObstacleShape::Capsule;
    Vector3 _center;
    Vector3 _size = Vector3::One();
    float _radius = 0.5f;
    float _height = 2;

    int _obstacle = 0;
    int _generation = 0;
    // Where it rests, and since when (game time).
    Vector3 _restingAt;
    double _restingSince = 0;
};

RUNTIME_TYPE_NAME(NavMeshObstacle, "Engine.NavMeshObstacle")

}  // namespace Engine
