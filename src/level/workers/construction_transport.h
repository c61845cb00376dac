#pragma once

// A conveyor: carries one resource from a source storage to a target storage along the conveyor
// chain that starts at `_startId`, once that chain runs from its start to its end piece. The
// resource rides the belt in elements (batches of `_resourceCountPerTransportedUnit` units, the
// unit below) whose distances count pieces from the chain's start; an element is delivered when
// it reaches the chain's length. The elements and the time last accounted for live in the save
// ("_constructionTransportContainer" under the entity id), so the load survives a restart, and
// the time away is made up at once: after a pause by the conveyor itself (once the game clock is
// synchronised), after the game was closed by the offline production (`ForceLoadResources`).
//
// The catch-up is bounded: elements the fill puts at or past the end are delivered without
// views, and a spacing of 0 or less is refused. Distances read from the save that are not
// finite or below 0 count as 0. The first chain update of a run parks elements at or past the
// end there (a full target kept them waiting when the game stopped); a later, shorter chain
// drops them as pickups. A catch-up asked before the chain's length is known waits for it.

#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "level/workers/construction_transport_base.h"
#include "mechanics/construction/construction_controller.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Game {

class ConstructionTransportContainer;
class EntityId;
class ResourceStorage;
struct TransportResourceElement;

class ConstructionTransport final : public ConstructionTransportBase {
public:
    static constexpr std::string_view Placement = "ConstructionTransport";

    ResourceType TransportResourceType() const override { return _resourceType; }

    bool IsConstructed() const override { return IsConstructionFinished(); }

    bool ShouldMoveOffline() const override { return _shouldMoveOffline; }

    void SetShouldMoveOffline(bool value) override { _shouldMoveOffline = value; }

    // The catch-up move with `seconds`, then the catch-up fill.
    void ForceLoadResources(double seconds) override;

    // `Distance` x speed, as the offline production reckons it (equal to the seconds a batch
    // takes at speed 1, which the island's belts run at).
    double DistanceOffset() const override;

    Engine::Transform* ElementView(int element) override;

    // The saved record; a detached one without a save.
    ConstructionTransportContainer& Container() const;

    // The chain's length in pieces: every piece of the level until the chain is known.
    float Distance() const;

    // The chain has a start and an end piece and at least two pieces.
    bool IsConstructionFinished() const;

    // The elements, oldest first (the record's own list).
    const std::vector<TransportResourceElement>& Resources() const;

    // Moves the belt by `passedTime` seconds (below 0: the time since the record's last time),
    // delivering what reaches the end while the target has room.
    void LoadMoveResources(float passedTime);

    // Puts on the belt what the source would have given during the last catch-up move.
    void LoadCreateResources();

    void SetParts(std::string startId, Engine::Ref<EntityId> entityId,
                  Engine::Ref<ResourceStorage> source, Engine::Ref<ResourceStorage> target,
                  ResourceType type, Engine::Ref<Engine::SceneObject> resourceTemplate);

    void SetAutoSaveLoad(bool value) { _isAutoSaveLoad = value; }

    const Engine::Ref<ResourceStorage>& TargetStorage() const { return _targetStorage; }

    template <class Self = ConstructionTransport>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_entityId", &Self::_entityId),
            Field("_startId", &Self::_startId),
            Field("_sourceStorage", &Self::_sourceStorage),
            Field("_targetStorage", &Self::_targetStorage),
            Field("_resourceType", &Self::_resourceType),
            Field("_resourceTemplate", &Self::_resourceTemplate),
            Field("_speedMultiplier", &Self::_speedMultiplier),
            Field("_distanceBetweenResources", &Self::_distanceBetweenResources),
            Field("_resourceCountPerTransportedUnit", &Self::_resourceCountPerTransportedUnit),
            Field("_isAutoSaveLoad", &Self::_isAutoSaveLoad)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    std::vector<TransportResourceElement>& Elements() const;
    int FreePlace() const;
    int SourceAmount() const;
    float Spacing() const;
    TransportResourceElement& CreateResourceFromSource();
    void AddResourceView(TransportResourceElement& element);
    void MoveResoureView(const TransportResourceElement& element);
    void RemoveResourceView(const TransportResourceElement& element);
    void DestroyResourceViews();
    // Delivers the element at `index` when it reached the end and the target has room.
    bool TryFinishElement(std::size_t index);
    void TryFinishAll();
    void StartTransporting();
    void StopTransporting();
    void Listen(ConstructionController& controller);
    void OnConstructionFinished(const std::string& startId, bool finished);
    void OnSequenceUpdated(const std::string& startId, const ConstructionSequence& sequence);
    void OnInitialized();
    Engine::Routine TransportRoutine();
    Engine::Routine WaitTimeSyncRoutine(bool paused);

    Engine::Ref<EntityId> _entityId;
    std::string _startId;
    Engine::Ref<ResourceStorage> _sourceStorage;
    Engine::Ref<ResourceStorage> _targetStorage;
    ResourceType _resourceType = ResourceType::None;
    Engine::Ref<Engine::SceneObject> _resourceTemplate;
    float _speedMultiplier = 1;
    float _distanceBetweenResources = 1;
    int _resourceCountPerTransportedUnit = 1;
    bool _isAutoSaveLoad = false;

    std::unordered_map<int, Engine::Ref<Engine::SceneObject>> _resourceViews;
    std::vector<Engine::Ref<Engine::SceneObject>> _viewPool;
    ConstructionSequence _sequence;
    mutable float _distance = -1;
    bool _sequenceKnown = false;
    float _distanceOffset = 0;
    // The catch-ups asked for before the chain's length was known, in seconds, in order.
    std::vector<double> _heldCatchUps;
    bool _shouldEnableTransports = true;
    bool _shouldMoveOffline = true;
    int _lastElementId = 0;
    Engine::RoutineHandle _transportRoutine;
    Engine::RoutineHandle _waitTimeSyncRoutine;
    Runtime::ScopedSubscription _finishedSubscription;
    Runtime::ScopedSubscription _sequenceSubscription;
    Runtime::ScopedSubscription _initializedSubscription;
};

RUNTIME_TYPE_NAME(ConstructionTransport, "Game.ConstructionTransport");

// Gives a conveyor's storages their limit when enabled, so a belt can be tried out where no
// upgrade sets one.
class ConstructionTransportTest final : public Engine::Behaviour {
public:
    template <class Self = ConstructionTransportTest>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_sourceStorage", &Self::_sourceStorage),
                          Field("_targetStorage", &Self::_targetStorage),
                          Field("_resourceLimit", &Self::_resourceLimit)};
    }

protected:
    void OnEnable() override;

private:
    Engine::Ref<ResourceStorage> _sourceStorage;
    Engine::Ref<ResourceStorage> _targetStorage;
    int _resourceLimit = 30;
};

RUNTIME_TYPE_NAME(ConstructionTransportTest, "Game.ConstructionTransportTest");

// The conversions of these components' fields compile once, in construction_transport.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ConstructionTransport);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ConstructionTransportTest);

}  // namespace Game
