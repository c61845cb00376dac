#pragma once

// The one place that maps a failed backend call to a result code (see Parse). Features that
// catch failures themselves call it too.

#include <exception>
#include <optional>
#include <string>

#include "backend/results/nakama_operation_status.h"
#include "platform/runtime/exception.h"

namespace Sunmeadow::Nakama {

class NakamaErrorsHandler {
public:
    // Always a status; the first rule that recognises the failure wins: the server's answer
    // found anywhere in the chain of inner failures (its JSON message, else its HTTP status),
    // then a cancellation (the outer failure only), JSON in the inner then the outer message, an
    // argument error (outer only); else Unknown, logged. No failure ever reads as a success.
    static NakamaOperationStatus Parse(const std::exception_ptr& failure,
                                       const std::string& source);

    // The failure itself or the first of its inner failures that is an E, else null.
    template <class E>
    static std::exception_ptr FindInnerException(std::exception_ptr failure) {
        while (failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const E&) {
                return failure;
            } catch (const Runtime::Exception& error) {
                failure = error.InnerException();
            } catch (...) {
                return nullptr;
            }
        }
        return nullptr;
    }

    // The failure's message read as a JSON object {"code", "message"}; none when the message is
    // shorter than two characters, does not start with '{' or does not read.
    static std::optional<NakamaOperationStatus> TryParseJson(const std::exception_ptr& failure,
                                                             const std::string& source);

    // By the HTTP status of the server's answer: 2xx 200, 404, other 4xx 400, 5xx 500, else -1.
    // `apiError` holds a ::Nakama::ApiResponseException.
    static NakamaOperationStatus TryResolveByCodeAndMessage(const std::exception_ptr& apiError,
                                                            const std::string& source);

    static std::optional<NakamaOperationStatus>
    TryHandleOperationCanceledException(const std::exception_ptr& failure,
                                        const std::string& source);

    static std::optional<NakamaOperationStatus>
    TryHandleArgumentException(const std::exception_ptr& failure, const std::string& source);
};

}  // namespace Sunmeadow::Nakama
