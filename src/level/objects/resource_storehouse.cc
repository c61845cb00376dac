/*
 * Ties a storage to an upgrade's capacity value and to the save's storage updates while the
 * component is enabled, and draws the result on a placard or on counters per resource type.
 * OnEnable resolves the upgrade type, then its statistic, then the capacity, and replays the
 * stored resources through the same handler that later updates use. OnDisable drops both kinds of
 * subscription, while the counters stay in their map for the next enable.
 */
#include "level/objects/resource_storehouse.h"

#include "extensions/core/engine_classes_extensions.h"
#include "extensions/core/numeric_extensions.h"
#include "level/objects/storage_update_types.h"
#include "level/objects/world_object_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "world/gameplay_data.h"
#include "world/location.h"

namespace Game {

void ResourceStorehouse::OnEnable() {
    // A type taken from the location is written to the field, so a later enable keeps it instead
    // of asking again.
    if (_commonStorageUpgradeType == UpgradeType::None) {
        if (const auto& location = Location::Instance()) {
            _commonStorageUpgradeType = location->CommonStorageUpgradeType();
        }
    }
    _statType = StorageUpdateTypes::TryGetStatByUpgradeType(_commonStorageUpgradeType);
    if (const auto& gameplay = GameplayData::Instance()) {
        _capacity = &gameplay->GetSrorageUpgradeValue(_commonStorageUpgradeType, _statType);
        _capacitySubscription =
            _capacity->SubscribeOnChanged([this](float value) { OnCapacityChanged(value); });
    }
    if (const auto save = CurrentSaveArea<ResourceStorageArea>()) {
        _resourceUpdates = save->SubscribeResourceUpdates(_resourceStorage->Id(), this,
                                                          &ResourceStorehouse::OnResourceUpdated);
    }
    for (const auto& [type, count] : _resourceStorage->GetResources()) {
        OnResourceUpdated(type, count, count, {});
    }
    // An empty storage replays nothing above, so the placard gets its first text or visibility
    // here.
    if (_placeholder) {
        if (_shouldUsePlaceholderAsCounter) {
            ShowPlacard(true);
        } else {
            WritePlacard(0, _resourceStorage->GetResourceLimit());
        }
    }
}

void ResourceStorehouse::OnDisable() {
    _capacitySubscription.Reset();
    _capacity = nullptr;
    _resourceUpdates.clear();
}

void ResourceStorehouse::OnCapacityChanged(float value) {
    // The fraction is dropped, not rounded: 150.7 gives a limit of 150.
    const int limit = Tarn::Extensions::NumericExtensions::TruncateToInt(value);
    _resourceStorage->SetResourceLimit(limit);
    if (_placeholder) {
        WritePlacard(_shouldUsePlaceholderAsCounter ? _resourceStorage->GetResourcesTotal() : 0,
                     limit);
    }
}

void ResourceStorehouse::OnResourceUpdated(ResourceType type, int count, int, const std::string&) {
    if (_shouldUsePlaceholderAsCounter && _placeholder) {
        WritePlacard(_resourceStorage->GetResourcesTotal(), _resourceStorage->GetResourceLimit());
        ShowPlacard(true);
        return;
    }
    // The lookup inserts an empty entry when there is no template, hence the null checks below.
    Engine::Ref<ResourceIndicator>& counter = _counters[type];
    if (!counter && _resourceCounterTemplate) {
        counter = Tarn::Extensions::EngineClassesExtensions::Instantiate(
            *_resourceCounterTemplate, _content ? &_content->Transform() : nullptr);
        counter->SetResourceType(type);
    }
    if (counter) {
        counter->SetCount(count);
        // At 0 the counter is hidden, not destroyed, so the next delivery of the type reuses it.
        counter->SceneObject()->SetActive(count != 0);
    }
    if (_placeholder) {
        bool anyShown = false;
        for (const auto& [_, each] : _counters) {
            anyShown = anyShown || (each && each->SceneObject()->ActiveSelf());
        }
        ShowPlacard(!anyShown);
    }
}

// Like ShowPlacard, this needs a non-null _placeholder, which the callers test first.
void ResourceStorehouse::WritePlacard(int count, int limit) {
    if (const auto& text = _placeholder->Text()) {
        text->SetText(Runtime::Format(kPlacardFormat, count, limit));
    }
}

void ResourceStorehouse::ShowPlacard(bool visible) {
    _placeholder->SceneObject()->SetActive(visible);
}

RUNTIME_RECORD_CONVERSIONS(ResourceStorehouse)

void RegisterResourceStorehouseComponentTypes() {
    Engine::ComponentTypes::Register<ResourceStorehouse>();
}

}  // namespace Game
