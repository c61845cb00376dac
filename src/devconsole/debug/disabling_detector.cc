/*
 * Turns the engine's disable callback into a console line naming the object.
 */
#include "devconsole/debug/disabling_detector.h"

#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"

namespace Game {

void DisablingDetector::OnDisable() {
    Runtime::Console::Log("Disabled " + SceneObject()->Name());
}

}  // namespace Game
