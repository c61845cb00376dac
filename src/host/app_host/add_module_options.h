#pragma once

#include <cstdint>

namespace Halden {

enum class AddModuleOptions : std::int32_t {
    None = 0,
    // The same module object may be added more than once.
    AllowMultiple = 1,
};

constexpr bool HasFlag(AddModuleOptions options, AddModuleOptions flag) {
    return (static_cast<std::int32_t>(options) & static_cast<std::int32_t>(flag))
           == static_cast<std::int32_t>(flag);
}

}  // namespace Halden
