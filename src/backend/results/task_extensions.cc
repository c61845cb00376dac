/*
 * Awaits the call, alone or together with a minimum delay, and converts whatever it throws into a
 * status through NakamaErrorsHandler. The handler runs before the result is returned, after any
 * minimum wait is over.
 */
#include "backend/results/task_extensions.h"

#include <exception>

#include "backend/results/nakama_errors_handler.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/when_all.h"

namespace Sunmeadow::Nakama {

Runtime::Task<OperationResult> TaskExtensions::ExecuteSafe(Runtime::Task<> apiCall,
                                                           ErrorHandler errorHandler,
                                                           int minimalResponseTime,
                                                           std::string source,
                                                           Runtime::CancellationToken token) {
    // Thrown outside the try, so it faults the returned task and errorHandler is not called.
    if (!apiCall) {
        throw Runtime::ArgumentNullException("apiCall", NoApiCallMessage);
    }
    // Assumes success until a failure replaces it. The source may be moved from here, so later
    // steps read status.source.
    NakamaOperationStatus status(NakamaResultCode::Success, {},
                                 source.empty() ? std::string(TaskTypeName) : std::move(source));
    std::exception_ptr failure;
    try {
        if (minimalResponseTime > 0) {
            // Both to their end: a call that fails after a cancelled wait is still observed,
            // and its failure wins over the cancellation.
            co_await Runtime::WhenAll(apiCall, Runtime::Delay(minimalResponseTime, token));
        } else {
            co_await apiCall;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Handled outside the try, so an exception from errorHandler leaves through the task instead
    // of being parsed.
    if (failure) {
        status = NakamaErrorsHandler::Parse(failure, status.source);
        if (!status.IsSuccess() && errorHandler) {
            errorHandler(status);
        }
    }
    co_return OperationResult(status);
}

}  // namespace Sunmeadow::Nakama
