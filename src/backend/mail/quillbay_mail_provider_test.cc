#include "backend/mail/quillbay_mail_provider.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "backend/client/pure_nakama_client.h"
#include "backend/publisher/quillbay_services_internal.h"
#include "liveops/mail/mail_service.h"
#include "liveops/mail/mail_service_data.h"
#include "liveops/mail/mail_test_support.h"
#include "platform/engine/system_info.h"
#include "platform/engine/time.h"
#include "platform/gameserver/testing/game_server_standin.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/main_thread_context.h"

namespace Loomwork::Mail {
namespace {

using ::Nakama::Testing::GameServerStandin;

// The manual clock starts at 2026-01-01: one letter lasts, the other has expired.
constexpr const char* kLasting =
    R"({"id": "welcome", "title": "Welcome", "expired_at": "2099-01-01T00:00:00Z",
        "attachment": {"Coins": 250}, "extra": {"campaign": "w"}})";
// Expired before the manual clock starts, so it counts as expired from the first sync on.
constexpr const char* kExpired =
    R"({"id": "old", "title": "Gone", "expired_at": "2025-01-01T00:00:00Z"})";
constexpr const char* kFestival =
    R"({"id": "festival", "title": "Festival", "expired_at": "2099-01-01T00:00:00Z", "code": 7})";

// The provider in the mail service, over a client signed in to the project's own game server.
class QuillbayMailProviderTest : public Testing::MailTest {
protected:
    QuillbayMailProviderTest() {
        // The device id is set before the client runs and matches the device of the server's user,
        // so the login finds an existing account.
        Engine::SystemInfo::SetDeviceUniqueIdentifier("device-of-the-test");
        GameServerStandin::User user;
        user.devices = {"device-of-the-test"};
        server.AddUser(user);
        Quillbay::Services::QuillbayServicesConfig services;
        services.AppKey = GameServerStandin::DefaultAppKey;
        services.ServerKey = server.ServerKey();
        Quillbay::Services::QuillbayServices::Instance()->Initialize(&services);
        auto config = std::make_shared<Nakama::NakamaClientConfig>();
        config->ServerUrl = "http://127.0.0.1";
        config->ServerKey = server.ServerKey();
        config->Port = server.Port();
        config->StartupMode = Nakama::StartupConnectionMode::Login;
        static_cast<void>(client->RunAsync(config));
        EXPECT_TRUE(Settle([&] { return client->HasAccount(); }));
    }

    ~QuillbayMailProviderTest() override {
        // The close is not awaited. The pumps run what it posts to the main thread while the
        // fixture's members still exist, as they are destroyed only after this body.
        client->GetConnection()->SetKeepConnected(false);
        [[maybe_unused]] auto closing = client->GetConnection()->CloseAsync();
        for (int pump = 0; pump < 10; ++pump) {
            Runtime::MainThreadContext::RunPending();
        }
    }

    // Moves the manual clock in 10 ms steps, letting the server's answers arrive, until `done`
    // holds; false after `milliseconds`.
    static bool Settle(const std::function<bool()>& done, int milliseconds = 5000) {
        // Each round gives the server up to 20 short real sleeps before the clock moves, so an
        // answer already on its way is not overtaken by a timer. The condition is tested many
        // times and must have no side effects. A limit of 50 makes six rounds (0 to 50) and moves
        // the clock 60 ms when the condition never holds.
        for (int waited = 0; waited <= milliseconds; waited += 10) {
            for (int spin = 0; spin < 20 && !done(); ++spin) {
                Runtime::MainThreadContext::RunPending();
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            if (done()) {
                return true;
            }
            Runtime::Clock::Advance(10'000'000);
        }
        return false;
    }

    // The wait at the end needs a result that names a letter, so the list must hold at least one.
    std::shared_ptr<QuillbayMailProvider> Start(std::vector<std::string> letters) {
        SetLetters(std::move(letters));
        QuillbayMailProviderConfig config;
        config.Client = [this] {
            return std::static_pointer_cast<Nakama::INakamaClient>(client);
        };
        // Below the provider's minimum of 180 seconds on purpose: the first test checks the
        // warning and the raised period.
        config.AutoSyncPeriodSeconds = 60;
        provider = QuillbayMailProvider::Create(std::move(config));
        // Added before the service starts, so that the very first result is recorded as well.
        provider->SyncLettersCompleted().Add(
            [this](IMailProvider&, const SyncLettersResultPtr& result) {
                results.push_back(Testing::Describe(*result));
            });
        StartService({provider});
        // The service's own first sync may come before the account: the sign-in's brings the
        // letters.
        EXPECT_TRUE(Settle([&] { return !results.empty() && !results.back().empty(); }));

        return provider;
    }

    void SetLetters(const std::vector<std::string>& letters) {
        std::string array = "[";
        for (const std::string& letter : letters) {
            // The text starts as "[", so a size of 1 means no letter has been added and no comma
            // is due. No letters give "[]", two give "[a,b]".
            array += (array.size() > 1 ? "," : "") + letter;
        }
        server.SetLetters(array + "]");
    }

    // Runs a sync now and waits for its result.
    std::vector<std::string> Sync() {
        // Counted before the request, so a result that came earlier is not taken for this sync's.
        const std::size_t before = results.size();
        provider->SyncLetters();
        EXPECT_TRUE(Settle([&] { return results.size() > before; }));
        return results.empty() ? std::vector<std::string>() : results.back();
    }

    // Counts attempts, not successes: a request the server answered with an error is included.
    int Reports(const std::string& id, const std::string& kind = "read") const {
        return server.CountRequests("PUT", std::string("/api/") + GameServerStandin::DefaultAppKey
                                               + "/v1/mails/" + id + "/" + kind);
    }

    // Members are destroyed in reverse order, so the fixture lets go of the provider first, then
    // of the client, and the server they talk to goes last.
    GameServerStandin server;
    std::shared_ptr<Nakama::PureNakamaClient> client = Nakama::PureNakamaClient::Create();
    std::shared_ptr<QuillbayMailProvider> provider;
    std::vector<std::vector<std::string>> results;
};

TEST_F(QuillbayMailProviderTest, TheSignInSyncsAndTheSameAnswerChangesNothing) {
    Start({kLasting, kFestival});
    EXPECT_EQ(results.back(), (std::vector<std::string>{"welcome:Added", "festival:Added"}));
    EXPECT_EQ(provider->Letters()->Count(), 2u);
    ASSERT_TRUE(provider->Data()->Letters());
    const auto welcome = provider->Data()->FindLetter("welcome");
    // The letter's "extra" object is kept as compact JSON text, without the space it had in the
    // answer.
    EXPECT_EQ(welcome->TrackingPayload, R"({"campaign":"w"})");
    EXPECT_EQ(provider->Data()->FindLetter("festival")->Code, 7);
    EXPECT_TRUE(provider->Data()->LastResponseHash);
    // The next sync is a period away: the configured minute is raised to three.
    EXPECT_EQ(std::ranges::count(_logger->lines, "Warning: QuillbayMailProvider: AutoSyncPeriod "
                                                 "cannot be less than 3 minutes."),
              1);
    ASSERT_TRUE(provider->NextSyncTimestamp());
    EXPECT_NEAR(*provider->NextSyncTimestamp(), Engine::Time::RealtimeSinceStartup() + 180, 1);

    EXPECT_EQ(Sync(), (std::vector<std::string>{"welcome:Unchanged", "festival:Unchanged"}));
    // Compares pointers, not contents: the second sync must leave the very same model object in
    // the record.
    EXPECT_EQ(provider->Data()->FindLetter("welcome"), welcome);
}

TEST_F(QuillbayMailProviderTest, AnExpiredLetterForcesTheMergeAndGoesOnceUnlisted) {
    Start({kLasting, kExpired});
    EXPECT_TRUE(provider->Data()->ContainsExpiredLetters());
    // The same answer is merged again while a letter has expired; it stays while listed.
    EXPECT_EQ(Sync(), (std::vector<std::string>{"welcome:Unchanged", "old:Unchanged"}));
    // The result names the answer's letters first and then the held ones it left out, so festival
    // comes before welcome and old.
    SetLetters({kFestival});
    // Unlisted: the expired letter goes, the lasting one stays.
    EXPECT_EQ(Sync(),
              (std::vector<std::string>{"festival:Added", "welcome:Unchanged", "old:Removed"}));
    EXPECT_FALSE(provider->Data()->FindLetter("old"));
    EXPECT_TRUE(provider->Data()->FindLetter("welcome"));
}

TEST_F(QuillbayMailProviderTest, ReadsWithinASecondGoInOneAttempt) {
    Start({kLasting, kFestival});
    MailService::Instance().ReadLetter("welcome");
    MailService::Instance().ReadLetter("welcome");
    MailService::Instance().ReadLetter("festival");
    MailService::Instance().ClaimLetter("festival");
    // Three reads but two ids: the second read of welcome adds nothing to the set.
    EXPECT_EQ(provider->Data()->DeferredRead()->size(), 2u);
    // 900 ms is still inside the one-second wait, so no request may have left yet.
    Testing::MailTest::Advance(900);
    EXPECT_EQ(Reports("welcome") + Reports("festival"), 0);
    // Only the claims are waited for. The checks that follow therefore also require the reads to
    // have gone by then, in the same attempt.
    EXPECT_TRUE(Settle([&] { return !provider->Data()->DeferredClaim(); }, 3000));
    EXPECT_EQ(Reports("festival", "claimed"), 1);
    EXPECT_EQ(Reports("welcome"), 1);
    EXPECT_EQ(Reports("festival"), 1);
    EXPECT_FALSE(provider->Data()->DeferredRead());
    EXPECT_FALSE(provider->Data()->DeferredClaim());
    // Reported, a read goes again: the service passes every read on.
    MailService::Instance().ReadLetter("welcome");
    EXPECT_TRUE(Settle([&] { return !provider->Data()->DeferredRead(); }, 5000));
    EXPECT_EQ(Reports("welcome"), 2);
    // A letter the provider does not hold is ignored.
    provider->OnLetterRead("unknown");
    EXPECT_FALSE(provider->Data()->DeferredRead());
}

TEST_F(QuillbayMailProviderTest, ARefusedReportIsRetriedAMinuteLaterAndOneRefusedForGoodIsDropped) {
    Start({kLasting, kFestival});
    const std::string path = std::string("/api/") + GameServerStandin::DefaultAppKey + "/v1/mails/";
    // Each script answers a single request. The second attempt for welcome gets the server's
    // ordinary answer and succeeds.
    server.ScriptNext("PUT", path + "welcome/read", {500, R"({"code":13,"message":"busy"})"});
    server.ScriptNext("PUT", path + "festival/read", {404, R"({"code":5,"message":"gone"})"});
    provider->OnLetterRead("welcome");
    // The minute counts from the failed attempt's end.
    EXPECT_TRUE(Settle(
        [&] {
            return std::ranges::any_of(_logger->lines, [](const std::string& line) {
                return line.starts_with("Warning: Failed to process deferred operations.");
            });
        },
        1500));
    EXPECT_EQ(Reports("welcome"), 1);
    // After a 500 the id stays in the set, which is what the retry works from.
    EXPECT_TRUE(provider->Data()->DeferredRead()->contains("welcome"));
    Testing::MailTest::Advance(30'000);
    EXPECT_EQ(Reports("welcome"), 1);
    // 30 s and 29 s make 59 s, just short of the retry's minute; the wait that follows carries the
    // clock over it.
    Testing::MailTest::Advance(29'000);
    EXPECT_TRUE(Settle([&] { return !provider->Data()->DeferredRead(); }, 5000));
    EXPECT_EQ(Reports("welcome"), 2);

    // The scripted 404 meets festival here. The wait's 5 s cover the one-second delay but not a
    // retry's minute, so welcome must go out although festival was refused. Its count of 3 is one
    // failure, one retry and this read.
    provider->OnLetterRead("festival");
    provider->OnLetterRead("welcome");
    EXPECT_TRUE(Settle([&] { return !provider->Data()->DeferredRead(); }, 5000));
    EXPECT_EQ(Reports("welcome"), 3);
    EXPECT_EQ(Reports("festival"), 1);
}

TEST_F(QuillbayMailProviderTest, ReportsWaitForTheNextSignInAndSurviveARestart) {
    Start({kLasting});
    // The condition never holds; the call only lets some time pass and pending answers arrive, and
    // its false result is ignored.
    Settle([&] { return false; }, 50);
    static_cast<void>(client->CloseAsync());
    EXPECT_TRUE(Settle([&] { return !provider->IsConnected(); }));
    EXPECT_FALSE(provider->NextSyncTimestamp());
    provider->OnLetterRead("welcome");
    // Twice the report delay, so a report would have left by now if the provider were still signed
    // in.
    Testing::MailTest::Advance(2000);
    EXPECT_EQ(Reports("welcome"), 0);

    // Kept in the record's JSON form.
    QuillbayMailProviderData restored;
    // A round trip through JSON stands for the restart: whatever is missing from the record's
    // field list would be lost here.
    Runtime::PopulateFromJsonText(Runtime::ToJsonText(*provider->Data()), restored);
    ASSERT_TRUE(restored.DeferredRead());
    EXPECT_TRUE(restored.DeferredRead()->contains("welcome"));

    static_cast<void>(client->OpenAsync());
    EXPECT_TRUE(Settle([&] { return !provider->Data()->DeferredRead(); }));
    EXPECT_EQ(Reports("welcome"), 1);
}

TEST_F(QuillbayMailProviderTest, ARemovedReadLetterLeavesTheDeferredReads) {
    Start({kExpired});
    // The failure keeps the read deferred with a retry due in a minute. An ordinary answer would
    // empty the set and leave nothing for the removal to clean up.
    server.ScriptNext(
        "PUT", std::string("/api/") + GameServerStandin::DefaultAppKey + "/v1/mails/old/read",
        {500, R"({"code":13,"message":"busy"})"});
    MailService::Instance().ReadLetter("old");
    EXPECT_TRUE(Settle([&] { return Reports("old") == 1; }, 5000));
    ASSERT_TRUE(provider->Data()->DeferredRead());
    SetLetters({});
    EXPECT_EQ(Sync(), (std::vector<std::string>{"old:Removed"}));
    EXPECT_FALSE(provider->Data()->DeferredRead());
    // Goes past the retry's minute: with the letter gone no second request may follow, so the
    // count stays at 1.
    Testing::MailTest::Advance(61'000);
    EXPECT_EQ(Reports("old"), 1);
}

}  // namespace
}  // namespace Loomwork::Mail
