#pragma once

// The mail provider of the publisher's mail service: while the player is signed in it uploads the
// player's data snapshot, fetches the player's letters, merges them by id and hash with the
// letters it holds (letters the server stops listing stay until they expire), keeps their models
// and the answer's fingerprint in its record of the mail data, and repeats on a timer of real
// time. The player's reads and claims go back to the server after a short wait, one attempt for
// all of them, retried a minute later when it fails; they survive restarts and are sent after the
// next sign-in. A report the server refuses for good (400, 404) is dropped with a warning, so it
// never blocks the others.
//
// Main thread only. The cycle and the reports hold the provider.

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backend/client/i_nakama_client.h"
#include "backend/inbox/server_inbox_link.h"
#include "backend/mail/quillbay_mail_provider_data.h"
#include "backend/publisher/nakama_offers_mail_extensions.h"
#include "backend/userdata/storage_user_data_provider.h"
#include "host/framework/logger.h"
#include "liveops/inbox/server_sync_schedule.h"
#include "liveops/mail/local_letter.h"
#include "liveops/mail/mail_provider.h"
#include "liveops/mail/mail_service_utils.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Mail {

struct QuillbayMailProviderConfig {
    // The letter formats the client reads; none: version 1.
    std::set<int> Versions;
    // Writes the player's data before each fetch.
    std::shared_ptr<Nakama::IUserDataProvider> UserDataProvider;
    // Makes the letter of a model; none: a QuillbayLetter.
    MailServiceUtils::LettersFactory LettersFactory;
    // Sent as "force_locale" with every fetch.
    bool EnableLocalizationFallback = true;
    bool AutoSync = true;
    // Seconds between syncs; at least 180.
    std::optional<double> AutoSyncPeriodSeconds = 600.0;
    // The registered game-server client; required.
    std::function<std::shared_ptr<Nakama::INakamaClient>()> Client;

    void AddVersions(std::initializer_list<int> values) { Versions.insert(values); }
};

// A server letter: its attachment is the model's.
class QuillbayLetter final : public LocalLetter {
public:
    using LocalLetter::LocalLetter;
};

class QuillbayMailProvider final : public IMailProvider,
                                   public IMailServiceEventsHandler,
                                   public std::enable_shared_from_this<QuillbayMailProvider> {
public:
    static constexpr const char* kId = "QuillbayMailProvider";
    // Reports wait this long after a read or a claim, and this long again after a failure.
    static constexpr int kReportDelayMilliseconds = 1000;
    static constexpr int kRetryDelayMilliseconds = 60000;

    [[nodiscard]] static std::shared_ptr<QuillbayMailProvider>
    Create(QuillbayMailProviderConfig config);

    const std::string& Id() const override;

    LettersPtr Letters() const override { return _letters; }

    Runtime::Event<IMailProvider&>& SyncLettersStarted() override { return _syncLettersStarted; }

    Runtime::Event<IMailProvider&, const SyncLettersResultPtr&>& SyncLettersCompleted() override {
        return _syncLettersCompleted;
    }

    Runtime::Task<> ConfigureAsync(MailServiceData& serviceData,
                                   Runtime::CancellationToken token) override;
    Runtime::Task<> RunAsync(Runtime::CancellationToken token) override;
    // One sync at a time: a call while one runs gets that one.
    Runtime::Task<SyncLettersResultPtr> SyncLettersAsync(Runtime::CancellationToken token) override;
    void ResetLocalState(MailServiceData& serviceData) override;
    Runtime::Task<> ResetRemoteStateAsync(Runtime::CancellationToken token) override;
    void OnLetterRead(const std::string& id) override;
    void OnLetterClaimed(const std::string& id) override;

    // A sync now, or `delaySeconds` of real time from now.
    void SyncLetters();
    void SyncLetters(float delaySeconds);

    void SuspendSyncLettersCycle() { _schedule.Suspend(); }

    bool IsConnected() const { return _link.IsConnected(); }

    bool IsSyncInProgress() const { return _sync.load() != 0; }

    // Real time since start-up, in seconds, of the next sync; none when none is due.
    const std::optional<float>& NextSyncTimestamp() const { return _schedule.Next(); }

    const std::shared_ptr<QuillbayMailProviderData>& Data() const { return _data; }

private:
    explicit QuillbayMailProvider(QuillbayMailProviderConfig config);

    void Log(Loggers::LogLevel level, const std::string& message) const;
    void ResolveData(MailServiceData& serviceData);
    LetterPtr CreateLetterSafely(const LetterModel& model) const;
    std::shared_ptr<QuillbayLetterModel>
    Convert(const Quillbay::Services::Mail::LetterModel& letter) const;
    void OnAccountChanged(const std::shared_ptr<Nakama::IAccount>& account);

    Runtime::Task<SyncLettersResultPtr> RunSyncAsync(Runtime::CancellationToken token);
    Runtime::Task<SyncLettersResultPtr> DoSyncLettersAsync(Runtime::CancellationToken token);

    void ProcessDeferredOperations(int delayMilliseconds);
    void CancelDeferredOperations();
    Runtime::Task<> DeferredOperationsAsync(Runtime::CancellationToken token);
    Runtime::Task<> ReportDeferredAsync(bool claims, Runtime::CancellationToken token);

    std::shared_ptr<LettersCollection> _letters = std::make_shared<LettersCollection>();
    std::shared_ptr<Loggers::ILogger> _logger;
    std::vector<int> _versions;
    MailServiceUtils::LettersFactory _lettersFactory;
    Inbox::ServerSyncSchedule _schedule;
    std::atomic<int> _sync{0};
    Runtime::Event<IMailProvider&> _syncLettersStarted;
    Runtime::Event<IMailProvider&, const SyncLettersResultPtr&> _syncLettersCompleted;
    Runtime::Task<SyncLettersResultPtr> _syncLetterTask;
    Inbox::ServerInboxLink _link;
    std::shared_ptr<QuillbayMailProviderData> _data;
    bool _enableLocalizationFallback;
    int _deferredOperationsDelay = -1;
    Runtime::Task<> _deferredOperationsTask;
    std::unique_ptr<Runtime::CancellationTokenSource> _deferredOperationsCts;
};

RUNTIME_TYPE_NAME(QuillbayMailProvider, "Loomwork.Mail.QuillbayMailProvider")

}  // namespace Loomwork::Mail
