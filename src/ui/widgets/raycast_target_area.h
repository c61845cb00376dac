#pragma once

// An invisible graphic that only catches pointer hits over its rectangle: it never asks for a
// mesh or material rebuild, so it builds nothing and draws nothing, whatever its colour.

#include "platform/engine/ui/graphic.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::UI {

class RaycastTargetArea final : public Engine::UI::MaskableGraphic {
public:
    void SetVerticesDirty() override {}

    void SetMaterialDirty() override {}
};

RUNTIME_TYPE_NAME(RaycastTargetArea, "Loomwork.UI.RaycastTargetArea")

}  // namespace Loomwork::UI
