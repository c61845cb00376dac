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
    _prePause = _preHandler->AppPause.Subscribe([this](bool paused) {
        if (!paused) {
            Report(AppLifecycleState::BecomeActive);
        }
    });
    _postPause = _postHandler->AppPause.Subscribe([this](bool paused) {
        if (paused) {
            Report(AppLifecycleState::EnterBackground);
        }
    });
    _postExit = _postHandler->AppExit.Subscribe([this] { Report(AppLifecycleState::Exit); });
    if (followFocus) {
        _preFocus = _preHandler->AppFocus.Subscribe([this](bool focused) {
            if (focused) {
                Report(AppLifecycleState::BecomeActive);
            }
        });
        _postFocus = _postHandler->AppFocus.Subscribe([this](bool focused) {
            if (!focused) {
                Report(AppLifecycleState::ResignActive);
            }
        });
    }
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
