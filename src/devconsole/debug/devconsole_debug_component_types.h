#pragma once

namespace Game {

// The debug panel's widgets and controllers and the scene diagnostics (the frame-rate label, the
// disabling detector), for scenes that place them.
void RegisterDevConsoleDebugComponentTypes();

}  // namespace Game
