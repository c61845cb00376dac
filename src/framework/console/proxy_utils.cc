/*
 * Asks the Java side for the proxy and turns its text into an address or a host and port.
 * QueryParts does the query and the splitting for both lookups; GetSystemProxyUri passes failures
 * on, while GetSystemProxy logs them and returns none.
 */
#include "framework/console/proxy_utils.h"

#include <charconv>
#include <exception>
#include <vector>

#include "platform/engine/android_java.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"

namespace Loomwork::DevProxy {

namespace {

// The parts of the platform's answer: host, then port text when it names one.
struct Parts {
    std::string host;
    std::optional<std::string> port;
};

std::optional<Parts> QueryParts() {
    const std::string answer = Engine::AndroidJavaClass(ProxyUtils::JavaClassName)
                                   .CallStatic<std::string>("GetSystemProxy");
    if (answer.empty() || answer == "null:null") {
        return std::nullopt;
    }
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Splits at colons and drops empty pieces: "a:80" gives "a" and "80", while "a:" gives only
    // "a" and fails the count below. The last piece sets start past the end, which stops the loop.
    while (start <= answer.size()) {
        const std::size_t colon = std::min(answer.find(':', start), answer.size());
        if (colon > start) {
            parts.push_back(answer.substr(start, colon - start));
        }
        start = colon + 1;
    }
    if (parts.size() < 2) {
        throw Runtime::IndexOutOfRangeException();
    }
    Parts result{parts[0], std::nullopt};
    if (parts[1] != "null") {
        result.port = parts[1];
    }
    return result;
}

// The whole text must be a decimal number from 0 to 65535; "80x" fails because parsing stops
// before the end.
std::int32_t PortNumber(const std::string& text) {
    std::int32_t port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (error != std::errc() || end != text.data() + text.size() || port < 0 || port > 65535) {
        throw Runtime::FormatException("Invalid URI: Invalid port specified.");
    }
    return port;
}

}  // namespace

std::optional<std::string> ProxyUtils::GetSystemProxyUri() {
    std::optional<Parts> parts = QueryParts();
    if (!parts) {
        return std::nullopt;
    }
    if (!parts->port) {
        return "https://" + parts->host;
    }
    (void)PortNumber(*parts->port);
    // The port is checked above but written as the platform gave it.
    return "https://" + parts->host + ":" + *parts->port;
}

std::optional<WebProxy> ProxyUtils::GetSystemProxy() {
    try {
        std::optional<Parts> parts = QueryParts();
        if (!parts) {
            return std::nullopt;
        }
        return WebProxy{parts->host, parts->port ? PortNumber(*parts->port) : 443};
    } catch (...) {
        Runtime::Console::LogException(std::current_exception());
        return std::nullopt;
    }
}

std::optional<WebProxy> ProxyUtils::GetGameServerProxy(BuildConfiguration configuration) {
    // Other configurations return before the platform is asked.
    if (configuration != BuildConfiguration::Development) {
        return std::nullopt;
    }
    return GetSystemProxy();
}

}  // namespace Loomwork::DevProxy
