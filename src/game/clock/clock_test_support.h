#pragma once

// For the game clock's tests: the scene layer in manual time, the data folders, the loopback
// time server as the endpoint, and a pump that steps empty frames until the network's answer
// has been handled.

#include <functional>

#include <gtest/gtest.h>

#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/net/testing/loopback_http_server.h"
#include "platform/runtime/console.h"

namespace Game::Testing {

class ClockTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    ClockTest();

    ~ClockTest() override;

    // A synchronisation still under way would be cut off by the next process reset, leaving its
    // coroutine suspended for ever: this lets it end (every query failing at once).
    void FinishSynchronisation();

    void AnswerTimestamp(long long seconds, bool hold = false);

    // Steps frames of no length until `done` holds (the answer of a real request is posted from
    // the network's thread, so it may take more than one frame).
    static void PumpUntil(const std::function<bool()>& done);

    static void SetReachable(bool reachable);

    int Errors() const;

    Engine::ScopedTestFolders _folders;
    Runtime::ConsoleCapture _console;
    Net::Testing::LoopbackHttpServer _server;
};

}  // namespace Game::Testing
