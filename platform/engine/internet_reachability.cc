#include "platform/engine/internet_reachability.h"

#include "platform/runtime/process_resets.h"

namespace Engine {
namespace {

constexpr NetworkReachability kDefault = NetworkReachability::ReachableViaLocalAreaNetwork;

NetworkReachability& State() {
    static NetworkReachability reachability = kDefault;
    return reachability;
}

}  // namespace

RUNTIME_PROCESS_RESET(Engine, [] { State() = kDefault; });

NetworkReachability InternetReachability::Current() {
    return State();
}

void InternetReachability::Set(NetworkReachability reachability) {
    State() = reachability;
}

}  // namespace Engine
