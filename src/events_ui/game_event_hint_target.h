#pragma once

// Where the main event screen's hint button points the camera on a level: the event's character
// (an unlimited-stage receiver) or building (a multi-stage receiver) of the pass's product, when
// the event has no island or this is its island; else the way to the event: its island gate on
// the home island, the hero's spawn point underground. None means the ship hint.

#include <string>

namespace Engine {
class Transform;
}

namespace Game {

class GameEventSettings;

// Nothing for an event whose hint behaviour is None.
[[nodiscard]] Engine::Transform* GameEventHintTarget(const GameEventSettings& settings,
                                                     const std::string& levelName);

}  // namespace Game
