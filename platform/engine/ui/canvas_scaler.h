#pragma once

// Scales a canvas to the screen. The stand-in draws every canvas over the whole screen, so the
// component only keeps whether it is enabled.

#include "platform/engine/behaviour.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {

class CanvasScaler final : public Behaviour {};

RUNTIME_TYPE_NAME(CanvasScaler, "Engine.UI.CanvasScaler")

}  // namespace Engine::UI
