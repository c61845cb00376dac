#pragma once

// For the mail tests: a provider whose letters and failures the test sets and which records
// what it was asked, a plain letter, and a fixture with its own folders, a manual clock and a
// recording logger.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/framework/logger_test_support.h"
#include "liveops/mail/mail_provider.h"
#include "liveops/mail/mail_service_module.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/date_time.h"

namespace Loomwork::Mail::Testing {

LetterPtr MakeLetter(const std::string& id, const std::string& hash,
                     std::optional<Runtime::DateTime> expiredAt = std::nullopt);

// Ids and statuses of a result, "a:Added".
std::vector<std::string> Describe(const SyncLettersResult& result);

// Configures and runs `MailService::Instance()` with the configuration.
void StartMailService(const MailServiceConfig& config);

class FakeMailProvider final : public IMailProvider, public IMailServiceEventsHandler {
public:
    explicit FakeMailProvider(std::string id, std::vector<LetterPtr> letters = {});

    const std::string& Id() const override { return _id; }

    LettersPtr Letters() const override { return _letters; }

    Runtime::Event<IMailProvider&>& SyncLettersStarted() override { return _started; }

    Runtime::Event<IMailProvider&, const SyncLettersResultPtr&>& SyncLettersCompleted() override {
        return _completed;
    }

    Runtime::Task<> ConfigureAsync(MailServiceData& serviceData,
                                   Runtime::CancellationToken token) override;
    Runtime::Task<> RunAsync(Runtime::CancellationToken token) override;
    // Publishes NextLetters (compared with the current ones) between its own pair of events.
    Runtime::Task<SyncLettersResultPtr> SyncLettersAsync(Runtime::CancellationToken token) override;
    void ResetLocalState(MailServiceData& serviceData) override;
    Runtime::Task<> ResetRemoteStateAsync(Runtime::CancellationToken token) override;

    void OnLetterRead(const std::string& id) override { calls.push_back("read " + id); }

    void OnLetterClaimed(const std::string& id) override { calls.push_back("claim " + id); }

    std::vector<LetterPtr> nextLetters;
    // The next sync fails with this message.
    std::optional<std::string> syncFailure;
    std::optional<std::string> remoteResetFailure;
    // How long a sync takes.
    int syncMilliseconds = 0;
    std::vector<std::string> calls;

private:
    std::string _id;
    LettersPtr _letters;
    Runtime::Event<IMailProvider&> _started;
    Runtime::Event<IMailProvider&, const SyncLettersResultPtr&> _completed;
};

class MailTest : public ::testing::Test {
protected:
    MailTest();
    ~MailTest() override;

    // Configures and runs `MailService::Instance()` with the providers and the logger.
    void StartService(std::vector<std::shared_ptr<IMailProvider>> providers);

    // Moves the manual clock on in 10 ms steps, running the main thread's work after each.
    static void Advance(int milliseconds);

    Engine::ScopedTestFolders _folders;
    std::shared_ptr<Loggers::Testing::RecordingLogger> _logger;
};

}  // namespace Loomwork::Mail::Testing
