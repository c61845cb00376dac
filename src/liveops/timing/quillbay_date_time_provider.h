#pragma once

// The publisher's web time: a GET of its runtime endpoint ("https://<web-services host>/runtime"),
// polled once per frame and aborted after the timeout of real time, whose JSON answer holds
// "timestamp" in Unix seconds. The address comes from the game (the same endpoint as the game
// clock's server time); an empty one fails as a malformed address.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "liveops/timing/date_time_provider.h"
#include "platform/runtime/data_record.h"

namespace Loomwork {

class QuillbayDateTimeProvider final : public IDateTimeProvider {
public:
    static constexpr float kDefaultTimeoutSeconds = 3;

    // The JSON answer.
    struct ResponseModel {
        std::optional<std::int64_t> Timestamp;

        template <class Self = ResponseModel>
        static constexpr auto Fields() {
            return std::tuple{Runtime::Field("timestamp", &Self::Timestamp)};
        }
    };

    // A timeout of zero or less waits for ever.
    explicit QuillbayDateTimeProvider(std::string url,
                                      float timeoutSeconds = kDefaultTimeoutSeconds)
        : _url(std::move(url))
        , _timeoutSeconds(timeoutSeconds) {}

    const std::string& Url() const { return _url; }

    // Under the global token when the given one cannot be cancelled.
    Runtime::Task<Runtime::DateTime>
    GetDateTimeAsync(Runtime::CancellationToken token = {}) override;

    Runtime::TypeKey ProviderType() const override;

    // The answer of a response text: "Missing field 'timestamp' in response from quillbay."
    // without one, the JSON reader's error for text that does not read.
    static Runtime::DateTime ReadResponse(const std::string& text);

private:
    std::string _url;
    float _timeoutSeconds;
};

RUNTIME_TYPE_NAME(QuillbayDateTimeProvider, "Loomwork.QuillbayDateTimeProvider")
RUNTIME_TYPE_NAME(QuillbayDateTimeProvider::ResponseModel,
                  "Loomwork.QuillbayDateTimeProvider.ResponseModel")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(QuillbayDateTimeProvider::ResponseModel);

}  // namespace Loomwork
