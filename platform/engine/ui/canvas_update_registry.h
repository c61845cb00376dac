#pragma once

// The canvas update pass: the layouts marked for rebuilding are laid out (LayoutRebuilder), then
// every graphic marked since the last pass rebuilds what it marked
// (Graphic), once, in the order the graphics were marked. It is the frame's CanvasUpdate phase,
// after LateUpdate, so it sees the frame's final values; Canvas::ForceUpdateCanvases runs it at
// once. Graphics marked during the pass wait for the next one.

namespace Engine::UI {

class Graphic;

class CanvasUpdateRegistry {
public:
    CanvasUpdateRegistry() = delete;

    // Sets the frame loop's CanvasUpdate phase: once at start-up (and in tests after a reset).
    static void Install();

    // Runs the pass now.
    static void PerformUpdate();

private:
    friend class Graphic;

    static void RegisterForRebuild(Graphic& graphic);
};

}  // namespace Engine::UI
