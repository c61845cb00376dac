/*
 * Runs the local provider inside a MailService on a clock the tests move by hand, and checks the
 * change lists, the errors and the data file. Advance takes milliseconds and the default SyncDelay
 * is 100 of them, so Advance(110) after an add lets its sync run. Start makes the provider, starts
 * the service with it and collects the later change lists in `results` as "id:Status" strings. The
 * last test calls MergeLetters directly.
 */
#include "liveops/mail/local_mail_provider.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "liveops/mail/mail_service.h"
#include "liveops/mail/mail_service_utils.h"
#include "liveops/mail/mail_test_support.h"
#include "platform/engine/application_paths.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork::Mail {
namespace {

using Testing::Describe;
using Testing::FakeMailProvider;
using Testing::MakeLetter;

std::filesystem::path DataFile() {
    return std::filesystem::path(Engine::ApplicationPaths::PersistentDataPath())
           / "mail-service.json";
}

nlohmann::json ReadDataFile() {
    std::ifstream in(DataFile());
    return nlohmann::json::parse(in);
}

LocalLetterModel Model(const std::string& id) {
    LocalLetterModel model;
    model.Id = id;
    model.Title = "Welcome";
    return model;
}

// Returns an empty string when nothing was thrown, so a missing error shows as a failed
// comparison. An exception of another type passes through and fails the test.
std::string InvalidOperation(const std::function<void()>& action) {
    try {
        action();
    } catch (const Runtime::InvalidOperationException& error) {
        return error.Message();
    }
    return "";
}

// Subscribes after the service has started, so syncs during the start are not in `results`.
// `_completed` is declared last and so destroyed first, because its callback writes to `results`.
class LocalMailProviderTest : public Testing::MailTest {
protected:
    void Start() {
        _provider = std::make_shared<LocalMailProvider>();
        StartService({_provider});
        _completed = MailService::Instance().SyncLettersCompleted().Subscribe(
            [this](const SyncLettersResultPtr& result) { results.push_back(Describe(*result)); });
    }

    std::shared_ptr<LocalMailProvider> _provider;
    std::vector<std::vector<std::string>> results;
    Runtime::ScopedSubscription _completed;
};

// The first add makes the sync due at 100 ms, and the second, at 50 ms, joins it instead of moving
// it to 150. At 110 ms both letters arrive in one list; a restarted delay would leave `results`
// empty there.
TEST_F(LocalMailProviderTest, AnAddedLetterIsPublishedOneStepLaterAndTwoAddsMakeOneSync) {
    Start();
    _provider->AddLetter(Model("a"));
    Advance(50);
    _provider->AddLetter(Model("b"));
    EXPECT_TRUE(_provider->Letters()->Count() == 0);
    // A sync counts as in progress from its request on, while it still waits for its delay.
    EXPECT_TRUE(MailService::Instance().IsSyncInProgerss());
    Advance(60);
    EXPECT_EQ(results, (std::vector<std::vector<std::string>>{{"a:Added", "b:Added"}}));
    EXPECT_EQ(MailService::Instance().UnreadLettersCount(), 2);
    EXPECT_FALSE(MailService::Instance().IsSyncInProgerss());
}

TEST_F(LocalMailProviderTest, AModelIsStoredAsACopyWithItsReceiveTimeAndAStableHash) {
    Start();
    LocalLetterModel model = Model("a");
    _provider->AddLetter(model);
    model.Title = "changed by the caller";
    LocalLetterModel own = Model("b");
    own.Hash = "mine";
    _provider->AddLetter(own);
    Advance(110);
    const LetterPtr a = _provider->FindLetter("a");
    EXPECT_EQ(a->Title(), "Welcome");
    EXPECT_EQ(a->ReceivedAt(), Runtime::DateTime::UnixEpoch().AddTicks(17672256000000000LL));
    EXPECT_EQ(a->Hash(), "1g409ge04080dg9gc01gdgfg2060e07g") << *a->Hash();
    EXPECT_EQ(_provider->FindLetter("b")->Hash(), "mine");
    // A claim saves the data file at once, so it can be read back on the next line. The claim
    // itself leaves LastChangeId at 2, one for each add.
    MailService::Instance().ClaimLetter("a");
    const nlohmann::json record = ReadDataFile()["ProvidersData"]["LocalMailProvider"];
    EXPECT_EQ(record["LastChangeId"], 2);
    EXPECT_EQ(record["Letters"][0]["Id"], "a");
    EXPECT_EQ(record["Letters"][0]["Title"], "Welcome");
    EXPECT_EQ(record["Letters"][0]["IsClaimed"], true);
    EXPECT_EQ(record["Letters"][1]["Hash"], "mine");
}

TEST_F(LocalMailProviderTest, ItsErrorsNameWhatIsWrong) {
    auto provider = std::make_shared<LocalMailProvider>();
    EXPECT_EQ(InvalidOperation([&] { provider->AddLetter(Model("a")); }),
              "Provider is not configured.");
    // The error comes out of the call itself, not out of the returned task, which nobody awaits
    // here.
    EXPECT_EQ(InvalidOperation([&] { static_cast<void>(provider->SyncLettersAsync({})); }),
              "Provider is not configured.");
    _provider = provider;
    StartService({_provider});
    EXPECT_EQ(InvalidOperation([&] { _provider->AddLetter(Model(" ")); }), "Invalid letter model.");
    _provider->AddLetter(Model("a"));
    // The sync of the first add has not run yet, so the repeat is found in the record and not
    // among the published letters.
    EXPECT_EQ(InvalidOperation([&] { _provider->AddLetter(Model("a")); }),
              "Letter with id 'a' already exists.");
    Advance(110);  // the sync the addition asked for ends with the test
}

TEST_F(LocalMailProviderTest, RemovingAndExpiryReportTheLetterRemovedAndFreeItsId) {
    Start();
    EXPECT_FALSE(_provider->RemoveLetter("nope"));
    // Waits for twice the default delay: a removal that found nothing must not ask for a sync.
    Advance(200);
    EXPECT_TRUE(results.empty());
    LocalLetterModel expiring = Model("a");
    expiring.ExpiredAt = Runtime::DateTime::UtcNow().AddSeconds(1);
    _provider->AddLetter(expiring);
    // Not synced yet: a letter made on the spot, anew each time.
    EXPECT_NE(_provider->FindLetter("a"), nullptr);
    EXPECT_NE(_provider->FindLetter("a"), _provider->FindLetter("a"));
    Advance(110);
    EXPECT_EQ(_provider->FindLetter("a"), _provider->FindLetter("a"));
    Advance(1000);
    // The letter expired 1 s after its add and the clock is now 1.11 s past it. The sync first
    // drops the model and then reports the letter removed.
    _provider->SyncLetters();
    Advance(10);
    EXPECT_EQ(results.back(), (std::vector<std::string>{"a:Removed"}));
    EXPECT_FALSE(_provider->ContainsLetter("a"));
    // The id is free again after the expiry. This add and its removal make the third result, after
    // the first add and the expiry.
    _provider->AddLetter(Model("a"));
    EXPECT_TRUE(_provider->RemoveLetter("a"));
    Advance(110);
    // The add and the removal came in one sync, which changed nothing.
    EXPECT_EQ(results.size(), 3U);
    EXPECT_TRUE(results.back().empty());
}

TEST_F(LocalMailProviderTest, ARestartWithTheSameRecordReportsEveryLetterUnchanged) {
    Start();
    _provider->AddLetter(Model("a"));
    Advance(110);
    // Saves the record now, so the restarted service finds the letter in the file.
    MailService::Instance().ClaimLetter("a");
    Runtime::ResetProcessState();
    Runtime::Clock::UseManualTime();
    results.clear();
    Start();
    EXPECT_TRUE(_provider->Letters()->Contains("a"));
    Runtime::Task<SyncLettersResultPtr> sync = MailService::Instance().SyncLettersAsync({});
    Runtime::MainThreadContext::RunPending();
    EXPECT_EQ(Describe(*sync.Result()), (std::vector<std::string>{"a:Unchanged"}));
    EXPECT_TRUE(_provider->FindLetter("a")->IsClaimed());
    // Claiming does not mark a letter read.
    EXPECT_FALSE(_provider->FindLetter("a")->IsRead());
}

TEST_F(LocalMailProviderTest, AThrowingStartedSubscriberLeavesNoSyncInProgress) {
    Start();
    int throwing = 1;
    // Declared after `throwing`, so the subscription ends before the counter its callback uses.
    // Only the first call throws, as the counter is 0 or less from then on.
    Runtime::ScopedSubscription started =
        MailService::Instance().SyncLettersStarted().Subscribe([&] {
            if (throwing-- > 0) {
                throw Runtime::InvalidOperationException("subscriber");
            }
        });
    _provider->AddLetter(Model("a"));
    Runtime::MainThreadContext::RunPending();
    EXPECT_FALSE(MailService::Instance().IsSyncInProgerss());
    _provider->AddLetter(Model("b"));
    Advance(110);
    // The model of a stayed in the record when its sync failed, so the next sync adds it together
    // with b.
    EXPECT_EQ(results.back(), (std::vector<std::string>{"a:Added", "b:Added"}));
}

TEST_F(LocalMailProviderTest, ADamagedRecordWithARepeatedIdKeepsTheFirstModel) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // service reads it.
    std::ofstream(DataFile())
        << R"({"ProvidersData": {"LocalMailProvider": {"Letters": [)"
           R"({"Id": "a", "Title": "first"}, null, {"Id": "a", "Title": "second"}],)"
           R"("LastChangeId": 2147483647}}})";
    Start();
    EXPECT_EQ(_provider->FindLetter("a")->Title(), "first");
    EXPECT_EQ(_logger->lines[0], "Warning: Letter model a is repeated; the first is kept.");
    _provider->AddLetter(Model("b"));
    Advance(110);
    EXPECT_EQ(results.back(), (std::vector<std::string>{"a:Unchanged", "b:Added"}));
    MailService::Instance().ClaimLetter("b");
    // Dropping the null and the repeated model did not count; the one add took 2147483647 to the
    // lowest 32-bit value.
    EXPECT_EQ(ReadDataFile()["ProvidersData"]["LocalMailProvider"]["LastChangeId"], -2147483648LL);
}

TEST_F(LocalMailProviderTest, TheProviderMergeCarriesTheOldStateIntoAChangedModel) {
    StartService({std::make_shared<FakeMailProvider>("a")});
    const Runtime::DateTime received(2030, 1, 1, 0, 0, 0, Runtime::DateTimeKind::Utc);
    auto old =
        std::make_shared<Letter<>>(LetterContent{.id = "a", .hash = "1", .receivedAt = received});
    // This read mark is held by the service, and the merge must copy it to the changed model. The
    // claim of d goes the other way, from model to service.
    static_cast<void>(MailService::Instance().SetLetterRead("a"));
    auto changed = std::make_shared<LetterModel>(Model("a"));
    changed->Hash = "2";
    auto repeated = std::make_shared<LetterModel>(Model("a"));
    auto blank = std::make_shared<LetterModel>(Model(" "));
    auto dropped = std::make_shared<LetterModel>(Model("c"));
    auto claimedModel = std::make_shared<LetterModel>(Model("d"));
    claimedModel->IsClaimed = true;
    LettersCollection::Map oldLetters =
        MailServiceUtils::CreateLettersDictionary({old, MakeLetter("b", "1")});
    LettersCollection letters;
    const SyncLettersResultPtr result = MailServiceUtils::MergeLetters(
        {changed, repeated, blank, dropped, claimedModel}, oldLetters, letters,
        [](const LetterModel& model) -> LetterPtr {
            // A null from the factory leaves the model out, so c is neither in the result nor in
            // the letters.
            return model.Id == "c" ? nullptr
                                   : std::make_shared<Letter<>>(
                                       LetterContent{.id = model.Id, .hash = model.Hash});
        },
        nullptr, _logger.get());
    // Hash 1 became 2, so a is Changed; d has no old letter and b has no model. The repeated a,
    // the blank id and c add nothing, which leaves a and d in `letters`.
    EXPECT_EQ(Describe(*result), (std::vector<std::string>{"a:Changed", "d:Added", "b:Removed"}));
    EXPECT_TRUE(changed->IsRead);
    EXPECT_EQ(changed->ReceivedAt, received);
    EXPECT_TRUE(MailService::Instance().IsLetterClaimed("d"));
    EXPECT_EQ(letters.Count(), 2U);
    EXPECT_NE(std::find(_logger->lines.begin(), _logger->lines.end(),
                        "Warning: Letter model a is repeated; the first is kept."),
              _logger->lines.end());
}

}  // namespace
}  // namespace Loomwork::Mail
