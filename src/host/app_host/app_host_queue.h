#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/enum_traits.h"

namespace Halden {

// Within a layer, main-queue actions run in the order they were added, backward-queue actions in
// the reverse order.
enum class AppHostQueue : std::int32_t {
    Main = 0,
    Backward = 1,
};
RUNTIME_ENUM_MEMBERS_ELSEWHERE(AppHostQueue);

// The member's name; another value prints as its number.
inline std::string ToString(AppHostQueue queue) {
    return Runtime::EnumName(queue);
}

}  // namespace Halden
