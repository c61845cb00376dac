#pragma once

#include <cstdint>

namespace Halden::Ioc {

// How long an object the container creates for a registration lives.
enum class ServiceLifetime : std::int32_t {
    Singleton = 0,  // one object for the container's life
    Scoped = 1,     // one object per scope (the container has only its root scope)
    Transient = 2,  // a new object for every resolution
};

}  // namespace Halden::Ioc
