#include "platform/engine/screen.h"

#include <utility>

#include "platform/runtime/process_resets.h"

namespace Engine {
namespace {

std::vector<Resolution> DefaultResolutions() {
    return {Resolution{1920, 1080, RefreshRate{60, 1}}};
}

std::vector<Resolution>& State() {
    static std::vector<Resolution> resolutions = DefaultResolutions();
    return resolutions;
}

}  // namespace

RUNTIME_PROCESS_RESET(Engine, [] { State() = DefaultResolutions(); });

std::span<const Resolution> Screen::Resolutions() {
    return State();
}

void Screen::SetResolutions(std::vector<Resolution> resolutions) {
    State() = std::move(resolutions);
}

}  // namespace Engine
