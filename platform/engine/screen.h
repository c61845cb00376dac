#pragma once

// The screen: the size the game draws at, and the display modes it reports. The headless
// stand-in draws at 1080 x 1920 pixels (portrait), full screen at 60 Hz, and reports one
// 1920x1080 mode at 60 Hz until a test or a front end sets others.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/rect.h"

namespace Engine {

// A refresh rate as an exact ratio of whole numbers (59.94 Hz is 60000 / 1001).
struct RefreshRate {
    std::uint32_t numerator = 0;
    std::uint32_t denominator = 1;

    // Zero for a zero denominator.
    double Value() const {
        return denominator == 0 ? 0.0 : static_cast<double>(numerator) / denominator;
    }
};

struct Resolution {
    int width = 0;
    int height = 0;
    RefreshRate refreshRateRatio;
};

enum class FullScreenMode {
    ExclusiveFullScreen = 0,
    FullScreenWindow = 1,
    MaximizedWindow = 2,
    Windowed = 3,
};

class Screen {
public:
    // The size of the game's view, in pixels.
    static int Width();
    static int Height();
    static void SetSize(int width, int height);

    // The part of the screen that no notch, rounded corner or system bar covers, in pixels, y
    // from the bottom: the whole screen unless a front end (or a test) sets less.
    static Rect SafeArea();
    static void SetSafeArea(Rect area);

    // The size drawn at with the current refresh rate.
    static Resolution CurrentResolution();
    static FullScreenMode GetFullScreenMode();
    // Draws at that size, in that mode, at that refresh rate from now on.
    static void SetResolution(int width, int height, FullScreenMode mode, RefreshRate refreshRate);

    static std::span<const Resolution> Resolutions();
    static void SetResolutions(std::vector<Resolution> resolutions);
};

}  // namespace Engine
