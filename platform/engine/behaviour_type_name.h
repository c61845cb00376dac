#pragma once

// The type name of Behaviour, for records that hold references to behaviours of any kind (a
// list of components to switch on and off). Apart from behaviour.h, which nearly every file
// includes, so that only those records pay for it.

#include "platform/engine/behaviour.h"
#include "platform/runtime/type_info.h"

namespace Engine {

RUNTIME_TYPE_NAME(Behaviour, "Engine.Behaviour")

}  // namespace Engine
