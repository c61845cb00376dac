#include "backend/publisher/publisher_web_calls.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/publisher/quillbay_services_internal.h"
#include "platform/gameserver/client.h"
#include "platform/gameserver/testing/game_server_standin.h"
#include "platform/net/testing/await_task.h"
#include "platform/net/testing/loopback_http_server.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"

namespace Quillbay::Services {
namespace {

using ::Nakama::Testing::GameServerStandin;
using Net::Testing::Await;

// Pumps until the task completes, then reads its result to bring the stored error out. The type
// name and message are joined as "Type: message", so one comparison checks both. A task that
// succeeds gives "no failure", and an exception outside Runtime::Exception passes through to the
// test.
std::string FailureText(const Runtime::Task<>& task) {
    EXPECT_TRUE(Net::Testing::PumpUntil([&] { return task.IsCompleted(); }));
    try {
        task.Result();
    } catch (const Runtime::Exception& error) {
        return std::string(error.TypeName()) + ": " + error.Message();
    }
    return "no failure";
}

// The calls over the stand-in, with the publisher's settings initialised for its keys.
class PublisherWebCallsTest : public ::testing::Test {
protected:
    // The login runs before the settings are initialised and the log is cleared last, so the login
    // request is never counted. Tests that expect an empty log or read the last request rely on
    // this order.
    PublisherWebCallsTest() {
        GameServerStandin::User user;
        user.devices = {"device-0001"};
        userId = server.AddUser(user);
        session = Await(client->AuthenticateDeviceAsync("device-0001", false, {}));
        QuillbayServicesConfig config;
        config.AppKey = GameServerStandin::DefaultAppKey;
        config.ServerKey = server.ServerKey();
        config.Idfa = "idfa-1";
        // Initialize copies the fields it keeps, so the local config may end with the constructor.
        QuillbayServices::Instance()->Initialize(&config);
        server.ClearRequests();
    }

    // Needs at least one logged request, as back() on an empty list is undefined. The entry is
    // returned by value, so a test can hold it while later calls add to the log.
    GameServerStandin::LoggedRequest Last() const { return server.Requests().back(); }

    std::string Base() const { return std::string("/api/") + GameServerStandin::DefaultAppKey; }

    // Declared first, so it is built before the server and client and destroyed after them.
    Runtime::ScopedProcessReset reset;
    GameServerStandin server;
    // The initialiser reads the server's port and key, so the server must stay declared above it.
    std::shared_ptr<::Nakama::Client> client =
        std::make_shared<::Nakama::Client>("http", "127.0.0.1", server.Port(), server.ServerKey());
    ::Nakama::SessionPtr session;
    std::string userId;
};

TEST_F(PublisherWebCallsTest, AppKeyPathsAndTheirKey) {
    // A leading slash is not doubled, and an empty path leaves no trailing slash.
    EXPECT_EQ(QbsUtils::AppKeyRelativePath("p"), Base() + "/p");
    EXPECT_EQ(QbsUtils::AppKeyRelativePath("/p"), Base() + "/p");
    EXPECT_EQ(QbsUtils::AppKeyRelativePath(""), Base());
    // The reset drops the settings instance. The next use makes a new one with an empty
    // application key, which is what raises the error.
    Runtime::ResetProcessState();
    EXPECT_THROW(static_cast<void>(QbsUtils::AppKeyRelativePath("p")),
                 Runtime::NullReferenceException);
}

TEST_F(PublisherWebCallsTest, EveryRequestCarriesThePublisherHeadersAndSessionCallsTheBearer) {
    const UserPurchaseData money =
        Await(NakamaAccountExtensions::GetUserPurchaseDataAsync(client, session));
    EXPECT_EQ(money.Count, 0);
    const auto sessionCall = Last();
    EXPECT_EQ(sessionCall.path, Base() + "/v1/user/money");
    EXPECT_EQ(sessionCall.headers.at("authorization"), "Bearer " + session->AuthToken());
    EXPECT_EQ(sessionCall.headers.at("x-serverkey"), server.ServerKey());
    EXPECT_EQ(sessionCall.headers.at("x-appkey"), GameServerStandin::DefaultAppKey);
    EXPECT_EQ(sessionCall.headers.at("x-sdk-version"), "1.0.57");

    // The result is an optional, so this checks that an id with no stored configuration gives none
    // instead of an error.
    EXPECT_FALSE(Await(NakamaGameConfigExtensions::GetCustomGameConfigJsonAsync(client, "x")));
    const auto openCall = Last();
    // The configuration call takes no session, so no bearer is sent even though the player is
    // logged in. The publisher headers are still there.
    EXPECT_EQ(openCall.headers.count("authorization"), 0u);
    EXPECT_EQ(openCall.headers.at("x-sdk-version"), "1.0.57");
}

TEST_F(PublisherWebCallsTest, GameConfigurations) {
    // The names differ in case on purpose: "RequestTimeLimit" fills Period and "maxCount" fills
    // MaxCount, which shows that matching ignores case.
    server.SetGameConfig("lives_config",
                         R"({"RequestTimeLimit":60,"resources":{"Energy":{"maxCount":4}}})");
    EXPECT_EQ(
        Await(NakamaGameConfigExtensions::GetCustomGameConfigJsonAsync(client, "lives_config")),
        R"({"RequestTimeLimit":60,"resources":{"Energy":{"maxCount":4}}})");
    const ResourceRequestConfig config =
        Await(NakamaResourceRequestsExtensions::GetResourceRequestConfigAsync(client));
    EXPECT_EQ(config.Period, 60);
    EXPECT_EQ(config.Resources.at("Energy").MaxCount, 4);

    // An id is one path segment, whatever it holds.
    EXPECT_FALSE(Await(NakamaGameConfigExtensions::GetCustomGameConfigJsonAsync(client, "a/b?c")));
    // The raw target is compared: '/' became %2F and '?' became %3F, so the id neither adds a path
    // level nor starts a query.
    EXPECT_EQ(Last().target, Base() + "/v1/game_custom_configs/a%2Fb%3Fc");
    // A stored JSON null is read as no configuration, so the caller gets the default Period of 0.
    server.SetGameConfig("lives_config", "null");
    const ResourceRequestConfig missing =
        Await(NakamaResourceRequestsExtensions::GetResourceRequestConfigAsync(client));
    EXPECT_EQ(missing.Period, 0);
}

TEST_F(PublisherWebCallsTest, ResourceRequests) {
    EXPECT_FALSE(Await(NakamaResourceRequestsExtensions::GetResourceRequestAsync(client, session)));
    const ResourceRequestData created =
        Await(NakamaResourceRequestsExtensions::CreateResourceRequestAsync(client, session,
                                                                           "chan\"nel", "Energy"));
    // The quote inside the channel id is escaped in the body, and the parsed answer below holds it
    // unescaped again.
    EXPECT_EQ(Last().body, R"({"channelId":"chan\"nel","itemKey":"Energy"})");
    ASSERT_TRUE(created.Metadata);
    EXPECT_EQ(created.Metadata->ChannelId, "chan\"nel");
    const auto read =
        Await(NakamaResourceRequestsExtensions::GetResourceRequestAsync(client, session));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Metadata->ResourceId, "Energy");
    EXPECT_EQ(read->Metadata->RequestedAmount, 5);
    ASSERT_TRUE(read->Metadata->NextRequestTime);
    EXPECT_EQ(Runtime::ToUnixTimeSeconds(*read->Metadata->NextRequestTime), 1767225600);
    // Written back with the names it was read by.
    const std::string text = ResourceRequestJsonText(*read);
    // The wire name differs from the field: ResourceId is written as "requestItemId".
    EXPECT_NE(text.find(R"("requestItemId":"Energy")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("requestHelpNextTimestamp":1767225600)"), std::string::npos) << text;
    // An empty request still writes its members, in alphabetical order: unset times and metadata
    // become null, while unset strings stay "".
    EXPECT_EQ(ResourceRequestJsonText(ResourceRequestData{}),
              R"({"created_at":null,"is_closed":false,"messageId":"","metadata":null,)"
              R"("updated_at":null,"userId":""})");
    // Closed, the request keeps what it gathered for the collection.
    const auto closed =
        Await(NakamaResourceRequestsExtensions::CloseResourceRequestAsync(client, session));
    ASSERT_TRUE(closed);
    EXPECT_TRUE(closed->IsClosed);
    EXPECT_EQ(closed->Metadata->ResourceId, "Energy");

    // One scripted answer and the Amount expected when 5 are sent.
    struct Case {
        std::string answer;
        int amount;
    };

    // Amount is 5 less the returned count held to 0..5. A count of 2 gives 3 in either spelling, a
    // missing count is 0 and gives 5, 9 is held to 5 and gives 0, and -4 is held to 0 and gives 5.
    const std::vector<Case> cases = {
        {R"({"itemsReturned":2})", 3}, {R"({"ItemsReturned":2})", 3},  {R"({})", 5},
        {R"({"itemsReturned":9})", 0}, {R"({"itemsReturned":-4})", 5},
    };
    for (const Case& c : cases) {
        // The script covers just the next matching POST, so it is set again before each call.
        server.ScriptNext("POST", Base() + "/v1/lives/response", {200, c.answer});
        const SendRequestedResourceResult sent =
            Await(NakamaResourceRequestsExtensions::SendRequestedResourceAsync(
                client, session, "channel", "Energy", 5, "friend"));
        EXPECT_EQ(sent.Amount, c.amount) << c.answer;
    }
    EXPECT_EQ(Last().body,
              R"({"channelId":"channel","itemCount":5,"itemKey":"Energy","userId":"friend"})");
}

TEST_F(PublisherWebCallsTest, StorageKeysAndUserMetadata) {
    // Two keys and a limit of 1 force a second page, so the cursor has to be carried over.
    server.PutObject({userId, "game_saves", "s1-header", "{}", "", 1, 1});
    server.PutObject({userId, "game_saves", "s1-block0", "{}", "", 1, 1});
    const ApiStorageDeclarationsList first =
        Await(NakamaStorageExtensions::ListUsersStorageDeclarationsAsync(client, session, 1,
                                                                         std::nullopt));
    // A missing cursor is sent as an empty string, not left out. The space after the colon is part
    // of the compared text.
    EXPECT_EQ(Last().body, R"({"cursor": "","limit":1})");
    ASSERT_EQ(first.Declarations.size(), 1u);
    EXPECT_EQ(first.Declarations[0].Key, "s1-header");
    EXPECT_EQ(first.Declarations[0].UpdateTime->Day(), 2);
    const ApiStorageDeclarationsList rest =
        Await(NakamaStorageExtensions::ListUsersStorageDeclarationsAsync(client, session, 100,
                                                                         first.Cursor));
    // The cursor is pasted in unescaped, so this comparison needs a cursor without characters that
    // JSON escapes.
    EXPECT_EQ(Last().body, R"({"cursor": ")" + first.Cursor + R"(","limit":100})");
    ASSERT_EQ(rest.Declarations.size(), 1u);
    EXPECT_EQ(rest.Declarations[0].Key, "s1-block0");

    Await(NakamaAccountExtensions::WriteUserMetadataAsync(client, session, R"({"flag":3})"));
    EXPECT_EQ(server.FindUser(userId)->metadata, R"({"flag":3})");
    const auto user = Await(NakamaAccountExtensions::GetUserAsync(client, session, userId));
    ASSERT_TRUE(user);
    EXPECT_EQ(user->metadata, R"({"flag":3})");
    EXPECT_EQ(Last().target, "/v2/user?ids=" + userId);
    EXPECT_FALSE(Await(NakamaAccountExtensions::GetUserAsync(client, session, "nobody")));
    // Blank metadata is sent as an empty object, so the request still goes out.
    Await(NakamaAccountExtensions::WriteUserMetadataAsync(client, session, "  "));
    EXPECT_EQ(Last().body, "{}");
    // "[1]" is valid JSON but not an object. The unchanged count shows that the conversion fails
    // before anything is sent.
    const std::size_t sent = server.Requests().size();
    EXPECT_EQ(FailureText(NakamaAccountExtensions::WriteUserMetadataAsync(client, session, "[1]")),
              "System.FormatException: Failed to convert string to json object.");
    EXPECT_EQ(server.Requests().size(), sent);
}

TEST_F(PublisherWebCallsTest, ArgumentsAreCheckedBeforeAnyRequest) {
    struct Case {
        // Held as Task<> so that calls with different result types fit in one list.
        Runtime::Task<> call;
        std::string named;
    };

    std::vector<Case> cases;
    cases.push_back({NakamaGameConfigExtensions::GetCustomGameConfigJsonAsync(client, ""), "id"});
    // Both ids are empty here, and the error names channelId because it is checked first.
    cases.push_back(
        {NakamaResourceRequestsExtensions::CreateResourceRequestAsync(client, session, "", ""),
         "channelId"});
    cases.push_back(
        {NakamaResourceRequestsExtensions::CreateResourceRequestAsync(client, session, "c", ""),
         "resourceId"});
    cases.push_back({NakamaResourceRequestsExtensions::SendRequestedResourceAsync(client, session,
                                                                                  "c", "r", 1, ""),
                     "recipientUserId"});
    for (const Case& c : cases) {
        try {
            // The calls were made outside this try, so an argument error has to arrive through the
            // task. Result() is read without pumping first, unlike in FailureText.
            c.call.Result();
            ADD_FAILURE() << "no error for " << c.named;
        } catch (const Runtime::ArgumentNullException& error) {
            EXPECT_EQ(error.ParamName(), c.named);
        }
    }
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace Quillbay::Services
