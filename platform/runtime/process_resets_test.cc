#include "platform/runtime/process_resets.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Runtime {
namespace {

std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// Registered out of layer order on purpose.
RUNTIME_PROCESS_RESET(Runtime, [] { Log().push_back("runtime"); });
RUNTIME_PROCESS_RESET(Game, [] { Log().push_back("game"); });
RUNTIME_PROCESS_RESET(Engine, [] { Log().push_back("engine"); });
RUNTIME_PROCESS_RESET(Game, [] {
    Log().push_back("second game");
    // State first touched during a reset registers then, and is reset in the same pass.
    [[maybe_unused]] static const bool late =
        ProcessResets::Register(ResetLayer::Host, [] { Log().push_back("late host"); });
});

TEST(ProcessResetsTest, HigherLayersResetFirstAndLateRegistrationsJoinThePass) {
    Log().clear();
    ResetProcessState();
    EXPECT_THAT(Log(),
                ::testing::ElementsAre("game", "second game", "late host", "engine", "runtime"));
    Log().clear();
    {
        ScopedProcessReset reset;
        EXPECT_EQ(Log().size(), 5u);
    }
    EXPECT_EQ(Log().size(), 10u);
}

}  // namespace
}  // namespace Runtime
