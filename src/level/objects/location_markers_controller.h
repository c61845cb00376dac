#pragma once

// Alert arrows and screen markers on the island's storages that are full: at the start each full
// storage is marked and the camera glances at it; afterwards a storage counts as full a few
// units before its limit. The markers screen reads the same list of targets the controller
// keeps, so targets marked while it opens are shown once it is open.

#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "missions/guidance/hint_arrow.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_storage.h"

namespace Game {

// A marker's target and the storage whose fill it shows.
class LocationMarkerInfo {
public:
    LocationMarkerInfo() = default;

    LocationMarkerInfo(Engine::Ref<Engine::SceneObject> target,
                       Engine::Ref<ResourceStorage> storage)
        : _target(std::move(target))
        , _storage(std::move(storage)) {}

    const Engine::Ref<Engine::SceneObject>& Target() const { return _target; }

    const Engine::Ref<ResourceStorage>& Storage() const { return _storage; }

    template <class Self = LocationMarkerInfo>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_target", &Self::_target), Field("_storage", &Self::_storage)};
    }

private:
    Engine::Ref<Engine::SceneObject> _target;
    Engine::Ref<ResourceStorage> _storage;
};

class LocationMarkersController : public Engine::Behaviour {
public:
    using Targets = std::vector<Engine::Ref<Engine::SceneObject>>;

    // Marks the target once (its alert arrow) and opens the markers screen when it is closed.
    void TryShowMarkerFor(const Engine::Ref<Engine::SceneObject>& target);

    void TryRemoveMarkerFor(const Engine::Ref<Engine::SceneObject>& target);

    // The targets marked now, shared with the markers screen.
    const std::shared_ptr<Targets>& MarkedTargets() const { return _targets; }

    void SetMarkerInfos(std::vector<LocationMarkerInfo> infos, int storageMarkerOffset) {
        _locationMarkerInfos = std::move(infos);
        _storageMarkerOffset = storageMarkerOffset;
    }

    template <class Self = LocationMarkersController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_locationMarkerInfos", &Self::_locationMarkerInfos),
                          Field("_storageMarkerOffset", &Self::_storageMarkerOffset)};
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine MarkFullStorages();
    void OnResourceUpdated(ResourceType type, int count, int change, const std::string& placement);
    void TryOpenMarkersScreen();
    bool IsFull(const ResourceStorage& storage, int offset) const;

    std::vector<LocationMarkerInfo> _locationMarkerInfos;
    int _storageMarkerOffset = 0;

    std::shared_ptr<Targets> _targets = [] {
        auto targets = std::make_shared<Targets>();
        targets->reserve(5);
        return targets;
    }();
    std::map<const Engine::SceneObject*, Engine::Ref<HintArrow>> _targetToHint;
    std::vector<std::vector<Runtime::ScopedSubscription>> _subscriptions;
    bool _isScreenLoading = false;
    // Closes the open markers screen; empty while none is open.
    std::function<void()> _markersScreen;
};

RUNTIME_TYPE_NAME(LocationMarkersController, "Game.LocationMarkersController")

// The conversions of LocationMarkersController's fields compile once, in
// location_markers_controller.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LocationMarkersController);

}  // namespace Game
