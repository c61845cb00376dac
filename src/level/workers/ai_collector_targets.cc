/*
 * Answers two questions for a worker's behaviour: does this place suit the worker now, and where
 * is its approach point. Storages and mines judge by the stock of their ResourceStorage, sources
 * by their emitter and its zone, house points by the worker link in the save, and targets by what
 * their receiver still lacks. The answers follow the current state, so a place that was ready can
 * stop being so during a visit.
 */
#include "level/workers/ai_collector_targets.h"

#include <algorithm>

#include "level/workers/ai_resource_collector.h"
#include "level/workers/workers_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/mathf.h"
#include "platform/engine/random.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/settlement_worker_container.h"
#include "save/trade_port_area.h"
#include "world/location.h"

namespace Game {

namespace {

bool Contains(const std::vector<ResourceType>& types, ResourceType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace

bool AIStorage::Accepts(ResourceType type) const {
    // A filled allow list wins and the exclude list is not read: with Wood in both lists, Wood is
    // accepted. With both lists empty the storage takes any type.
    if (!_storeOnlyThisResources.empty()) {
        return Contains(_storeOnlyThisResources, type);
    }
    return _excludeThisResources.empty() || !Contains(_excludeThisResources, type);
}

bool AIStorage::IsReady(ResourceType type, AIResourceCollector&) {
    return Accepts(type) && HasAvailablePlace(type);
}

bool AIResourceMine::IsReady(ResourceType type, AIResourceCollector&) {
    return HasResource(type);
}

// Climbing one parent at a time lets the closest enclosing group win; a wider group is searched
// only when the inner ones hold no well.
AIResourceMine* AIResourceMine::FindLinkedWell(const Engine::SceneObject& worker) {
    for (Engine::Transform* parent = worker.Transform().Parent(); parent != nullptr;
         parent = parent->Parent()) {
        auto wells = parent->SceneObject()->GetComponentsInChildren<AIResourceMine>(true);
        if (!wells.empty()) {
            return wells.front().Get();
        }
    }
    return nullptr;
}

bool AIResourceSource::IsReady(ResourceType type, AIResourceCollector& worker) {
    BaseResourceEmitter* emitter = _resourceEmitter.Get();
    if (emitter == nullptr || !emitter->IsActiveAndEnabled()
        || emitter->EmittedResourceType() != type || !emitter->IsReady()) {
        return false;
    }
    // The mask is matched against the id of the worker's collector, not against its entity id.
    const auto& words = emitter->AllowCollectorMask();
    if (std::find(words.begin(), words.end(), worker.Id()) == words.end()) {
        return false;
    }
    // Only the first collector in the zone counts: a worker that entered second is refused
    // although it stands inside.
    const auto& inside = emitter->Targets();
    return inside.empty() || inside.front().Get() == worker.Collector().Get();
}

Engine::Vector3 AIResourceSource::GetTargetPoint(const Engine::Vector3&) {
    // Each visit turns the approach by pi / r, r in [4, 5): 36 to 45 degrees.
    const float r = Engine::Random::Range(4.0f, 5.0f);
    // Turning towards the exact opposite leaves half a turn to go on each call, so the direction
    // never settles. The new direction is stored, so calling this twice for one visit turns it
    // twice. With the default fields the point lies 1.5 from the source.
    _previousDirection = Engine::Vector3::RotateTowards(
        _previousDirection, _previousDirection * -1.0f, Engine::Mathf::PI / r, 1);
    return Transform().Position() + _previousDirection * _collectDictance;
}

std::string AIResourcePoint::LocationName() {
    if (_locationName.empty()) {
        auto level = Location::Instance();
        _locationName = level ? level->LevelName() : SceneObject()->Scene().Name();
    }
    return _locationName;
}

std::string AIResourcePoint::HouseId() {
    if (_houseId.empty() && _house) {
        _houseId = _house->Id();
    }
    return _houseId;
}

// The link is looked up in the save on each call, so a changed link counts at once; _workerId
// merely keeps the last id found.
std::string AIResourcePoint::LockForId() {
    auto save = CurrentSaveArea<TradePortArea>();
    if (save == nullptr) {
        return {};
    }
    const ResourceCollectorContainer* link =
        save->GetSettlementWorkerContainer(LocationName()).GetHouseLink(HouseId());
    if (link == nullptr) {
        return {};
    }
    _workerId = link->id;
    return _workerId;
}

bool AIResourcePoint::IsReady(ResourceType type, AIResourceCollector& worker) {
    if (type != _resourceType) {
        return false;
    }
    // Without a condition the point serves any worker of its resource, and the house link is not
    // checked.
    if (!_isReady) {
        return true;
    }
    if (!_isReady(worker)) {
        return false;
    }
    // The test for empty matters: a worker without an entity id also gives an empty text, which
    // would otherwise equal a missing link.
    const std::string linked = LockForId();
    return !linked.empty() && linked == worker.EntityIdText();
}

bool AIResourceTarget::IsReady(ResourceType type, AIResourceCollector&) {
    if (!_receiver) {
        return false;
    }
    auto storage = _receiver->GetResourceStorage();
    // One unfilled set of the type is enough. For a set of 10, a stock of 9 is ready and 10 is
    // not; a receiver without a storage counts as still needing it.
    for (const ResourceSet& set : _receiver->ResourceSets()) {
        if (set.Type() == type && (!storage || storage->GetResource(type) < set.Count())) {
            return true;
        }
    }
    return false;
}

RUNTIME_RECORD_CONVERSIONS(AIStorage)
RUNTIME_RECORD_CONVERSIONS(AIResourceMine)
RUNTIME_RECORD_CONVERSIONS(AIResourceSource)
RUNTIME_RECORD_CONVERSIONS(AIResourcePoint)
RUNTIME_RECORD_CONVERSIONS(AIResourceTarget)

void RegisterAiCollectorTargetsComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<AIStorage>();
    ComponentTypes::Register<AIResourceMine>();
    ComponentTypes::Register<AIResourceSource>();
    ComponentTypes::Register<AIResourcePoint>();
    ComponentTypes::Register<AIResourceTarget>();
}

}  // namespace Game
