/*
 * Fetches a Unix timestamp over HTTP and turns it into a date-time. GetDateTimeAsync waits for the
 * request frame by frame, and ReadResponse checks the body before computing with it; a failure on
 * either side reaches the caller as an exception.
 */
#include "liveops/timing/quillbay_date_time_provider.h"

#include <memory>
#include <utility>

#include "host/app_host/engine_cancellation_token_source.h"
#include "platform/engine/time.h"
#include "platform/net/http_request.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/yield.h"

namespace Loomwork {

RUNTIME_RECORD_CONVERSIONS(QuillbayDateTimeProvider::ResponseModel)

Runtime::DateTime QuillbayDateTimeProvider::ReadResponse(const std::string& text) {
    ResponseModel model;
    Runtime::PopulateFromJsonText(text, model);
    // The field is optional so that a missing one differs from 0, which is a valid answer:
    // 1970-01-01.
    if (!model.Timestamp) {
        throw Runtime::InvalidDataException("Missing field 'timestamp' in response from quillbay.");
    }
    // Whole seconds within the date range; anything else is out of range.
    constexpr std::int64_t kSecondsBeforeEpoch =
        Runtime::DateTime::UnixEpochTicks / Runtime::TimeSpan::TicksPerSecond;
    constexpr std::int64_t kSecondsAfterEpoch =
        (Runtime::DateTime::MaxTicks - Runtime::DateTime::UnixEpochTicks)
        / Runtime::TimeSpan::TicksPerSecond;
    // Checked before the multiplication below, which could otherwise overflow. A timestamp of
    // 86,400 passes and gives 1970-01-02.
    if (*model.Timestamp < -kSecondsBeforeEpoch || *model.Timestamp > kSecondsAfterEpoch) {
        throw Runtime::ArgumentOutOfRangeException("timestamp",
                                                   "The timestamp lies outside the date range.");
    }
    return Runtime::DateTime::UnixEpoch().AddTicks(*model.Timestamp
                                                   * Runtime::TimeSpan::TicksPerSecond);
}

Runtime::Task<Runtime::DateTime>
QuillbayDateTimeProvider::GetDateTimeAsync(Runtime::CancellationToken token) {
    // The default token can't be cancelled, and with the timeout switched off too nothing else
    // could stop the wait.
    if (!token.CanBeCanceled()) {
        token = Halden::Threading::EngineCancellationTokenSource::GlobalToken();
    }
    // Held by this frame only, so it is released (and its exchange ended) on every way out.
    const std::shared_ptr<Net::HttpRequest> request = Net::HttpRequest::Get(_url);
    const float started = Engine::Time::RealtimeSinceStartup();
    while (!request->Done()) {
        // Looked at only while the request is unfinished, so an answer found on a late frame is
        // still used.
        if (_timeoutSeconds > 0
            && Engine::Time::RealtimeSinceStartup() - started > _timeoutSeconds) {
            request->Abort();
            // Leads to the check after the loop, so a timeout is reported like other request
            // failures.
            break;
        }
        token.ThrowIfCancellationRequested();
        co_await Runtime::Yield();
    }
    if (!request->Succeeded()) {
        throw Runtime::Exception("Failed request date/time from server. Error message: "
                                 + request->Error());
    }
    co_return ReadResponse(request->Body());
}

Runtime::TypeKey QuillbayDateTimeProvider::ProviderType() const {
    return Runtime::TypeOf<QuillbayDateTimeProvider>();
}

}  // namespace Loomwork
