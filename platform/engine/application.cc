#include "platform/engine/application.h"

#include <algorithm>
#include <cstdlib>

#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"

namespace Engine {

namespace {

struct ApplicationState {
    bool isEditor = false;
    int targetFrameRate = -1;
    bool quitRequested = false;
    std::vector<std::string> openedUrls;
    std::vector<std::string> refusedSchemes;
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

void Application::ForceCrash(ForcedCrashCategory category) {
    static_cast<void>(category);
    std::abort();
}

bool Application::IsQuitRequested() {
    return State().quitRequested;
}

void Application::OpenURL(const std::string& url) {
    const std::string scheme = url.substr(0, url.find(':'));
    const std::vector<std::string>& refused = State().refusedSchemes;
    if (std::find(refused.begin(), refused.end(), scheme) != refused.end()) {
        throw Runtime::InvalidOperationException("No application opens " + scheme + " addresses.");
    }
    State().openedUrls.push_back(url);
}

const std::vector<std::string>& Application::OpenedUrls() {
    return State().openedUrls;
}

void Application::RefuseScheme(std::string scheme) {
    State().refusedSchemes.push_back(std::move(scheme));
}

}  // namespace Engine
