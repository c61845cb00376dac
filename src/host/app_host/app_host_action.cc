/*
 * Runs the callback inside Execute itself, so an exception it throws leaves Execute directly, not
 * through the task.
 */
#include "host/app_host/app_host_action.h"

namespace Halden {

Runtime::Task<> AppHostAction::Execute(IAppHost& appHost, Runtime::CancellationToken) {
    Action()(appHost);
    return Runtime::Task<>::CompletedTask();
}

}  // namespace Halden
