#pragma once

namespace Game {

// Every component type of the construction area, for scene files
// (RegisterConstructionComponentTypes() calls each file's registration in order).
void RegisterConstructionComponentTypes();
void RegisterConstructionPieceComponentTypes();
void RegisterConstructionControllerComponentTypes();
void RegisterPipeFlowComponentTypes();
void RegisterPipeDamageVfxComponentTypes();
void RegisterLiquidTankComponentTypes();
void RegisterConstructionModeButtonComponentTypes();

}  // namespace Game
