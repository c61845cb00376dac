/*
 * Ties a chest's storage, its animator and the shared container screen together. Enabling
 * subscribes to the capacity value and to the save's resource updates, which refresh the fill
 * shown on the model; disabling drops both. Entering the zone asks for the screen and opens the
 * lid, and leaving closes them. _opening and _closeWhenShown carry the state from the request to
 * the screen's callbacks, which may run after the collector has left or the chest is gone.
 */
#include "production/player_container.h"

#include <algorithm>

#include "extensions/core/numeric_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "production/production_component_types.h"
#include "production/production_services.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "world/gameplay_data.h"

namespace Game {
namespace {

const int kValue = Engine::Animator::StringToHash("Value");
const int kOpen = Engine::Animator::StringToHash("Open");
const int kClose = Engine::Animator::StringToHash("Close");

}  // namespace

void PlayerContainer::OnEnable() {
    ResourceCollectorTrigger::OnEnable();
    if (GameplayData* values = GameplayData::Instance().Get()) {
        _capacity = &values->PlayerContainer();
        // OnEnable makes no SetCapacity call of its own; the tests expect the right limit straight
        // after enabling, so subscribing has to deliver the present value too.
        _capacitySubscription =
            _capacity->SubscribeOnChanged([this](float value) { SetCapacity(value); });
    }
    if (auto save = CurrentSaveArea<ResourceStorageArea>()) {
        _resourceUpdates =
            save->SubscribeResourceUpdates(std::string(ResourceStorage::ContainerStorageName), this,
                                           &PlayerContainer::OnResourceUpdated);
    }
    // Comes after the capacity subscription because the fill is measured against the limit, and
    // catches up with stock that changed while disabled.
    UpdateView();
}

void PlayerContainer::OnDisable() {
    ResourceCollectorTrigger::OnDisable();
    // The table may be gone already; its containers went with it.
    _capacitySubscription.Reset();
    _capacity = nullptr;
    _resourceUpdates.clear();
}

void PlayerContainer::SetCapacity(float value) {
    if (_resourceStorage) {
        _resourceStorage->SetResourceLimit(
            Tarn::Extensions::NumericExtensions::TruncateToInt(value));
    }
}

void PlayerContainer::OnResourceUpdated(ResourceType, int, int, const std::string&) {
    UpdateView();
}

void PlayerContainer::UpdateView() {
    if (!_resourceStorage || !_animator) {
        return;
    }
    const int limit = _resourceStorage->GetResourceLimit();
    // Without a positive limit there is no ratio to show, so the animator keeps its last value.
    // Otherwise 5 of 10 gives 0.5, and 6 held against 4 gives 1.5, clamped to 0.999.
    if (limit > 0) {
        const float fill =
            static_cast<float>(_resourceStorage->GetResourcesTotal()) / static_cast<float>(limit);
        // Never exactly 1: the full pose belongs to the lid's own blend.
        _animator->SetFloat(kValue, std::clamp(fill, 0.0f, 0.999f));
    }
}

void PlayerContainer::OnBeginInteraction(ResourceCollector&) {
    ProductionServices& services = ProductionServices::Current();
    if (_opening) {
        // Back before the screen arrived: it stays, and the lid opens again for it.
        _closeWhenShown = false;
    } else if (services.IsContainerScreenOpen()) {
        return;
    } else {
        _opening = true;
        _closeWhenShown = false;
        // The callbacks can outlive the chest, so they hold a Ref they can test instead of a bare
        // this.
        auto self = Engine::Ref<PlayerContainer>::From(this);
        services.ShowContainerScreen(
            [self] {
                const bool close = !self || self->_closeWhenShown;
                if (self) {
                    self->_opening = false;
                }
                return close;
            },
            [self] {
                if (self) {
                    self->_opening = false;
                    self->CloseLid();
                }
            });
    }
    if (_animator) {
        _animator->SetTrigger(kOpen);
    }
}

void PlayerContainer::OnEndInteraction(ResourceCollector&) {
    // A screen still on its way cannot be closed yet; the flag makes the shown callback answer
    // true when it arrives.
    if (_opening) {
        _closeWhenShown = true;
    } else {
        ProductionServices::Current().CloseContainerScreen();
    }
    CloseLid();
}

void PlayerContainer::CloseLid() {
    if (_animator) {
        _animator->SetTrigger(kClose);
    }
}

RUNTIME_RECORD_CONVERSIONS(PlayerContainer)

void RegisterPlayerContainerComponentTypes() {
    Engine::ComponentTypes::Register<PlayerContainer>();
}

}  // namespace Game
