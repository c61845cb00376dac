/*
 * Gives access to the content service of the attached host and to its development switches. The
 * host is checked on each call for the service, while the switches are asked for once and kept in
 * a function-local state that a host process reset replaces.
 */
#include "content/service/addressable_service.h"

#include "host/app_host/app_host.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork::Addressable {

namespace {

struct DebugState {
    bool _debugResolved = false;
    std::shared_ptr<IAddressableServiceDebug> _debug;
};

DebugState& TheDebugState() {
    static DebugState state;
    return state;
}

}  // namespace

RUNTIME_PROCESS_RESET(Host, [] { TheDebugState() = DebugState(); });

std::shared_ptr<IAddressableService> AddressableService::Registered() {
    return Halden::AppHost::Instance() == nullptr ? nullptr : Instance();
}

std::shared_ptr<IAddressableService> AddressableService::Required() {
    auto service = Registered();
    if (service == nullptr) {
        throw Runtime::InvalidOperationException(
            "There is no content service: the host was built without AddAddressableService.");
    }
    return service;
}

const std::shared_ptr<IAddressableServiceDebug>& AddressableService::Debug() {
    DebugState& state = TheDebugState();
    // The flag, not the pointer, marks the lookup as done, so a null answer is kept too, including
    // one given while no host is attached.
    if (!state._debugResolved) {
        state._debugResolved = true;
        if (Halden::AppHost::Instance() != nullptr) {
            state._debug = Halden::Ioc::GetService<IAddressableServiceDebug>(
                Halden::AppHost::ServiceContainer());
        }
    }
    return state._debug;
}

}  // namespace Loomwork::Addressable
