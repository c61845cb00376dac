#pragma once

// The HUD's effects in the first scene: the haptic sequence player that the feedback library's
// pulse sequences run on, and the factory of the library's audio points with its template.

#include "platform/engine/scene.h"

namespace Game {

void AddMainHudEffects(Engine::Scene scene);

}  // namespace Game
