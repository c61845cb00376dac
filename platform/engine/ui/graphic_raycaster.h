#pragma once

// Which UI graphics a pointer at a screen position hits: enabled graphics on active objects that
// are raycast targets, under a canvas, with no canvas group above them blocking raycasts, whose
// rectangle holds the position and whose object's raycast filters (if any) let the position
// count. The stand-in draws every canvas as a screen overlay, so world units are screen pixels.

#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/vector2.h"

namespace Engine::UI {

// A component beside a graphic that decides, point by point, whether a pointer hits it (a shade
// with a hole lets the touches inside the hole through to what lies beneath).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;

    virtual bool IsRaycastLocationValid(const Vector2& screenPosition) const = 0;
};

class GraphicRaycaster {
public:
    GraphicRaycaster() = delete;

    // The graphics hit, topmost first: by their canvas's sorting order, then drawn later in the
    // hierarchy.
    static std::vector<Ref<Graphic>> RaycastAll(const Vector2& screenPosition);
};

}  // namespace Engine::UI
