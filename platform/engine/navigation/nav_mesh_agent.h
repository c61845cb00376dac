#pragma once

// An agent that walks on the navigation mesh: placed on the surface, it follows paths to its
// destination, turning and speeding up within its limits, or is moved directly (Move, Warp). A
// path is found when the destination is set; obstacles that carve later do not change it.
// It moves in its Update by the frame's time and sets its object's position on the surface
// (raised by BaseOffset). Moving the object by hand places the agent there at its next update.
//
// A disabled agent is off the mesh: it keeps no path and moves nothing. Enabled again, it places
// itself on the surface nearest to its object (within its radius across and its height up or
// down) when there is one.

#include <limits>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/navigation/nav_mesh.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class NavMeshAgent final : public Behaviour {
public:
    // Puts the agent on the surface nearest to `position`; false (nothing changed) when there is
    // no surface near it. The path is dropped.
    bool Warp(const Vector3& position);
    // Finds a path to the surface nearest to `target` and starts following it; false when the
    // agent is off the mesh or no path leads anywhere.
    bool SetDestination(const Vector3& target);

    const Vector3& Destination() const { return _destination; }

    void ResetPath();

    // Moves the agent by `offset` at once, along the surface (an edge stops it).
    void Move(const Vector3& offset);

    bool IsOnNavMesh() const { return _onMesh; }

    bool HasPath() const { return _hasPath; }

    // Paths are found at once, so never pending.
    bool PathPending() const { return false; }

    NavMeshPathStatus PathStatus() const { return _pathStatus; }

    const std::vector<Vector3>& PathCorners() const { return _corners; }

    // Along the rest of the path; 0 without a path.
    float RemainingDistance() const;

    // The agent's place on the surface.
    const Vector3& NextPosition() const { return _position; }

    const Vector3& Velocity() const { return _velocity; }

    bool IsStopped() const { return _isStopped; }

    void SetIsStopped(bool stopped) { _isStopped = stopped; }

    float Speed() const { return _speed; }

    void SetSpeed(float speed) { _speed = speed; }

    // Degrees per second.
    float AngularSpeed() const { return _angularSpeed; }

    void SetAngularSpeed(float speed) { _angularSpeed = speed; }

    float Acceleration() const { return _acceleration; }

    void SetAcceleration(float acceleration) { _acceleration = acceleration; }

    float StoppingDistance() const { return _stoppingDistance; }

    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }

    // Slow down before the end of the path so as to stop there.
    bool AutoBraking() const { return _autoBraking; }

    void SetAutoBraking(bool brake) { _autoBraking = brake; }

    float Radius() const { return _radius; }

    void SetRadius(float radius) { _radius = radius; }

    float Height() const { return _height; }

    void SetHeight(float height) { _height = height; }

    float BaseOffset() const { return _baseOffset; }

    void SetBaseOffset(float offset) { _baseOffset = offset; }

    int AreaMask() const { return _areaMask; }

    void SetAreaMask(int mask) { _areaMask = mask; }

    bool UpdatePosition() const { return _updatePosition; }

    void SetUpdatePosition(bool update) { _updatePosition = update; }

    bool UpdateRotation() const { return _updateRotation; }

    void SetUpdateRotation(bool update) { _updateRotation = update; }

    template <class Self = NavMeshAgent>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("speed", &Self::_speed),
                          Runtime::Field("angularSpeed", &Self::_angularSpeed),
                          Runtime::Field("acceleration", &Self::_acceleration),
                          Runtime::Field("stoppingDistance", &Self::_stoppingDistance),
                          Runtime::Field("autoBraking", &Self::_autoBraking),
                          Runtime::Field("radius", &Self::_radius),
                          Runtime::Field("height", &Self::_height),
                          Runtime::Field("baseOffset", &Self::_baseOffset),
                          Runtime::Field("areaMask", &Self::_areaMask),
                          Runtime::Field("updatePosition", &Self::_updatePosition),
                          Runtime::Field("updateRotation", &Self::_updateRotation)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Places the agent on the surface near its object when the object moved by other means.
    void FollowTransform();
    void Place(const Vector3& position);
    void WriteTransform();

    float _speed = 3.5f;
    float _angularSpeed = 120;
    float _acceleration = 8;
    float _stoppingDistance = 0;
    bool _autoBraking = true;
    float _radius = 0.5f;
    float _height = 2;
    float _baseOffset = 0;
    int _areaMask = NavMesh::AllAreas;
    bool _updatePosition = true;
    bool _updateRotation = true;

    bool _onMesh = false;
    bool _isStopped = false;
    bool _hasPath = false;
    NavMeshPathStatus _pathStatus = NavMeshPathStatus::PathInvalid;
    std::vector<Vector3> _corners;
    std::size_t _nextCorner = 0;
    Vector3 _destination;
    Vector3 _position;
    Vector3 _velocity;
    float _currentSpeed = 0;
    // Where the agent last put its object; elsewhere means it was moved by hand.
    Vector3 _written;
};

RUNTIME_TYPE_NAME(NavMeshAgent, "Engine.NavMeshAgent")

}  // namespace Engine
