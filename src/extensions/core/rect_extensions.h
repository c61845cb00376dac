#pragma once

#include "platform/engine/rect.h"
#include "platform/engine/vector2.h"

namespace Tarn::Extensions {

class RectExtensions {
public:
    RectExtensions() = delete;

    // The rectangle scaled about `pivotPoint`: every edge e moves to pivot + (e - pivot) × scale.
    static Engine::Rect ScaleSizeBy(const Engine::Rect& rect, float scale,
                                    const Engine::Vector2& pivotPoint) {
        const auto scaled = [scale](float edge, float pivot) {
            return pivot + (edge - pivot) * scale;
        };
        return Engine::Rect::MinMaxRect(
            scaled(rect.XMin(), pivotPoint.x), scaled(rect.YMin(), pivotPoint.y),
            scaled(rect.XMax(), pivotPoint.x), scaled(rect.YMax(), pivotPoint.y));
    }

    // About the rectangle's centre.
    static Engine::Rect ScaleSizeBy(const Engine::Rect& rect, float scale) {
        return ScaleSizeBy(rect, scale, rect.Center());
    }
};

}  // namespace Tarn::Extensions
