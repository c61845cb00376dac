#include "host/app_host/app_host_queue.h"

namespace Halden {

std::string ToString(AppHostQueue queue) {
    switch (queue) {
    case AppHostQueue::Main:
        return "Main";
    case AppHostQueue::Backward:
        return "Backward";
    }
    return std::to_string(static_cast<std::int32_t>(queue));
}

}  // namespace Halden
