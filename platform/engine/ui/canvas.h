#pragma once

// A canvas: the root of UI elements drawn together, in its sorting layer and order.

#include <cstdint>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/rect.h"
#include "platform/engine/ref.h"
#include "platform/engine/screen.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Engine::UI {

enum class RenderMode : std::int32_t {
    ScreenSpaceOverlay = 0,
    ScreenSpaceCamera = 1,
    WorldSpace = 2,
};

class Canvas final : public Behaviour {
public:
    RenderMode GetRenderMode() const { return _renderMode; }

    void SetRenderMode(RenderMode mode) { _renderMode = mode; }

    // The camera that draws a screen-space-camera canvas.
    const Ref<Camera>& WorldCamera() const { return _worldCamera; }

    void SetWorldCamera(Ref<Camera> camera) { _worldCamera = std::move(camera); }

    int SortingOrder() const { return _sortingOrder; }

    void SetSortingOrder(int order) { _sortingOrder = order; }

    int SortingLayerId() const { return _sortingLayerId; }

    void SetSortingLayerId(int id) { _sortingLayerId = id; }

    // A nested canvas sorts by its own order instead of its parent's.
    bool OverrideSorting() const { return _overrideSorting; }

    void SetOverrideSorting(bool value) { _overrideSorting = value; }

    // The canvas's area on the screen, in pixels: the stand-in draws every canvas over the whole
    // screen.
    Rect PixelRect() const {
        return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    }

    // How many screen pixels one unit of the canvas covers; set by the front end (or a test).
    float ScaleFactor() const { return _scaleFactor; }

    void SetScaleFactor(float factor) { _scaleFactor = factor; }

    // The distance from the camera at which the canvas is drawn.
    float PlaneDistance() const { return _planeDistance; }

    void SetPlaneDistance(float distance) { _planeDistance = distance; }

    // Brings every canvas up to date at once: runs the graphics' rebuild pass now. The stand-in
    // has no layout pass; it counts the requests, so callers that must force one can be checked.
    static void ForceUpdateCanvases();
    static int ForcedUpdateCount();

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> _worldCamera;
    int _sortingOrder = 0;
    int _sortingLayerId = 0;
    bool _overrideSorting = false;
    float _planeDistance = 100;
    float _scaleFactor = 1;
};

RUNTIME_TYPE_NAME(Canvas, "Engine.UI.Canvas")

}  // namespace Engine::UI
