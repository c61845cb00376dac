/*
 * Connects the code under test to a scripted time endpoint. The constructor points the time query
 * at it, tests choose its answer and the network's state, and frames are stepped until the reply
 * has been handled.
 */
#include "game/clock/clock_test_support.h"

#include <string>

#include "game/clock/time_manager.h"
#include "game/clock/time_utils.h"
#include "platform/engine/internet_reachability.h"

namespace Game::Testing {

ClockTest::ClockTest() {
    Restart();  // the data folders reset the process once more
    TimeUtils::SetUrl(_server.Url("/runtime"));
}

ClockTest::~ClockTest() {
    FinishSynchronisation();
}

// The network comes first, since a synchronisation waits for it before querying. Frames of one
// second let the pauses between retries run out; frames of no length would leave it suspended.
void ClockTest::FinishSynchronisation() {
    SetReachable(true);
    _server.Answer("/runtime", {503, ""});
    EXPECT_TRUE(Net::Testing::PumpUntil([] { return TimeManager::IsSynchronized(); },
                                        [] { StepFrame(1); }));
}

void ClockTest::AnswerTimestamp(long long seconds, bool hold) {
    _server.Answer("/runtime", {200, "{\"timestamp\": " + std::to_string(seconds) + "}", hold});
}

void ClockTest::PumpUntil(const std::function<bool()>& done) {
    ASSERT_TRUE(Net::Testing::PumpUntil(done, [] { StepFrame(0); }));
}

void ClockTest::SetReachable(bool reachable) {
    Engine::InternetReachability::Set(
        reachable ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork
                  : Engine::NetworkReachability::NotReachable);
}

int ClockTest::Errors() const {
    int count = 0;
    for (const auto& entry : _console.Entries()) {
        count += entry.type == Runtime::LogType::Error ? 1 : 0;
    }
    return count;
}

}  // namespace Game::Testing
