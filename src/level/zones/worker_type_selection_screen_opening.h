#pragma once

// The opening of the worker type selection screen, for the callers that only open it: its input
// and `Show` without the screen's own header (worker_type_selection_screen.h), which reads the
// upgrade popups'.

#include <functional>

#include "platform/engine/ref.h"
#include "settings/upgrade_type.h"

namespace Game {

class SettlementWorkersHandler;

struct WorkerTypeSelectionScreenInfo {
    Engine::Ref<SettlementWorkersHandler> handler;
    bool shouldUpgradePower = false;
    bool shouldUpgradeCapacity = false;
    UpgradeType customPowerUpgrade = UpgradeType::None;
    UpgradeType customCapacityUpgrade = UpgradeType::None;
};

// Opens the worker type selection screen on `info`; `closed` runs once it has closed (or failed
// to open).
void ShowWorkerTypeSelectionScreen(WorkerTypeSelectionScreenInfo info,
                                   std::function<void()> closed = {});

}  // namespace Game
