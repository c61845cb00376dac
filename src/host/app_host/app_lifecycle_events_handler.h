#pragma once

// Feeds the lifecycle dispatcher from the engine's application messages, through two child
// components of the host's object: one that hears them before every other component and one
// that hears them after.
//
// - a resume (pause false, heard first) reports BecomeActive;
// - a pause (pause true, heard last) reports EnterBackground;
// - quitting, or the destruction of the late component, reports Exit.
// With `followFocus` (the desktop host), gaining focus (heard first) reports BecomeActive and
// losing it (heard last) ResignActive.
// Each report records the dispatcher's native state and, once it is launched, requests it.

#include <memory>

#include "host/app_host/app_lifecycle_dispatcher.h"
#include "host/app_host/app_lifecycle_post_events_handler.h"
#include "host/app_host/app_lifecycle_pre_events_handler.h"
#include "host/app_host/app_lifecycle_state.h"
#include "host/app_host/i_app_host_scene_object.h"
#include "platform/engine/ref.h"
#include "platform/runtime/event.h"

namespace Halden::ApplicationHost {

class AppLifecycleEventsHandler {
public:
    AppLifecycleEventsHandler(IAppHostSceneObject& hostObject,
                              std::shared_ptr<AppLifecycleDispatcher> lifecycleDispatcher,
                              bool followFocus = false);

    AppLifecycleEventsHandler(const AppLifecycleEventsHandler&) = delete;
    AppLifecycleEventsHandler& operator=(const AppLifecycleEventsHandler&) = delete;

    // Whether the report of InitState may fail on a forbidden transition.
    bool SuppressStateChangingException() const { return _suppressStateChangingException; }

    void SetSuppressStateChangingException(bool suppress) {
        _suppressStateChangingException = suppress;
    }

    // Once, while nothing was reported yet: BecomeActive when the application has input focus,
    // else Launch.
    void InitState();

    AppLifecycleState State() const { return _state; }

private:
    void Report(AppLifecycleState state, bool suppressExceptions = false);

    std::shared_ptr<AppLifecycleDispatcher> _lifecycleDispatcher;
    AppLifecycleState _state = AppLifecycleState::None;
    bool _suppressStateChangingException = false;
    Engine::Ref<AppLifecyclePreEventsHandler> _preHandler;
    Engine::Ref<AppLifecyclePostEventsHandler> _postHandler;
    Runtime::ScopedSubscription _prePause;
    Runtime::ScopedSubscription _preFocus;
    Runtime::ScopedSubscription _postPause;
    Runtime::ScopedSubscription _postFocus;
    Runtime::ScopedSubscription _postExit;
};

}  // namespace Halden::ApplicationHost
