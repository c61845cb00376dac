#pragma once

namespace Halden::Storage {

// A switch that can be on in the built application and off in the editor. It is on when the
// lowest bit of its value is set: `Player` turns it on, `Disabled` and `Editor` leave it off.
enum class RuntimeMode : int {
    Disabled = 0,
    Player = 1,
    Editor = 2,
};

constexpr bool IsOn(RuntimeMode mode) {
    return (static_cast<int>(mode) & 1) != 0;
}

}  // namespace Halden::Storage
