/*
 * Serves letters from models kept in the service's own data, with no server involved. Edits go to
 * the stored record first and then request a sync; the sync compares the record with the current
 * letters and publishes the outcome through the started and completed events. Until it has run,
 * the visible collection lags behind the record, which is why lookups consult both. ConfigureAsync
 * has to come first, as the public edits, lookups and syncs throw without it.
 */
#include "liveops/mail/local_mail_provider.h"

#include <exception>
#include <utility>

#include "host/app_host/engine_cancellation_token_source.h"
#include "liveops/mail/local_letter.h"
#include "liveops/mail/mail_service_data.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"

namespace Loomwork::Mail {

// The sync request's callback captures `this`, so the provider must stay at its address for as
// long as a sync can start.
LocalMailProvider::LocalMailProvider(const LocalMailProviderConfig& config)
    : _lettersFactory(config.LettersFactory)
    , _autoRemoveExpiredLetters(config.AutoRemoveExpiredLetters)
    , _syncDelay(config.SyncDelay)
    , _syncRequest([this](Runtime::CancellationToken token) { return RunSync(token); }) {}

const std::string& LocalMailProvider::Id() const {
    static const std::string id = kId;
    return id;
}

void LocalMailProvider::RequireConfigured() const {
    if (!_isConfigured) {
        throw Runtime::InvalidOperationException("Provider is not configured.");
    }
}

// The logger is taken before the data is resolved, because resolving may already have warnings to
// write. The configured flag is set last, once both the record and the collection exist.
Runtime::Task<> LocalMailProvider::ConfigureAsync(MailServiceData& serviceData,
                                                  Runtime::CancellationToken) {
    _sharedLogger = serviceData.Logger();
    _logger = _sharedLogger.get();
    ResolveData(serviceData);
    _letters = std::make_shared<LettersCollection>();
    if (const std::shared_ptr<LocalMailProviderData::Models>& models = _data->Letters()) {
        for (const std::shared_ptr<LocalLetterModel>& model : *models) {
            if (!model->Validate(_logger)) {
                continue;
            }
            // A null from the letters factory leaves that model out of the collection; the model
            // itself stays in the record.
            if (LetterPtr letter = CreateLetter(*model)) {
                _letters->Add(std::move(letter));
            }
        }
    }
    _isConfigured = true;
    return Runtime::Task<>::CompletedTask();
}

// Repeated ids are dropped here, before letters are built, because adding a second letter with the
// same id to the collection throws. The change id is read after the drop, so it describes the
// cleaned-up record.
void LocalMailProvider::ResolveData(MailServiceData& serviceData) {
    _data = serviceData.ResolveProviderData<LocalMailProviderData>(kId, true);
    for (const std::string& id : _data->DropRepeatedLetters()) {
        if (_logger != nullptr) {
            _logger->Log(Loggers::LogLevel::Warning,
                         Runtime::Format("Letter model {0} is repeated; the first is kept.", id));
        }
    }
    _lastChangeId = _data->LastChangeId();
}

Runtime::Task<> LocalMailProvider::RunAsync(Runtime::CancellationToken) {
    return Runtime::Task<>::CompletedTask();
}

Runtime::Task<> LocalMailProvider::ResetRemoteStateAsync(Runtime::CancellationToken) {
    return Runtime::Task<>::CompletedTask();
}

// The null checks let this run before ConfigureAsync. The old record is cleared before the data is
// resolved again.
void LocalMailProvider::ResetLocalState(MailServiceData& serviceData) {
    if (_data) {
        _data->Clear();
    }
    ResolveData(serviceData);
    if (_letters) {
        _letters->Clear();
    }
    // Overrides the id that ResolveData has just taken: the next sync compares against 0 and takes
    // the short path only if the record's change id is 0 as well.
    _lastChangeId = 0;
}

LetterPtr LocalMailProvider::CreateLetter(const LocalLetterModel& model) const {
    if (_lettersFactory) {
        return _lettersFactory(model);
    }
    return std::make_shared<LocalLetter>(model);
}

void LocalMailProvider::SyncLetters() {
    SyncLetters(0.0F);
}

void LocalMailProvider::SyncLetters(float delaySeconds) {
    RequireConfigured();
    // No caller's token is at hand here, so the sync runs under the engine's global one.
    Runtime::Task<SyncLettersResultPtr> sync =
        _syncRequest.Request(Inbox::SyncDelayMilliseconds(delaySeconds),
                             Halden::Threading::EngineCancellationTokenSource::GlobalToken());
    // Dropped: the result reaches the service through the completed event.
    static_cast<void>(sync);
}

Runtime::Task<SyncLettersResultPtr>
LocalMailProvider::SyncLettersAsync(Runtime::CancellationToken token) {
    RequireConfigured();
    return _syncRequest.Request(0, token);
}

// The two sources can differ between an edit and its sync: an added letter is only in the record,
// and a removed one only in the collection.
bool LocalMailProvider::ContainsLetter(const std::string& id) const {
    RequireConfigured();
    return _letters->Contains(id) || _data->ContainsLetter(id);
}

LetterPtr LocalMailProvider::FindLetter(const std::string& id) const {
    RequireConfigured();
    if (LetterPtr letter = _letters->FindLetter(id)) {
        return letter;
    }
    const std::shared_ptr<LocalLetterModel> model = _data->FindLetter(id);
    // A letter not yet merged is made afresh at each call and not stored, so two lookups may
    // return different objects for the same id.
    return model ? CreateLetter(*model) : nullptr;
}

void LocalMailProvider::AddLetter(const LocalLetterModel& model) {
    RequireConfigured();
    if (!model.Validate(_logger)) {
        throw Runtime::InvalidOperationException("Invalid letter model.");
    }
    // Checked against the record and not the visible letters, so two adds before a sync still
    // collide.
    if (_data->ContainsLetter(model.Id)) {
        throw Runtime::InvalidOperationException("Letter with id '" + model.Id
                                                 + "' already exists.");
    }
    // The record keeps its own copy: later changes to the caller's object do not reach it.
    auto stored = std::make_shared<LocalLetterModel>(model);
    if (!stored->ReceivedAt) {
        stored->ReceivedAt = Runtime::DateTime::UtcNow();
    }
    // Comes after ReceivedAt is filled in, so the model being hashed already has the time it will
    // be stored with. A hash supplied by the caller is kept.
    if (!stored->HasHash()) {
        stored->Hash = MailServiceUtils::GenerateHash(*stored);
    }
    _data->AddLetter(std::move(stored));
    RequestSync();
}

// Takes the model out of the record only; the letter stays in the visible collection until the
// requested sync merges. An unknown id returns false and requests nothing.
bool LocalMailProvider::RemoveLetter(const std::string& id) {
    RequireConfigured();
    if (!_data->RemoveLetter(id)) {
        return false;
    }
    RequestSync();
    return true;
}

bool LocalMailProvider::RemoveExpiredLetters() {
    RequireConfigured();
    if (!_data->RemoveExpiredLetters()) {
        return false;
    }
    RequestSync();
    return true;
}

void LocalMailProvider::RequestSync() {
    SyncLetters(_syncDelay);
}

// Sets the flag on the stored model without requesting a sync. An unknown id, or a call before the
// data is resolved, is ignored.
void LocalMailProvider::OnLetterRead(const std::string& id) {
    if (const std::shared_ptr<LocalLetterModel> model = _data ? _data->FindLetter(id) : nullptr) {
        model->IsRead = true;
    }
}

void LocalMailProvider::OnLetterClaimed(const std::string& id) {
    if (const std::shared_ptr<LocalLetterModel> model = _data ? _data->FindLetter(id) : nullptr) {
        model->IsClaimed = true;
    }
}

// Runs one sync from the started event to the completed one. A failure is held back until the
// completed event has been raised, so listeners see an end for it too, and is then rethrown to
// whoever awaits the task.
Runtime::Task<SyncLettersResultPtr> LocalMailProvider::RunSync(Runtime::CancellationToken token) {
    int idle = 0;
    // Moves 0 to 1 in one atomic step, so of two overlapping runs only one gets through. The loser
    // throws before raising an event or touching the flag.
    if (!_sync.compare_exchange_strong(idle, 1, std::memory_order_seq_cst)) {
        throw Runtime::InvalidOperationException("Sync in progress");
    }
    SyncLettersResultPtr result;
    std::exception_ptr failure;
    try {
        // The service counts the sync from here, the wait included.
        _syncLettersStarted.Raise(*this);
        Runtime::Task<SyncLettersResultPtr> merge = Merge(token);
        result = co_await merge;
    } catch (...) {
        failure = std::current_exception();
    }
    // Released on every path, so a failed start never leaves "Sync in progress" behind.
    _sync.store(0, std::memory_order_seq_cst);
    // After a failure the current letters are reported as unchanged, so listeners still get a
    // usable result.
    if (!result) {
        result =
            std::make_shared<SyncLettersResult>(_letters->ToVector(), LetterSyncStatus::Unchanged);
    }
    {
        decltype(_syncRequest)::FinishingScope finishing(_syncRequest);
        _syncLettersCompleted.Raise(*this, result);
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    co_return result;
}

// Waits out the delay first, so edits made in the meantime are covered by this same merge.
Runtime::Task<SyncLettersResultPtr> LocalMailProvider::Merge(Runtime::CancellationToken token) {
    Runtime::Task<> wait = _syncRequest.WaitDelay(token);
    co_await wait;
    if (_autoRemoveExpiredLetters) {
        // Done before the change ids are compared, so the comparison sees the record as it is
        // after the removal.
        static_cast<void>(_data->RemoveExpiredLetters());
    }
    auto result = std::make_shared<SyncLettersResult>();
    // Nothing has changed since the last merge, so the existing letters are reported again without
    // building new ones.
    if (_data->LastChangeId() == _lastChangeId) {
        result->AddLetters(*_letters, LetterSyncStatus::Unchanged);
        co_return result;
    }
    // The merge fills a new collection and leaves the current one alone, so an exception on the
    // way keeps the visible letters as they were.
    auto letters = std::make_shared<LettersCollection>();
    LettersCollection::Map current =
        MailServiceUtils::CreateLettersDictionary(_letters->ToVector());
    const std::shared_ptr<LocalMailProviderData::Models>& models = _data->Letters();
    // Stands in when the record has no list, so current letters are then compared with an empty
    // one.
    static const LocalMailProviderData::Models kNone;
    MailServiceUtils::MergeLetters(
        models ? *models : kNone, current, *letters,
        [this](const LetterModel& model) { return CreateLetter(model); }, result, _logger);
    // Without changes the old collection object stays in place and the new one is discarded.
    if (result->HasChanges()) {
        _letters = std::move(letters);
    }
    // Updated even when the merge found no differences, so the next sync can take the short path.
    _lastChangeId = _data->LastChangeId();
    co_return result;
}

}  // namespace Loomwork::Mail
