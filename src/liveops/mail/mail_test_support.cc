/*
 * Gives mail tests a scripted provider and a way to drive the mail service without real waiting. A
 * test sets the provider's next letters, failures or delay, starts the service through the fixture
 * and moves the manual clock on, which lets delayed syncs finish. The provider logs each request
 * in one list, so the order of calls can be checked as well as the results.
 */
#include "liveops/mail/mail_test_support.h"

#include <gtest/gtest.h>

#include "liveops/mail/mail_service.h"
#include "liveops/mail/mail_service_utils.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/main_thread_context.h"

namespace Loomwork::Mail::Testing {

LetterPtr MakeLetter(const std::string& id, const std::string& hash,
                     std::optional<Runtime::DateTime> expiredAt) {
    return std::make_shared<Letter<>>(LetterContent{id, hash, "Title " + id, std::nullopt,
                                                    std::nullopt, std::nullopt, expiredAt});
}

std::vector<std::string> Describe(const SyncLettersResult& result) {
    std::vector<std::string> items;
    for (const LetterSyncItem& item : result.Items()) {
        items.push_back(item.Letter->Id() + ":" + Runtime::EnumName(item.Status));
    }
    return items;
}

// The letters go into both the current collection and the next ones, so a sync before the test
// changes anything reports them all as Unchanged. The argument is copied twice and not moved,
// since the second member still needs it.
FakeMailProvider::FakeMailProvider(std::string id, std::vector<LetterPtr> letters)
    : nextLetters(letters)
    , _id(std::move(id))
    , _letters(std::make_shared<LettersCollection>(letters)) {}

Runtime::Task<> FakeMailProvider::ConfigureAsync(MailServiceData&, Runtime::CancellationToken) {
    calls.push_back("configure");
    return Runtime::Task<>::CompletedTask();
}

Runtime::Task<> FakeMailProvider::RunAsync(Runtime::CancellationToken) {
    calls.push_back("run");
    return Runtime::Task<>::CompletedTask();
}

Runtime::Task<SyncLettersResultPtr>
FakeMailProvider::SyncLettersAsync(Runtime::CancellationToken token) {
    calls.push_back("sync");
    _started.Raise(*this);
    if (syncMilliseconds > 0) {
        co_await Runtime::Delay(syncMilliseconds, token);
    }
    // Checked after the delay, so a failing sync takes as long as a good one. The message is taken
    // out as it is used, which makes the failure a single one: the sync after it succeeds.
    if (syncFailure) {
        const std::string message = *std::exchange(syncFailure, std::nullopt);
        // Listeners still get their completed event before the exception, with the current letters
        // as Unchanged.
        _completed.Raise(*this, std::make_shared<SyncLettersResult>(_letters->ToVector(),
                                                                    LetterSyncStatus::Unchanged));
        throw Runtime::InvalidOperationException(message);
    }
    // The merge must come before the replacement, or the new letters would be compared with
    // themselves. A new collection object is made, so a snapshot taken earlier keeps its letters.
    SyncLettersResultPtr result = MailServiceUtils::MergeLetters(_letters->ToVector(), nextLetters);
    _letters = std::make_shared<LettersCollection>(nextLetters);
    _completed.Raise(*this, result);
    co_return result;
}

void FakeMailProvider::ResetLocalState(MailServiceData&) {
    calls.push_back("reset local");
}

Runtime::Task<> FakeMailProvider::ResetRemoteStateAsync(Runtime::CancellationToken) {
    calls.push_back("reset remote");
    // Unlike the sync failure this one is not cleared, so each remote reset fails until the test
    // empties it. The error arrives in the task, not as a throw from the call.
    if (remoteResetFailure) {
        return Runtime::Task<>::FromException(
            std::make_exception_ptr(Runtime::InvalidOperationException(*remoteResetFailure)));
    }
    return Runtime::Task<>::CompletedTask();
}

MailTest::MailTest() : _logger(std::make_shared<Loggers::Testing::RecordingLogger>()) {
    Runtime::Clock::UseManualTime();
}

MailTest::~MailTest() = default;

void StartMailService(const MailServiceConfig& config) {
    MailService& service = MailService::Instance();
    Runtime::Task<> configure = service.ConfigureAsync(config, {});
    // Work queued for the main thread has to run before the result is asked for; the same holds
    // for the run step below.
    Runtime::MainThreadContext::RunPending();
    configure.Result();
    Runtime::Task<> run = service.RunAsync(nullptr, {});
    Runtime::MainThreadContext::RunPending();
    run.Result();
}

void MailTest::StartService(std::vector<std::shared_ptr<IMailProvider>> providers) {
    MailServiceConfig config;
    config.Providers() = std::move(providers);
    config.Loggers().push_back(_logger);
    StartMailService(config);
}

void MailTest::Advance(int milliseconds) {
    // Time moves in whole steps, so the span is rounded up: 25 gives three steps, 30 ms in all.
    // With 0 neither the clock nor the pending work moves.
    for (int waited = 0; waited < milliseconds; waited += 10) {
        Runtime::Clock::Advance(10'000'000);
        Runtime::MainThreadContext::RunPending();
    }
}

}  // namespace Loomwork::Mail::Testing
