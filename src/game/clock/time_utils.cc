/*
 * Asks a web endpoint for its timestamp and hands the result out through tasks or callbacks. The
 * callback forms wrap the task forms, and the Try forms wrap the strict ones, which go through one
 * shared request to the HTTP polling loop and then the parser. The address, the latest task and
 * the last good answer live in one process-wide state. An address has to be set before a strict
 * query can reach the network. Failures travel up as exceptions until a Try form turns them into
 * an empty result.
 */
#include "game/clock/time_utils.h"

#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "extensions/scene/network_utils.h"
#include "host/app_host/engine_cancellation_token_source.h"
#include "platform/engine/time.h"
#include "platform/net/http_request.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "platform/runtime/yield.h"

namespace Game {

namespace {

struct TimeUtilsState {
    std::string url;
    Runtime::Task<ResponseModel> requestDataTask;
    std::optional<ResponseModel> cachedModel;
    // Real time since startup, in seconds, at which cachedModel was stored. It means nothing while
    // cachedModel is empty: the initial 0 would look fresh during the first second after startup,
    // so the model must be tested first.
    float cacheTimestamp = 0;
    bool toldNoServer = false;
};

TimeUtilsState& SharedTimeUtilsState() {
    static TimeUtilsState state;
    return state;
}

// One assignment replaces the whole state, so a field added to the struct is reset without further
// code here.
RUNTIME_PROCESS_RESET(Game, [] { SharedTimeUtilsState() = {}; });

// The answer is outside input: a "timestamp" that is missing, not an integer or outside the
// date range fails the query instead of moving the clock somewhere arbitrary.
ResponseModel ParseResponse(const std::string& text) {
    nlohmann::ordered_json document;
    try {
        document = Runtime::ParseJson(text);
    } catch (const Runtime::InvalidDataException&) {
        document = nullptr;  // not JSON, or nested beyond the reader's depth
    }
    // Unparsable text was turned into null above, so it fails here with the same error as valid
    // JSON of another kind, such as an array.
    if (!document.is_object()) {
        throw Runtime::FormatException("The time server's answer is not a JSON object.");
    }
    const auto found = document.find("timestamp");
    // The end test has to come first, since the iterator may be read only when the key exists.
    // Both 1.5 and "5" are refused, not rounded or converted.
    if (found == document.end() || !found->is_number_integer()) {
        throw Runtime::FormatException("The time server's answer has no integer \"timestamp\".");
    }
    const std::int64_t seconds = found->get<std::int64_t>();
    constexpr std::int64_t kMaxSeconds = 253'402'300'799;  // 9999-12-31T23:59:59Z
    constexpr std::int64_t kMinSeconds = -62'135'596'800;  // 0001-01-01T00:00:00Z
    if (seconds < kMinSeconds || seconds > kMaxSeconds) {
        throw Runtime::FormatException("The time server's \"timestamp\" is out of range.");
    }
    return {Runtime::FromUnixTimeSeconds(seconds)};
}

// True only when the network is unreachable and the error text names an unresolved host. The text
// is searched, not compared, because GetStringAsync puts its own words in front of the
// transport's.
bool IsQuietFailure(const std::exception_ptr& error) {
    if (Loomwork::NetworkUtils::IsInternetReachable()) {
        return false;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        return std::string_view(failure.what()).find("Cannot resolve destination host")
               != std::string_view::npos;
    } catch (...) {
        return false;
    }
}

Runtime::CancellationToken GlobalToken() {
    return Halden::Threading::EngineCancellationTokenSource::GlobalToken();
}

// Hands a query's result to a callback on the main thread once it is there.
template <class T>
Runtime::Task<> DeliverAsync(Runtime::Task<T> query, std::function<void(T)> callback) {
    // The callback lives in the coroutine's frame, so it outlasts the caller's statement. If the
    // query fails, the await throws and the callback is never called.
    callback(co_await query);
}

}  // namespace

const std::string& TimeUtils::Url() {
    return SharedTimeUtilsState().url;
}

bool TimeUtils::HasServer() {
    return !SharedTimeUtilsState().url.empty();
}

void TimeUtils::SetUrl(std::string url) {
    SharedTimeUtilsState().url = std::move(url);
}

std::string TimeUtils::UrlForHost(const std::string& host) {
    return "https://" + host + "/runtime";
}

Runtime::Task<std::optional<std::string>>
TimeUtils::GetStringAsync(std::string url, float timeout, Runtime::CancellationToken cancellation) {
    // Held by this frame only, so it is released (and its exchange ended) on every way out.
    std::shared_ptr<Net::HttpRequest> request = Net::HttpRequest::Get(std::move(url));
    const float started = Engine::Time::RealtimeSinceStartup();
    // A finished request leaves the loop before the time is looked at, so its answer counts even
    // when the timeout has passed. With a timeout of 0.5, a pass at 0.3 goes on and one at 0.6
    // aborts.
    while (!request->Done()) {
        if (timeout > 0 && Engine::Time::RealtimeSinceStartup() - started > timeout) {
            request->Abort();
            co_return std::nullopt;
        }
        cancellation.ThrowIfCancellationRequested();
        co_await Runtime::Yield();
    }
    if (!request->Succeeded()) {
        throw Runtime::Exception("Failed request date/time from server. Error message: "
                                 + request->Error());
    }
    co_return request->Body();
}

Runtime::Task<ResponseModel>
TimeUtils::GetJsonObjectAsync(std::string url, float timeout,
                              Runtime::CancellationToken cancellation) {
    std::optional<std::string> text =
        co_await GetStringAsync(std::move(url), timeout, cancellation);
    // An empty optional means a timeout and becomes an exception here; an empty body is still a
    // text and fails in ParseResponse.
    if (!text) {
        throw Runtime::FormatException("The time server did not answer in time.");
    }
    co_return ParseResponse(*text);
}

Runtime::Task<ResponseModel> TimeUtils::RequestDataAsync(Runtime::CancellationToken cancellation) {
    return RequestDataAsync(0, cancellation);
}

Runtime::Task<ResponseModel> TimeUtils::RequestDataAsync(float timeout,
                                                         Runtime::CancellationToken cancellation) {
    TimeUtilsState& state = SharedTimeUtilsState();
    // A failed task counts as completed too, so the next call starts afresh and does not hand out
    // the old failure.
    if (!state.requestDataTask || state.requestDataTask.IsCompleted()) {
        state.requestDataTask = RequestDataInternalAsync(timeout, cancellation);
    }
    return state.requestDataTask;
}

Runtime::Task<ResponseModel>
TimeUtils::RequestDataInternalAsync(float timeout, Runtime::CancellationToken cancellation) {
    {
        const TimeUtilsState& state = SharedTimeUtilsState();
        // An answer stored at 10.0 is reused at 10.9 but not at 11.1. This comes before the
        // address check, so a fresh answer is given even when the address is empty by then.
        if (state.cachedModel
            && Engine::Time::RealtimeSinceStartup() < state.cacheTimestamp + CacheTTL) {
            co_return *state.cachedModel;
        }
    }
    if (Url().empty()) {
        throw Runtime::InvalidOperationException("The time server's host is not set.");
    }
    // The address is copied into the callee's by-value parameter, so a SetUrl during the wait does
    // not touch this request.
    ResponseModel model = co_await GetJsonObjectAsync(Url(), timeout, cancellation);
    // Reached only after a successful parse, so a failure stores nothing. The age counts from the
    // answer's arrival, not from the start of the request.
    SharedTimeUtilsState().cachedModel = model;
    SharedTimeUtilsState().cacheTimestamp = Engine::Time::RealtimeSinceStartup();
    co_return model;
}

Runtime::Task<Runtime::DateTime>
TimeUtils::GetServerTimeAsync(Runtime::CancellationToken cancellation) {
    return GetServerTimeAsync(0, cancellation);
}

Runtime::Task<Runtime::DateTime>
TimeUtils::GetServerTimeAsync(float timeout, Runtime::CancellationToken cancellation) {
    Runtime::Task<ResponseModel> request = RequestDataAsync(timeout, cancellation);
    ResponseModel model = co_await request;
    co_return model.Timestamp;
}

Runtime::Task<std::optional<Runtime::DateTime>>
TimeUtils::TryGetServerTimeAsync(Runtime::CancellationToken cancellation) {
    return TryGetServerTimeAsync(0, cancellation);
}

Runtime::Task<std::optional<Runtime::DateTime>>
TimeUtils::TryGetServerTimeAsync(float timeout, Runtime::CancellationToken cancellation) {
    if (!HasServer()) {
        // The exchange sets the flag and returns its former value, so the message is logged by the
        // first such call only.
        if (!std::exchange(SharedTimeUtilsState().toldNoServer, true)) {
            Runtime::Console::Log("No time server is set: the game clock keeps the device's time.");
        }
        co_return std::nullopt;
    }
    std::exception_ptr failure;
    try {
        Runtime::Task<Runtime::DateTime> query = GetServerTimeAsync(timeout, cancellation);
        co_return co_await query;
    } catch (...) {
        failure = std::current_exception();
    }
    // The success path has already returned, so failure is set here, as the rethrow in
    // IsQuietFailure requires.
    if (!IsQuietFailure(failure)) {
        Runtime::Console::LogError(Runtime::ExceptionText(failure));
    }
    co_return std::nullopt;
}

void TimeUtils::GetServerTime(std::function<void(Runtime::DateTime)> callback) {
    GetServerTime(0, std::move(callback));
}

void TimeUtils::GetServerTime(float timeout, std::function<void(Runtime::DateTime)> callback) {
    // Checked before the query is built, so an empty callback causes no request.
    if (!callback) {
        return;
    }
    // Dropped at once: a failure is logged when the task goes unobserved.
    static_cast<void>(
        DeliverAsync(GetServerTimeAsync(timeout, GlobalToken()), std::move(callback)));
}

void TimeUtils::TryGetServerTime(std::function<void(std::optional<Runtime::DateTime>)> callback) {
    TryGetServerTime(0, std::move(callback));
}

void TimeUtils::TryGetServerTime(float timeout,
                                 std::function<void(std::optional<Runtime::DateTime>)> callback) {
    if (!callback) {
        return;
    }
    static_cast<void>(
        DeliverAsync(TryGetServerTimeAsync(timeout, GlobalToken()), std::move(callback)));
}

}  // namespace Game
