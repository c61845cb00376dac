#include "host/app_host/app_lifecycle_state.h"

namespace Halden::ApplicationHost {

std::string ToString(AppLifecycleState state) {
    switch (state) {
    case AppLifecycleState::None:
        return "None";
    case AppLifecycleState::Launch:
        return "Launch";
    case AppLifecycleState::EnterForeground:
        return "EnterForeground";
    case AppLifecycleState::BecomeActive:
        return "BecomeActive";
    case AppLifecycleState::ResignActive:
        return "ResignActive";
    case AppLifecycleState::EnterBackground:
        return "EnterBackground";
    case AppLifecycleState::Exit:
        return "Exit";
    }
    return std::to_string(static_cast<std::int32_t>(state));
}

}  // namespace Halden::ApplicationHost
