#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/enum_traits.h"

namespace Halden::ApplicationHost {

// The application's lifecycle states. Launch to BecomeActive are the rising states, ResignActive
// to Exit the falling ones.
enum class AppLifecycleState : std::int32_t {
    None = 0,
    Launch = 1,
    EnterForeground = 2,
    BecomeActive = 3,
    ResignActive = 4,
    EnterBackground = 5,
    Exit = 6,
};
RUNTIME_ENUM_MEMBERS_ELSEWHERE(AppLifecycleState);

// The member's name ("BecomeActive"); a value without a name prints as its number.
inline std::string ToString(AppLifecycleState state) {
    return Runtime::EnumName(state);
}

}  // namespace Halden::ApplicationHost
