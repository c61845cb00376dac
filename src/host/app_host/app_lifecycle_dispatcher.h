#pragma once

// Turns the platform's lifecycle reports into one ordered stream of states and tells every
// registered handler about each change.
//
// Handlers are ordered by (order, registration): rising states (Launch, EnterForeground,
// BecomeActive) go to them in that order, falling states (ResignActive, EnterBackground, Exit) in
// the reverse order, so a handler with a low order hears about a rise first and about a fall
// last. A handler added during a broadcast is held back until the broadcast ends. A failing
// handler is logged as an exception and the broadcast goes on.
//
// The dispatcher stays silent until the host has started (SetAppHostLaunched); before that,
// native reports are only recorded. A request walks the transition table one state at a time
// (see SetState). A handler that requests another state during a broadcast causes that walk at
// once, inside the running broadcast; the rest of the running broadcast follows, and the outer
// walk ends there instead of going on from a state it did not expect. Main thread only.

#include <memory>
#include <optional>
#include <vector>

#include "host/app_host/app_lifecycle_state.h"
#include "host/app_host/i_app_lifecycle_dispatcher.h"
#include "platform/runtime/type_info.h"

namespace Halden::ApplicationHost {

class AppLifecycleDispatcher final : public IAppLifecycleDispatcher {
public:
    using IAppLifecycleDispatcher::AddHandler;

    // Refuses a null handler (argument-null error) and a handler registered already (argument
    // error "Cannot add the same handler multiple times (Type = <type>)."). During a broadcast
    // the handler joins when the broadcast ends. A failure of the `syncState` replay reaches the
    // caller; the handler stays registered.
    void AddHandler(Runtime::TypeKey handlerType, std::shared_ptr<IAppLifecycleHandler> handler,
                    int order, bool syncState) override;

    // The state last broadcast.
    AppLifecycleState State() const { return _state; }

    bool IsLaunched() const { return _launched; }

    // The state the platform reported last.
    AppLifecycleState NativeState() const { return _nativeState; }

    // Records the platform's state and, once launched, requests it.
    void SetNativeState(AppLifecycleState state, bool suppressExceptions = false);

    // Called by the host after its last start-up action: from now on the dispatcher follows the
    // native state (Launch when the platform has reported nothing beyond it).
    void SetAppHostLaunched();

    // Walks from the current state to `state`, broadcasting each step of the transition table.
    // Some requests stop silently on the way (for example EnterBackground asked in Launch); a
    // forbidden one (any request after Exit, or back to None or Launch) fails with an
    // invalid-operation error "Failed to switch state from {0} to {1}", or is ignored when
    // `suppressExceptions` is set.
    void SetState(AppLifecycleState state, bool suppressExceptions);

private:
    struct Item {
        std::shared_ptr<IAppLifecycleHandler> Handler;
        int Order;
        int InstanceIndex;
    };

    void SetStateInternal(AppLifecycleState state);
    void Broadcast(void (IAppLifecycleHandler::*operation)(), bool forward);
    bool Contains(const IAppLifecycleHandler* handler) const;

    std::vector<Item> _items;
    std::optional<std::vector<Item>> _itemsToAdd;
    int _counter = 0;
    bool _sorted = true;
    bool _inBroadcasting = false;
    bool _launched = false;
    AppLifecycleState _state = AppLifecycleState::None;
    AppLifecycleState _nativeState = AppLifecycleState::None;
};

RUNTIME_TYPE_NAME(AppLifecycleDispatcher, "Halden.ApplicationHost.AppLifecycleDispatcher")

}  // namespace Halden::ApplicationHost
