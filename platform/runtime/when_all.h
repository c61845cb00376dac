#pragma once

// A task that completes when every given task has completed.
//
// Its outcome, once all are done: faulted with the error of the first faulted task in the given
// order when any faulted (the other errors count as observed), else canceled when any was
// canceled, else the results in the given order. An empty list completes at once.

#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/task.h"

namespace Runtime {

Task<> WhenAll(std::vector<Task<>> tasks);

template <class... Tasks>

requires(std::is_convertible_v<const Tasks&, Task<>>&&...) Task<> WhenAll(const Tasks&... tasks) {
    return WhenAll(std::vector<Task<>>{tasks...});
}

template <class T>

requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    co_await WhenAll(std::vector<Task<>>(tasks.begin(), tasks.end()));
    std::vector<T> results;
    results.reserve(tasks.size());
    for (const Task<T>& task : tasks) {
        results.push_back(task.Result());
    }
    co_return results;
}

}  // namespace Runtime
