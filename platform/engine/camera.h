#pragma once

// A camera. The headless stand-in draws nothing; it keeps what a front end would draw with
// (projection, clear mode) and, when told to render, calls the render hooks of the components
// on its object and records what the frame was drawn with.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/render_texture.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class CommandBuffer;
struct Ray;

// Where in a camera's frame an attached command buffer runs.
enum class CameraEvent : std::int32_t {
    BeforeImageEffects = 18,
    AfterImageEffects = 19,
    AfterEverything = 20,
};

// What a camera clears its target to before drawing.
enum class CameraClearFlags : std::int32_t {
    Skybox = 1,
    SolidColor = 2,
    Depth = 3,
    Nothing = 4,
};

// Implemented by components that act around the rendering of the camera on their object.
class CameraRenderHooks {
public:
    // Just before the camera draws.
    virtual void OnPreRender() {}

    // Just after it has drawn.
    virtual void OnPostRender() {}

protected:
    ~CameraRenderHooks() = default;
};

class Camera : public Behaviour {
public:
    // An enabled camera on an active object tagged "MainCamera", or an unset handle.
    static Ref<Camera> Main();

    // What the last frame was drawn with.
    struct RenderedFrame {
        bool fog = false;
        // The texture drawn into; none for the screen.
        Ref<RenderTexture> target;
        // The command buffers run after everything, by name, in the order they were attached.
        std::vector<std::string> afterEverything;
    };

    CameraClearFlags ClearFlags() const { return _clearFlags; }

    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }

    const Color& BackgroundColor() const { return _backgroundColor; }

    void SetBackgroundColor(const Color& color) { _backgroundColor = color; }

    // The vertical field of view of a perspective camera, in degrees (60 by default).
    float FieldOfView() const { return _fieldOfView; }

    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    // Width over height of the view: the screen's, unless set (ResetAspect goes back to it).
    float Aspect() const;

    void SetAspect(float aspect) { _aspect = aspect; }

    void ResetAspect() { _aspect.reset(); }

    bool Orthographic() const { return _orthographic; }

    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }

    // Half the view's height in world units, for an orthographic camera (5 by default).
    float OrthographicSize() const { return _orthographicSize; }

    void SetOrthographicSize(float size) { _orthographicSize = size; }

    // The layers the camera draws, one bit per layer; every layer by default.
    std::int32_t CullingMask() const { return _cullingMask; }

    void SetCullingMask(std::int32_t mask) { _cullingMask = mask; }

    // Where the camera draws: a texture, or the screen when none.
    const Ref<RenderTexture>& TargetTexture() const { return _targetTexture; }

    void SetTargetTexture(Ref<RenderTexture> texture) { _targetTexture = std::move(texture); }

    // The size in pixels of what the camera draws into: its texture, or the screen.
    int PixelWidth() const;
    int PixelHeight() const;

    // Runs `buffer` at `event` of every frame until it is removed; a buffer attached twice runs
    // once.
    void AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer);
    void RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer);
    std::vector<std::shared_ptr<CommandBuffer>> GetCommandBuffers(CameraEvent event) const;

    // A world point as the camera sees it: x and y from 0 to 1 across the view (0, 0 at the
    // bottom left), z the distance in front of the camera along its view. A perspective camera
    // has no finite view point for a point in its own plane (z 0).
    Vector3 WorldToViewportPoint(const Vector3& point) const;

    // The same in pixels of what the camera draws into: its texture, or the screen.
    Vector3 WorldToScreenPoint(const Vector3& point) const;

    // The ray from the camera through a point in pixels of what it draws into (z is ignored): a
    // perspective camera's rays start at the camera, an orthographic camera's on its own plane,
    // all along its view.
    Ray ScreenPointToRay(const Vector3& pixel) const;

    // Draws one frame: the pre-render hooks of the running behaviours on the camera's object in
    // component order, the frame itself, then their post-render hooks. A disabled camera draws
    // nothing. A failing hook is logged and the others still run.
    void Render();

    // None before the first frame.
    const std::optional<RenderedFrame>& LastFrame() const { return _lastFrame; }

private:
    CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
    Color _backgroundColor = Color::Black();
    float _fieldOfView = 60;
    std::optional<float> _aspect;
    bool _orthographic = false;
    float _orthographicSize = 5;
    std::int32_t _cullingMask = -1;
    Ref<RenderTexture> _targetTexture;
    std::optional<RenderedFrame> _lastFrame;
    std::vector<std::pair<CameraEvent, std::shared_ptr<CommandBuffer>>> _commandBuffers;
};

RUNTIME_TYPE_NAME(Camera, "Engine.Camera")

}  // namespace Engine
