#include "backend/client/account.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/client/pure_nakama_client.h"
#include "host/framework/logger_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/system_info.h"
#include "platform/gameserver/testing/game_server_standin.h"
#include "platform/net/testing/loopback_http_server.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/main_thread_context.h"

namespace Loomwork::Nakama {
namespace {

using ::Nakama::Testing::GameServerStandin;
using Net::Testing::PumpUntil;

// A signed-in client over the stand-in with its account loaded.
class AccountTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Clock::UseManualTime();
        // The same identifier stands in the user's device list below, so the sign-in reaches "ada"
        // and makes no new user.
        Engine::SystemInfo::SetDeviceUniqueIdentifier("device-of-the-test");
        GameServerStandin::User user;
        user.devices = {"device-of-the-test"};
        user.username = "ada";
        user.displayName = "Ada";
        user.langTag = "en";
        userId = server.AddUser(user);
        auto config = std::make_shared<NakamaClientConfig>();
        config->ServerUrl = "http://127.0.0.1";
        config->ServerKey = server.ServerKey();
        config->Port = server.Port();
        config->StartupMode = StartupConnectionMode::Login;
        config->Loggers = {log};
        Settle(client->RunAsync(config));
        // The account is waited for on its own, because the tests take it from the client at once.
        ASSERT_TRUE(PumpUntil([&] { return client->HasAccount(); }));
        // Drops the requests of the sign-in and the load, so that a test counts its own alone.
        server.ClearRequests();
    }

    // Keeping the connection is switched off before the close. The close is not awaited; the ten
    // rounds let pending continuations run while the fixture's members still exist.
    void TearDown() override {
        client->GetConnection()->SetKeepConnected(false);
        [[maybe_unused]] auto closing = client->CloseAsync();
        for (int pump = 0; pump < 10; ++pump) {
            Runtime::MainThreadContext::RunPending();
        }
    }

    // Waits for the end but does not look at the outcome: a failed task passes too, so tests that
    // care check the task themselves. A timeout marks the test failed but leaves only this helper.
    static void Settle(const Runtime::Task<>& task) {
        ASSERT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
    }

    int Updates() const { return server.CountRequests("PUT", "/v2/account"); }

    // Compares beginnings, since a logged failure goes on with the exception's text after the
    // first line.
    int Lines(const std::string& start) const {
        return static_cast<int>(std::ranges::count_if(
            log->lines, [&](const std::string& line) { return line.starts_with(start); }));
    }

    Engine::ScopedTestFolders folders;
    GameServerStandin server;
    std::shared_ptr<Loggers::Testing::RecordingLogger> log =
        std::make_shared<Loggers::Testing::RecordingLogger>();
    std::shared_ptr<PureNakamaClient> client = PureNakamaClient::Create();
    std::string userId;
};

// The first setter starts the update, which yields before it reads any value. The second setter
// finds that task running and gets it back, so both values are in place when the request is built.
TEST_F(AccountTest, ValuesChangedTogetherTravelInOneRequest) {
    const std::shared_ptr<IAccount> account = client->Account();
    EXPECT_FALSE(account->IsSynchorized());
    EXPECT_EQ(account->DisplayName(), "Ada");
    EXPECT_EQ(account->Locale(), "en");
    account->SetDisplayName("Ada L");
    account->SetAvatarUrl("flag:3");
    Settle(account->UpdateAccountAsync());
    EXPECT_EQ(Updates(), 1);
    EXPECT_TRUE(account->IsSynchorized());
    const auto stored = server.FindUser(userId);
    EXPECT_EQ(stored->displayName, "Ada L");
    EXPECT_EQ(stored->avatarUrl, "flag:3");
    // Untouched values are sent as well, so they must arrive as they were loaded.
    EXPECT_EQ(stored->langTag, "en");
    EXPECT_EQ(stored->username, "ada");
    EXPECT_EQ(Lines("Information: Account updating started."), 1);
    EXPECT_EQ(Lines("Debug: DisplayName: Ada L, Avatar: flag:3."), 1);

    // The same value: nothing is sent and the state stays.
    account->SetDisplayName("Ada L");
    // An equal value returns before the change is counted or the state cleared, so this call gets
    // a completed task.
    Settle(account->UpdateAccountAsync());
    EXPECT_EQ(Updates(), 1);
    EXPECT_TRUE(account->IsSynchorized());
}

// A fresh account counts as unsynchronised, so the first call sends the values although nothing
// changed. A call during the run returns the same task.
TEST_F(AccountTest, AnUpdateRunsOnceThenIsComplete) {
    const std::shared_ptr<IAccount> account = client->Account();
    const Runtime::Task<> first = account->UpdateAccountAsync();
    EXPECT_TRUE(account->UpdateAccountAsync() == first);
    Settle(first);
    EXPECT_EQ(Updates(), 1);
    EXPECT_TRUE(account->UpdateAccountAsync().IsCompletedSuccessfully());
    EXPECT_EQ(Updates(), 1);
}

// A change that comes while the request is under way, after it read the values, is not lost:
// the running update sends again once answered and only then counts as synchronised.
TEST_F(AccountTest, AChangeWhileTheRequestIsUnderWayIsSentAfterIt) {
    const std::shared_ptr<IAccount> account = client->Account();
    account->SetAvatarUrl("flag:3");
    [[maybe_unused]] const Runtime::Task<> update = account->UpdateAccountAsync();
    ASSERT_TRUE(PumpUntil([&] { return Updates() == 1; }));
    // The request was built at change count 1 and this makes it 2. When the answer comes, 1
    // differs from 2 and the loop sends again.
    account->SetDisplayName("Captain");
    Settle(account->UpdateAccountAsync());
    EXPECT_EQ(Updates(), 2);
    EXPECT_TRUE(account->IsSynchorized());
    const auto stored = server.FindUser(userId);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->displayName, "Captain");
    EXPECT_EQ(stored->avatarUrl, "flag:3");
}

// The scripted 500 answers one request. The update logs the failure and ends normally, leaving the
// account unsynchronised with "Hill" still in it, so a plain update call is enough to send it
// again.
TEST_F(AccountTest, AFailedUpdateIsLoggedAndTriedAgainLater) {
    const std::shared_ptr<IAccount> account = client->Account();
    server.ScriptNext("PUT", "/v2/account", {500, R"({"code":13,"message":"Broken"})"});
    account->SetLocation("Hill");
    const Runtime::Task<> update = account->UpdateAccountAsync();
    Settle(update);
    EXPECT_TRUE(update.IsCompletedSuccessfully());
    EXPECT_FALSE(account->IsSynchorized());
    EXPECT_EQ(Lines("Error: Failed to update account.\n"), 1);
    Settle(account->UpdateAccountAsync());
    EXPECT_TRUE(account->IsSynchorized());
    const auto stored = server.FindUser(userId);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->location, "Hill");
}

TEST_F(AccountTest, ClosingDuringAnUpdateCancelsIt) {
    const std::shared_ptr<IAccount> account = client->Account();
    account->SetTimezone("UTC+2");
    const Runtime::Task<> update = account->UpdateAccountAsync();
    // The connection's token ends before the update has sent anything.
    Settle(client->GetConnection()->CloseAsync(true));
    // The running update keeps its own copies of logger and token, so it can still log the
    // cancellation once the account has let go of both. It swallows the exception, hence the
    // successful end.
    Settle(update);
    EXPECT_TRUE(update.IsCompletedSuccessfully());
    EXPECT_FALSE(account->IsSynchorized());
    EXPECT_EQ(Updates(), 0);
    EXPECT_EQ(Lines("Information: Account updating canceled."), 1);
}

TEST_F(AccountTest, ADisposedAccountReadsButRefusesChanges) {
    // Disposal is not part of the interface, so the concrete type is needed.
    auto account = std::dynamic_pointer_cast<Account>(client->Account());
    ASSERT_TRUE(account->CreateTime().has_value());
    EXPECT_EQ(account->CreateTime()->Kind(), Runtime::DateTimeKind::Utc);
    account->Dispose();
    account->Dispose();
    EXPECT_EQ(account->UserId(), userId);
    // The texts survive the disposal but the creation time is cleared.
    EXPECT_FALSE(account->CreateTime().has_value());
    try {
        account->SetLocale("de");
        ADD_FAILURE() << "no error";
    } catch (const Runtime::ObjectDisposedException& error) {
        EXPECT_EQ(error.ObjectName(), "Account");
    }
    // The check runs in a plain function and not in a coroutine, so the exception comes from the
    // call itself and not from the task.
    EXPECT_THROW(static_cast<void>(account->UpdateAccountAsync()),
                 Runtime::ObjectDisposedException);
}

// Creation only stores the client and the logger, so an empty pointer will do for both.
TEST(AccountRecordTest, CreateTimesThatDoNotReadStayAbsent) {
    struct Case {
        std::string text;
        bool present;
    };

    const std::vector<Case> cases = {
        {"2026-01-01T10:00:00Z", true}, {"2026-01-01T10:00:00.5+02:00", true}, {"", false},
        {"yesterday", false},           {"2026-13-01T10:00:00Z", false},
    };
    for (const Case& c : cases) {
        ::Nakama::ApiAccount record;
        record.user.id = "u";
        record.user.createTime = c.text;
        auto account = Account::Create({}, record, nullptr, {});
        EXPECT_EQ(account->CreateTime().has_value(), c.present) << c.text;
    }
    ::Nakama::ApiAccount shifted;
    // Ten o'clock at two hours ahead of UTC is 8 in UTC, which shows that the offset is applied
    // and not just dropped.
    shifted.user.createTime = "2026-01-01T10:00:00+02:00";
    EXPECT_EQ(Account::Create({}, shifted, nullptr, {})->CreateTime()->Hour(), 8);
}

}  // namespace
}  // namespace Loomwork::Nakama
