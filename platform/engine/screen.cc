/*
 * Keeps the screen's size, mode, refresh rate, safe area and list of display modes as process-wide
 * state behind static functions. The values are plain settings: a setter stores what it is given
 * without checking it against the list of modes.
 */
#include "platform/engine/screen.h"

#include <utility>

#include "platform/runtime/process_resets.h"

namespace Engine {
namespace {

std::vector<Resolution> DefaultResolutions() {
    return {Resolution{1920, 1080, RefreshRate{60, 1}}};
}

std::vector<Resolution>& ResolutionsState() {
    static std::vector<Resolution> resolutions = DefaultResolutions();
    return resolutions;
}

struct Size {
    int width = 1080;
    int height = 1920;
    FullScreenMode mode = FullScreenMode::FullScreenWindow;
    RefreshRate refreshRate{60, 1};
};

Size& SizeState() {
    static Size size;
    return size;
}

std::optional<Rect>& SafeAreaState() {
    static std::optional<Rect> area;
    return area;
}

}  // namespace

// Restores the same defaults that the first use creates, so no setting carries over a process
// reset.
RUNTIME_PROCESS_RESET(Engine, [] {
    ResolutionsState() = DefaultResolutions();
    SizeState() = Size();
    SafeAreaState().reset();
});

int Screen::Width() {
    return SizeState().width;
}

int Screen::Height() {
    return SizeState().height;
}

void Screen::SetSize(int width, int height) {
    SizeState().width = width;
    SizeState().height = height;
}

Resolution Screen::CurrentResolution() {
    return Resolution{Width(), Height(), SizeState().refreshRate};
}

FullScreenMode Screen::GetFullScreenMode() {
    return SizeState().mode;
}

void Screen::SetResolution(int width, int height, FullScreenMode mode, RefreshRate refreshRate) {
    // Replaces all four values at once, whereas SetSize leaves the mode and refresh rate alone.
    SizeState() = {width, height, mode, refreshRate};
}

Rect Screen::SafeArea() {
    // Worked out on each call while no area is set, so it follows the size: after SetSize(800,
    // 600) it is 0, 0, 800, 600. An area once set no longer follows size changes.
    return SafeAreaState().value_or(
        Rect{0, 0, static_cast<float>(Width()), static_cast<float>(Height())});
}

void Screen::SetSafeArea(Rect area) {
    SafeAreaState() = area;
}

std::span<const Resolution> Screen::Resolutions() {
    // The span views the stored list, so it must not be used after SetResolutions or a process
    // reset.
    return ResolutionsState();
}

void Screen::SetResolutions(std::vector<Resolution> resolutions) {
    ResolutionsState() = std::move(resolutions);
}

}  // namespace Engine
