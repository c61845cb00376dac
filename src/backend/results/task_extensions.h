#pragma once

// ExecuteSafe: awaits a backend call and turns any failure into a status instead of letting it
// escape, calling the feature's error handler once for a failure.

#include <functional>
#include <string>
#include <utility>

#include "backend/results/operation_result.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Sunmeadow::Nakama {

class TaskExtensions {
public:
    static constexpr const char* NoApiCallMessage = "Api call is null";
    // The source of a call given none.
    static constexpr const char* TaskTypeName = "Runtime.Task";

    using ErrorHandler = std::function<void(const NakamaOperationStatus&)>;

    // A null call fails the task with ArgumentNullException("apiCall"). With a minimal response
    // time above 0 the result comes no earlier than that many milliseconds, and the token cuts
    // only that wait (a call that succeeds while it is cancelled reads as 499); without one the
    // token is not used. The task fails otherwise only when the handler throws.
    static Runtime::Task<OperationResult> ExecuteSafe(Runtime::Task<> apiCall,
                                                      ErrorHandler errorHandler = {},
                                                      int minimalResponseTime = 0,
                                                      std::string source = {},
                                                      Runtime::CancellationToken token = {});

    template <class T>
    static Runtime::Task<OperationResultOf<T>>
    ExecuteSafe(Runtime::Task<T> apiCall, ErrorHandler errorHandler = {},
                int minimalResponseTime = 0, std::string source = {},
                Runtime::CancellationToken token = {}) {
        const Runtime::Task<> untyped = apiCall;
        OperationResult result = co_await ExecuteSafe(
            untyped, std::move(errorHandler), minimalResponseTime, std::move(source), token);
        if (!result.IsSuccess()) {
            co_return result.To(T{});
        }
        co_return result.To(apiCall.Result());
    }
};

}  // namespace Sunmeadow::Nakama
