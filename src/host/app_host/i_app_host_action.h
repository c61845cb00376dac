#pragma once

#include <string>

#include "host/app_host/app_host_layer.h"
#include "host/app_host/app_host_queue.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Halden {

class IAppHost;

// One start-up step, tagged with the layer and queue it runs in.
class IAppHostAction {
public:
    virtual ~IAppHostAction() = default;

    virtual AppHostLayer Layer() const = 0;
    virtual AppHostQueue Queue() const = 0;
    // The service the action belongs to; empty for none.
    virtual const std::string& ServiceName() const = 0;

    virtual Runtime::Task<> Execute(IAppHost& appHost,
                                    Runtime::CancellationToken cancellationToken) = 0;

    // The action's text form in log lines.
    virtual std::string ToString() const = 0;
};

}  // namespace Halden
