/*
 * Runs the storage provider and the client extensions against a loopback game server, checking
 * both what is sent and what the server then holds. The fixture signs a device user in, clears the
 * recorded requests and hands out providers that read its snapshot field, so a test steers an
 * upload by changing that field. Tasks are driven by pumping: Await returns a result, Failure
 * captures an exception. Writes counts upload requests and Stored reads the object back from the
 * server.
 */
#include "backend/userdata/storage_user_data_provider.h"

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "backend/client/pure_nakama_client.h"
#include "backend/userdata/nakama_client_extensions.h"
#include "backend/userdata/named_enum.h"
#include "host/framework/logger_extensions.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/system_info.h"
#include "platform/gameserver/testing/game_server_standin.h"
#include "platform/net/testing/loopback_http_server.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Nakama::UserDataTests {

enum class Stage : std::int32_t {
    Early = 0,
    Late = 1,
};

// The names listed here are the text a NamedEnum writes, such as "Late" in the expected JSON
// below.
RUNTIME_TYPE_NAME(Stage, "Loomwork.Tests.Stage")
RUNTIME_ENUM_MEMBERS(Stage, Early, Late)

}  // namespace Loomwork::Nakama::UserDataTests

namespace Loomwork::Nakama {
namespace {

using ::Nakama::Testing::GameServerStandin;
using Net::Testing::PumpUntil;
using UserDataTests::Stage;

struct Snapshot {
    int level = 0;
    NamedEnum<Stage> stage{Stage::Early};

    // Names and order here fix the JSON: level 3 with Stage::Late gives
    // {"level":3,"stage":"Late"}, which the tests compare as exact text.
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("level", &Snapshot::level),
                          Runtime::Field("stage", &Snapshot::stage)};
    }
};

// Waits for the task and gives the exception it ended with, or null when it succeeded.
template <class T>
std::exception_ptr Failure(const Runtime::Task<T>& task) {
    EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
    try {
        static_cast<void>(task.Result());
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

std::string Message(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Runtime::Exception& exception) {
        return exception.Message();
    } catch (...) {
        return "no failure";
    }
}

// Result() rethrows a task's failure, so awaiting a failed call also fails the test.
template <class T>
T Await(const Runtime::Task<T>& task) {
    EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
    return task.Result();
}

// A signed-in client on the project's own game server.
class StorageUserDataProviderTest : public ::testing::Test {
protected:
    StorageUserDataProviderTest() {
        Runtime::Clock::UseManualTime();
        Engine::SystemInfo::SetDeviceUniqueIdentifier("device-of-the-test");
        GameServerStandin::User user;
        // Must be the identifier set on SystemInfo above, as the device sign-in is meant to find
        // this user and the tests look objects up under its id.
        user.devices = {"device-of-the-test"};
        userId = server.AddUser(user);
        auto config = std::make_shared<NakamaClientConfig>();
        config->ServerUrl = "http://127.0.0.1";
        config->ServerKey = server.ServerKey();
        config->Port = server.Port();
        config->StartupMode = StartupConnectionMode::Login;
        const Runtime::Task<> run = client->RunAsync(config);
        // The completed run alone is not enough: the account has to be loaded as well.
        EXPECT_TRUE(PumpUntil([&] { return run.IsCompleted() && client->HasAccount(); }));
        // Without this the sign-in requests would mix with those the tests inspect.
        server.ClearRequests();
    }

    // The body runs while server and client are both still alive, so the close and the work it
    // queues can be pumped before either member is destroyed.
    ~StorageUserDataProviderTest() override {
        client->GetConnection()->SetKeepConnected(false);
        [[maybe_unused]] auto closing = client->GetConnection()->CloseAsync();
        for (int pump = 0; pump < 10; ++pump) {
            Runtime::MainThreadContext::RunPending();
        }
    }

    StorageUserDataProvider Provider() {
        // Both lambdas capture the fixture and read its fields when called, so a change to
        // snapshot shows in the next upload, and the provider must not be used after the fixture.
        // The sender id is ignored, so it has no effect on the hash.
        return StorageUserDataProvider(
            [this] { return std::static_pointer_cast<INakamaClient>(client); },
            StorageUserDataProvider::RecordFactory<Snapshot>(
                [this](const std::string&) { return snapshot; }));
    }

    // Counts requests received, including those answered with an error.
    int Writes() const { return server.CountRequests("PUT", "/v2/storage"); }

    std::optional<std::string> Stored() const {
        const auto object = server.FindObject(userId, "Offers", "userdata");
        return object ? std::optional(object->value) : std::nullopt;
    }

    Engine::ScopedTestFolders folders;
    // Declared before the client, so it is destroyed after the fixture's hold on the client is
    // released.
    GameServerStandin server;
    std::string userId;
    std::shared_ptr<PureNakamaClient> client = PureNakamaClient::Create();
    std::optional<Snapshot> snapshot = Snapshot{3, {Stage::Late}};
};

TEST_F(StorageUserDataProviderTest, AnUnchangedSnapshotIsWrittenOnce) {
    StorageUserDataProvider provider = Provider();
    EXPECT_EQ(provider.Collection(), "Offers");
    EXPECT_EQ(provider.ObjectKey(), "userdata");
    Await(provider.WriteAsync("QuillbayOffersProvider", {}));
    // Another sender, but the same JSON and so the same hash: the count stays at 1.
    Await(provider.WriteAsync("QuillbayMailProvider", {}));
    EXPECT_EQ(Writes(), 1);
    EXPECT_EQ(Stored(), R"({"level":3,"stage":"Late"})");
    const auto object = server.FindObject(userId, "Offers", "userdata");
    EXPECT_EQ(object->permissionRead, 1);
    EXPECT_EQ(object->permissionWrite, 1);

    // A changed level gives other JSON and another hash, hence the second write.
    snapshot->level = 4;
    Await(provider.WriteAsync("QuillbayOffersProvider", {}));
    EXPECT_EQ(Writes(), 2);

    // A delete forgets the fingerprint: the same snapshot is written again.
    Await(provider.DeleteAsync("QuillbayOffersProvider", {}));
    EXPECT_FALSE(Stored());
    Await(provider.WriteAsync("QuillbayOffersProvider", {}));
    EXPECT_EQ(Writes(), 3);
}

TEST_F(StorageUserDataProviderTest, AnUploadAskedForWhileOneRunsSharesIt) {
    StorageUserDataProvider provider = Provider();
    const Runtime::Task<> first = provider.WriteAsync("a", {});
    // The first upload has to be still running here, or the second call would start its own.
    ASSERT_FALSE(first.IsCompleted());
    // Too late for the running upload, which took its snapshot inside the first call; the stored
    // level stays 3.
    snapshot->level = 9;
    const Runtime::Task<> second = provider.WriteAsync("b", {});
    Await(second);
    // Only the second task was awaited, so this shows that both stand for the same upload.
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(Writes(), 1);
    EXPECT_EQ(Stored(), R"({"level":3,"stage":"Late"})");
}

TEST_F(StorageUserDataProviderTest, AFailedWriteKeepsTheOldFingerprint) {
    StorageUserDataProvider provider = Provider();
    // Scripts one error reply; its message becomes that of the exception.
    server.ScriptNext("PUT", "/v2/storage", {500, R"({"code":13,"message":"down"})"});
    EXPECT_EQ(Message(Failure(provider.WriteAsync("a", {}))), "down");
    Await(provider.WriteAsync("a", {}));
    // The failed request counts too: one answered with 500 and one that stored the object. Had the
    // failure kept the new hash, this would be 1.
    EXPECT_EQ(Writes(), 2);
    EXPECT_TRUE(Stored());
}

TEST_F(StorageUserDataProviderTest, NoSnapshotFailsAtWarningLevelAndWritesNothing) {
    StorageUserDataProvider provider = Provider();
    snapshot.reset();
    const std::exception_ptr error = Failure(provider.WriteAsync("a", {}));
    EXPECT_EQ(Message(error), "No data to upload.");
    EXPECT_EQ(Loggers::GetLogLevel(error), Loggers::LogLevel::Warning);
    EXPECT_EQ(Writes(), 0);
    // Both arguments are empty, but it is the missing factory that throws; an empty client source
    // is not checked at construction.
    EXPECT_THROW(StorageUserDataProvider({}, {}), Runtime::ArgumentNullException);
}

TEST_F(StorageUserDataProviderTest, TypedReadsAndWrites) {
    using Extensions = NakamaClientExtensions;
    std::shared_ptr<INakamaClient> plain = client;
    // The space after the colon must survive, which shows that the text is stored as given and not
    // parsed and written again.
    Await(Extensions::WriteStorageObjectAsync(plain, "c", "text", std::string(R"({"a": 1})")));
    EXPECT_EQ(server.FindObject(userId, "c", "text")->value, R"({"a": 1})");
    Await(Extensions::WriteStorageObjectAsync(plain, "c", "record", Snapshot{7, {Stage::Early}}));
    EXPECT_EQ(server.FindObject(userId, "c", "record")->value, R"({"level":7,"stage":"Early"})");
    const Snapshot read = Await(Extensions::ReadStorageObjectAsync<Snapshot>(plain, "c", "record"));
    EXPECT_EQ(read.level, 7);
    EXPECT_EQ(read.stage.value, Stage::Early);

    // Without a default, a missing object surfaces as an exception naming key and collection.
    EXPECT_EQ(Message(Failure(Extensions::ReadStorageObjectAsync<Snapshot>(plain, "c", "none"))),
              "There is no object with key 'none' in collection 'c'.");
    // The same missing key with a default gives that default back, here level 5.
    const Snapshot fallback = Await(Extensions::ReadStorageObjectAsync<Snapshot>(
        plain, "c", "none", Snapshot{5, {Stage::Late}}));
    EXPECT_EQ(fallback.level, 5);
}

TEST_F(StorageUserDataProviderTest, OneUserGroupFormsSendThatUserOnly) {
    using Extensions = NakamaClientExtensions;
    std::shared_ptr<INakamaClient> plain = client;
    GameServerStandin::User other;
    other.username = "bee";
    const std::string otherId = server.AddUser(other);
    const auto group = client->CreateGroupAsync("Owls");
    ASSERT_TRUE(Net::Testing::PumpUntil([&] { return group.IsCompleted(); }));
    const std::string groupId = group.Result().id;

    struct Case {
        // A function pointer carries no default arguments, so the loop passes the token
        // explicitly.
        Runtime::Task<> (*call)(Extensions::ClientPtr, std::string, std::string,
                                Runtime::CancellationToken);
        std::string operation;
        int state;
    };

    // The order matters, as all rows act on the same user in one group and state is what the
    // listing shows after the call: added 2, promoted 1, demoted 2, banned 4. The kick then meets
    // a banned user, who stays listed with 4.
    const std::vector<Case> cases = {
        {&Extensions::AddGroupUserAsync, "add", 2},
        {&Extensions::PromoteGroupUserAsync, "promote", 1},
        {&Extensions::DemoteGroupUserAsync, "demote", 2},
        {&Extensions::BanGroupUserAsync, "ban", 4},
        {&Extensions::KickGroupUserAsync, "kick", 4},
    };
    for (const Case& c : cases) {
        Await(c.call(plain, groupId, otherId, {}));
        // Taken before the members are listed, because that listing sends a request of its own.
        const auto sent = server.RequestsButAccountReads().back();
        EXPECT_EQ(sent.path, "/v2/group/" + groupId + "/" + c.operation);
        EXPECT_EQ(sent.query,
                  (std::vector<std::pair<std::string, std::string>>{{"user_ids", otherId}}));
        const auto members = client->ListGroupUsersAsync(groupId);
        ASSERT_TRUE(Net::Testing::PumpUntil([&] { return members.IsCompleted(); }));
        const auto& users = members.Result().groupUsers;
        const auto found = std::ranges::find_if(
            users, [&](const auto& member) { return member.user.id == otherId; });
        // Stops the test here, as the next line dereferences the iterator.
        ASSERT_NE(found, users.end()) << c.operation;
        EXPECT_EQ(found->state, c.state) << c.operation;
    }
}

}  // namespace
}  // namespace Loomwork::Nakama
