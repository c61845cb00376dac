/*
 * Drives the lock service through its start, timeout, retries and repeated fetches with a manual
 * clock and a client that records its screen calls. The fixture stores a cached record, starts the
 * service over a text getter and moves time forward with Advance, which also runs the main
 * thread's pending work. Answers that need no waiting arrive inside Start or FetchAgain, so
 * several tests check results without advancing. What was saved is read back from the preferences
 * as text.
 */
#include "liveops/game_lock/game_lock_service.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "extensions/scene/md5_hash_utils.h"
#include "host/framework/logger_test_support.h"
#include "liveops/game_lock/json_remote_data_provider.h"
#include "platform/engine/internet_reachability.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork {
namespace {

// A client whose record is {"lock": true/false}; a record with "bad" does not read.
class RecordingClient final : public ClientUnit {
public:
    // Follows the ClientUnit contract: no value clears the lock, and a bad record throws before
    // the lock is touched, so the earlier state stays. A record without "lock" counts as unlocked.
    void SetData(const Runtime::RawValue& record) override {
        if (!record.HasValue()) {
            lock.reset();
            return;
        }
        const nlohmann::ordered_json json = Runtime::ToJson(record);
        if (json.contains("bad")) {
            throw Runtime::InvalidDataException("bad record");
        }
        lock = json.value("lock", false);
    }

    bool ShouldBeLocked() override { return lock.value_or(false); }

    void ShowLockScreen() override { calls.push_back("show"); }

    void HideLockScreen() override { calls.push_back("hide"); }

    std::optional<bool> lock;
    // Screen calls in order, so that a repeated show or hide would appear as an extra entry.
    std::vector<std::string> calls;
};

constexpr const char* kLocking = R"({"lock": true})";

class GameLockServiceTest : public ::testing::Test {
protected:
    GameLockServiceTest()
        : _logger(std::make_shared<Loggers::Testing::RecordingLogger>())
        , _client(std::make_shared<RecordingClient>()) {
        // Timeouts and retry delays then pass only when a test advances the clock, which makes the
        // exact millisecond checks possible.
        Runtime::Clock::UseManualTime();
    }

    // Reachability is process-wide and goes back to reachable for the next test. Cancelling and
    // then running pending work lets suspended coroutines end while the service, client and text
    // they use still exist, since members are destroyed after this body.
    ~GameLockServiceTest() override {
        Engine::InternetReachability::Set(
            Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        _token.Cancel();
        Runtime::MainThreadContext::RunPending();
    }

    GameLockServiceConfig Config(std::shared_ptr<IRemoteDataProvider> provider) {
        GameLockServiceConfig config;
        config.AutoShowLockScreen = true;
        config.RemoteDataProvider = std::move(provider);
        config.ClientUnit = _client;
        config.Loggers.push_back(_logger);
        return config;
    }

    // The service over a getter of the text the test sets.
    void Start(std::optional<GameLockServiceConfig> config = std::nullopt) {
        if (!config) {
            // The getter reads the member at each request, so a test changes the next answer by
            // assigning text.
            config = Config(std::make_shared<JsonRemoteDataProvider>(
                JsonRemoteDataProvider::Getter([this] { return text; })));
        }
        _service.Configure(*config);
        _service.Start(_token.Token());
    }

    // Writes the JSON that LoadData expects but does not call Save. Tests can therefore take the
    // preference file's existence as proof that the service itself saved.
    static void Store(const std::string& record, const std::string& hash) {
        Engine::PlayerPrefs::SetString(GameLockService::kPrefsKey, R"({"RemoteDataHash": ")" + hash
                                                                       + R"(", "RemoteDataCache": )"
                                                                       + record + "}");
    }

    static std::string Stored() {
        return Engine::PlayerPrefs::GetString(GameLockService::kPrefsKey);
    }

    // Moves in small steps and runs pending work after each, so a delay begun by a resumed
    // coroutine starts close to its true time. One step is given in nanoseconds: 10 ms is
    // 10,000,000.
    static void Advance(int milliseconds, int step = 10) {
        for (int waited = 0; waited < milliseconds; waited += step) {
            Runtime::Clock::Advance(static_cast<std::int64_t>(step) * 1'000'000);
            Runtime::MainThreadContext::RunPending();
        }
    }

    bool Logged(const std::string& line) const {
        return std::find(_logger->lines.begin(), _logger->lines.end(), line)
               != _logger->lines.end();
    }

    Engine::ScopedTestFolders _folders;
    std::shared_ptr<Loggers::Testing::RecordingLogger> _logger;
    std::shared_ptr<RecordingClient> _client;
    Runtime::CancellationTokenSource _token;
    // A separate instance rather than the process-wide one, so no state carries over between
    // tests.
    GameLockService _service;
    std::optional<std::string> text;
};

TEST_F(GameLockServiceTest, OfflineTheCachedLockShowsAfterTheTimeoutAndAnEmptyRecordClearsIt) {
    Store(kLocking, "old");
    Engine::InternetReachability::Set(Engine::NetworkReachability::NotReachable);
    Start();
    EXPECT_TRUE(_service.IsReady());
    EXPECT_TRUE(_service.IsLocked());  // from the cache
    // 2,990 ms is just short of the default 3,000 ms timeout; the next 20 ms cross it.
    Advance(2'990);
    EXPECT_TRUE(_client->calls.empty());
    Advance(20);
    EXPECT_EQ(_client->calls, (std::vector<std::string>{"show"}));
    EXPECT_TRUE(_service.ClaimGameUpdateIfRequired());  // open already: not shown again
    EXPECT_EQ(_client->calls, (std::vector<std::string>{"show"}));

    text = "";
    Engine::InternetReachability::Set(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Gives the retry loop time to notice that the network is back and to finish the request it
    // was holding.
    Advance(200);
    EXPECT_FALSE(_service.IsLocked());
    EXPECT_EQ(_client->calls, (std::vector<std::string>{"show", "hide"}));
    // Neither the hash nor the record has a value any more, and fields without one are left out of
    // the text.
    EXPECT_EQ(Stored(), "{}");
    EXPECT_TRUE(std::filesystem::exists(Engine::PlayerPrefs::FilePath()));  // saved at once
    EXPECT_TRUE(Logged("Information: GameLockService lock state = False"));
}

TEST_F(GameLockServiceTest, TheSameRecordIsNotTakenAgainAndAFreshLockShowsWhenItArrives) {
    const std::string open = R"({"lock": false})";
    // The stored hash is the one the provider computes for the same text, so the fetch ends as
    // unchanged and never reaches SaveData.
    Store(open, MD5HashUtils::CalculateHash(open));
    text = open;
    Start();
    EXPECT_TRUE(Logged("Information: Remote data not changed."));
    EXPECT_FALSE(std::filesystem::exists(Engine::PlayerPrefs::FilePath()));  // nothing saved
    EXPECT_FALSE(_service.IsLocked());

    // A locking record that arrives within the timeout shows the screen then, not before.
    Runtime::ResetProcessState();
    GameLockService later;
    auto slow = std::make_shared<JsonRemoteDataProvider>(JsonRemoteDataProvider::AsyncGetter(
        [](Runtime::CancellationToken token) -> Runtime::Task<std::optional<std::string>> {
            co_await Runtime::Delay(1'000, token);
            co_return kLocking;
        }));
    later.Configure(Config(slow));
    later.Start(_token.Token());
    // The answer is due at 1,000 ms, well before the 3,000 ms timeout, so the show seen by 1,010
    // ms comes from the fetched record and not from the cache.
    Advance(990);
    EXPECT_TRUE(_client->calls.empty());
    Advance(20);
    EXPECT_EQ(_client->calls, (std::vector<std::string>{"show"}));
    EXPECT_TRUE(later.IsLocked());
    const nlohmann::ordered_json stored = Runtime::ParseJson(Stored());
    EXPECT_EQ(stored["RemoteDataCache"], nlohmann::ordered_json::parse(kLocking));
    EXPECT_EQ(stored["RemoteDataHash"], MD5HashUtils::CalculateHash(kLocking));
}

TEST_F(GameLockServiceTest, AFailingProviderIsRetriedWithDoublingDelaysUpToFiveMinutes) {
    int asked = 0;
    auto failing = std::make_shared<JsonRemoteDataProvider>(
        JsonRemoteDataProvider::Getter([&asked]() -> std::optional<std::string> {
            ++asked;
            return "[1]";  // not an object
        }));
    Start(Config(failing));
    // The first request is made within Start; the times collected below are those of the retries
    // only.
    EXPECT_EQ(asked, 1);
    std::vector<int> times;
    int elapsed = 0;
    while (elapsed < 1'400'000) {
        const int before = asked;
        // A single step of 100 ms. The expected times are whole seconds, so each retry falls
        // exactly on a step.
        Advance(100, 100);
        elapsed += 100;
        if (asked != before) {
            times.push_back(elapsed);
        }
    }
    // After 1, 2, 4 ... 256 s and then every 300 s.
    std::vector<int> expected;
    int at = 0;
    // Sums the delays into points in time: 1, 3, 7, 15 and so on to 511 s, then 811 and 1,111 s.
    // The next, 1,411 s, lies past the end, which leaves eleven retries.
    for (int delay = 1'000; at + delay <= 1'400'000; delay = std::min(delay * 2, 300'000)) {
        at += delay;
        expected.push_back(at);
    }
    EXPECT_EQ(times, expected);
    // rfind from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(_logger->lines.front().rfind("Error: ", 0), 0U);
}

TEST_F(GameLockServiceTest, ConfigurationChecksAndAnUnreadableCacheDisablesTheRun) {
    GameLockServiceConfig config;
    config.ClientUnit = _client;
    try {
        _service.Configure(config);
        ADD_FAILURE() << "no provider was accepted";
    } catch (const Runtime::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "RemoteDataProvider");
    }
    // Now the provider is present and the client missing, so each check is reached on its own.
    config.RemoteDataProvider = std::make_shared<JsonRemoteDataProvider>(
        JsonRemoteDataProvider::Getter([] { return std::optional<std::string>(); }));
    config.ClientUnit.reset();
    try {
        _service.Configure(config);
        ADD_FAILURE() << "no client was accepted";
    } catch (const Runtime::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "ClientUnit");
    }
    EXPECT_THROW(JsonRemoteDataProvider{JsonRemoteDataProvider::Getter()},
                 Runtime::ArgumentNullException);

    // The client throws on this record, so Start disables the service before any fetch begins.
    Store(R"({"bad": 1})", "h");
    GameLockServiceConfig quick = Config(config.RemoteDataProvider);
    quick.DataFetchingTimeout = Runtime::TimeSpan::FromMilliseconds(500);
    Start(quick);
    EXPECT_TRUE(Logged("Warning: DataFetchingTimeout cannot be less than 1 second."));
    EXPECT_FALSE(_service.IsEnabled());
    EXPECT_TRUE(_service.IsReady());
    EXPECT_TRUE(Logged("Error: Disable service due to client data error."));
    EXPECT_FALSE(_service.ClaimGameUpdateIfRequired());
    // The rejected cache is neither erased nor rewritten; the text is still exactly what Store
    // built.
    EXPECT_EQ(Stored(), R"({"RemoteDataHash": "h", "RemoteDataCache": {"bad": 1}})");
}

TEST_F(GameLockServiceTest, ANewRecordAfterTheStartIsFetchedAgain) {
    text = "";
    Start();
    EXPECT_FALSE(_service.IsLocked());
    text = kLocking;
    // The fetch begun by Start has already ended, otherwise this call would be ignored. The new
    // record is fetched, saved and evaluated before the call returns.
    _service.FetchAgain(_token.Token());
    EXPECT_TRUE(_service.IsLocked());
    EXPECT_EQ(_client->calls, (std::vector<std::string>{"show"}));
    // Every shown mission asks again; the screen stays.
    EXPECT_TRUE(_service.ClaimGameUpdateIfRequired());
    EXPECT_EQ(_client->calls, (std::vector<std::string>{"show"}));
    EXPECT_NE(Stored(), "{}");

    // An empty object also ends with nothing stored, neither record nor hash, and the open screen
    // is hidden once.
    text = "{}";
    _service.FetchAgain(_token.Token());
    EXPECT_FALSE(_service.IsLocked());
    EXPECT_EQ(_client->calls, (std::vector<std::string>{"show", "hide"}));
    EXPECT_EQ(Stored(), "{}");
}

}  // namespace
}  // namespace Loomwork
