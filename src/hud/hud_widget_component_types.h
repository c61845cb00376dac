#pragma once

// The scene loader's registrations of the HUD kit's widgets that scenes place by type name: the
// tab looks, the floating animator and the scroll modules.

namespace Game {

void RegisterHudWidgetComponentTypes();

}  // namespace Game
