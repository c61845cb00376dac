#pragma once

// An object that holds resources it must release explicitly, before its memory goes.
//
// Dispose() releases them; owners such as the service container call it exactly once, in a
// defined order, and may release the memory later.

#include "platform/runtime/type_info.h"

namespace Runtime {

class IDisposable {
public:
    virtual ~IDisposable() = default;

    virtual void Dispose() = 0;
};

RUNTIME_TYPE_NAME(IDisposable, "System.IDisposable")

}  // namespace Runtime
