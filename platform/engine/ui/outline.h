#pragma once

// An outline around a UI graphic: a shadow drawn on every side, in its own colour.

#include "platform/engine/ui/shadow.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {

class Outline final : public Shadow {};

RUNTIME_TYPE_NAME(Outline, "Engine.UI.Outline")

}  // namespace Engine::UI
