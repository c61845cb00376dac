#pragma once

// One vertex of a UI mesh: position in the element's local space, normal, tangent, an 8-bit
// colour and four texture-coordinate sets. What a mesh builder does not set stays zero.

#include "platform/engine/color.h"
#include "platform/engine/vector3.h"
#include "platform/engine/vector4.h"

namespace Engine::UI {

struct UIVertex {
    Vector3 position;
    Vector3 normal;
    Vector4 tangent;
    Color32 color;
    Vector4 uv0;
    Vector4 uv1;
    Vector4 uv2;
    Vector4 uv3;
};

}  // namespace Engine::UI
