#pragma once

// The running event's screen colours: the scheme its looks name, as the view library holds it.
// Screens paint their colour elements with it once their content is made.

namespace Engine {
class SceneObject;
}

namespace Game {

class GameEventScreenColorSchemeData;

// The scheme's colours, or null while the running event has no looks or its scheme no colours.
[[nodiscard]] const GameEventScreenColorSchemeData* ActiveEventScreenColors();

// Paints every colour element under `root` (inactive ones included) with the running event's
// scheme; nothing without one.
void ApplyActiveEventScreenColors(Engine::SceneObject& root);

}  // namespace Game
