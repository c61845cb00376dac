/*
 * Forwards an upgrade unlock to the current controller, or drops it when there is none.
 */
#include "buildings/buildings_save_services.h"

#include "buildings/upgrade_controller.h"

namespace Game {

void BuildingsSaveServices::UnlockUpgrade(UpgradeType type) {
    if (const auto controller = UpgradeController::Instance()) {
        controller->UnlockUpgrade(type);
    }
}

}  // namespace Game
