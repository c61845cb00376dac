/*
 * Marks full storages with an alert arrow and an entry in the target list given to the markers
 * screen. Start launches a routine that waits for the player to spawn, then subscribes to each
 * storage and marks those already full. From then on, resource updates add or remove markers. The
 * screen is opened by the first marker and stays until OnDestroy calls the close function that its
 * opening handed back.
 */
#include "level/objects/location_markers_controller.h"

#include <algorithm>

#include "level/objects/world_object_component_types.h"
#include "level/objects/world_object_services.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "world/location.h"

namespace Game {

void LocationMarkersController::Start() {
    StartRoutine(MarkFullStorages());
}

Engine::Routine LocationMarkersController::MarkFullStorages() {
    // Made before the yield: this compiler mishandles lambdas made inside one.
    Engine::WaitUntil heroSpawned{[] {
        return Location::WasPlayerSpawned();
    }};
    co_yield std::move(heroSpawned);
    auto save = CurrentSaveArea<ResourceStorageArea>();
    for (const LocationMarkerInfo& info : _locationMarkerInfos) {
        if (!info.Storage()) {
            continue;
        }
        _subscriptions.push_back(save->SubscribeResourceUpdates(
            info.Storage()->Id(), this, &LocationMarkersController::OnResourceUpdated));
        // This first pass needs the storage to be really full, while updates add
        // _storageMarkerOffset: with a limit of 100 and an offset of 5, an update marks at 95,
        // this pass at 100.
        if (info.Target() && IsFull(*info.Storage(), 0)) {
            TryShowMarkerFor(info.Target());
            WorldObjectServices::Current().QueueCameraFocus(info.Target()->Transform(), 0, 1);
        }
    }
}

// A storage whose object is inactive is never full, whatever it holds.
bool LocationMarkersController::IsFull(const ResourceStorage& storage, int offset) const {
    return storage.SceneObject()->ActiveInHierarchy()
           && storage.GetResourcesTotal() + offset >= storage.GetResourceLimit();
}

// The arguments are ignored: an update of one storage checks all the infos again.
void LocationMarkersController::OnResourceUpdated(ResourceType, int, int, const std::string&) {
    for (const LocationMarkerInfo& info : _locationMarkerInfos) {
        if (!info.Target()) {
            continue;
        }
        if (info.Storage() && IsFull(*info.Storage(), _storageMarkerOffset)) {
            TryShowMarkerFor(info.Target());
        } else {
            TryRemoveMarkerFor(info.Target());
        }
    }
}

void LocationMarkersController::TryShowMarkerFor(const Engine::Ref<Engine::SceneObject>& target) {
    if (std::find(_targets->begin(), _targets->end(), target) == _targets->end()) {
        _targets->push_back(target);
        if (!_targetToHint.contains(target.Get())) {
            _targetToHint.emplace(
                target.Get(), HintArrow::Create(target->Transform(), {}, HintArrowType::Alert, -1));
        }
    }
    TryOpenMarkersScreen();
}

void LocationMarkersController::TryRemoveMarkerFor(const Engine::Ref<Engine::SceneObject>& target) {
    std::erase(*_targets, target);
    auto hint = _targetToHint.find(target.Get());
    if (hint != _targetToHint.end()) {
        // The entry leaves the map before the arrow is destroyed, so code run by Destroy finds no
        // hint for this target.
        Engine::Ref<HintArrow> arrow = hint->second;
        _targetToHint.erase(hint);
        if (arrow) {
            arrow->Destroy();
        }
    }
}

void LocationMarkersController::TryOpenMarkersScreen() {
    if (_markersScreen || _isScreenLoading) {
        return;
    }
    // Set before the call, because a callback that runs at once clears it; setting it afterwards
    // would undo that.
    _isScreenLoading = true;
    WorldObjectServices::Current().OpenMarkersScreen(
        _targets, this,
        [self = Engine::Ref<LocationMarkersController>::From(this)](std::function<void()> close) {
            // The controller may be gone by the time the screen is ready. OnDestroy had no close
            // function to call then, so the screen is closed here.
            if (!self) {
                if (close) {
                    close();
                }
                return;
            }
            self->_markersScreen = std::move(close);
            self->_isScreenLoading = false;
            // By index: marking opens nothing more now, and the list may grow meanwhile.
            for (std::size_t index = 0; index < self->_targets->size(); ++index) {
                self->TryShowMarkerFor((*self->_targets)[index]);
            }
        });
}

void LocationMarkersController::OnDestroy() {
    if (!(CurrentSave() != nullptr)) {
        return;
    }
    _targets->clear();
    // Every storage's hold is let go, also when some storage objects are gone already.
    _subscriptions.clear();
    if (_markersScreen) {
        // Moved out and reset first, so the field is already empty while close runs; a moved-from
        // std::function alone is not sure to be empty.
        auto close = std::move(_markersScreen);
        _markersScreen = {};
        close();
    }
}

RUNTIME_RECORD_CONVERSIONS(LocationMarkersController)

void RegisterLocationMarkersControllerComponentTypes() {
    Engine::ComponentTypes::Register<LocationMarkersController>();
}

}  // namespace Game
