/*
 * Keeps one process-wide reachability value that Set overwrites and Current reads back. It starts
 * as a local network, and the process reset returns it to that, so a value set earlier does not
 * outlive a reset.
 */
#include "platform/engine/internet_reachability.h"

#include "platform/runtime/process_resets.h"

namespace Engine {
namespace {

constexpr NetworkReachability kDefault = NetworkReachability::ReachableViaLocalAreaNetwork;

NetworkReachability& ReachabilityHeld() {
    static NetworkReachability reachability = kDefault;
    return reachability;
}

}  // namespace

RUNTIME_PROCESS_RESET(Engine, [] { ReachabilityHeld() = kDefault; });

NetworkReachability InternetReachability::Current() {
    return ReachabilityHeld();
}

void InternetReachability::Set(NetworkReachability reachability) {
    ReachabilityHeld() = reachability;
}

}  // namespace Engine
