#pragma once

// Builder shortcuts that wrap an asynchronous callback (receiving the host and the run's
// cancellation token) into an AppHostActionAsync and add it.

#include "host/app_host/app_host_action_async.h"
#include "host/app_host/app_host_callback_action_extensions.h"

namespace Halden {

class AppHostActionAsyncExtensions : public AppHostCallbackActionExtensions<AppHostActionAsync> {};

}  // namespace Halden
