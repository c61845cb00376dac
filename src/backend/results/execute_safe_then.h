#pragma once

// Fire-and-forget server calls of a component: runs the call through ExecuteSafe (no minimal
// response time) and hands its result to `then` on the main thread. The caller keeps no task;
// `then` and the error handler guard their owner themselves (a weak liveness token).

#include <string>
#include <utility>

#include "backend/results/task_extensions.h"
#include "platform/runtime/task.h"

namespace Sunmeadow::Nakama {

template <class Result, class Call, class Then>
Runtime::Task<> ExecuteSafeThen(Call call, TaskExtensions::ErrorHandler onError, std::string source,
                                Then then) {
    Result result =
        co_await TaskExtensions::ExecuteSafe(call(), std::move(onError), 0, std::move(source));
    then(result);
}

}  // namespace Sunmeadow::Nakama
