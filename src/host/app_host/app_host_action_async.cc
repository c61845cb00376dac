/*
 * Starts the asynchronous callback and passes its task on without awaiting it.
 */
#include "host/app_host/app_host_action_async.h"

namespace Halden {

Runtime::Task<> AppHostActionAsync::Execute(IAppHost& appHost,
                                            Runtime::CancellationToken cancellationToken) {
    return Action()(appHost, cancellationToken);
}

}  // namespace Halden
