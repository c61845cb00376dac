/*
 * Presents a special resource mine through the interface that settlement houses use, answering
 * with neutral values such as an empty id, locked and inactive when there is no mine.
 */
#include "level/zones/settlement_special_mine.h"

#include "level/zones/worker_control_handler.h"

namespace Game {

std::string SettlementSpecialMine::Id() const {
    return _mine ? _mine->Id() : std::string();
}

bool SettlementSpecialMine::IsUnlocked() const {
    return _mine && _mine->IsUnlocked();
}

bool SettlementSpecialMine::IsActive() const {
    // A mine under a switched-off parent counts as inactive too.
    return _mine && _mine->SceneObject()->ActiveInHierarchy();
}

ResourceType SettlementSpecialMine::MinedResourceType() const {
    return _mine ? _mine->GetResourceType() : ResourceType::Money;
}

AIResourceCollectorType SettlementSpecialMine::CollectorType() const {
    return _mine ? _mine->CollectorType() : AIResourceCollectorType::UnemployedCollector;
}

// A null house detaches the mine from its house.
void SettlementSpecialMine::SetHouse(SettlementWorkersHandler* house) {
    if (_mine) {
        SetWorkerControlsHouse(*_mine->SceneObject(), house);
    }
}

}  // namespace Game
