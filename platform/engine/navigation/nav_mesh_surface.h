#pragma once

// A navigation surface: builds walkable data from the colliders of its object and its children
// (live, solid, on the layers of its mask), each with its area (the nearest NavMeshModifier's
// override, else the surface's default area). Box colliders give their boxes; spheres and
// capsules their bounding boxes; mesh colliders their triangles.
//
// The data takes part in NavMesh queries and agents' moves while the surface is enabled on an
// active object; disabled, it keeps the data and brings it back when enabled again. Building
// happens at once, in the call.

#include <optional>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/navigation/navigation_backend.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class NavMeshSurface final : public Behaviour {
public:
    // Collects the geometry and builds the data, replacing what the surface had.
    void BuildNavMesh();
    // Drops the data.
    void RemoveData();

    bool HasData() const { return _source.has_value(); }

    float AgentRadius() const { return _settings.agentRadius; }

    void SetAgentRadius(float radius) { _settings.agentRadius = radius; }

    float AgentHeight() const { return _settings.agentHeight; }

    void SetAgentHeight(float height) { _settings.agentHeight = height; }

    float AgentClimb() const { return _settings.agentClimb; }

    void SetAgentClimb(float climb) { _settings.agentClimb = climb; }

    float AgentSlope() const { return _settings.agentSlope; }

    void SetAgentSlope(float degrees) { _settings.agentSlope = degrees; }

    int DefaultArea() const { return _defaultArea; }

    void SetDefaultArea(int area) { _defaultArea = area; }

    int LayerMask() const { return _layerMask; }

    void SetLayerMask(int mask) { _layerMask = mask; }

    // Voxels per tile side, when overridden; 256 otherwise.
    bool OverrideTileSize() const { return _overrideTileSize; }

    void SetOverrideTileSize(bool override) { _overrideTileSize = override; }

    int TileSize() const { return _tileSize; }

    void SetTileSize(int size) { _tileSize = size; }

    // The voxel's side, when overridden; a third of the agent radius otherwise.
    bool OverrideVoxelSize() const { return _overrideVoxelSize; }

    void SetOverrideVoxelSize(bool override) { _overrideVoxelSize = override; }

    float VoxelSize() const { return _voxelSize; }

    void SetVoxelSize(float size) { _voxelSize = size; }

    template <class Self = NavMeshSurface>
    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Property("agentRadius", &Self::AgentRadius, &Self::SetAgentRadius),
            Runtime::Property("agentHeight", &Self::AgentHeight, &Self::SetAgentHeight),
            Runtime::Property("agentClimb", &Self::AgentClimb, &Self::SetAgentClimb),
            Runtime::Property("agentSlope", &Self::AgentSlope, &Self::SetAgentSlope),
            Runtime::Field("defaultArea", &Self::_defaultArea),
            Runtime::Field("layerMask", &Self::_layerMask),
            Runtime::Field("overrideTileSize", &Self::_overrideTileSize),
            Runtime::Field("tileSize", &Self::_tileSize),
            Runtime::Field("overrideVoxelSize", &Self::_overrideVoxelSize),
            Runtime::Field("voxelSize", &Self::_voxelSize),
        };
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AddData();
    void DropData();

    NavigationBuildSettings _settings;
    int _defaultArea = 0;
    int _layerMask = -1;
    bool _overrideTileSize = false;
    int _tileSize = 256;
    bool _overrideVoxelSize = false;
    float _voxelSize = 0.5f / 3;
    // The geometry of the last build, kept while disabled.
    std::optional<NavigationSource> _source;
    NavigationBuildSettings _builtWith;
    int _data = 0;
    int _generation = 0;
};

RUNTIME_TYPE_NAME(NavMeshSurface, "Engine.NavMeshSurface")

}  // namespace Engine
