/*
 * Forwards lookups, registrations and disposal to a single engine, which the container owns and
 * creates once its options have been checked.
 */
#include "host/ioc/service_container.h"

#include "host/ioc/service_provider_engine.h"
#include "platform/runtime/exception.h"

namespace Halden::Ioc {

namespace {

// Runs within the constructor's initialiser list, so an unsupported mode throws before an engine
// is created.
const ServiceContainerOptions& CheckedOptions(const ServiceContainerOptions& options) {
    if (options.Mode() != ServiceContainerMode::RuntimeMultiThread) {
        throw Runtime::NotSupportedException("Mode");
    }
    return options;
}

}  // namespace

ServiceContainer::ServiceContainer() : ServiceContainer(ServiceContainerOptions::Default) {}

ServiceContainer::ServiceContainer(const ServiceContainerOptions& options)
    : _engine(std::make_unique<ServiceProviderEngine>(CheckedOptions(options))) {}

// Defined here because destroying the unique_ptr needs the complete engine type, which the header
// only forward declares.
ServiceContainer::~ServiceContainer() = default;

std::shared_ptr<void> ServiceContainer::GetService(Runtime::TypeKey serviceType) {
    return _engine->GetService(serviceType);
}

bool ServiceContainer::ContainsAbstraction(Runtime::TypeKey type) const {
    return _engine->ContainsAbstraction(type);
}

void ServiceContainer::AddService(const IServiceDescriptor& descriptor) {
    _engine->AddService(descriptor);
}

void ServiceContainer::Dispose() {
    _engine->Dispose();
}

}  // namespace Halden::Ioc
