#pragma once

// The UI event system: while it is enabled, pointer input reaches the UI elements (their pointer
// handlers); disabled, the UI takes no pointer events. The stand-in keeps the flag only: pointer
// events are delivered by a front end or a test.

#include "platform/engine/behaviour.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {

class EventSystem final : public Behaviour {};

RUNTIME_TYPE_NAME(EventSystem, "Engine.UI.EventSystem")

}  // namespace Engine::UI
