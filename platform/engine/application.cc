#include "platform/engine/application.h"

#include "platform/runtime/process_resets.h"

namespace Engine {

namespace {

struct ApplicationState {
    bool isEditor = false;
    int targetFrameRate = -1;
    bool quitRequested = false;
};

ApplicationState& State() {
    static ApplicationState state;
    return state;
}

}  // namespace

RUNTIME_PROCESS_RESET(Engine, [] { State() = ApplicationState{}; });

bool Application::IsEditor() {
    return State().isEditor;
}

void Application::SetIsEditor(bool isEditor) {
    State().isEditor = isEditor;
}

int Application::TargetFrameRate() {
    return State().targetFrameRate;
}

void Application::SetTargetFrameRate(int frameRate) {
    State().targetFrameRate = frameRate;
}

void Application::Quit() {
    State().quitRequested = true;
}

bool Application::IsQuitRequested() {
    return State().quitRequested;
}

}  // namespace Engine
