/*
 * Holds the one mail service of the process and records which letters the player read or claimed.
 * ReadLetter and ClaimLetter go through Decide, which finds the letter, tells its provider,
 * records the id and raises the event. A provider's merge enters lower down, at AddDecision, which
 * records without an event. The two counts are kept from their first use and dropped together with
 * the merged letters, which the shared inbox service looks after.
 */
#include "liveops/mail/mail_service.h"

#include <exception>

#include "host/app_host/engine_cancellation_token_source.h"
#include "host/framework/logger_extensions.h"
#include "host/framework/logger_utils.h"
#include "liveops/inbox/inbox_service_impl.h"
#include "liveops/mail/mail_service_data.h"
#include "liveops/mail/mail_service_module.h"
#include "liveops/mail/mail_service_utils.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork::Inbox {
// Instantiated here, where MailServiceData is a full type; mail_service.h only declares it.
template class InboxService<Mail::MailInbox>;
}

namespace Loomwork::Mail {

const Inbox::InboxTexts MailInbox::kTexts{
    .serviceSource = "MailService",
    .noProviders = "No mail providers. Disable service.",
    .itemLeftOut = "Letter {0} of {1} is left out: its id is taken already.",
    .items = "Letters",
    .itemsLower = "letters",
    .localStateReset = nullptr,
    .remoteStateResetting = nullptr,
    .remoteStateReset = nullptr,
    .remoteStateResetFailed = nullptr,
};

SyncLettersResultPtr MailInbox::Merge(const std::vector<LetterPtr>& before,
                                      const std::vector<LetterPtr>& after) {
    return MailServiceUtils::MergeLetters(before, after);
}

namespace {

// A static inside the function is made on first use, so it does not depend on the start order of
// other static objects. The reset below ends every reference that Instance() gave out; the next
// call makes a new service that must be configured again.
std::unique_ptr<MailService>& Held() {
    static std::unique_ptr<MailService> instance;
    return instance;
}

RUNTIME_PROCESS_RESET(Game, [] { Held().reset(); });

}  // namespace

MailService& MailService::Instance() {
    if (!Held()) {
        Held() = std::make_unique<MailService>();
    }
    return *Held();
}

MailService::MailService() = default;

MailService::~MailService() = default;

Runtime::Task<> MailService::ConfigureAsync(const MailServiceConfig& config,
                                            Runtime::CancellationToken token) {
    return ConfigureProvidersAsync(config.Enabled, config.Providers(),
                                   Loggers::LoggerUtils::GetLoggerWrapper(&config.Loggers(), false),
                                   token);
}

// The service is marked started after the providers' run has ended; if that throws, MarkStarted is
// not reached.
Runtime::Task<> MailService::RunAsync(const MailServiceConfig*, Runtime::CancellationToken token) {
    Runtime::Task<> run = RunProvidersAsync(token);
    co_await run;
    MarkStarted();
}

// The state is checked before the id, so an empty id before configure gives the configure error. A
// blank id such as " " passes.
void MailService::RequireConfigured(const std::string& id) const {
    if (!IsConfigured()) {
        throw Runtime::InvalidOperationException("Service is not configured.");
    }
    if (id.empty()) {
        throw Runtime::ArgumentNullException("id");
    }
}

// Counts on the first call and keeps the number until OnItemsCacheDropped. A null collection
// counts as 0.
int MailService::UnreadLettersCount() {
    if (!_unreadLettersCount) {
        const LettersPtr letters = Letters();
        int count = 0;
        if (letters) {
            for (const LetterPtr& letter : *letters) {
                count += letter->IsRead() ? 0 : 1;
            }
        }
        _unreadLettersCount = count;
    }
    return *_unreadLettersCount;
}

int MailService::UnclaimedLettersCount() {
    if (!_unclaimedLettersCount) {
        const LettersPtr letters = Letters();
        int count = 0;
        if (letters) {
            for (const LetterPtr& letter : *letters) {
                count += letter->IsClaimed() ? 0 : 1;
            }
        }
        _unclaimedLettersCount = count;
    }
    return *_unclaimedLettersCount;
}

// Asks the recorded ids, not the letters, so it can be true for a letter that is no longer there.
// While disabled the answer is false and the data is not touched.
bool MailService::IsLetterRead(const std::string& id) const {
    RequireConfigured(id);
    return _enabled && _dataProvider->Data()->ReadLetterIds().contains(id);
}

bool MailService::IsLetterClaimed(const std::string& id) const {
    RequireConfigured(id);
    return _enabled && _dataProvider->Data()->ClaimedLetterIds().contains(id);
}

void MailService::ReadLetter(const std::string& id) {
    Decide(Decision::Read, id);
}

void MailService::ReadLetter(const LetterPtr& letter) {
    if (!letter) {
        throw Runtime::ArgumentNullException("letter");
    }
    ReadLetter(letter->Id());
}

void MailService::ClaimLetter(const std::string& id) {
    Decide(Decision::Claim, id);
}

void MailService::ClaimLetter(const LetterPtr& letter) {
    if (!letter) {
        throw Runtime::ArgumentNullException("letter");
    }
    ClaimLetter(letter->Id());
}

void MailService::Decide(Decision decision, const std::string& id) {
    RequireConfigured(id);
    if (!_enabled) {
        return;
    }
    const bool read = decision == Decision::Read;
    IMailProvider* provider = nullptr;
    const LetterPtr letter = FindItem(id, provider);
    if (!letter) {
        Inbox::LogTo(_logger.get(), Loggers::LogLevel::Warning,
                     Runtime::Format(read ? "Failed to read letter {0}. The letter not found."
                                          : "Failed to claim letter {0}. The letter not found.",
                                     id));
        return;
    }
    // The provider hears of the decision before the service records it, and hears it again when
    // the same letter is decided twice, since a repeat is only found below.
    if (auto* handler = dynamic_cast<IMailServiceEventsHandler*>(provider)) {
        if (read) {
            handler->OnLetterRead(letter->Id());
        } else {
            handler->OnLetterClaimed(id);
        }
    }
    // A repeat stops here, so reading the same letter twice raises one event.
    if (!AddDecision(decision, letter->Id())) {
        return;
    }
    // The decision is recorded by now, so an exception from a subscriber is logged and the caller
    // does not see a failure.
    try {
        (read ? _letterRead : _letterClaimed).Raise(letter);
    } catch (...) {
        if (_logger) {
            Loggers::LogError(*_logger, std::current_exception());
        }
    }
}

// Neither looks for the letter nor calls the provider, which may be in the middle of its merge.
// Without data it returns false instead of throwing.
bool MailService::SetLetterRead(const std::string& id) {
    return AddDecision(Decision::Read, id);
}

bool MailService::SetLetterClaimed(const std::string& id) {
    return AddDecision(Decision::Claim, id);
}

bool MailService::AddDecision(Decision decision, const std::string& id) {
    if (!_enabled || !_dataProvider) {
        return false;
    }
    MailServiceData& data = *_dataProvider->Data();
    const bool read = decision == Decision::Read;
    if (!(read ? data.AddReadLetterId(id) : data.AddClaimedLetterId(id))) {
        return false;
    }
    // Only a letter of the cached view was counted; the count never goes below 0.
    std::optional<int>& count = read ? _unreadLettersCount : _unclaimedLettersCount;
    // With a cached count of 2, reading an unread letter of the view gives 1. Without a cached
    // count there is nothing to correct, as the next getter counts anew.
    if (count && _items && _items->Contains(id) && *count > 0) {
        --*count;
    }
    if (!read) {
        // A claim grants rewards: keep it even if the game is killed before the next autosave.
        _dataProvider->Save();
    }
    return true;
}

// Both counts were taken from the merged letters, so they must not outlive them.
void MailService::OnItemsCacheDropped() {
    _unreadLettersCount.reset();
    _unclaimedLettersCount.reset();
}

void MailService::SyncLetters() {
    SyncLetters(0.0F);
}

// A delay of 0.5 asks for a sync after 500 ms.
void MailService::SyncLetters(float delaySeconds) {
    Runtime::Task<SyncLettersResultPtr> sync =
        RequestSync(Inbox::SyncDelayMilliseconds(delaySeconds),
                    Halden::Threading::EngineCancellationTokenSource::GlobalToken());
    // Dropped: whoever wants the result awaits SyncLettersAsync.
    static_cast<void>(sync);
}

}  // namespace Loomwork::Mail
