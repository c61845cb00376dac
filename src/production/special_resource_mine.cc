/*
 * Connects a mine in the scene with its on/off state in the save and with the player's storage.
 * Switching goes one way: SwitchActivity writes to the save, and the save's change event leads to
 * OnStateChanged, which adjusts the mine's timer and then shows or hides the root. Enabling the
 * component reads the stored state and subscribes to later changes; disabling it ends the
 * subscription.
 */
#include "production/special_resource_mine.h"

#include <algorithm>

#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "production/production_component_types.h"
#include "production/resource_icons.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/production_area.h"
#include "save/resource_storage_area.h"

namespace Game {

void SpecialResourceMine::SetParts(Parts parts) {
    _activeRoot = std::move(parts.activeRoot);
    _entityId = std::move(parts.entityId);
    _resourceMine = std::move(parts.resourceMine);
    _collectorType = parts.collectorType;
    _resourceIcon = std::move(parts.resourceIcon);
    _unlocker = std::move(parts.unlocker);
}

const std::string& SpecialResourceMine::Id() const {
    // Gives the returned reference something lasting to point to when there is no entity.
    static const std::string none;
    return _entityId ? _entityId->Id() : none;
}

ResourceType SpecialResourceMine::GetResourceType() const {
    // Money is only a fallback for a missing mine. ResourceAmount is 0 in that case, so
    // GiveResource never pays it out.
    return _resourceMine ? _resourceMine->GetResourceType() : ResourceType::Money;
}

int SpecialResourceMine::TotalResources() const {
    return _resourceMine && _resourceMine->Storage() ? _resourceMine->Storage()->GetResourcesTotal()
                                                     : 0;
}

int SpecialResourceMine::ResourceAmount() const {
    return _resourceMine && _resourceMine->Storage()
               ? _resourceMine->Storage()->GetResource(GetResourceType())
               : 0;
}

void SpecialResourceMine::OnEnable() {
    auto save = CurrentSaveArea<ProductionArea>();
    if (save != nullptr) {
        _save = save;
        _stateSubscription = save->SpecialResourceMineStateChanged.Subscribe(
            [this](const std::string& id, bool active) { OnStateChanged(id, active); });
        // Applies the stored state through SetActive and not OnStateChanged, so enabling the
        // component leaves the mine's timer alone.
        SetActive(save->IsSpecialResourceMineActive(Id()));
    }
    if (_resourceIcon) {
        SetResourceIcon(*_resourceIcon, GetResourceType());
    }
}

void SpecialResourceMine::OnDisable() {
    _stateSubscription.Reset();
    _save.reset();
}

// Changes only what is shown; neither the save nor the timer is touched.
void SpecialResourceMine::SetActive(bool value) {
    if (_activeRoot) {
        _activeRoot->SetActive(value);
    }
}

void SpecialResourceMine::SwitchActivity() {
    auto save = CurrentSaveArea<ProductionArea>();
    if (save != nullptr && _activeRoot) {
        save->SetSpecialResourceMineActive(Id(), !_activeRoot->ActiveSelf());
    }
}

void SpecialResourceMine::OnStateChanged(const std::string& id, bool active) {
    // The event carries the id of the mine that changed, so changes of other mines are dropped
    // here.
    if (id != Id()) {
        return;
    }
    if (ResourceMineContainer* container = _resourceMine ? _resourceMine->Container() : nullptr) {
        if (active) {
            container->UpdateLastIterationTime(0);
        } else {
            ResourceMineContainer waiting(
                TimeContainer(container->Interval(), Runtime::DateTime::MaxValue()));
            // The new container is built from the interval alone, so the multiplier has to be
            // carried over before the assignment overwrites the old one in place.
            waiting.SetMultiplier(container->Multiplier());
            *container = waiting;
        }
    }
    SetActive(active);
}

int SpecialResourceMine::GiveResource(int amount, const std::string& placement) {
    auto save = CurrentSaveArea<ResourceStorageArea>();
    // Asking for 50 from a mine holding 30 gives 30; a zero or negative amount returns 0 before
    // any storage changes. A positive result also proves that the mine and its storage exist,
    // which the removal below relies on.
    int given = std::min(amount, ResourceAmount());
    if (save == nullptr || given <= 0) {
        return 0;
    }
    static_cast<void>(save->AddResource(std::string(PlayerStorage::kPlayerStorageId),
                                        GetResourceType(), given, placement, true));
    _resourceMine->Storage()->RemoveResource(GetResourceType(), given);
    return given;
}

void SpecialResourceMine::ForceUpdateProduction() {
    if (_resourceMine) {
        _resourceMine->ForceUpdateCapacity();
        _resourceMine->ValidatePerformance();
        _resourceMine->ValidateCapacity();
    }
}

RUNTIME_RECORD_CONVERSIONS(SpecialResourceMine)

void RegisterSpecialResourceMineComponentTypes() {
    Engine::ComponentTypes::Register<SpecialResourceMine>();
}

}  // namespace Game
