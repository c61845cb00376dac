#pragma once

#include "platform/runtime/type_info.h"

namespace Halden::Ioc {

// Marks the container: the engine is registered under it. The container has exactly one scope,
// its root scope, so there is nothing to create.
class IServiceScopeFactory {
public:
    virtual ~IServiceScopeFactory() = default;
};

RUNTIME_TYPE_NAME(IServiceScopeFactory, "Halden.Ioc.IServiceScopeFactory")

}  // namespace Halden::Ioc
