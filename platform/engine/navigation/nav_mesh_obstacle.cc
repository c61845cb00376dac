/*
 * Cuts an upright box out of the navigation surface while the obstacle carves. Update decides
 * when, from the resting place and time; Carve works out the box and keeps the backend's id for
 * it, and StopCarving gives that id back. An id of 0 means that nothing is cut out.
 */
#include "platform/engine/navigation/nav_mesh_obstacle.h"

#include <cmath>

#include "platform/engine/mathf.h"
#include "platform/engine/navigation/navigation_world.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"

namespace Engine {

void NavMeshObstacle::SetCarving(bool carving) {
    _carving = carving;
    if (!carving) {
        StopCarving();
    }
}

void NavMeshObstacle::OnEnable() {
    _restingAt = Transform().Position();
    _restingSince = Time::TimeSinceStart();
    if (_carving && !_carveOnlyStationary) {
        Carve();
    }
}

void NavMeshObstacle::OnDisable() {
    StopCarving();
}

void NavMeshObstacle::Update() {
    if (!_carving) {
        return;
    }
    const Vector3 position = Transform().Position();
    if (!_carveOnlyStationary) {
        // Follows every move.
        if (!(position == _restingAt) || !IsCarving()) {
            _restingAt = position;
            Carve();
        }
        return;
    }
    // The resting place stays put during small moves, so slow drift adds up: with a threshold of
    // 0.1, steps of 0.04 one way stop the carving at the third. The wait then starts over.
    if (Vector3::Distance(position, _restingAt) > _moveThreshold) {
        _restingAt = position;
        _restingSince = Time::TimeSinceStart();
        StopCarving();
        return;
    }
    if (!IsCarving() && Time::TimeSinceStart() - _restingSince >= _timeToStationary) {
        Carve();
    }
}

void NavMeshObstacle::Carve() {
    // The id of the earlier box has to be given back before it is overwritten below.
    StopCarving();
    const Engine::Transform& transform = Transform();
    const Vector3 scale = transform.LossyScale();
    const Vector3 magnitudes{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    const Vector3 half = _shape == NavMeshObstacleShape::Box
                             ? Vector3::Scale(_size, magnitudes) * 0.5f
                             : Vector3{_radius * Mathf::Max(magnitudes.x, magnitudes.z),
                                       Mathf::Max(_height * 0.5f, _radius) * magnitudes.y,
                                       _radius * Mathf::Max(magnitudes.x, magnitudes.z)};
    // The upright box around the shape turned with its object.
    const Quaternion rotation = transform.Rotation();
    Vector3 bounds;
    // Each turned half axis adds its absolute reach: half sizes of 1 turned 45 degrees about the
    // vertical give about 0.71 + 0.71 = 1.41 along x and z.
    for (const Vector3& axis : {Vector3::Right(), Vector3::Up(), Vector3::Forward()}) {
        const Vector3 turned = rotation * axis;
        const float extent = axis.x * half.x + axis.y * half.y + axis.z * half.z;
        bounds += Vector3{std::fabs(turned.x), std::fabs(turned.y), std::fabs(turned.z)} * extent;
    }
    _obstacle = Navigation::Backend().AddObstacle(transform.TransformPoint(_center), bounds);
    _generation = Navigation::Generation();
}

void NavMeshObstacle::StopCarving() {
    // An id counts only in the generation it was issued in; after a change it is just forgotten.
    if (_obstacle != 0 && _generation == Navigation::Generation()) {
        Navigation::Backend().RemoveObstacle(_obstacle);
    }
    _obstacle = 0;
}

RUNTIME_ENUM_MEMBERS(NavMeshObstacleShape, Capsule, Box)

}  // namespace Engine
