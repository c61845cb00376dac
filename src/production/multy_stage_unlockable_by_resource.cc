/*
 * Rebuilds a staged building from the count of paid stages and the units held by the receiver.
 * Enabling remaps the parts' stage numbers, refreshes the parts, hides the receiver and, while
 * stages remain, starts a routine that shows it again. After that a delivery refreshes the parts,
 * and a full receiver advances the count, refreshes and runs the actions. The remap must precede
 * the first refresh, because parts compare their numbers with the paid count.
 */
#include "production/multy_stage_unlockable_by_resource.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "production/production_component_types.h"
#include "production/production_services.h"
#include "production/widget_helpers.h"

namespace Game {

void MultiStageOnPartEnableBounceAction::DoOnEnable() {
    Bounce(Transform(), 1, 0.3f);
}

void MultyStageProductPart::UpdateVisibility(int stage, int) {
    const bool active = _showStage <= stage && stage < _hideStage;
    SceneObject()->SetActive(active);
    if (!active) {
        return;
    }
    for (const std::shared_ptr<Engine::Component>& component : SceneObject()->Components()) {
        if (auto* action = dynamic_cast<MultiStageOnPartEnableAction*>(component.get())) {
            action->DoOnEnable();
        }
    }
}

void MultyStageProductPart::ValidateStep(int reference, int total) {
    if (_isValidated) {
        return;
    }
    // The remap must not run twice: with reference 5 and total 9, stage 2 becomes 4, and a second
    // pass would turn that 4 into 8. The flag is a record field, like the numbers it guards.
    _isValidated = true;
    const int r = reference - 1;
    const int n = total - 1;
    const auto remap = [r, n, total](int value) {
        if (value != 0 && value < r) {
            const float scaled =
                static_cast<float>(value) / static_cast<float>(r) * static_cast<float>(n);
            // The cap keeps scaled stages below n, which belongs to the value equal to r. With r =
            // 4 and n = 8, 3 gives 6, 4 gives 8 and 5 stays 5.
            return std::min(static_cast<int>(std::floor(scaled)), total - 2);
        }
        return value == r ? n : value;
    };
    _showStage = remap(_showStage);
    _hideStage = remap(_hideStage);
}

void MultyStageProductConstructionPart::UpdateVisibility(int stage, int resourceCount) {
    // At least 1, so the modulo cannot divide by zero. With 4 layers at stage 6 the remainder is
    // 2: layers 0 and 1 show, and layer 2 joins once the delivered count exceeds its resource
    // count.
    const int layers = std::max(1, _layersCount);
    SceneObject()->SetActive(_layer < stage % layers || _resourceCount < resourceCount);
}

void MultyStageWorkerSet::UpdateVisibility(int stage, int resourceCount) {
    const int s = stage % kStagesPerCycle;
    std::vector<const Worker*> candidates;
    for (const Worker& worker : _workers) {
        if (worker.stage < s || worker.resourceCount < resourceCount) {
            candidates.push_back(&worker);
        }
    }
    // Candidates keep the order of _workers, so that order decides who is last: of five
    // candidates, positions 3 and 4 are active. The size check keeps the unsigned subtraction from
    // wrapping.
    const std::size_t firstActive =
        candidates.size() > kActiveWorkers ? candidates.size() - kActiveWorkers : 0;
    for (const Worker& worker : _workers) {
        if (!worker.object) {
            continue;
        }
        const auto found = std::find(candidates.begin(), candidates.end(), &worker);
        worker.object->SetActive(found != candidates.end()
                                 && static_cast<std::size_t>(found - candidates.begin())
                                        >= firstActive);
    }
}

void MultyStageUnlockableByResource::OnEnable() {
    if (!_isValidated) {
        ValidatePartsVisibility();
        _isValidated = true;
    }
    UpdateState();
    if (_resourceReceiver) {
        _stagePaid =
            _resourceReceiver->Full.Subscribe(this, &MultyStageUnlockableByResource::OnStagePaid);
        _resourceReceived = _resourceReceiver->ResourceReceived.Subscribe(
            this, &MultyStageUnlockableByResource::OnResourceReceived);
        _subscribed = true;
        _listensToDelivery = true;
    }
}

void MultyStageUnlockableByResource::OnDisable() {
    if (_subscribed && _resourceReceiver) {
        _stagePaid.Reset();
        _resourceReceived.Reset();
    }
    _subscribed = false;
    _listensToDelivery = false;
}

void MultyStageUnlockableByResource::ValidatePartsVisibility() {
    const int total = _resourceReceiver ? _resourceReceiver->TotalStages() : 0;
    // Stages are stretched to a larger total, not shrunk. Without a receiver the total is 0, which
    // also ends here.
    if (_referenceStageCount <= 0 || _referenceStageCount >= total) {
        return;
    }
    for (const Engine::Ref<MultyStageProductPartBase>& part : _parts) {
        if (part) {
            part->ValidateStep(_referenceStageCount, total);
        }
    }
}

void MultyStageUnlockableByResource::UpdateParts() {
    const int stage = PurchasedStages();
    const int resources = _resourceReceiver ? _resourceReceiver->GetResourcesTotal() : 0;
    for (const Engine::Ref<MultyStageProductPartBase>& part : _parts) {
        if (part) {
            part->UpdateVisibility(stage, resources);
        }
    }
}

void MultyStageUnlockableByResource::UpdateState() {
    UpdateParts();
    SetReceiverActive(false);
    if (_resourceReceiver && PurchasedStages() < _resourceReceiver->TotalStages()) {
        // A repeated update replaces the pending wait, so the delay counts from the latest update.
        if (_showReceiver.IsRunning()) {
            StopRoutine(_showReceiver);
        }
        _showReceiver = StartRoutine(ShowReceiverRoutine());
    }
}

Engine::Routine MultyStageUnlockableByResource::ShowReceiverRoutine() {
    co_yield Engine::WaitForSeconds{_delay};
    SetReceiverActive(true);
}

void MultyStageUnlockableByResource::SetReceiverActive(bool active) {
    if (_resourceReceiver) {
        _resourceReceiver->SceneObject()->SetActive(active);
    }
}

void MultyStageUnlockableByResource::OnResourceReceived(int) {
    UpdateParts();
    if (_resourceReceiver && _resourceReceiver->GetResourcesTotal() >= 1 && _listensToDelivery) {
        _resourceReceived.Reset();
        _listensToDelivery = false;
    }
}

void MultyStageUnlockableByResource::OnStagePaid() {
    // The count rises before the cached price is dropped, so the next price is looked up for the
    // new stage; the refresh and the actions then read the new count too.
    _resourceReceiver->MarkPurchased();
    _resourceReceiver->ResetState();
    UpdateState();
    ExecuteActions();
}

void MultyStageUnlockableByResource::ExecuteActions() {
    // The stage just paid is already counted, so the first payment passes 1 to the actions.
    // Enabling does not come through here, so reopening a building replays no actions.
    const int stage = PurchasedStages();
    for (const Engine::Ref<MultyStageBuildingAction>& action : _actions) {
        if (action) {
            action->StageCompleted(stage);
        }
    }
    if (_resourceReceiver && stage == _resourceReceiver->TotalStages()) {
        ProductionServices::Current().MultyStageBuildingCompleted(_resourceReceiver->ProductId());
    }
}

RUNTIME_RECORD_CONVERSIONS(MultyStageUnlockableByResource)
RUNTIME_RECORD_CONVERSIONS(MultyStageProductPart)
RUNTIME_RECORD_CONVERSIONS(MultyStageProductConstructionPart)
RUNTIME_RECORD_CONVERSIONS(MultyStageWorkerSet)

void RegisterMultyStageUnlockableByResourceComponentTypes() {
    using Engine::ComponentTypes;
    // The two base behaviours are left out because they are abstract.
    ComponentTypes::Register<MultyStageUnlockableByResource>();
    ComponentTypes::Register<MultyStageProductPart>();
    ComponentTypes::Register<MultyStageProductConstructionPart>();
    ComponentTypes::Register<MultyStageWorkerSet>();
    ComponentTypes::Register<MultiStageOnPartEnableBounceAction>();
}

}  // namespace Game
