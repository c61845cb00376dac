#pragma once

// For the race's tests on the scene's frames: the local race and the manager wait on frame time,
// so a test steps frames of 0.1 s (100 at most) until a task completes and takes its result.

#include <gtest/gtest.h>

#include "platform/engine/scene_test_support.h"
#include "platform/runtime/task.h"

namespace Game::Testing {

template <class T>
T AwaitFrames(const Runtime::Task<T>& task) {
    for (int frame = 0; frame < 100 && !task.IsCompleted(); ++frame) {
        Engine::Testing::SceneTest::StepFrame(0.1f);
    }
    EXPECT_TRUE(task.IsCompleted()) << "the task never completed";
    return task.Result();
}

}  // namespace Game::Testing
