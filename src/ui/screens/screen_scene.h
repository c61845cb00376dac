#pragma once

// The pieces of a screen's scene built in code: its root, its parts' objects and a screen that
// opens quietly.

#include <string>

#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "ui/screens/ui_screen.h"

namespace Loomwork::UI {

// A screen scene's root named `name`, inactive until its screen is set up: a rect, a canvas and
// a canvas group.
Engine::Ref<Engine::SceneObject> NewScreenRoot(const std::string& name, Engine::Scene scene);

// A child of `parent` named `name` with a rect, for the screen's parts.
Engine::Ref<Engine::SceneObject> NewScreenElement(const std::string& name,
                                                  Engine::Transform& parent);

// Screen parts without the opening sound and haptic feedback.
UIScreenBase::Parts QuietScreenParts();

}  // namespace Loomwork::UI
