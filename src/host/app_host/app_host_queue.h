#pragma once

#include <cstdint>
#include <string>

namespace Halden {

// Within a layer, main-queue actions run in the order they were added, backward-queue actions in
// the reverse order.
enum class AppHostQueue : std::int32_t {
    Main = 0,
    Backward = 1,
};

// The member's name; another value prints as its number.
std::string ToString(AppHostQueue queue);

}  // namespace Halden
