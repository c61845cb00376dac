#include "platform/engine/internet_reachability.h"

namespace Engine {
namespace {

constexpr NetworkReachability kDefault = NetworkReachability::ReachableViaLocalAreaNetwork;

NetworkReachability& State() {
    static NetworkReachability reachability = kDefault;
    return reachability;
}

}  // namespace

NetworkReachability InternetReachability::Current() {
    return State();
}

void InternetReachability::Set(NetworkReachability reachability) {
    State() = reachability;
}

void InternetReachability::Reset() {
    State() = kDefault;
}

}  // namespace Engine
