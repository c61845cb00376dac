/*
 * Ends a registration: Apply() builds the descriptor and adds it to the container, and the debug
 * destructor reports one still pending.
 */
#include "host/ioc/fluent_descriptor_base.h"

#include "host/ioc/i_service_container.h"
#include "platform/runtime/console.h"

namespace Halden::Ioc {

FluentDescriptorBase::~FluentDescriptorBase() {
#ifndef NDEBUG
    if (_pending) {
        Runtime::Console::LogError(
            "The registration of service '"
            + std::string(_service != nullptr ? _service->FullName() : "(no type)")
            + "' was never applied: end it with Apply() or AsSingleton().");
    }
#endif
}

void FluentDescriptorBase::Apply() {
    // Cleared first, so a registration that fails in Build() or AddService() is not also reported
    // as never applied.
    _pending = false;
    Build();
    _container->AddService(*this);
}

void FluentDescriptorBase::AsSingleton() {
    _lifetime = ServiceLifetime::Singleton;
    Apply();
}

}  // namespace Halden::Ioc
