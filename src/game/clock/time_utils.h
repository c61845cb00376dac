#pragma once

// The server's time, from a web GET of the publisher's runtime endpoint ("<host>/runtime"), whose
// JSON answer holds "timestamp" in Unix seconds. A successful answer is reused for one second of
// real time, and callers that arrive while a request is in flight share it (with the first
// caller's timeout and cancellation). Timeouts are seconds of real time; 0 or less means none.
// Main thread only.

#include <functional>
#include <optional>
#include <string>

#include "platform/runtime/cancellation.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/task.h"

namespace Game {

struct ResponseModel {
    Runtime::DateTime Timestamp;
};

class TimeUtils {
public:
    static constexpr float CacheTTL = 1.0f;

    // The endpoint's address; empty until the game sets the host. A game without a time server
    // is a normal state: the strict queries fail, the others answer none.
    static const std::string& Url();
    [[nodiscard]] static bool HasServer();
    static void SetUrl(std::string url);
    // "https://<host>/runtime".
    static std::string UrlForHost(const std::string& host);

    // The body of a GET of `url`, or none when `timeout` passed first. A failed request fails
    // with "Failed request date/time from server. Error message: " and the transport's text.
    static Runtime::Task<std::optional<std::string>>
    GetStringAsync(std::string url, float timeout, Runtime::CancellationToken cancellation);

    // The answer parsed: "timestamp" must be an integer within the date range.
    static Runtime::Task<ResponseModel> GetJsonObjectAsync(std::string url, float timeout,
                                                           Runtime::CancellationToken cancellation);

    static Runtime::Task<ResponseModel> RequestDataAsync(Runtime::CancellationToken cancellation);
    static Runtime::Task<ResponseModel> RequestDataAsync(float timeout,
                                                         Runtime::CancellationToken cancellation);

    static Runtime::Task<Runtime::DateTime>
    GetServerTimeAsync(Runtime::CancellationToken cancellation);
    static Runtime::Task<Runtime::DateTime>
    GetServerTimeAsync(float timeout, Runtime::CancellationToken cancellation);

    // The server's time, or none after logging the failure as an error (nothing is logged for
    // an unresolvable host while the device reports no network). Without a time server it
    // answers none at once and says so once in the log, as information.
    static Runtime::Task<std::optional<Runtime::DateTime>>
    TryGetServerTimeAsync(Runtime::CancellationToken cancellation);
    static Runtime::Task<std::optional<Runtime::DateTime>>
    TryGetServerTimeAsync(float timeout, Runtime::CancellationToken cancellation);

    // Fire and forget under the global token; the callback runs on the main thread. A failure of
    // GetServerTime never reaches its callback and is logged as an unobserved task error.
    static void GetServerTime(std::function<void(Runtime::DateTime)> callback);
    static void GetServerTime(float timeout, std::function<void(Runtime::DateTime)> callback);
    static void TryGetServerTime(std::function<void(std::optional<Runtime::DateTime>)> callback);
    static void TryGetServerTime(float timeout,
                                 std::function<void(std::optional<Runtime::DateTime>)> callback);

private:
    static Runtime::Task<ResponseModel>
    RequestDataInternalAsync(float timeout, Runtime::CancellationToken cancellation);
};

}  // namespace Game
