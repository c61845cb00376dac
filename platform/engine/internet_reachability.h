#pragma once

// Whether the device reports a network route, as the platform tells it; no request is sent. The
// headless stand-in reports a local network until a test or a front end switches it.

namespace Engine {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

class InternetReachability {
public:
    static NetworkReachability Current();
    static void Set(NetworkReachability reachability);
};

}  // namespace Engine
