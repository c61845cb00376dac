#pragma once

// Scrolling a scroll view so that an item sits at its origin.

#include "platform/engine/transform.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/engine/vector2.h"

namespace Tarn::Extensions {

class UiExtensions {
public:
    UiExtensions() = delete;

    // After a forced layout of every canvas: the content moves so that the item is at the view's
    // origin plus `offset`, on the axes the view scrolls along.
    static void SnapTo(Engine::UI::ScrollRect& scroll, const Engine::Transform& item,
                       Engine::Vector2 offset = {});

    // The same on one axis only, whatever the view's axes; the other stays.
    static void SnapXTo(Engine::UI::ScrollRect& scroll, const Engine::Transform& item,
                        float offset = 0);
    static void SnapYTo(Engine::UI::ScrollRect& scroll, const Engine::Transform& item,
                        float offset = 0);
};

}  // namespace Tarn::Extensions
