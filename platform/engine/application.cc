/*
 * Keeps one process-wide record of facts and requests about the running program. The static
 * methods read and write that record directly, and the work of acting on a request is left to
 * callers: Quit sets a flag that IsQuitRequested reports, and OpenURL appends to a list.
 * RefuseScheme has to come before the OpenURL call it is meant to affect, because the refused list
 * is checked at that moment.
 */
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

ApplicationState& AppRecord() {
    static ApplicationState state;
    return state;
}

}  // namespace

RUNTIME_PROCESS_RESET(Engine, [] { AppRecord() = ApplicationState{}; });

bool Application::IsEditor() {
    return AppRecord().isEditor;
}

void Application::SetIsEditor(bool isEditor) {
    AppRecord().isEditor = isEditor;
}

int Application::TargetFrameRate() {
    return AppRecord().targetFrameRate;
}

void Application::SetTargetFrameRate(int frameRate) {
    AppRecord().targetFrameRate = frameRate;
}

void Application::Quit() {
    AppRecord().quitRequested = true;
}

void Application::ForceCrash(ForcedCrashCategory category) {
    static_cast<void>(category);
    // abort raises SIGABRT without running destructors or atexit handlers, so nothing buffered is
    // flushed on purpose.
    std::abort();
}

bool Application::IsQuitRequested() {
    return AppRecord().quitRequested;
}

void Application::OpenURL(const std::string& url) {
    const std::string scheme = url.substr(0, url.find(':'));
    const std::vector<std::string>& refused = AppRecord().refusedSchemes;
    if (std::find(refused.begin(), refused.end(), scheme) != refused.end()) {
        throw Runtime::InvalidOperationException("No application opens " + scheme + " addresses.");
    }
    AppRecord().openedUrls.push_back(url);
}

const std::vector<std::string>& Application::OpenedUrls() {
    return AppRecord().openedUrls;
}

void Application::RefuseScheme(std::string scheme) {
    AppRecord().refusedSchemes.push_back(std::move(scheme));
}

}  // namespace Engine
