/*
 * Keeps a badge in step with whether the monument manager reports anything to progress. Initialize
 * fetches the manager and listens to its crafted and upgraded events, both of which lead to
 * UpdateState; Clear ends the listening.
 */
#include "island_screens/monument_settlement_notification.h"

#include "island_screens/monument_manager.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"

namespace Game {

void MonumentSettlementNotification::Initialize() {
    _monumentManager = MonumentManager::Get();
    _crafted = MonumentManager::MonumentCrafted().Subscribe(
        [this](MonumentType type) { SyncBadgeState(type); });
    _upgraded = MonumentManager::MonumentUpgraded().Subscribe(
        [this](MonumentType type) { SyncBadgeState(type); });
}

void MonumentSettlementNotification::Clear() {
    _crafted.Reset();
    _upgraded.Reset();
}

void MonumentSettlementNotification::UpdateState() {
    if (_notificationBadge && _monumentManager) {
        _notificationBadge->SetActive(_monumentManager->HasAnyMonumentToProgress(), true);
    }
}

// The type is ignored: the badge answers for all monuments together, so either event means asking
// the manager again.
void MonumentSettlementNotification::SyncBadgeState(MonumentType) {
    UpdateState();
}

RUNTIME_RECORD_CONVERSIONS(MonumentSettlementNotification)
ENGINE_COMPONENT_TYPE(MonumentSettlementNotification)

}  // namespace Game
