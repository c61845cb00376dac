#pragma once

// The device's system proxy, read from the platform's Java side, which answers "host:port" with
// "null" for a missing part. Only the Development build configuration hands it to the
// game-server client: testers' builds never route game traffic through a proxy the device
// happens to advertise.

#include <cstdint>
#include <optional>
#include <string>

#include "host/framework/loom_game_settings.h"

namespace Loomwork::DevProxy {

struct WebProxy {
    std::string host;
    std::int32_t port = 0;

    bool operator==(const WebProxy&) const = default;
};

class ProxyUtils {
public:
    ProxyUtils() = delete;

    static constexpr const char* JavaClassName = "com.brightwell.loomwork.proxy.ProxyUtils";

    // "https://host" or "https://host:port"; none when the device has no proxy (an empty answer
    // or "null:null"). An answer without two parts fails with an index error, a port that is no
    // number with a format error, and failures of the platform call reach the caller.
    static std::optional<std::string> GetSystemProxyUri();

    // The proxy's host and port (443 when the address names none); none when there is none or
    // the query failed, which is logged as an exception entry.
    static std::optional<WebProxy> GetSystemProxy();

    // What the game-server client uses as its web proxy: the system proxy in the Development
    // configuration, none in any other.
    static std::optional<WebProxy> GetGameServerProxy(BuildConfiguration configuration);
};

}  // namespace Loomwork::DevProxy
