/*
 * Turns clicks into pending amounts and applies them to the player's storage through two routines:
 * each AddResources call restarts CollectRoutine, which after an undisturbed delay hands the
 * pending list to ApplyRoutine. That one owns its batch and is not stopped by later clicks, so two
 * batches can overlap in time.
 */
#include "devconsole/debug/ui_resource_controller.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "devconsole/debug/debug_ui_fields.h"
#include "platform/engine/ui/button.h"
#include "platform/runtime/saturating_math.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"

namespace Game {

void UIResourceController::Awake() {
    if (_setButton) {
        _click = _setButton->OnClick.Subscribe([this] { Add(); });
    }
}

void UIResourceController::Add() {
    if (!_typeSelector || !_amountInputField) {
        return;
    }
    const std::int32_t amount = _amountInputField->Value();
    if (amount != 0) {
        AddResources(_typeSelector->Value(), amount);
    }
}

void UIResourceController::AddResources(ResourceType type, std::int32_t count) {
    const auto at = std::find_if(_resources.begin(), _resources.end(),
                                 [type](const auto& entry) { return entry.first == type; });
    if (at == _resources.end()) {
        _resources.emplace_back(type, count);
    } else {
        at->second = Runtime::SafePlus(at->second, count);
    }
    // Restarting the wait makes the delay count from the last click: clicks at 0, 0.06 and 0.12 s
    // are handed over at about 0.22 s.
    StopRoutine(_collect);
    _collect = StartRoutine(CollectRoutine());
}

Engine::Routine UIResourceController::CollectRoutine() {
    co_yield Engine::WaitForSeconds{BatchDelay};
    // The batch leaves the pending list whole: clicks from now on make the next one.
    Batch batch = std::move(_resources);
    _resources.clear();
    StartRoutine(ApplyRoutine(std::move(batch)));
}

Engine::Routine UIResourceController::ApplyRoutine(Batch batch) {
    for (const auto& [type, amount] : batch) {
        // Looked up anew for each entry, as the current save may change during the wait; without a
        // storage area the entry is dropped.
        if (const auto storage = CurrentSaveArea<ResourceStorageArea>()) {
            const std::string player(PlayerStorage::kPlayerStorageId);
            if (amount >= 1) {
                storage->AddResource(player, type, amount, Placement);
            } else if (amount < 0) {
                // An amount of -3 removes 3. INT32_MIN has no positive counterpart in 32 bits, so
                // INT32_MAX is removed instead. A sum of 0 takes neither branch.
                storage->RemoveResource(player, type, amount == INT32_MIN ? INT32_MAX : -amount,
                                        Placement);
            }
        }
        co_yield Engine::WaitForSeconds{BatchDelay};
    }
}

}  // namespace Game
