/*
 * Waits for a network by polling the engine's reachability, and takes server addresses apart and
 * joins them as plain text. ParseServerUrl accepts any text, IsPlainHost is the separate check for
 * the host it returns, and GetEndpoint joins the parts without escaping or checking them.
 */
#include "backend/client/nakama_service_utils.h"

#include "platform/engine/internet_reachability.h"
#include "platform/gameserver/i_client.h"
#include "platform/runtime/delay.h"

namespace Loomwork::Nakama {

namespace {

constexpr int kPollMilliseconds = 50;

}  // namespace

bool NakamaServiceUtils::IsInternetReachable() {
    return Engine::InternetReachability::Current() != Engine::NetworkReachability::NotReachable;
}

Runtime::Task<>
NakamaServiceUtils::WaitForInternetReachableAsync(Runtime::CancellationToken token) {
    // The first check comes before any delay, so a reachable device completes at once. Only the
    // delay looks at the token, so a cancelled one goes unnoticed in that case.
    while (!IsInternetReachable()) {
        co_await Runtime::Delay(kPollMilliseconds, token);
    }
}

Runtime::Task<bool>
NakamaServiceUtils::WaitForInternetReachableAsync(int timeout, Runtime::CancellationToken token) {
    for (;;) {
        // Unlike the unbounded wait, this looks at the token in each round before answering, so a
        // cancelled token throws even when the device is reachable.
        token.ThrowIfCancellationRequested();
        const bool reachable = IsInternetReachable();
        // Reachability is read before the time left is judged, so the last delay is still followed
        // by a check. A timeout of 60 leaves 60, 10 and -40 at the checks: two delays, about 100
        // ms.
        if (reachable || timeout < 1) {
            co_return reachable;
        }
        co_await Runtime::Delay(kPollMilliseconds, token);
        // Counts the nominal delay, not measured time, so late polls lengthen the wait.
        timeout -= kPollMilliseconds;
    }
}

std::pair<std::string, std::string> NakamaServiceUtils::ParseServerUrl(const std::string& url) {
    const std::size_t separator = url.find("://");
    std::string scheme = "https";
    std::string host = url;
    // An address that starts with "://" has no scheme to cut off and stays whole as the host,
    // where its colon makes IsPlainHost refuse it.
    if (separator != std::string::npos && separator != 0) {
        scheme = url.substr(0, separator);
        host = url.substr(separator + 3);
    }
    while (!host.empty() && host.back() == '/') {
        host.pop_back();
    }
    return {scheme, host};
}

bool NakamaServiceUtils::IsPlainHost(const std::string& host) {
    // The colon rules out a port and also IPv6 literals such as "[::1]".
    return !host.empty() && host.find_first_of(":/?#@ \t\r\n") == std::string::npos;
}

std::string NakamaServiceUtils::GetEndpoint(const std::string& scheme, const std::string& host,
                                            int port) {
    return scheme + "://" + host + ":" + std::to_string(port);
}

std::string NakamaServiceUtils::GetEndpoint(const std::string& scheme, const std::string& host,
                                            int port, const std::string& path) {
    // The slash is added here, so a path is given without a leading one.
    return GetEndpoint(scheme, host, port) + "/" + path;
}

std::string NakamaServiceUtils::GetEndpoint(const ::Nakama::IClient& client) {
    return GetEndpoint(client.Scheme(), client.Host(), client.Port());
}

std::string NakamaServiceUtils::GetEndpoint(const ::Nakama::IClient& client,
                                            const std::string& path) {
    return GetEndpoint(client.Scheme(), client.Host(), client.Port(), path);
}

}  // namespace Loomwork::Nakama
