#pragma once

// How a collider's surface rubs and bounces, as an asset. The physics world does not read it
// yet: colliders keep it for the code that chooses it.

#include "platform/engine/scriptable_object.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class PhysicMaterial final : public ScriptableObject {};

RUNTIME_TYPE_NAME(PhysicMaterial, "Engine.PhysicMaterial")

}  // namespace Engine
