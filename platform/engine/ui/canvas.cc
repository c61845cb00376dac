#include "platform/engine/ui/canvas.h"

#include "platform/runtime/process_resets.h"

namespace Engine::UI {

namespace {

int forcedUpdates = 0;

RUNTIME_PROCESS_RESET(Engine, [] { forcedUpdates = 0; });

}  // namespace

void Canvas::ForceUpdateCanvases() {
    ++forcedUpdates;
}

int Canvas::ForcedUpdateCount() {
    return forcedUpdates;
}

}  // namespace Engine::UI
