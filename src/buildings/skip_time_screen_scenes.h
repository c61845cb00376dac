#pragma once

// The skip-time screens' scenes, built in code until their scene assets exist: the skip-time
// screen ("SkipTimeScreen": its panel with the item buttons, the slider, apply, quick skip and
// the priced complete button) and the quick-skip confirmation ("SkipTimeQuickScreen"). The
// buttons' objects are named for what they do ("SkipTimeApply", "SkipTimeClose", ...).

#include "buildings/skip_time_quick_screen.h"
#include "buildings/skip_time_screen.h"
#include "platform/engine/scene.h"

namespace Engine {
class Transform;
}

namespace Game {

void BuildSkipTimeScreenScene(Engine::Scene scene);
void BuildSkipTimeQuickScreenScene(Engine::Scene scene);

// The screens' parts under `under`, for a scene that adds the screen itself.
SkipTimeScreen::Views AddSkipTimeScreenParts(Engine::Transform& under);
SkipTimeQuickScreen::Views AddSkipTimeQuickScreenParts(Engine::Transform& under);

}  // namespace Game
