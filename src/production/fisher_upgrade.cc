/*
 * Raises the saved fisher level once a receiver is full. Start unlocks at once when the receiver
 * is full already, and otherwise subscribes to its Full event; that event and the component's
 * destruction both end the wait through StopWaiting. Without a current save area the unlock does
 * nothing.
 */
#include "production/fisher_upgrade.h"

#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "production/production_component_types.h"
#include "save/current_save.h"
#include "save/production_area.h"
#include "settings/game_settings.h"

namespace Game {

void FisherUpgrade::UnlockFisherLevel() {
    if (const std::shared_ptr<ProductionArea> save = CurrentSaveArea<ProductionArea>()) {
        save->UnlockFisherLevel(GameSettings::Get().GetFishLevel(_fishResourceType));
    }
}

void FisherUpgrade::Start() {
    if (!_resourceReceiver) {
        return;
    }
    if (_resourceReceiver->IsFull()) {
        UnlockFisherLevel();
        return;
    }
    _waitingFor = _resourceReceiver;
    _waitingFull = _waitingFor->Full.Subscribe(this, &FisherUpgrade::OnReceiverFull);
}

void FisherUpgrade::OnReceiverFull() {
    // Unsubscribing first means that one wait leads to at most one unlock.
    StopWaiting();
    UnlockFisherLevel();
}

void FisherUpgrade::OnDestroy() {
    StopWaiting();
}

void FisherUpgrade::StopWaiting() {
    _waitingFull.Reset();
    _waitingFor = nullptr;
}

RUNTIME_RECORD_CONVERSIONS(FisherUpgrade)

void RegisterFisherUpgradeComponentTypes() {
    Engine::ComponentTypes::Register<FisherUpgrade>();
}

}  // namespace Game
