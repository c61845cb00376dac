/*
 * Drives the MailService singleton with fake providers, from configure and run through
 * synchronization, reading, claiming and resetting. The fakes record the calls they get and hold
 * the letters or failures their next sync or reset is to produce; the tests compare those calls
 * with the service's events, counts, log lines and data file. Service tasks are mostly started
 * first, then moved on by RunPending or Advance, and only then asked for their result. Watch
 * counts events only from the moment it is called, so it comes after the start.
 */
#include "liveops/mail/mail_service.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "liveops/mail/mail_service_module.h"
#include "liveops/mail/mail_test_support.h"
#include "platform/engine/application_paths.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/main_thread_context.h"

namespace Loomwork::Mail {
namespace {

using Testing::Describe;
using Testing::FakeMailProvider;
using Testing::MakeLetter;

// Gives the message of the failure a finished task holds. Success gives an empty string, so a test
// has to compare with a text that is not empty. Exceptions outside Runtime::Exception pass through
// to the test.
std::string ErrorOf(const Runtime::Task<>& task) {
    try {
        task.Result();
    } catch (const Runtime::Exception& error) {
        return error.Message();
    }
    return "";
}

// The file, or its backup and temporary copies by their extension.
std::filesystem::path MailDataFile(const std::string& extension = ".json") {
    return std::filesystem::path(Engine::ApplicationPaths::PersistentDataPath())
           / ("mail-service" + extension);
}

// A file that cannot be opened reads as an empty string, not as an error.
std::string ReadMailDataFile() {
    std::ifstream in(MailDataFile());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class MailServiceTest : public Testing::MailTest {
protected:
    MailService& Service() { return MailService::Instance(); }

    // Counts the service's events and keeps the last result.
    void Watch() {
        _started = Service().SyncLettersStarted().Subscribe([this] { ++startedCount; });
        _completed =
            Service().SyncLettersCompleted().Subscribe([this](const SyncLettersResultPtr& r) {
                ++completedCount;
                lastResult = r;
            });
    }

    // The counters are declared before the subscriptions, so the subscriptions are destroyed first
    // and no callback can write to a member that is gone.
    int startedCount = 0;
    int completedCount = 0;
    SyncLettersResultPtr lastResult;
    Runtime::ScopedSubscription _started;
    Runtime::ScopedSubscription _completed;
};

TEST_F(MailServiceTest, DecisionsWaitForTheConfigureAndLettersForTheRun) {
    MailService& service = Service();
    // The inner catch checks the message and throws again, because EXPECT_THROW itself looks only
    // at the type and fails when nothing leaves the block.
    EXPECT_THROW(
        {
            try {
                static_cast<void>(service.IsLetterRead("a"));
            } catch (const Runtime::InvalidOperationException& error) {
                EXPECT_EQ(error.Message(), "Service is not configured.");
                throw;
            }
        },
        Runtime::InvalidOperationException);
    MailServiceConfig config;
    config.Providers().push_back(std::make_shared<FakeMailProvider>("a"));
    Runtime::Task<> configure = service.ConfigureAsync(config, {});
    Runtime::MainThreadContext::RunPending();
    configure.Result();
    EXPECT_FALSE(service.IsLetterRead("a"));
    EXPECT_THROW(static_cast<void>(service.IsLetterRead("")), Runtime::ArgumentNullException);
    // Configured but not yet run: decisions can be asked for already, the letters cannot.
    EXPECT_THROW(static_cast<void>(service.Letters()), Runtime::InvalidOperationException);
    // Unlike Letters(), which throws at the call, the sync reports the failure through its task.
    Runtime::Task<> sync = service.SyncLettersAsync({});
    Runtime::MainThreadContext::RunPending();
    EXPECT_EQ(ErrorOf(sync), "Service is not ready.");
}

TEST_F(MailServiceTest, WithoutProvidersTheServiceIsReadyDisabledAndEmpty) {
    StartService({});
    MailService& service = Service();
    EXPECT_EQ(_logger->lines.front(), "Warning: No mail providers. Disable service.");
    EXPECT_TRUE(service.IsReady());
    EXPECT_FALSE(service.IsEnabled());
    EXPECT_EQ(service.Letters(), LettersCollection::Empty());
    EXPECT_EQ(service.UnreadLettersCount(), 0);
    EXPECT_EQ(service.UnclaimedLettersCount(), 0);
    Runtime::Task<SyncLettersResultPtr> sync = service.SyncLettersAsync({});
    Runtime::MainThreadContext::RunPending();
    EXPECT_EQ(sync.Result(), SyncLettersResult::Empty());
    // A disabled service drops the decision quietly: no exception, no id remembered, and no data
    // file written.
    service.ReadLetter("a");
    EXPECT_FALSE(service.IsLetterRead("a"));
    EXPECT_FALSE(std::filesystem::exists(MailDataFile()));
}

TEST_F(MailServiceTest, AShorterRequestShortensTheWaitAndBothCallersShareOneSync) {
    auto provider = std::make_shared<FakeMailProvider>("a");
    StartService({provider});
    Watch();
    Service().SyncLetters(3.0F);
    Advance(500);
    // The shorter delay counts from the first request, not from this one. The sync is therefore
    // due about 1000 ms after the start: at 500 + 480 = 980 it has not come, at 1020 it has.
    // Counted from here it would be due at 1500.
    Service().SyncLetters(1.0F);
    Advance(480);
    EXPECT_EQ(provider->calls.size(), 2U);  // configure, run: no sync yet
    Advance(40);
    EXPECT_EQ(provider->calls, (std::vector<std::string>{"configure", "run", "sync"}));
    EXPECT_EQ(startedCount, 1);
    EXPECT_EQ(completedCount, 1);
    // A request after it completed waits its own delay.
    Service().SyncLetters(0.25F);
    // The sync does not come right at 250 ms: at 280 it is still outstanding, at 320 it is done.
    Advance(280);
    EXPECT_EQ(provider->calls.size(), 3U);
    Advance(40);
    EXPECT_EQ(provider->calls.size(), 4U);
}

// With a single provider the service makes no comparison of its own but hands on the provider's
// result object, which is why pointers are compared below. The provider's own started and
// completed events fall inside the service's sync and must not be counted again, so each counter
// stays at 1.
TEST_F(MailServiceTest, OneProvidersOwnResultIsRaisedAroundItsNestedPair) {
    auto provider = std::make_shared<FakeMailProvider>("a", std::vector{MakeLetter("x", "1")});
    provider->nextLetters = {MakeLetter("y", "1")};
    StartService({provider});
    Watch();
    SyncLettersResultPtr providerResult;
    Runtime::ScopedSubscription own = provider->SyncLettersCompleted().Subscribe(
        [&](IMailProvider&, const SyncLettersResultPtr& result) { providerResult = result; });
    EXPECT_EQ(Service().Letters()->FindLetter("x")->Id(), "x");
    Runtime::Task<SyncLettersResultPtr> sync = Service().SyncLettersAsync({});
    Runtime::MainThreadContext::RunPending();
    EXPECT_EQ(startedCount, 1);
    EXPECT_EQ(completedCount, 1);
    EXPECT_EQ(lastResult, providerResult);
    EXPECT_EQ(sync.Result(), providerResult);
    // Letter y is new and x is gone from what the provider now holds; the added letter is listed
    // before the removed one.
    EXPECT_EQ(Describe(*lastResult), (std::vector<std::string>{"y:Added", "x:Removed"}));
    EXPECT_FALSE(Service().Letters()->Contains("x"));
    EXPECT_FALSE(Service().IsSyncInProgerss());
}

// With several providers the result comes from comparing the letters before and after. Provider a
// brings x with new content, hence Changed; b fails and keeps its old y, hence Unchanged. The
// failure goes to the log, and the sync as a whole still succeeds.
TEST_F(MailServiceTest, WithTwoProvidersAFailingOneCountsUnchangedInTheComparison) {
    auto first = std::make_shared<FakeMailProvider>("a", std::vector{MakeLetter("x", "1")});
    auto second = std::make_shared<FakeMailProvider>("b", std::vector{MakeLetter("y", "1")});
    first->nextLetters = {MakeLetter("x", "2")};
    second->syncFailure = "offline";
    StartService({first, second});
    Watch();
    Runtime::Task<SyncLettersResultPtr> sync = Service().SyncLettersAsync({});
    Runtime::MainThreadContext::RunPending();
    ASSERT_TRUE(sync.IsCompletedSuccessfully());
    EXPECT_EQ(Describe(*sync.Result()), (std::vector<std::string>{"x:Changed", "y:Unchanged"}));
    EXPECT_EQ(Describe(*lastResult), (std::vector<std::string>{"x:Changed", "y:Unchanged"}));
    EXPECT_EQ(startedCount, 1);
    EXPECT_EQ(completedCount, 1);
    bool logged = false;
    for (const std::string& line : _logger->lines) {
        // Only the start of the entry is compared, since more text follows the line break.
        logged = logged || line.starts_with("Error: b: Failed to synchronize letters.\n");
    }
    EXPECT_TRUE(logged);
}

TEST_F(MailServiceTest, AProvidersOwnSyncIsAWholePairNamedAfterIt) {
    auto provider = std::make_shared<FakeMailProvider>("a");
    provider->nextLetters = {MakeLetter("x", "1")};
    StartService({provider});
    Watch();
    // Nothing is pumped between this call and the checks: the provider's events reach the service,
    // and through it the subscribers, before the call returns.
    Runtime::Task<SyncLettersResultPtr> own = provider->SyncLettersAsync({});
    EXPECT_EQ(startedCount, 1);
    EXPECT_EQ(completedCount, 1);
    EXPECT_EQ(Describe(*lastResult), (std::vector<std::string>{"x:Added"}));
    EXPECT_EQ(Service().UnreadLettersCount(), 1);
    const auto& lines = _logger->lines;
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), "Information: Letters synchronization started by a."),
        lines.end());
    EXPECT_NE(
        std::find(lines.begin(), lines.end(),
                  "Information: Letters synchronization completed by a (has changes = True)."),
        lines.end());
}

// Providers are taken in the order they are configured, so x of a wins over x of b. Three letters
// are offered and two remain; b's other letter is not affected by the clash.
TEST_F(MailServiceTest, ARepeatedIdAcrossProvidersKeepsTheFirstWithAWarning) {
    const LetterPtr kept = MakeLetter("x", "1");
    StartService({std::make_shared<FakeMailProvider>("a", std::vector{kept}),
                  std::make_shared<FakeMailProvider>(
                      "b", std::vector{MakeLetter("x", "2"), MakeLetter("y", "1")})});
    const LettersPtr letters = Service().Letters();
    EXPECT_EQ(letters->Count(), 2U);
    EXPECT_EQ(letters->FindLetter("x"), kept);
    EXPECT_EQ(_logger->lines.back(),
              "Warning: Letter x of b is left out: its id is taken already.");
    Watch();
    Runtime::Task<SyncLettersResultPtr> sync = Service().SyncLettersAsync({});
    Runtime::MainThreadContext::RunPending();
    EXPECT_TRUE(sync.IsCompletedSuccessfully());
    EXPECT_EQ(completedCount, 1);
}

// A sync the provider starts before the run, and one that fails while its start is being
// announced, must both leave the in-progress state clear. Otherwise the service would go on
// reporting a sync that no longer exists.
TEST_F(MailServiceTest, ASyncBeforeTheRunOrAFailedStartLeavesNothingCounted) {
    auto provider = std::make_shared<FakeMailProvider>("a");
    MailServiceConfig config;
    config.Providers().push_back(provider);
    Runtime::Task<> configure = Service().ConfigureAsync(config, {});
    Runtime::MainThreadContext::RunPending();
    Runtime::Task<SyncLettersResultPtr> early = provider->SyncLettersAsync({});
    EXPECT_FALSE(Service().IsSyncInProgerss());
    Runtime::Task<> run = Service().RunAsync(nullptr, {});
    Runtime::MainThreadContext::RunPending();

    int throwing = 1;
    Runtime::ScopedSubscription started = Service().SyncLettersStarted().Subscribe([&] {
        // Throws on the first start only: the counter is 1 then and 0 or less afterwards, so the
        // second sync gets through.
        if (throwing-- > 0) {
            throw Runtime::InvalidOperationException("subscriber");
        }
    });
    Runtime::Task<SyncLettersResultPtr> failed = Service().SyncLettersAsync({});
    Runtime::MainThreadContext::RunPending();
    // The exception of a started subscriber ends up in the task of the sync it interrupted.
    EXPECT_EQ(ErrorOf(failed), "subscriber");
    EXPECT_FALSE(Service().IsSyncInProgerss());
    // Subscribed only now, so the one completion counted belongs to the second sync.
    Watch();
    Runtime::Task<SyncLettersResultPtr> next = Service().SyncLettersAsync({});
    Runtime::MainThreadContext::RunPending();
    EXPECT_TRUE(next.IsCompletedSuccessfully());
    EXPECT_EQ(completedCount, 1);
    EXPECT_FALSE(Service().IsSyncInProgerss());
}

// By the time completed is raised the finishing sync no longer takes in new requests, so the
// subscriber's request leads to a second sync instead of being merged into the first and lost.
TEST_F(MailServiceTest, ASyncAskedForByACompletedSubscriberIsANewSync) {
    auto provider = std::make_shared<FakeMailProvider>("a");
    StartService({provider});
    int completed = 0;
    Runtime::ScopedSubscription again =
        Service().SyncLettersCompleted().Subscribe([&](const SyncLettersResultPtr&) {
            // Asks again only after the first completion; without this condition each sync would
            // start the next.
            if (++completed == 1) {
                Service().SyncLetters();
            }
        });
    Runtime::Task<SyncLettersResultPtr> sync = Service().SyncLettersAsync({});
    Advance(20);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(provider->calls, (std::vector<std::string>{"configure", "run", "sync", "sync"}));
}

TEST_F(MailServiceTest, AFirstReadCountsOnceAndEveryReadReachesTheProvider) {
    auto provider = std::make_shared<FakeMailProvider>(
        "a", std::vector{MakeLetter("x", "1"), MakeLetter("y", "1")});
    StartService({provider});
    std::vector<std::string> events;
    Runtime::ScopedSubscription read =
        Service().LetterRead().Subscribe([&](const LetterPtr& letter) {
            events.push_back("read " + letter->Id());
            // The event is noted before the throw, so the list shows that the subscriber was
            // reached. The exception must end in the log and not stop ReadLetter.
            throw Runtime::InvalidOperationException("subscriber");
        });
    Runtime::ScopedSubscription claimed = Service().LetterClaimed().Subscribe(
        [&](const LetterPtr& letter) { events.push_back("claimed " + letter->Id()); });
    EXPECT_EQ(Service().UnreadLettersCount(), 2);
    EXPECT_EQ(Service().UnclaimedLettersCount(), 2);
    Service().ReadLetter("x");
    // A second read of x, this time through the letter: the provider hears of it again, but
    // LetterRead is not raised and the count does not drop further.
    LetterExtensions::Read(Service().Letters()->FindLetter("x"));
    LetterExtensions::Claim(Service().Letters()->FindLetter("y"));
    // An id without a letter gives only a warning; no provider is called and no event is raised.
    Service().ReadLetter("nope");
    // Ids no provider holds do not lower the counts.
    EXPECT_TRUE(Service().SetLetterRead("elsewhere"));
    EXPECT_EQ(events, (std::vector<std::string>{"read x", "claimed y"}));
    EXPECT_EQ(provider->calls,
              (std::vector<std::string>{"configure", "run", "read x", "read x", "claim y"}));
    EXPECT_TRUE(Service().IsLetterRead("x"));
    EXPECT_FALSE(Service().IsLetterRead("y"));
    EXPECT_EQ(Service().UnreadLettersCount(), 1);
    EXPECT_EQ(Service().UnclaimedLettersCount(), 1);
    EXPECT_EQ(_logger->lines.back(), "Warning: Failed to read letter nope. The letter not found.");
    // Two reads of x but one logged exception, because the event is raised for the first read
    // only.
    EXPECT_EQ(std::count(_logger->lines.begin(), _logger->lines.end(),
                         "Error: System.InvalidOperationException: subscriber"),
              1);
    // The claim is on disk at once, the read waits for the autosave.
    EXPECT_EQ(ReadMailDataFile(), R"({"ProvidersData":{},"ReadLettersIds":["x"],)"
                                  R"("ClaimedLetterIds":["y"]})");
}

TEST_F(MailServiceTest, TheLocalResetStartsAfreshAndTheRemoteOneTriesEveryProvider) {
    auto first = std::make_shared<FakeMailProvider>("a", std::vector{MakeLetter("x", "1")});
    auto second = std::make_shared<FakeMailProvider>("b");
    StartService({first, second});
    // A claim is saved at once, so the reset has a real data file to remove. The backup and
    // temporary copies are written by hand below to make sure they exist too.
    Service().ClaimLetter("x");
    std::ofstream(MailDataFile(".bak.json")) << "{}";
    std::ofstream(MailDataFile(".tmp.json")) << "{}";
    Service().ResetLocalState();
    EXPECT_FALSE(std::filesystem::exists(MailDataFile()));
    EXPECT_FALSE(std::filesystem::exists(MailDataFile(".bak.json")));
    EXPECT_FALSE(std::filesystem::exists(MailDataFile(".tmp.json")));
    // The claim is gone from memory as well, not just from the disk.
    EXPECT_FALSE(Service().IsLetterClaimed("x"));
    EXPECT_EQ(first->calls.back(), "reset local");
    EXPECT_EQ(second->calls.back(), "reset local");

    first->remoteResetFailure = "first down";
    Runtime::Task<> one = Service().ResetRemoteStateAsync({});
    // A single failure is raised as it is, without a wrapper, and only after the remaining
    // provider has had its turn.
    EXPECT_EQ(ErrorOf(one), "first down");
    EXPECT_EQ(second->calls.back(), "reset remote");
    second->remoteResetFailure = "second down";
    Runtime::Task<> both = Service().ResetRemoteStateAsync({});
    try {
        both.Result();
        FAIL();
    } catch (const Runtime::AggregateException& error) {
        // Two failures come together in one AggregateException, in the order of the providers.
        ASSERT_EQ(error.InnerExceptions().size(), 2U);
        EXPECT_EQ(Runtime::ExceptionMessage(error.InnerExceptions()[0]), "first down");
        EXPECT_EQ(Runtime::ExceptionMessage(error.InnerExceptions()[1]), "second down");
    }
    // Both failures are still set on the fakes; the Try form turns them into false instead of
    // raising them.
    Runtime::Task<bool> tried = Service().TryResetRemoteStateAsync({});
    EXPECT_FALSE(tried.Result());
}

}  // namespace
}  // namespace Loomwork::Mail
