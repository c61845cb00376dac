#include "host/ioc/fluent_descriptor_base.h"

#include "host/ioc/i_service_container.h"

namespace Halden::Ioc {

void FluentDescriptorBase::Apply() {
    Build();
    _container->AddService(*this);
}

void FluentDescriptorBase::AsSingleton() {
    _lifetime = ServiceLifetime::Singleton;
    Apply();
}

}  // namespace Halden::Ioc
