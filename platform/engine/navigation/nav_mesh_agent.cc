/*
 * Walks a point over the navigation surface and keeps the object in step with it. The point is
 * _position; the object is set to it raised by the base offset, and _written remembers where the
 * object was left, so that a move by other means shows as a difference. SetDestination stores
 * corners, Update spends the frame's travel on them and then writes the object. FollowTransform
 * comes before a step or a path search, which would otherwise start from a stale place.
 */
#include "platform/engine/navigation/nav_mesh_agent.h"

#include <cmath>

#include "platform/engine/mathf.h"
#include "platform/engine/navigation/navigation_world.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"

namespace Engine {

bool NavMeshAgent::Warp(const Vector3& position) {
    auto location = Navigation::Backend().Nearest(position, {_radius, _height, _radius}, _areaMask);
    if (!location) {
        return false;
    }
    ResetPath();
    _velocity = Vector3::Zero();
    _position = location->position;
    _onMesh = true;
    WriteTransform();
    return true;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!_onMesh) {
        return false;
    }
    FollowTransform();
    NavigationBackend& backend = Navigation::Backend();
    // The search is wider than for placing the agent: with radius 0.5 and height 2 it reaches 2
    // across and 2 up or down. A failure from here on leaves the stored path as it is.
    auto end = backend.Nearest(target, {_radius * 4, _height, _radius * 4}, _areaMask);
    if (!end) {
        return false;
    }
    std::vector<Vector3> corners;
    const NavMeshPathStatus status =
        backend.FindPath(_position, end->position, _areaMask, Navigation::AreaCosts(), corners);
    if (status == NavMeshPathStatus::PathInvalid || corners.empty()) {
        return false;
    }
    _destination = target;
    _corners = std::move(corners);
    // Corner 0 is the path's start, where the agent already stands. A path of that single corner
    // has no distance left and ends in the next Update.
    _nextCorner = 1;
    _pathStatus = status;
    _hasPath = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    _corners.clear();
    _nextCorner = 0;
    _hasPath = false;
    _pathStatus = NavMeshPathStatus::PathInvalid;
}

void NavMeshAgent::Move(const Vector3& offset) {
    if (!_onMesh) {
        return;
    }
    FollowTransform();
    _position = Navigation::Backend().MoveAlongSurface(_position, _position + offset, _areaMask);
    WriteTransform();
}

float NavMeshAgent::RemainingDistance() const {
    if (!_hasPath) {
        return 0;
    }
    float distance = 0;
    Vector3 from = _position;
    for (std::size_t i = _nextCorner; i < _corners.size(); ++i) {
        distance += Vector3::Distance(from, _corners[i]);
        from = _corners[i];
    }
    return distance;
}

void NavMeshAgent::OnEnable() {
    Place(Transform().Position() - Vector3{0, _baseOffset, 0});
}

void NavMeshAgent::OnDisable() {
    ResetPath();
    _onMesh = false;
    _velocity = Vector3::Zero();
}

void NavMeshAgent::Place(const Vector3& position) {
    auto location = Navigation::Backend().Nearest(position, {_radius, _height, _radius}, _areaMask);
    _onMesh = location.has_value();
    if (_onMesh) {
        _position = location->position;
        // The object itself is not moved here. Recording where it stands keeps FollowTransform
        // from taking it for a new move; it comes onto the surface with the next WriteTransform.
        _written = Transform().Position();
    }
}

void NavMeshAgent::FollowTransform() {
    if (_updatePosition && !(Transform().Position() == _written)) {
        Place(Transform().Position() - Vector3{0, _baseOffset, 0});
        ResetPath();
    }
}

void NavMeshAgent::WriteTransform() {
    if (_updatePosition) {
        Transform().SetPosition(_position + Vector3{0, _baseOffset, 0});
        // Read back rather than computed, so that rounding inside the transform cannot look like a
        // move by hand.
        _written = Transform().Position();
    }
}

void NavMeshAgent::Update() {
    if (!_onMesh) {
        // The surface may have been built since.
        Place(Transform().Position() - Vector3{0, _baseOffset, 0});
        if (!_onMesh) {
            return;
        }
    }
    FollowTransform();
    const float dt = Time::DeltaTime();
    float wanted = 0;
    const float remaining = RemainingDistance();
    if (_hasPath && !_isStopped && remaining > _stoppingDistance) {
        wanted = _speed;
        if (_autoBraking) {
            // No faster than the acceleration can still stop at the end.
            wanted =
                Mathf::Min(wanted, std::sqrt(2 * _acceleration * (remaining - _stoppingDistance)));
        }
    }
    // With acceleration 8 and a frame of 0.02 s the speed changes by at most 0.16. Near the end,
    // with 0.25 left to go, the braking limit is sqrt(2 * 8 * 0.25) = 2.
    _currentSpeed = Mathf::MoveTowards(_currentSpeed, wanted, _acceleration * dt);
    // Along the path, through its corners, never past the stopping distance.
    float travel = _hasPath && !_isStopped
                       ? Mathf::Min(_currentSpeed * dt, remaining - _stoppingDistance)
                       : 0.0f;
    // The path's segments lie on the surface, so the agent walks them as they are.
    const Vector3 start = _position;
    // Travel left over at a corner goes into the next segment: with 0.5 to travel and a corner 0.2
    // away, 0.3 is walked beyond it.
    while (travel > 0 && _nextCorner < _corners.size()) {
        const Vector3 corner = _corners[_nextCorner];
        const float toCorner = Vector3::Distance(_position, corner);
        if (toCorner > travel) {
            _position = Vector3::MoveTowards(_position, corner, travel);
            break;
        }
        _position = corner;
        travel -= toCorner;
        ++_nextCorner;
    }
    if (_hasPath && _nextCorner >= _corners.size()) {
        _hasPath = false;  // arrived
    }
    // Taken from the distance really covered; a frame of zero length must not divide.
    _velocity = dt > 0 ? (_position - start) / dt : Vector3::Zero();
    if (!(_position == start)) {
        // Only the heading turns, so slopes do not tilt the object, and a purely vertical step has
        // no heading to look along.
        const Vector3 flat{_velocity.x, 0, _velocity.z};
        if (_updateRotation && flat.SqrMagnitude() > 0) {
            Transform().SetRotation(Quaternion::RotateTowards(
                Transform().Rotation(), Quaternion::LookRotation(flat), _angularSpeed * dt));
        }
        WriteTransform();
    }
}

}  // namespace Engine
