#pragma once

namespace Game {

// Every component type of the liquids area, for scene files (RegisterLiquidsComponentTypes()
// calls each file's registration in order).
void RegisterLiquidsComponentTypes();
void RegisterLiquidZoneComponentTypes();
void RegisterLiquidZoneRegenerateComponentTypes();
void RegisterLiquidZoneFlowComponentTypes();
void RegisterPlayerLiquidZoneCollectorComponentTypes();
void RegisterPlayerLiquidStoragesComponentTypes();

}  // namespace Game
