/*
 * Registers the construction area's component types by running the registration of its six groups
 * in turn, behind a single call.
 */
#include "mechanics/construction/construction_component_types.h"

namespace Game {

void RegisterConstructionComponentTypes() {
    RegisterConstructionPieceComponentTypes();
    RegisterConstructionControllerComponentTypes();
    RegisterPipeFlowComponentTypes();
    RegisterPipeDamageVfxComponentTypes();
    RegisterLiquidTankComponentTypes();
    RegisterConstructionModeButtonComponentTypes();
}

}  // namespace Game
