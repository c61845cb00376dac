#pragma once

// A service of the running host's container, or none without a host or without the service.

#include <memory>

#include "host/app_host/service_singleton.h"

namespace Game {

template <class T>
std::shared_ptr<T> HostedService() {
    return Halden::AppHost::Instance() != nullptr
               ? Halden::Ioc::ServiceNullableSingleton<T>::Instance()
               : nullptr;
}

}  // namespace Game
