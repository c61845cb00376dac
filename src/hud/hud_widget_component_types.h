#pragma once

// The scene loader's registrations of the HUD kit's widgets that scenes place by type name: the
// tab looks, the floating animator, the scroll modules, the 3D scenes inside the UI, the colored
// offer button, the shop tile, the reward panel and the loot chest with its clip's invoker.

namespace Game {

void RegisterHudWidgetComponentTypes();

}  // namespace Game
