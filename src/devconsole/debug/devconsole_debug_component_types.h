#pragma once

namespace Game {

// The debug panel's widgets and controllers, for scenes that place them.
void RegisterDevConsoleDebugComponentTypes();

}  // namespace Game
