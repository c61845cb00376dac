#include "app/runner_clock.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "platform/engine/application_paths.h"
#include "platform/engine/frame_loop.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/console.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/pending_work.h"

namespace Game::RunnerClock {

namespace {

std::filesystem::path ClockFile() {
    return std::filesystem::path(Engine::ApplicationPaths::PersistentDataPath())
           / "runner-clock.txt";
}

// Nanoseconds since the epoch where the last run stopped, or 0 without a readable record.
std::int64_t LastStop() {
    std::ifstream in(ClockFile());
    std::int64_t nanoseconds = 0;
    if (in && !(in >> nanoseconds)) {
        Runtime::Console::LogWarning("'" + ClockFile().string()
                                     + "' holds no time; the clock starts at the system's time.");
        return 0;
    }
    return nanoseconds;
}

// How long a frame waits for the answers under way before the frames go on without them.
constexpr auto kLongestWait = std::chrono::seconds(5);

// Until nothing is under way, or at most kLongestWait; whether nothing is.
bool WaitForAnswersUnderWay() {
    const auto until = std::chrono::steady_clock::now() + kLongestWait;
    while (Runtime::PendingWork::Count() > 0) {
        if (std::chrono::steady_clock::now() >= until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
}

}  // namespace

void Start(std::optional<std::int64_t> fixedStart, std::optional<double> awaySeconds) {
    if (fixedStart) {
        Runtime::Clock::UseManualTime(*fixedStart);
        return;
    }
    const std::int64_t lastStop = LastStop();
    if (awaySeconds) {
        const std::int64_t from = lastStop > 0 ? lastStop : Runtime::Clock::UnixWallNanoseconds();
        Runtime::Clock::UseManualTime(from + static_cast<std::int64_t>(*awaySeconds * 1e9));
        return;
    }
    Runtime::Clock::UseManualTime(std::max(Runtime::Clock::UnixWallNanoseconds(), lastStop));
}

Runtime::ScopedSubscription AwaitAnswersBetweenFrames() {
    // An answer posted while a frame runs would otherwise land in that frame or the next as the
    // threads happen to run; held until the frame's end, it lands in the next one.
    Runtime::MainThreadContext::HoldWorkFromOtherThreads(true);
    auto waiting = std::make_shared<bool>(true);
    return Engine::FrameLoop::Stepped().Subscribe([waiting] {
        if (Runtime::PendingWork::Count() == 0) {
            *waiting = true;
        } else if (*waiting) {
            *waiting = WaitForAnswersUnderWay();
            if (!*waiting) {
                Runtime::Console::Log("Runner: an answer is still under way after "
                                      + std::to_string(kLongestWait.count())
                                      + " s; the frames go on without waiting for it.");
            }
        }
        Runtime::MainThreadContext::AdmitHeldWork();
    });
}

void AwaitAnswersBeforeQuitting() {
    static_cast<void>(WaitForAnswersUnderWay());
    Runtime::MainThreadContext::HoldWorkFromOtherThreads(false);
}

void Keep() {
    std::error_code error;
    std::filesystem::create_directories(ClockFile().parent_path(), error);
    std::ofstream out(ClockFile(), std::ios::trunc);
    out << Runtime::Clock::UnixWallNanoseconds() << '\n';
    if (!out.flush()) {
        Runtime::Console::LogWarning("'" + ClockFile().string()
                                     + "' could not be written; the next run starts at the "
                                       "system's time.");
    }
}

}  // namespace Game::RunnerClock
