#pragma once

// What the tests of the publisher's calls share: a signed-in session on the project's own game
// server with the publisher's settings initialised for its keys, and the failure of a task as
// "<kind>: <message>".

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/gameserver/client.h"
#include "platform/gameserver/testing/game_server_standin.h"
#include "platform/net/testing/loopback_http_server.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"
#include "platform/runtime/task.h"

namespace Quillbay::Services::Testing {

template <class T>
std::string FailureText(const Runtime::Task<T>& task) {
    EXPECT_TRUE(Net::Testing::PumpUntil([&] { return task.IsCompleted(); }));
    try {
        static_cast<void>(task.Result());
    } catch (const Runtime::Exception& error) {
        return std::string(error.TypeName()) + ": " + error.Message();
    }
    return "no failure";
}

// The parameter an argument error of the task names; "no failure" or the message otherwise.
template <class T>
std::string FailedArgument(const Runtime::Task<T>& task) {
    EXPECT_TRUE(Net::Testing::PumpUntil([&] { return task.IsCompleted(); }));
    try {
        static_cast<void>(task.Result());
    } catch (const Runtime::ArgumentException& error) {
        return error.ParamName();
    } catch (const Runtime::Exception& error) {
        return error.Message();
    }
    return "no failure";
}

class PublisherCallsTest : public ::testing::Test {
protected:
    PublisherCallsTest();

    // The application-key path of `tail`.
    static std::string Path(const std::string& tail);

    ::Nakama::Testing::GameServerStandin::LoggedRequest Last() const {
        return server.Requests().back();
    }

    Runtime::ScopedProcessReset reset;
    ::Nakama::Testing::GameServerStandin server;
    std::shared_ptr<::Nakama::Client> client;
    ::Nakama::SessionPtr session;
    std::string userId;
};

}  // namespace Quillbay::Services::Testing
