#pragma once

// The headless run's frame and how its steps print places: every frame advances the game by
// one sixtieth of a second on the runner's clock, whatever the machine's speed.

#include <string>

#include "platform/engine/vector3.h"

namespace Game {

inline constexpr float kFrameSeconds = 1.0f / 60.0f;

// "(x, z)" with one decimal: a point of the island's ground as the run's log shows it.
std::string GroundPlace(const Engine::Vector3& at);

}  // namespace Game
