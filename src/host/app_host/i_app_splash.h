#pragma once

#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Halden {

// The screen shown while the host starts.
class IAppSplash {
public:
    virtual ~IAppSplash() = default;

    virtual Runtime::Task<> ShowAsync(Runtime::CancellationToken cancellationToken) = 0;
    virtual Runtime::Task<> HideAsync(Runtime::CancellationToken cancellationToken) = 0;
};

}  // namespace Halden
