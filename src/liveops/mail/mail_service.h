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

#include <optional>
#include <string>
#include <vector>

#include "liveops/inbox/inbox_service.h"
#include "liveops/mail/letters_collection.h"
#include "liveops/mail/mail_provider.h"
#include "liveops/mail/sync_letters_result.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Mail {

class MailServiceConfig;
class MailServiceData;

// The mail inbox's types and words for the inboxes' shared service.
struct MailInbox {
    using Provider = IMailProvider;
    using ItemPtr = LetterPtr;
    using Collection = LettersCollection;
    using ItemsPtr = LettersPtr;
    using Result = SyncLettersResult;
    using ResultPtr = SyncLettersResultPtr;
    using Data = MailServiceData;
    using DelayRule = Inbox::ShortenWaitingDelay;

    static constexpr const char* kFileName = "mail-service.json";
    static constexpr const char* kStorageId = "lw-mail-service";
    static const Inbox::InboxTexts kTexts;

    static LettersPtr Items(const IMailProvider& provider) { return provider.Letters(); }

    static Runtime::Event<IMailProvider&>& SyncStarted(IMailProvider& provider) {
        return provider.SyncLettersStarted();
    }

    static Runtime::Event<IMailProvider&, const SyncLettersResultPtr&>&
    SyncCompleted(IMailProvider& provider) {
        return provider.SyncLettersCompleted();
    }

    static Runtime::Task<SyncLettersResultPtr> SyncAsync(IMailProvider& provider,
                                                         Runtime::CancellationToken token) {
        return provider.SyncLettersAsync(token);
    }

    static void AddUnchanged(SyncLettersResult& result, const LettersCollection& letters) {
        result.AddLetters(letters, LetterSyncStatus::Unchanged);
    }

    static SyncLettersResultPtr Merge(const std::vector<LetterPtr>& before,
                                      const std::vector<LetterPtr>& after);
};

class MailService final : public Inbox::InboxService<MailInbox> {
public:
    static constexpr const char* kFileName = MailInbox::kFileName;
    static constexpr const char* kStorageId = MailInbox::kStorageId;

    static MailService& Instance();

    MailService();
    ~MailService() override;

    Runtime::Task<> ConfigureAsync(const MailServiceConfig& config,
                                   Runtime::CancellationToken token);
    // The configuration is not used.
    Runtime::Task<> RunAsync(const MailServiceConfig* config, Runtime::CancellationToken token);

    // The merged letters, cached: the shared empty collection while disabled; with one provider
    // its own collection (which may be null); with several, each provider's letters in order,
    // an id that an earlier provider holds kept from that one with a warning.
    LettersPtr Letters() { return Items(); }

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

    Runtime::Task<SyncLettersResultPtr> SyncLettersAsync(Runtime::CancellationToken token) {
        return RequestSync(0, token);
    }

    // For the providers' merges: a flag their models carry, adopted without an event. False
    // when the id was there already.
    bool SetLetterRead(const std::string& id);
    bool SetLetterClaimed(const std::string& id);

    Runtime::Event<>& SyncLettersStarted() { return _syncStarted; }

    Runtime::Event<const SyncLettersResultPtr&>& SyncLettersCompleted() { return _syncCompleted; }

    Runtime::Event<const LetterPtr&>& LetterRead() { return _letterRead; }

    Runtime::Event<const LetterPtr&>& LetterClaimed() { return _letterClaimed; }

private:
    enum class Decision {
        Read,
        Claim
    };

    void RequireConfigured(const std::string& id) const;
    void Decide(Decision decision, const std::string& id);
    bool AddDecision(Decision decision, const std::string& id);
    void OnItemsCacheDropped() override;

    std::optional<int> _unreadLettersCount;
    std::optional<int> _unclaimedLettersCount;
    Runtime::Event<const LetterPtr&> _letterRead;
    Runtime::Event<const LetterPtr&> _letterClaimed;
};

RUNTIME_TYPE_NAME(MailService, "Loomwork.Mail.MailService")

}  // namespace Loomwork::Mail
