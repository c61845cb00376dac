/*
 * Keeps the header's four currency counters equal to the player's counts in the save. Init fills
 * them and subscribes to two sources, resource updates and currency changes, which both end in
 * UpdateCounter; Deinit undoes this, and the component's enabling and disabling call the pair.
 * Hold and Release suspend a counter by type: while _holds has an entry, UpdateCounter ignores
 * that type, and the last release reads the count anew.
 */
#include "production/header_resource_counters_controller.h"

#include "host/framework/loom_game_save_data.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "production/production_component_types.h"
#include "save/currency.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"

namespace Game {

void HeaderResourceCountersController::Init() {
    if (_inited) {
        return;
    }
    std::shared_ptr<GameSaveData> save = CurrentSave();
    // _inited stays false here, so a later Init can still succeed once there is a save.
    if (!save) {
        return;
    }
    for (const Engine::Ref<ResourceIndicator>* counter :
         {&_ticketsCounter, &_scrollsCounter, &_gemsCounter, &_moneyCounter}) {
        InitializeCounter(*counter);
    }
    _resourceUpdates = SaveArea<ResourceStorageArea>(save)->SubscribeResourceUpdates(
        std::string(PlayerStorage::kPlayerStorageId), this,
        &HeaderResourceCountersController::OnResourceUpdated);
    _currencySubscription = SaveArea<Loomwork::LoomGameSaveData>(save)->CurrencyChanged.Subscribe(
        this, &HeaderResourceCountersController::CurrencyChanged);
    _inited = true;
}

void HeaderResourceCountersController::Deinit() {
    if (!_inited) {
        return;
    }
    _resourceUpdates.clear();
    _currencySubscription.Reset();
    // A hold left over would make UpdateCounter skip its type after the next Init. The visibility
    // flags are kept, so a counter once shown stays shown.
    _holds.clear();
    _inited = false;
}

// There are two kinds of absence: a null pointer for a type the header does not show, and a
// pointer to an empty reference for a counter that was not assigned. Callers must check both.
const Engine::Ref<ResourceIndicator>*
HeaderResourceCountersController::CounterOf(ResourceType type) const {
    switch (type) {
    case ResourceType::Money:
        return &_moneyCounter;
    case ResourceType::Gold:
        return &_gemsCounter;
    case ResourceType::Ticket:
        return &_ticketsCounter;
    case ResourceType::Scroll:
        return &_scrollsCounter;
    default:
        return nullptr;
    }
}

int HeaderResourceCountersController::PlayerCount(ResourceType type) {
    return CurrentSaveArea<ResourceStorageArea>()->GetResource(
        std::string(PlayerStorage::kPlayerStorageId), type);
}

void HeaderResourceCountersController::Hold(ResourceType type, int shown) {
    const Engine::Ref<ResourceIndicator>* counter = CounterOf(type);
    if (!_inited || counter == nullptr || !*counter) {
        return;
    }
    // Holds add up, so overlapping flights of one currency each need their own release. The latest
    // shown value wins.
    ++_holds[type];
    (*counter)->SetCounterValue(shown);
}

void HeaderResourceCountersController::Release(ResourceType type) {
    // A release without a hold does nothing, which also covers one that arrives after Deinit has
    // cleared the holds.
    const auto hold = _holds.find(type);
    if (hold == _holds.end()) {
        return;
    }
    // With two holds, the first release leaves 1 and the counter stays frozen; the second reaches
    // 0 and goes on.
    if (--hold->second > 0) {
        return;
    }
    // The entry must go before the update, or UpdateCounter would still see the type as held and
    // return.
    _holds.erase(hold);
    UpdateCounter(type, PlayerCount(type));
}

void HeaderResourceCountersController::InitializeCounter(
    const Engine::Ref<ResourceIndicator>& counter) {
    if (!counter) {
        return;
    }
    // The indicator itself says which currency it shows; the slot it sits in is not consulted.
    const ResourceType type = counter->GetResourceType();
    const int count = PlayerCount(type);
    counter->Init(type, count);
    UpdateCounter(type, count);
}

void HeaderResourceCountersController::OnResourceUpdated(ResourceType type, int count, int,
                                                         const std::string&) {
    UpdateCounter(type, count);
}

void HeaderResourceCountersController::CurrencyChanged(int currency, int count, int,
                                                       const std::string&) {
    // Currency ids that map to no resource come back as None and are ignored.
    const ResourceType type = ToResource(currency);
    if (type != ResourceType::None) {
        UpdateCounter(type, count);
    }
}

bool HeaderResourceCountersController::ShowOnceOwned(ResourceIndicator& counter, int count,
                                                     bool& visible, bool enabledInSave) {
    counter.SetCount(count);
    // Once visible, only the number changes, and false spares the caller another write to the
    // save. For example, count 0 without the flag hides the counter and returns true; a later 3
    // shows it and returns true; a return to 0 leaves it shown and returns false.
    if (visible) {
        return false;
    }
    visible = count > 0 || enabledInSave;
    counter.SceneObject()->SetActive(visible);
    return true;
}

void HeaderResourceCountersController::UpdateCounter(ResourceType type, int count) {
    // Changes during a hold are dropped, not queued; nothing is lost, because the last Release
    // takes the current count from the save.
    if (_holds.contains(type)) {
        return;
    }
    auto save = CurrentSaveArea<ResourceStorageArea>();
    switch (type) {
    case ResourceType::Money:
        if (_moneyCounter) {
            _moneyCounter->SetCount(count);
        }
        break;
    case ResourceType::Gold:
        if (_gemsCounter) {
            if (ShowOnceOwned(*_gemsCounter, count, _isGemsCounterVisible,
                              save->GemsCounterEnabled())) {
                save->SetGemsCounterEnabled(_isGemsCounterVisible);
            }
        }
        break;
    case ResourceType::Ticket:
        if (_ticketsCounter) {
            _ticketsCounter->SetCount(count);
            // Tickets keep no memory of having been shown: the counter disappears again whenever
            // the count returns to 0.
            _ticketsCounter->SceneObject()->SetActive(count > 0);
        }
        break;
    case ResourceType::Scroll:
        if (_scrollsCounter) {
            if (ShowOnceOwned(*_scrollsCounter, count, _isScrollsCounterVisible,
                              save->ScrollsCounterEnabled())) {
                save->SetScrollsCounterEnabled(_isScrollsCounterVisible);
            }
        }
        break;
    default:
        break;
    }
}

RUNTIME_RECORD_CONVERSIONS(HeaderResourceCountersController)

void RegisterHeaderResourceCountersControllerComponentTypes() {
    Engine::ComponentTypes::Register<HeaderResourceCountersController>();
}

}  // namespace Game
