#include "host/app_host/app_host_queue.h"

namespace Halden {

RUNTIME_ENUM_MEMBERS(AppHostQueue, Main, Backward)

}  // namespace Halden
