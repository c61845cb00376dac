#pragma once

// The mail provider of the letters the game composes on the device. The game adds and removes
// models through it; it keeps them in its record of the mail data (local_mail_provider_data.h),
// turns them into letters and reports the changes through its sync events. An add or a removal
// asks for a sync after `SyncDelay`; the letter is in `Letters()` once that sync ran. It has no
// server: run and remote reset do nothing.

#include <functional>
#include <memory>
#include <string>

#include "host/framework/logger.h"
#include "liveops/inbox/inbox_sync.h"
#include "liveops/mail/letter_model.h"
#include "liveops/mail/local_mail_provider_data.h"
#include "liveops/mail/mail_provider.h"
#include "liveops/mail/mail_service_utils.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Mail {

class LocalMailProviderConfig {
public:
    // Seconds; of the sync that follows an add or a removal.
    float SyncDelay = 0.1F;
    // Makes the letter of a model; none: a LocalLetter.
    MailServiceUtils::LettersFactory LettersFactory;
    // Every sync first removes the expired models.
    bool AutoRemoveExpiredLetters = true;
};

class LocalMailProvider : public IMailProvider, public IMailServiceEventsHandler {
public:
    static constexpr const char* kId = "LocalMailProvider";

    explicit LocalMailProvider(const LocalMailProviderConfig& config = {});

    const std::string& Id() const override;

    LettersPtr Letters() const override { return _letters; }

    Runtime::Event<IMailProvider&>& SyncLettersStarted() override { return _syncLettersStarted; }

    Runtime::Event<IMailProvider&, const SyncLettersResultPtr&>& SyncLettersCompleted() override {
        return _syncLettersCompleted;
    }

    Runtime::Task<> ConfigureAsync(MailServiceData& serviceData,
                                   Runtime::CancellationToken token) override;
    Runtime::Task<> RunAsync(Runtime::CancellationToken token) override;
    Runtime::Task<SyncLettersResultPtr> SyncLettersAsync(Runtime::CancellationToken token) override;
    void ResetLocalState(MailServiceData& serviceData) override;
    Runtime::Task<> ResetRemoteStateAsync(Runtime::CancellationToken token) override;

    void OnLetterRead(const std::string& id) override;
    void OnLetterClaimed(const std::string& id) override;

    bool IsConfigured() const { return _isConfigured; }

    // The operations below fail "Provider is not configured." before configure.
    void SyncLetters();
    void SyncLetters(float delaySeconds);
    bool ContainsLetter(const std::string& id) const;
    // The published letter, else a new letter of the record's model on every call, else null.
    LetterPtr FindLetter(const std::string& id) const;
    // Stores a copy of the model, stamped with the receive time and the hash it lacks; fails
    // "Invalid letter model." or "Letter with id '<id>' already exists.".
    void AddLetter(const LocalLetterModel& model);
    bool RemoveLetter(const std::string& id);
    bool RemoveExpiredLetters();

protected:
    virtual LetterPtr CreateLetter(const LocalLetterModel& model) const;

private:
    void RequireConfigured() const;
    void ResolveData(MailServiceData& serviceData);
    void RequestSync();
    Runtime::Task<SyncLettersResultPtr> RunSync(Runtime::CancellationToken token);
    Runtime::Task<SyncLettersResultPtr> Merge(Runtime::CancellationToken token);

    Loggers::ILogger* _logger = nullptr;
    std::shared_ptr<Loggers::ILogger> _sharedLogger;
    std::shared_ptr<LocalMailProviderData> _data;
    std::shared_ptr<LettersCollection> _letters;
    MailServiceUtils::LettersFactory _lettersFactory;
    bool _autoRemoveExpiredLetters;
    float _syncDelay;
    std::int32_t _lastChangeId = 0;
    std::atomic<int> _sync{0};
    Runtime::Event<IMailProvider&> _syncLettersStarted;
    Runtime::Event<IMailProvider&, const SyncLettersResultPtr&> _syncLettersCompleted;
    bool _isConfigured = false;
    Inbox::CoalescedInboxSync<SyncLettersResultPtr, Inbox::ShortenWaitingDelay> _syncRequest;
};

RUNTIME_TYPE_NAME(LocalMailProvider, "Loomwork.Mail.LocalMailProvider")

}  // namespace Loomwork::Mail
