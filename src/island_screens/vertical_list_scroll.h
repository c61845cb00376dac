#pragma once

// The scroll of a vertical list of equal items that brings item `index` into view: one item
// above it stays visible, never past the top (0), and never below the lowest position that
// leaves `bottomOffset` free under the last item. The lower bound is tested first, so with fewer
// items than fill the viewport it wins even above 0.
[[nodiscard]] inline float VerticalListScrollPosition(float itemHeight, int index, int count,
                                                      float viewportHeight, float bottomOffset) {
    const float y = itemHeight * static_cast<float>(1 - index);
    const float lowest = viewportHeight - itemHeight * static_cast<float>(count) - bottomOffset;
    if (y < lowest) {
        return lowest;
    }
    return y > 0 ? 0 : y;
}
