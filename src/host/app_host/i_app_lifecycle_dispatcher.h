#pragma once

#include <concepts>
#include <memory>

#include "host/app_host/i_app_lifecycle_handler.h"
#include "platform/runtime/type_info.h"

namespace Halden::ApplicationHost {

// Where services register for the application's lifecycle transitions.
class IAppLifecycleDispatcher {
public:
    virtual ~IAppLifecycleDispatcher() = default;

    // Registers `handler` with its broadcast `order`; with `syncState`, a launched dispatcher
    // brings the handler up to the current state at once. `handlerType` names the handler in
    // errors; the template below passes the handler's static type.
    virtual void AddHandler(Runtime::TypeKey handlerType,
                            std::shared_ptr<IAppLifecycleHandler> handler, int order,
                            bool syncState) = 0;

    template <std::derived_from<IAppLifecycleHandler> THandler>
    void AddHandler(std::shared_ptr<THandler> handler, int order = 0, bool syncState = false) {
        AddHandler(Runtime::TypeOf<THandler>(), std::move(handler), order, syncState);
    }
};

RUNTIME_TYPE_NAME(IAppLifecycleDispatcher, "Halden.ApplicationHost.IAppLifecycleDispatcher")

}  // namespace Halden::ApplicationHost
