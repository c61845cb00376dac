#pragma once

#include <cstdint>

namespace Halden {

// Where the host's scene object puts a child.
enum class SceneObjectOptions : std::int32_t {
    None = 0,
    // Under the always-alive root instead of the host's own object.
    AlwaysAlive = 1,
};

constexpr bool HasFlag(SceneObjectOptions options, SceneObjectOptions flag) {
    return (static_cast<std::int32_t>(options) & static_cast<std::int32_t>(flag))
           == static_cast<std::int32_t>(flag);
}

}  // namespace Halden
