#include "host/app_host/app_lifecycle_events_handler.h"

#include "host/app_host/app_host_scene_object_extensions.h"
#include "platform/engine/application_messages.h"

namespace Halden::ApplicationHost {

AppLifecycleEventsHandler::AppLifecycleEventsHandler(
    IAppHostSceneObject& hostObject, std::shared_ptr<AppLifecycleDispatcher> lifecycleDispatcher,
    bool followFocus)
    : _lifecycleDispatcher(std::move(lifecycleDispatcher))
    , _preHandler(
          AppHostSceneObjectExtensions::CreateChild<AppLifecyclePreEventsHandler>(hostObject))
    , _postHandler(
          AppHostSceneObjectExtensions::CreateChild<AppLifecyclePostEventsHandler>(hostObject)) {
    _prePause = _preHandler->AppPause.Add([this](bool paused) {
        if (!paused) {
            Report(AppLifecycleState::BecomeActive);
        }
    });
    _postPause = _postHandler->AppPause.Add([this](bool paused) {
        if (paused) {
            Report(AppLifecycleState::EnterBackground);
        }
    });
    _postExit = _postHandler->AppExit.Add([this] { Report(AppLifecycleState::Exit); });
    if (followFocus) {
        _preFocus = _preHandler->AppFocus.Add([this](bool focused) {
            if (focused) {
                Report(AppLifecycleState::BecomeActive);
            }
        });
        _postFocus = _postHandler->AppFocus.Add([this](bool focused) {
            if (!focused) {
                Report(AppLifecycleState::ResignActive);
            }
        });
    }
}

AppLifecycleEventsHandler::~AppLifecycleEventsHandler() {
    // The components may outlive this handler (their handles keep them readable).
    _preHandler->AppPause.Remove(_prePause);
    _preHandler->AppFocus.Remove(_preFocus);
    _postHandler->AppPause.Remove(_postPause);
    _postHandler->AppFocus.Remove(_postFocus);
    _postHandler->AppExit.Remove(_postExit);
}

void AppLifecycleEventsHandler::InitState() {
    if (_state != AppLifecycleState::None) {
        return;
    }
    Report(Engine::ApplicationMessages::IsFocused() ? AppLifecycleState::BecomeActive
                                                    : AppLifecycleState::Launch,
           _suppressStateChangingException);
}

void AppLifecycleEventsHandler::Report(AppLifecycleState state, bool suppressExceptions) {
    _state = state;
    _lifecycleDispatcher->SetNativeState(state, suppressExceptions);
}

}  // namespace Halden::ApplicationHost
