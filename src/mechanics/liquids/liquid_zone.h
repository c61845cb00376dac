#pragma once

// A pool of liquid whose surface is a terrain's height field. The vacuum tool drains the cells
// under a round brush; every `_miningStep` of drained volume yields one unit of the zone's
// resource. Drained cells are listed and refill over time; the remaining volume is saved per zone
// ("_liquidZoneContainers") and the height field is rebuilt from it at set-up around a random
// centre, so the hollow moves between runs while the amount stays.
//
// Heights are the terrain's normalised values; a full cell holds H (`_initialHeight`). Side cells
// (the edges `_sides` names) hold 0, are never liquid and never refill.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "mechanics/liquids/pipe_flow_type.h"
#include "platform/engine/ref.h"
#include "platform/engine/terrain.h"
#include "platform/engine/vector3.h"
#include "platform/engine/vector4.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_collector_trigger.h"
#include "resources/resource_type.h"
#include "world/trigger_target.h"

namespace Engine {
class Collider;
}  // namespace Engine

namespace Game {

class EntityId;
struct LiquidZoneContainer;

// One look of the pool, chosen by how full it is.
struct LiquidZoneStateInfo {
    float fillFactor = 0;
    // The share of H that the surface shows.
    float visualFactor = 1;
    std::string newMaterial;

    template <class Self = LiquidZoneStateInfo>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("fillFactor", &Self::fillFactor),
                          Field("visualFactor", &Self::visualFactor),
                          Field("newMaterial", &Self::newMaterial)};
    }
};

class LiquidZone : public ResourceCollectorTrigger, public ITriggerTarget {
public:
    // The reference width plus depth of a zone's terrain, in world units.
    static constexpr float DefaultTerrainSize = 14;

    // The resource types that have one liquid storage per type.
    static std::span<const ResourceType> LiquidResourceTypes();

    using AddResource = std::function<void(ResourceType)>;

    // The drained point, after every Collect.
    Runtime::Event<const Engine::Vector3&> OnCollecting;

    Runtime::Event<ITriggerTarget&>& Disabled() override { return _disabled; }

    // Drains under a brush of `newBrushSize` at `collectPoint`; calls `addResource` at most once.
    void Collect(const Engine::Vector3& collectPoint, float collectSpeed, int newBrushSize,
                 const AddResource& addResource);

    // Refills the listed cells by `factor` of H each; pushes the heights when `shouldChangeHeight`,
    // else leaves a visual update pending. A negative factor counts as 0.
    void RegenerateLiquid(float factor, bool shouldChangeHeight);

    // Full again, in its fullest look.
    void ResetTerrain(bool shouldAnimate);

    // The save key: the entity id when one is set, else scene, object and height-field names.
    std::string Id() const;

    Engine::Transform& HintPoint() const;
    float LiquidAmount() const;

    float MaxLiquidAmount() const { return _maxLiquidAmount; }

    ResourceType GetResourceType() const { return _resourceType; }

    Game::PipeFlowType GetPipeFlowType() const { return _pipeFlowType; }

    const Engine::Ref<Engine::Collider>& Collider() const { return _collider; }

    // The listed (drained, non-side) cells as (row, column), in the order they were added.
    const std::vector<std::pair<int, int>>& DirtyCells() const { return _dirtyKeysCache; }

    // The current height of a cell.
    float Height(int row, int column) const;

    int HeightmapResolution() const { return _heightmapResolution; }

    template <class Self = LiquidZone>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_entityId", &Self::_entityId),
                          Field("_pipeFlowType", &Self::_pipeFlowType),
                          Field("_resourceType", &Self::_resourceType),
                          Field("_targetTerrain", &Self::_targetTerrain),
                          Field("_collider", &Self::_collider),
                          Field("_initialHeight", &Self::_initialHeight),
                          Field("_resourceCount", &Self::_resourceCount),
                          Field("_sides", &Self::_sides),
                          Field("_animationDuration", &Self::_animationDuration),
                          Field("_liquidZoneStateInfos", &Self::_liquidZoneStateInfos),
                          Field("_hintPoint", &Self::_hintPoint)};
    }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    bool IsSide(int row, int column) const;
    LiquidZoneContainer& Container() const;
    void RebuildFromSavedAmount();
    // Lists a cell once.
    void MarkDirty(int row, int column);
    const std::vector<float>& TryGetBrush(int size);
    float DrawTerrain(const Engine::Vector3& point, float strength, int brushSize, float value);
    void PushHeights();
    void FillAll(float height);
    void ApplyState(float factor, const std::function<void()>& done);

    Engine::Ref<EntityId> _entityId;
    Game::PipeFlowType _pipeFlowType = Game::PipeFlowType::Water;
    ResourceType _resourceType = ResourceType::Water;
    Engine::Ref<Engine::Terrain> _targetTerrain;
    Engine::Ref<Engine::Collider> _collider;
    float _initialHeight = 1;
    int _resourceCount = 256;
    Engine::Vector4 _sides{1, 1, 1, 1};
    // The fill animation's length in seconds; the stand-in shows the end state at once.
    float _animationDuration = 0;
    std::vector<LiquidZoneStateInfo> _liquidZoneStateInfos;
    Engine::Ref<Engine::SceneObject> _hintPoint;

    // The save key, fixed at set-up.
    std::string _id;
    std::shared_ptr<Engine::TerrainData> _targetTerrainData;
    int _heightmapResolution = 0;
    std::vector<float> _currentTerrainHeights;
    std::vector<std::pair<int, int>> _dirtyKeysCache;
    // Per cell: listed in _dirtyKeysCache, so listing and refilling need no search.
    std::vector<bool> _isDirty;
    std::vector<float> _brush;
    int _lastBrushSize = 0;
    int _actualBrushSize = 0;
    float _maxLiquidAmount = 0;
    float _miningStep = 0;
    float _speedMultiplier = 1;
    float _brushMultiplier = 1;
    bool _shouldUpdateVisualOnNextRegenerate = false;
    std::optional<std::size_t> _currentLiquidZoneStateInfo;
    Runtime::Event<ITriggerTarget&> _disabled;
};

RUNTIME_TYPE_NAME(LiquidZone, "Game.LiquidZone");

// The conversions of LiquidZone's fields compile once, in liquid_zone.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LiquidZone);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LiquidZoneStateInfo);

}  // namespace Game
