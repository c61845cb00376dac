#pragma once

// A camera. The headless stand-in draws nothing; it keeps what a front end would draw with.

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/runtime/type_info.h"

namespace Engine {

// What a camera clears its target to before drawing.
enum class CameraClearFlags : std::int32_t {
    Skybox = 1,
    SolidColor = 2,
    Depth = 3,
    Nothing = 4,
};

class Camera : public Behaviour {
public:
    CameraClearFlags ClearFlags() const { return _clearFlags; }

    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }

    const Color& BackgroundColor() const { return _backgroundColor; }

    void SetBackgroundColor(const Color& color) { _backgroundColor = color; }

private:
    CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
    Color _backgroundColor = Color::Black();
};

RUNTIME_TYPE_NAME(Camera, "Engine.Camera")

}  // namespace Engine
