/*
 * Runs a timed exchange of one resource for another with the collector in the zone. Enabling
 * settles the lock and reads the rate; a collector's entry then starts a routine that alternates
 * between waiting for readiness, one exchange pass and a pause. The routine, the entry and exit
 * handlers and OnDisable share `_exchanging` and `_exchangeCollector`, which are set and cleared
 * together so that one routine runs at a time.
 */
#include "production/resource_converter.h"

#include <algorithm>

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/saturating_math.h"
#include "production/production_component_types.h"
#include "production/production_services.h"
#include "production/resource_storage.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/shop_settings.h"
#include "world/helpers.h"

namespace Game {

namespace {

constexpr int kLargestPass = 1073741823;

}  // namespace

void ResourceConverter::SetParts(Parts parts) {
    _fromIndicator = std::move(parts.fromIndicator);
    _toIndicator = std::move(parts.toIndicator);
    _multyConverterView = std::move(parts.multyConverterView);
}

bool ResourceConverter::MultiConverterEnabled() const {
    auto save = CurrentSaveArea<ResourceStorageArea>();
    return save != nullptr && save->IsMultiConverterEnabled();
}

// An unlocked zone answers from the cached flag; otherwise the save is asked on each call, so a
// mission that starts while the zone is enabled unlocks it without a refresh. With no save it
// stays locked.
bool ResourceConverter::CanConvert() const {
    if (_canConvert) {
        return true;
    }
    // The missions manager sits above production: the save answers whether the mission started.
    auto save = CurrentSaveArea<MissionsArea>();
    return save != nullptr && save->IsMissionStarted(_startResourceExchangeMission);
}

void ResourceConverter::OnEnable() {
    ResourceCollectorTrigger::OnEnable();
    _startResourceExchangeMission = GameSettings::Get().StartResourceExchangeMission();
    _canConvert = _startResourceExchangeMission.empty();
    std::shared_ptr<GameSaveData> save = CurrentSave();
    if (save != nullptr) {
        _save = save;
        // The callback captures this, so OnDisable has to reset the subscription.
        _multiConverterSubscription =
            SaveArea<ResourceStorageArea>(save)->MultiConverterEnabled.Subscribe(
                [this] { RefreshView(); });
    }
    RefreshView();
}

void ResourceConverter::OnDisable() {
    _multiConverterSubscription.Reset();
    _save.reset();
    // A stopped routine does not reach its own closing lines, so the shared state is cleared here.
    StopRoutine(_exchangeRoutine);
    _exchanging = false;
    _exchangeCollector = nullptr;
    ResourceCollectorTrigger::OnDisable();
}

void ResourceConverter::RefreshView() {
    bool multi = MultiConverterEnabled();
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_multyConverterView, multi);
    for (const Engine::Ref<ResourceIndicator>* indicator : {&_fromIndicator, &_toIndicator}) {
        if (*indicator) {
            (*indicator)->SceneObject()->SetActive(!multi);
        }
    }
    if (multi) {
        return;
    }
    // Without a rate in the settings for `_from`, the counts from the scene stay in force.
    if (const ResourceExchangeRate* rate = GameSettings::Get().GetResourceExchangeRate(_from)) {
        _fromCount = rate->Count();
        _toCount = rate->Price();
    }
    if (_fromIndicator) {
        _fromIndicator->SetResourceType(_from);
        _fromIndicator->SetCount(_fromCount);
    }
    if (_toIndicator) {
        _toIndicator->SetResourceType(_to);
        _toIndicator->SetCount(_toCount);
    }
}

void ResourceConverter::OnBeginInteraction(ResourceCollector& collector) {
    if (MultiConverterEnabled()) {
        return;
    }
    const Engine::Ref<ResourceStorage>& storage = collector.GetResourceStorage();
    // The bubble appears when the storage cannot cover even one exchange.
    if (!storage || storage->GetResource(_from) < _fromCount) {
        ProductionServices::Current().ShowInfoBubble(*this, NeedMoreKey, UpgradeType::None);
    }
    if (!_exchanging) {
        _exchanging = true;
        // Set before the routine starts, because its loop runs only while there is a collector.
        _exchangeCollector = Engine::Ref<ResourceCollector>::From(&collector);
        _exchangeRoutine = StartRoutine(ExchangeRoutine());
    }
}

void ResourceConverter::OnEndInteraction(ResourceCollector&) {
    StopRoutine(_exchangeRoutine);
    _exchanging = false;
    _exchangeCollector = nullptr;
    ProductionServices::Current().HideInfoBubble(*this);
}

bool ResourceConverter::Exchange(ResourceCollector& collector, int exchanges) {
    const Engine::Ref<ResourceStorage>& storage = collector.GetResourceStorage();
    // Both counts are divisors below, so zero must be turned away here.
    if (!storage || _fromCount <= 0 || _toCount <= 0) {
        return false;
    }
    // At 5 taken for 2 given, with 10 exchanges allowed, 23 units held and room for 7, n = min(10,
    // 4, 3) = 3: 15 units go and 6 come. The products are formed in long long and saturated
    // afterwards, so they cannot wrap in int.
    long long n = std::min<long long>({exchanges, storage->GetResource(_from) / _fromCount,
                                       storage->GetAvailablePlace(_to) / _toCount});
    if (n <= 0) {
        return false;
    }
    int taken = Runtime::SaturateToInt32(n * _fromCount);
    storage->RemoveResource(_from, taken, Placement);
    static_cast<void>(storage->AddResource(_to, Runtime::SaturateToInt32(n * _toCount), Placement));
    ProductionServices::Current().CreateTransfer(_to, *this, collector, {});
    ProductionServices::Current().CreateTransfer(_from, collector, *this, {});
    ResourceSold.Raise(_from, taken);
    return true;
}

bool ResourceConverter::ReadyToExchange() const {
    // A missing collector counts as ready, which ends the wait and lets the routine finish instead
    // of staying suspended.
    return !_exchangeCollector || (CanConvert() && _exchangeCollector->StandingOnPlace());
}

Engine::Routine ResourceConverter::ExchangeRoutine() {
    int pass = 0;
    // Made apart from the co_yield: this compiler mishandles lambdas made inside one.
    Engine::WaitUntil ready{[this] {
        return ReadyToExchange();
    }};
    while (_exchangeCollector) {
        co_yield ready;
        // The collector is tested again because it may have gone while the routine was suspended.
        if (!_exchangeCollector
            || !Exchange(*_exchangeCollector, Helpers::TransferResourceIncrement(pass))) {
            break;
        }
        // The cap keeps pass + 1 within int however long the exchange lasts.
        pass = std::min(pass + 1, kLargestPass);
        co_yield Engine::WaitForSeconds{_interval};
    }
    // Clearing the flag lets a later OnBeginInteraction start a new routine after this one has
    // ended by itself.
    _exchanging = false;
    _exchangeCollector = nullptr;
}

RUNTIME_RECORD_CONVERSIONS(ResourceConverter)

void RegisterResourceConverterComponentTypes() {
    Engine::ComponentTypes::Register<ResourceConverter>();
}

}  // namespace Game
