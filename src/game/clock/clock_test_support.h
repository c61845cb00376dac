#pragma once

// For the game clock's tests: the scene layer in manual time, the data folders, the loopback
// time server as the endpoint, and a pump that steps empty frames until the network's answer
// has been handled.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "game/clock/time_manager.h"
#include "game/clock/time_utils.h"
#include "platform/engine/internet_reachability.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/net/testing/loopback_http_server.h"
#include "platform/runtime/console.h"

namespace Game::Testing {

class ClockTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    ClockTest() {
        Restart();  // the data folders reset the process once more
        TimeUtils::SetUrl(_server.Url("/runtime"));
    }

    ~ClockTest() override { FinishSynchronisation(); }

    // A synchronisation still under way would be cut off by the next process reset, leaving its
    // coroutine suspended for ever: this lets it end (every query failing at once).
    void FinishSynchronisation() {
        SetReachable(true);
        _server.Answer("/runtime", {503, ""});
        EXPECT_TRUE(Net::Testing::PumpUntil([] { return TimeManager::IsSynchronized(); },
                                            [] { StepFrame(1); }));
    }

    void AnswerTimestamp(long long seconds, bool hold = false) {
        _server.Answer("/runtime", {200, "{\"timestamp\": " + std::to_string(seconds) + "}", hold});
    }

    // Steps frames of no length until `done` holds (the answer of a real request is posted from
    // the network's thread, so it may take more than one frame).
    static void PumpUntil(const std::function<bool()>& done) {
        ASSERT_TRUE(Net::Testing::PumpUntil(done, [] { StepFrame(0); }));
    }

    static void SetReachable(bool reachable) {
        Engine::InternetReachability::Set(
            reachable ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork
                      : Engine::NetworkReachability::NotReachable);
    }

    int Errors() const {
        int count = 0;
        for (const auto& entry : _console.Entries()) {
            count += entry.type == Runtime::LogType::Error ? 1 : 0;
        }
        return count;
    }

    Engine::ScopedTestFolders _folders;
    Runtime::ConsoleCapture _console;
    Net::Testing::LoopbackHttpServer _server;
};

}  // namespace Game::Testing
