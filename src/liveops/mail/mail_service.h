#pragma once

// The framework's inbox of letters. Letters come from the configured providers (the game's local
// provider first); the service keeps the merged, read-only view of them, the player's read and
// claimed decisions in "mail-service.json" (storage id "lw-mail-service", autosaved; a first
// claim is written at once, so a killed game cannot grant a letter twice), and turns a
// coalesced, delayed sync request and the providers' own sync notices into one pair of service
// events per inbox-wide sync with one change list.
//
// The process-wide `Instance()` is configured and run by the module (mail_service_module.h).
// Before configure the decisions fail "Service is not configured."; before run the letters,
// counts, syncs and resets fail "Service is not ready.". Main thread only; the sync counter is
// atomic.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/framework/logger.h"
#include "liveops/inbox/inbox_sync.h"
#include "liveops/mail/letters_collection.h"
#include "liveops/mail/mail_provider.h"
#include "liveops/mail/sync_letters_result.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"

namespace Halden::Storage {
template <class T>
class JsonFileProvider;
}

namespace Loomwork::Mail {

class MailServiceConfig;
class MailServiceData;

class MailService {
public:
    static constexpr const char* kFileName = "mail-service.json";
    static constexpr const char* kStorageId = "lw-mail-service";

    static MailService& Instance();

    MailService();
    ~MailService();
    MailService(const MailService&) = delete;
    MailService& operator=(const MailService&) = delete;

    Runtime::Task<> ConfigureAsync(const MailServiceConfig& config,
                                   Runtime::CancellationToken token);
    // The configuration is not used.
    Runtime::Task<> RunAsync(const MailServiceConfig* config, Runtime::CancellationToken token);

    bool IsConfigured() const { return _workStatus > 0; }

    bool IsReady() const { return _workStatus == 2; }

    bool IsEnabled() const { return _enabled && IsReady(); }

    // (Spelled so.)
    bool IsSyncInProgerss() const { return _syncCounter.InProgress(); }

    // The merged letters, cached: the shared empty collection while disabled; with one provider
    // its own collection (which may be null); with several, each provider's letters in order,
    // an id that an earlier provider holds kept from that one with a warning.
    LettersPtr Letters();
    int UnreadLettersCount();
    int UnclaimedLettersCount();

    bool IsLetterRead(const std::string& id) const;
    bool IsLetterClaimed(const std::string& id) const;

    void ReadLetter(const std::string& id);
    void ReadLetter(const LetterPtr& letter);
    void ClaimLetter(const std::string& id);
    void ClaimLetter(const LetterPtr& letter);

    // A sync under the global cancellation token, the task dropped; `delaySeconds` as whole
    // milliseconds (negative or NaN: none).
    void SyncLetters();
    void SyncLetters(float delaySeconds);
    Runtime::Task<SyncLettersResultPtr> SyncLettersAsync(Runtime::CancellationToken token);

    // Developer tools.
    void ResetLocalState();
    Runtime::Task<> ResetRemoteStateAsync(Runtime::CancellationToken token);
    Runtime::Task<bool> TryResetRemoteStateAsync(Runtime::CancellationToken token);

    // For the providers' merges: a flag their models carry, adopted without an event. False
    // when the id was there already.
    bool SetLetterRead(const std::string& id);
    bool SetLetterClaimed(const std::string& id);

    Runtime::Event<>& SyncLettersStarted() { return _syncLettersStarted; }

    Runtime::Event<const SyncLettersResultPtr&>& SyncLettersCompleted() {
        return _syncLettersCompleted;
    }

    Runtime::Event<const LetterPtr&>& LetterRead() { return _letterRead; }

    Runtime::Event<const LetterPtr&>& LetterClaimed() { return _letterClaimed; }

private:
    enum class Decision {
        Read,
        Claim
    };

    void RequireConfigured(const std::string& id) const;
    void RequireReady() const;
    void Decide(Decision decision, const std::string& id);
    bool AddDecision(Decision decision, const std::string& id);
    LetterPtr FindLetter(const std::string& id, IMailProvider*& provider) const;
    void DropLettersCache();
    LettersPtr BuildLetters() const;
    void LoadData();

    Runtime::Task<SyncLettersResultPtr> RunSync(Runtime::CancellationToken token);
    Runtime::Task<SyncLettersResultPtr> SafeProviderSync(IMailProvider& provider,
                                                         SyncLettersResult* accumulator,
                                                         Runtime::CancellationToken token);
    void StartStep(const std::string& source);
    void StopStep(const std::string& source, const SyncLettersResultPtr& result);
    void OnProviderSyncStarted(IMailProvider& provider);
    void OnProviderSyncCompleted(IMailProvider& provider, const SyncLettersResultPtr& result);

    bool _enabled = false;
    int _workStatus = 0;
    std::shared_ptr<Halden::Storage::JsonFileProvider<MailServiceData>> _dataProvider;
    std::vector<std::shared_ptr<IMailProvider>> _providers;
    std::vector<Runtime::ScopedSubscription> _providerSubscriptions;
    // Providers whose sync started before the service was ready: their pair is not counted.
    std::set<const IMailProvider*> _earlyProviderSyncs;
    LettersPtr _letters;
    std::shared_ptr<Loggers::ILogger> _logger;
    std::optional<int> _unreadLettersCount;
    std::optional<int> _unclaimedLettersCount;
    Runtime::Event<> _syncLettersStarted;
    Runtime::Event<const SyncLettersResultPtr&> _syncLettersCompleted;
    Runtime::Event<const LetterPtr&> _letterRead;
    Runtime::Event<const LetterPtr&> _letterClaimed;
    Inbox::CoalescedInboxSync<SyncLettersResultPtr, Inbox::ShortenWaitingDelay> _sync;
    Inbox::InboxSyncCounter _syncCounter;
    std::optional<std::vector<LetterPtr>> _baseLetters;
};

RUNTIME_TYPE_NAME(MailService, "Loomwork.Mail.MailService")

}  // namespace Loomwork::Mail
