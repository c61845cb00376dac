/*
 * Defines the member names of AppLifecycleState that the header declares as defined elsewhere.
 */
#include "host/app_host/app_lifecycle_state.h"

namespace Halden::ApplicationHost {

RUNTIME_ENUM_MEMBERS(AppLifecycleState, None, Launch, EnterForeground, BecomeActive, ResignActive,
                     EnterBackground, Exit)

}  // namespace Halden::ApplicationHost
