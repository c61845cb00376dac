/*
 * Collects graphics that need rebuilding and works through them in one pass, after the marked
 * layouts. Graphic registers itself when it becomes dirty, and the pass calls back its Rebuild.
 * The queue is shared by the whole process and emptied by the Engine reset.
 */
#include "platform/engine/ui/canvas_update_registry.h"

#include <exception>
#include <vector>

#include "platform/engine/frame_loop.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/runtime/console.h"
#include "platform/runtime/process_resets.h"

namespace Engine::UI {

namespace {

struct Queue {
    std::vector<Ref<Graphic>> marked;
    // Swapped with `marked` by each pass, so a pass allocates nothing once warm.
    std::vector<Ref<Graphic>> running;
    // One builder serves graphic after graphic; Graphic::Rebuild clears it before filling it.
    VertexHelper builder;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

RUNTIME_PROCESS_RESET(Engine, [] {
    TheQueue().marked.clear();
    TheQueue().running.clear();
});

}  // namespace

void CanvasUpdateRegistry::Install() {
    FrameLoop::SetPhaseHandler(FramePhase::CanvasUpdate, &CanvasUpdateRegistry::PerformUpdate);
}

void CanvasUpdateRegistry::PerformUpdate() {
    // Layouts first: the rectangles they move mark their graphics for this same pass.
    try {
        // A failing layout is logged and the graphics are still rebuilt.
        LayoutRebuilder::RebuildMarkedLayouts();
    } catch (...) {
        Runtime::Console::LogException(std::current_exception());
    }
    Queue& queue = TheQueue();
    // Swapping first lets a rebuild mark graphics safely: they go into the other list, so the one
    // being walked doesn't grow.
    queue.running.swap(queue.marked);
    for (const Ref<Graphic>& graphic : queue.running) {
        graphic->_queued = false;
        if (graphic && graphic->IsActiveAndEnabled()) {
            try {
                // Caught per graphic, so one that throws doesn't keep the rest from rebuilding.
                graphic->Rebuild(queue.builder);
            } catch (...) {
                Runtime::Console::LogException(std::current_exception());
            }
        }
    }
    queue.running.clear();
}

void CanvasUpdateRegistry::RegisterForRebuild(Graphic& graphic) {
    // The flag keeps a graphic marked several times, say for mesh and material, to one entry.
    if (!graphic._queued) {
        graphic._queued = true;
        TheQueue().marked.push_back(Ref<Graphic>::From(&graphic));
    }
}

}  // namespace Engine::UI
