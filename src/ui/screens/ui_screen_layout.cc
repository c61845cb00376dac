#include "ui/screens/ui_screen_layout.h"

#include <utility>

#include "platform/runtime/process_resets.h"

namespace Loomwork::UI {

namespace {

struct Settings {
    int order = 0;
    float planeDistance = 900;
    float planeDistanceStep = -10;
    bool unloadUnusedAssetsAfterClose = true;
    std::shared_ptr<IUIScreenManager> screenManager;
};

Settings& State() {
    static Settings settings;
    return settings;
}

RUNTIME_PROCESS_RESET(Game, [] { State() = Settings{}; });

}  // namespace

int UIScreenLayout::Order() {
    return State().order;
}

void UIScreenLayout::SetOrder(int order) {
    State().order = order;
}

float UIScreenLayout::PlaneDistance() {
    return State().planeDistance;
}

void UIScreenLayout::SetPlaneDistance(float distance) {
    State().planeDistance = distance;
}

float UIScreenLayout::PlaneDistanceStep() {
    return State().planeDistanceStep;
}

void UIScreenLayout::SetPlaneDistanceStep(float step) {
    State().planeDistanceStep = step;
}

bool UIScreenLayout::UnloadUnusedAssetsAfterClose() {
    return State().unloadUnusedAssetsAfterClose;
}

void UIScreenLayout::SetUnloadUnusedAssetsAfterClose(bool value) {
    State().unloadUnusedAssetsAfterClose = value;
}

const std::shared_ptr<IUIScreenManager>& UIScreenLayout::ScreenManager() {
    return State().screenManager;
}

void UIScreenLayout::SetScreenManager(std::shared_ptr<IUIScreenManager> manager) {
    State().screenManager = std::move(manager);
}

}  // namespace Loomwork::UI
