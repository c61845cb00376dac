#pragma once

// The device's reachability and server addresses, for the connection and its neighbours.

#include <string>
#include <utility>

#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Nakama {
class IClient;
}

namespace Loomwork::Nakama {

class NakamaServiceUtils {
public:
    // True unless the engine reports no network at all.
    static bool IsInternetReachable();

    // Completes once reachable, polling every 50 ms; cancelled by the token.
    static Runtime::Task<> WaitForInternetReachableAsync(Runtime::CancellationToken token);

    // Waits about `timeout` milliseconds at most, polling every 50 ms; gives whether reachable.
    static Runtime::Task<bool> WaitForInternetReachableAsync(int timeout,
                                                             Runtime::CancellationToken token);

    // (scheme, host): "https" and the whole address without "://" (or with it at the start);
    // trailing '/' removed from the host part. Empty parts are the caller's to refuse.
    static std::pair<std::string, std::string> ParseServerUrl(const std::string& url);

    // Whether a host part names a host only: not empty, without port, path, query, fragment,
    // user info or blanks, so that the port always comes from the configuration.
    static bool IsPlainHost(const std::string& host);

    // "scheme://host:port" and "scheme://host:port/path".
    static std::string GetEndpoint(const std::string& scheme, const std::string& host, int port);
    static std::string GetEndpoint(const std::string& scheme, const std::string& host, int port,
                                   const std::string& path);

    // The same with the server client's scheme, host and port.
    static std::string GetEndpoint(const ::Nakama::IClient& client);
    static std::string GetEndpoint(const ::Nakama::IClient& client, const std::string& path);
};

}  // namespace Loomwork::Nakama
