#pragma once

// A 2D rectangle: its minimum corner and its size (a negative size is kept as it is).

#include "platform/engine/vector2.h"

namespace Engine {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float XMin() const { return x; }

    constexpr float YMin() const { return y; }

    constexpr float XMax() const { return x + width; }

    constexpr float YMax() const { return y + height; }

    constexpr Vector2 Min() const { return {x, y}; }

    constexpr Vector2 Max() const { return {x + width, y + height}; }

    constexpr Vector2 Size() const { return {width, height}; }

    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }

    bool operator==(const Rect&) const = default;
};

}  // namespace Engine
