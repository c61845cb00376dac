#pragma once

// For tests of network clients: pumps the main thread until a task completes (10 s of real time
// at most, as PumpUntil) and gives its result, raising its failure.

#include <gtest/gtest.h>

#include "platform/net/testing/loopback_http_server.h"
#include "platform/runtime/task.h"

namespace Net::Testing {

template <class T>
T Await(const Runtime::Task<T>& task) {
    EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); })) << "the task never completed";
    return task.Result();
}

inline void Await(const Runtime::Task<>& task) {
    EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); })) << "the task never completed";
    task.Result();
}

}  // namespace Net::Testing
