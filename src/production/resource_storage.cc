/*
 * Forwards each storage operation to the resource area of the current save, under the id of the
 * referenced entity. The area is looked up again on every call, so the component follows whichever
 * save is current and throws when there is none. What the component itself adds is a default
 * placement text, the removal event and a cached pose.
 */
#include "production/resource_storage.h"

#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "production/production_component_types.h"
#include "production/resource_collector.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"

namespace Game {

namespace {

// The shared pointer is released on return, so the reference is good only while another owner
// keeps the area alive. Fetch it per call rather than storing it.
ResourceStorageArea& Save() {
    std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>();
    if (!save) {
        throw Runtime::InvalidOperationException("A resource storage was used without a save.");
    }
    return *save;
}

}  // namespace

const std::string& ResourceStorage::Id() const {
    // The entity id must be set before any call that reaches the save, since each of them passes
    // through here.
    return _enityId->Id();
}

int ResourceStorage::GetResource(ResourceType type) const {
    return Save().GetResource(Id(), type);
}

const TolerantEnumMap<ResourceType, std::int32_t>& ResourceStorage::GetResources() const {
    return Save().GetResources(Id());
}

std::vector<ResourceType> ResourceStorage::GetResourceTypes() const {
    return Save().GetResourceTypes(Id());
}

int ResourceStorage::GetResourcesTotal() const {
    return Save().GetResourcesTotal(Id());
}

int ResourceStorage::GetResourceLimit() const {
    return Save().GetResourcesLimit(Id());
}

void ResourceStorage::SetResourceLimit(int value) {
    Save().SetResourcesLimit(Id(), value);
}

int ResourceStorage::GetAvailablePlace(ResourceType type) const {
    // The area takes the type before the id here, the reverse of its other calls.
    return Save().GetAvailablePlace(type, Id());
}

int ResourceStorage::AddResource(ResourceType type, int count, std::string_view forcePlacement,
                                 bool force) {
    return Save().AddResource(Id(), type, count, Placement(forcePlacement), force);
}

void ResourceStorage::RemoveResource(ResourceType type, int count,
                                     std::string_view forcePlacement) {
    // The save changes before the event, so a handler that reads this storage sees the amount left
    // after the removal.
    Save().RemoveResource(Id(), type, count, Placement(forcePlacement));
    OnResourcesRemoved.Raise(type, count);
}

void ResourceStorage::ClearStorage() {
    // Unlike RemoveResource, this does not raise OnResourcesRemoved.
    Save().ClearStorage(Id());
}

Engine::Transform& ResourceStorage::GetPose(ResourceType) {
    // Looked up only while no live pose is known, so a collector added after the first call is not
    // noticed. The resource type plays no part in the choice.
    if (!_pose) {
        Engine::Ref<ResourceCollector> collector = SceneObject()->GetComponent<ResourceCollector>();
        _pose = collector ? collector->SceneObject() : SceneObject();
    }
    return _pose->Transform();
}

void ResourceStorage::OnEnable() {
    // With the flag set, the entity id has to be in place before the component is enabled.
    if (_recalculateOnEnable) {
        Save().RecalculateStorageResources(Id());
    }
}

std::string ResourceStorage::Placement(std::string_view forcePlacement) const {
    // An empty text means "not given", so a caller cannot ask for an empty placement when the
    // storage has one of its own.
    return std::string(forcePlacement.empty() ? std::string_view(_placementId) : forcePlacement);
}

RUNTIME_RECORD_CONVERSIONS(ResourceStorage)

void RegisterResourceStorageComponentTypes() {
    Engine::ComponentTypes::Register<ResourceStorage>();
}

}  // namespace Game
