#pragma once

// The one place where an asynchronous backend call of the clan feature becomes a plain callback
// with a status and a value. The call starts when the wrapper calls its getter; the wrapper
// returns at its first wait and ends in the callback on the main thread. The callback runs inside
// the guarded block, so one that throws is called once more, with its own failure; a failure of
// the failure path itself is left to the task's unobserved-failure log.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "backend/results/nakama_errors_handler.h"
#include "backend/results/nakama_operation_status.h"
#include "platform/runtime/task.h"

namespace Game::Clans {

using Sunmeadow::Nakama::NakamaOperationStatus;
using Sunmeadow::Nakama::NakamaResultCode;

// A not-found answer or a cancellation is expected in play and goes to the development-only log;
// anything else to the error log.
void LogClansFailure(const NakamaOperationStatus& status);

template <class T>
using ClansCallback = std::function<void(const NakamaOperationStatus&, T)>;

namespace Detail {

template <class T>
bool HasValue(const T& value) {
    if constexpr (requires { value.has_value(); })
        return value.has_value();
    else if constexpr (requires { value == nullptr; })
        return value != nullptr;
    else
        return true;
}

NakamaOperationStatus Succeeded(const std::string& source);
NakamaOperationStatus Failed(const std::exception_ptr& error, const std::string& source);

}  // namespace Detail

// The status-only form, for calls without a result.
Runtime::Task<> ClansTask(std::function<Runtime::Task<>()> taskGetter,
                          std::function<void(const NakamaOperationStatus&)> callback,
                          std::string source);

// The converter form: an empty result (no value, a null pointer) is passed on empty without
// calling the converter.
template <class T, class TResult>
Runtime::Task<> ClansTask(std::function<Runtime::Task<T>()> taskGetter,
                          ClansCallback<TResult> callback, std::string source,
                          std::function<TResult(T)> resultConverter) {
    std::exception_ptr failure;
    try {
        T result = co_await taskGetter();
        TResult converted{};
        if (resultConverter && Detail::HasValue(result))
            converted = resultConverter(std::move(result));
        if (callback)
            callback(Detail::Succeeded(source), std::move(converted));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        const NakamaOperationStatus status = Detail::Failed(failure, source);
        if (callback)
            callback(status, TResult{});
    }
}

template <class T>
Runtime::Task<> ClansTask(std::function<Runtime::Task<T>()> taskGetter, ClansCallback<T> callback,
                          std::string source) {
    return ClansTask<T, T>(std::move(taskGetter), std::move(callback), std::move(source),
                           [](T value) { return value; });
}

}  // namespace Game::Clans
