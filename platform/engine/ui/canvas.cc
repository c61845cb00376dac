/*
 * Runs the shared update pass on request and counts the requests in one process-wide counter,
 * which the Engine reset returns to 0.
 */
#include "platform/engine/ui/canvas.h"

#include "platform/engine/ui/canvas_update_registry.h"
#include "platform/runtime/process_resets.h"

namespace Engine::UI {

namespace {

int forcedUpdates = 0;

RUNTIME_PROCESS_RESET(Engine, [] { forcedUpdates = 0; });

}  // namespace

void Canvas::ForceUpdateCanvases() {
    ++forcedUpdates;
    CanvasUpdateRegistry::PerformUpdate();
}

int Canvas::ForcedUpdateCount() {
    return forcedUpdates;
}

}  // namespace Engine::UI
