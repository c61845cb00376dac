/*
 * Keeps the player's letters in step with the game server and reports reads and claims back to it.
 * ConfigureAsync must come before RunAsync, as it resolves the persisted record `_data`, fills
 * `_letters` and gives the link its client. An opened account requests a sync and starts the loop
 * that sends deferred reports; a closed one stops both. A sync merges the server's answer with the
 * persisted models and the live letters, while reads and claims are first recorded in `_data` and
 * sent later. The `_sync` flag keeps a sync and a remote reset apart.
 */
#include "backend/mail/quillbay_mail_provider.h"

#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "backend/client/account.h"
#include "host/app_host/engine_cancellation_token_source.h"
#include "host/framework/logger_extensions.h"
#include "liveops/mail/mail_service.h"
#include "liveops/mail/mail_service_data.h"
#include "platform/gameserver/api_response_exception.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"

namespace Loomwork::Mail {

namespace {

using ServerLetters = Quillbay::Services::Mail::FetchLettersResult;
using Quillbay::Services::NakamaMailExtensions;

}  // namespace

// The provider must be owned by a shared_ptr, since its coroutines and callbacks rely on
// shared_from_this and weak_from_this.
std::shared_ptr<QuillbayMailProvider>
QuillbayMailProvider::Create(QuillbayMailProviderConfig config) {
    return std::shared_ptr<QuillbayMailProvider>(new QuillbayMailProvider(std::move(config)));
}

QuillbayMailProvider::QuillbayMailProvider(QuillbayMailProviderConfig config)
    : _versions(config.Versions.begin(), config.Versions.end())
    , _lettersFactory(std::move(config.LettersFactory))
    , _schedule(config.AutoSync, config.AutoSyncPeriodSeconds)
    , _link(std::move(config.Client), std::move(config.UserDataProvider))
    , _enableLocalizationFallback(config.EnableLocalizationFallback) {
    // Falls back to version 1, so that a fetch has a version to ask for.
    if (_versions.empty()) {
        _versions = {1};
    }
}

const std::string& QuillbayMailProvider::Id() const {
    static const std::string id = kId;
    return id;
}

void QuillbayMailProvider::Log(Loggers::LogLevel level, const std::string& message) const {
    if (_logger) {
        _logger->Log(level, message);
    }
}

Runtime::Task<> QuillbayMailProvider::ConfigureAsync(MailServiceData& serviceData,
                                                     Runtime::CancellationToken) {
    _logger = serviceData.Logger();
    _schedule.Configure(Id(), _logger);
    _link.Configure(Id(), _logger);
    ResolveData(serviceData);
    _letters = std::make_shared<LettersCollection>();
    if (const auto& models = _data->Letters()) {
        for (const auto& model : *models) {
            // Null or invalid models, and those whose letter cannot be created, are passed over
            // one by one, so a bad record does not cost the player the other letters.
            if (model && model->Validate(_logger.get())) {
                if (LetterPtr letter = CreateLetterSafely(*model)) {
                    _letters->Add(std::move(letter));
                }
            }
        }
    }
    return Runtime::Task<>::CompletedTask();
}

void QuillbayMailProvider::ResolveData(MailServiceData& serviceData) {
    _data = serviceData.ResolveProviderData<QuillbayMailProviderData>(kId, true);
}

Runtime::Task<> QuillbayMailProvider::RunAsync(Runtime::CancellationToken) {
    // Started before the account is followed, because FollowAccount calls the handler at once and
    // that handler may already request a sync. The cycle is not awaited and runs on the engine's
    // global token, not on the one given to RunAsync.
    static_cast<void>(Inbox::RunServerSyncCycle(
        weak_from_this(), &QuillbayMailProvider::_schedule,
        [](QuillbayMailProvider& provider, Runtime::CancellationToken token) {
            return provider.SyncLettersAsync(token);
        },
        "Failed to sync letters.",
        Halden::Threading::EngineCancellationTokenSource::GlobalToken()));
    // Holds the provider weakly: the link is its member and keeps this callback, so a strong
    // pointer would make the provider own itself.
    _link.FollowAccount(
        [weak = weak_from_this()](const std::shared_ptr<Nakama::IAccount>& account) {
            if (auto provider = weak.lock()) {
                provider->OnAccountChanged(account);
            }
        });
    return Runtime::Task<>::CompletedTask();
}

void QuillbayMailProvider::OnAccountChanged(const std::shared_ptr<Nakama::IAccount>& account) {
    if (account) {
        Log(Loggers::LogLevel::Debug,
            Id() + ": Connection is open (User = " + account->UserId() + ").");
        SyncLetters();
        // Sends without delay what an earlier connection left in the persisted record.
        ProcessDeferredOperations(0);
    } else {
        Log(Loggers::LogLevel::Debug, Id() + ": Connection closed.");
        SuspendSyncLettersCycle();
        CancelDeferredOperations();
    }
}

void QuillbayMailProvider::SyncLetters() {
    SyncLetters(0.0F);
}

// Asks the schedule for a sync and returns; the cycle started in RunAsync does the work.
void QuillbayMailProvider::SyncLetters(float delaySeconds) {
    _schedule.Request(delaySeconds);
}

// Callers that arrive during a sync share its task. The running sync keeps the token of the caller
// that started it, so a later caller's token has no effect on it.
Runtime::Task<SyncLettersResultPtr>
QuillbayMailProvider::SyncLettersAsync(Runtime::CancellationToken token) {
    if (!_syncLetterTask || _syncLetterTask.IsCompleted()) {
        _syncLetterTask = RunSyncAsync(token);
    }
    return _syncLetterTask;
}

Runtime::Task<SyncLettersResultPtr>
QuillbayMailProvider::RunSyncAsync(Runtime::CancellationToken token) {
    // Keeps the provider alive until the coroutine ends, even if its owner lets go during an
    // await.
    const std::shared_ptr<QuillbayMailProvider> self = shared_from_this();
    int idle = 0;
    // SyncLettersAsync already joins parallel syncs, so this mainly meets a running
    // ResetRemoteStateAsync. It throws before the try block, which leaves the other holder's flag
    // alone and raises no event.
    if (!_sync.compare_exchange_strong(idle, 1, std::memory_order_seq_cst)) {
        throw Runtime::InvalidOperationException("Sync in progress");
    }
    SyncLettersResultPtr result;
    std::exception_ptr failure;
    try {
        _syncLettersStarted.Raise(*this);
        Runtime::Task<SyncLettersResultPtr> sync = DoSyncLettersAsync(token);
        result = co_await sync;
    } catch (...) {
        // Held back so that the steps below run after a failure too: without them the flag would
        // stay taken, no next sync would be scheduled and listeners would miss the completion.
        failure = std::current_exception();
    }
    // Released before the completion event, so that a handler finds the flag free.
    _sync.store(0, std::memory_order_seq_cst);
    _schedule.ScheduleNext();
    // After a failure, listeners still receive the current letters, marked Unchanged; the error
    // itself goes to whoever awaits the task.
    if (!result) {
        result =
            std::make_shared<SyncLettersResult>(_letters->ToVector(), LetterSyncStatus::Unchanged);
    }
    _syncLettersCompleted.Raise(*this, result);
    if (failure) {
        std::rethrow_exception(failure);
    }
    co_return result;
}

std::shared_ptr<QuillbayLetterModel>
QuillbayMailProvider::Convert(const Quillbay::Services::Mail::LetterModel& letter) const {
    if (letter.Id.empty()) {
        throw Runtime::InvalidDataException("A server letter has no id.");
    }
    auto model = std::make_shared<QuillbayLetterModel>();
    // The attachment arrives as JSON text and is wrapped under its field name to fill the record:
    // {"gold":5} becomes {"Attachment":{"gold":5}}. Text that does not parse throws and fails the
    // whole sync.
    if (!letter.Attachment.empty()) {
        Runtime::PopulateFromJson(
            nlohmann::json{{"Attachment", nlohmann::json::parse(letter.Attachment)}},
            Runtime::RecordRef(*model));
    }
    model->Id = letter.Id;
    model->Code = letter.Code;
    model->Hash = letter.Hash;
    model->Title = letter.Title;
    model->Message = letter.Description;
    model->TrackingPayload = letter.TrackingPayload();
    // The local time of conversion, not a time from the server. A letter whose hash stays the same
    // is not converted again and so keeps its first value.
    model->ReceivedAt = Runtime::DateTime::UtcNow();
    model->ExpiredAt = letter.ExpiredAt;
    model->IsRead = letter.Read;
    model->IsClaimed = letter.Claimed;
    return model;
}

// Returns null when the factory throws, after logging the letter; ConfigureAsync leaves such
// letters out.
LetterPtr QuillbayMailProvider::CreateLetterSafely(const LetterModel& model) const {
    if (!_lettersFactory) {
        return std::make_shared<QuillbayLetter>(model);
    }
    try {
        return _lettersFactory(model);
    } catch (...) {
        Log(Loggers::LogLevel::Error, "Failed to create letter (Id = " + model.Id + ", Title = '"
                                          + model.Title.value_or("") + "')\n"
                                          + Runtime::ExceptionText(std::current_exception()));
        return nullptr;
    }
}

Runtime::Task<SyncLettersResultPtr>
QuillbayMailProvider::DoSyncLettersAsync(Runtime::CancellationToken token) {
    _link.AssertConnection(true);
    co_await _link.TryWriteUserDataAsync(token);
    // Captures the versions and the flag by value, so the call does not depend on the provider
    // when the client runs it.
    std::function<Runtime::Task<ServerLetters>(Nakama::ClientPtr, Nakama::SessionPtr,
                                               Runtime::CancellationToken)>
        fetch = [versions = _versions, force = _enableLocalizationFallback](
                    Nakama::ClientPtr client, Nakama::SessionPtr session,
                    Runtime::CancellationToken callToken) {
            return NakamaMailExtensions::FetchLettersAsync(std::move(client), std::move(session),
                                                           versions, force, callToken);
        };
    const ServerLetters answer = co_await _link.Client()->ExecuteAsync(std::move(fetch), token);
    auto result = std::make_shared<SyncLettersResult>();
    // An empty hash does not count as a match, otherwise an answer without one would look
    // unchanged against a record that has none yet. Expired letters force the full pass even for
    // an equal hash, since that pass drops those the server no longer lists.
    if (!answer.Hash.empty() && answer.Hash == _data->LastResponseHash
        && !_data->ContainsExpiredLetters()) {
        result->AddLetters(*_letters, LetterSyncStatus::Unchanged);
        co_return result;
    }
    auto models = std::make_shared<QuillbayMailProviderData::Models>();
    std::set<std::string> recorded;
    for (const Quillbay::Services::Mail::LetterModel& letter : answer.Letters) {
        if (!letter.Id.empty() && recorded.contains(letter.Id)) {
            // A repeated id would stop every later sync: the first is kept.
            Log(Loggers::LogLevel::Warning,
                Id() + ": Letter " + letter.Id + " is repeated; the first is kept.");
            continue;
        }
        // An unchanged hash keeps the persisted model, and with it the read and claimed marks set
        // locally. A changed hash builds a new model whose marks come from the server.
        const std::shared_ptr<QuillbayLetterModel> known = _data->FindLetter(letter.Id);
        models->push_back(known && known->Hash == letter.Hash ? known : Convert(letter));
        recorded.insert(letter.Id);
    }
    // Letters the server left out stay until they expire. With A, B and an expired C persisted and
    // an answer of A and D, the models become A, D, B.
    if (const auto& persisted = _data->Letters()) {
        for (const auto& model : *persisted) {
            if (model && !recorded.contains(model->Id) && !model->IsExpired()) {
                models->push_back(model);
                recorded.insert(model->Id);
            }
        }
    }
    const std::vector<std::shared_ptr<LetterModel>> baseModels(models->begin(), models->end());
    LettersCollection::Map current =
        MailServiceUtils::CreateLettersDictionary(_letters->ToVector());
    // The merge fills a fresh collection, so `_letters` stays whole if it throws and is replaced
    // only when something changed.
    auto letters = std::make_shared<LettersCollection>();
    MailServiceUtils::MergeLetters(
        baseModels, current, *letters,
        [this](const LetterModel& model) { return CreateLetterSafely(model); }, result,
        _logger.get());
    // Stored after conversion and merge have succeeded. Set earlier, a failed answer would look
    // unchanged at the next sync and its letters would be passed over.
    _data->LastResponseHash = answer.Hash;
    if (result->HasChanges()) {
        _letters = std::move(letters);
        _data->SetLetters(models);
        for (const LetterSyncItem& item : result->Items()) {
            if (item.Status != LetterSyncStatus::Removed || !item.Letter) {
                continue;
            }
            const std::string& id = item.Letter->Id();
            if (MailService::Instance().IsLetterRead(id)) {
                _data->RemoveDeferredRead(id);
            }
            if (MailService::Instance().IsLetterClaimed(id)) {
                _data->RemoveDeferredClaim(id);
            }
        }
    }
    ProcessDeferredOperations(0);
    co_return result;
}

// Marks the model at once and leaves the server's part to the deferred loop. An id that is not in
// the record is ignored, as is a call before ConfigureAsync. The delay lets reads made shortly
// after each other go out in the same round.
void QuillbayMailProvider::OnLetterRead(const std::string& id) {
    const std::shared_ptr<QuillbayLetterModel> model = _data ? _data->FindLetter(id) : nullptr;
    if (!model) {
        return;
    }
    model->IsRead = true;
    if (_data->AddDeferredRead(id)) {
        ProcessDeferredOperations(kReportDelayMilliseconds);
    }
}

// Follows the same path as a read, with a deferred set of its own.
void QuillbayMailProvider::OnLetterClaimed(const std::string& id) {
    const std::shared_ptr<QuillbayLetterModel> model = _data ? _data->FindLetter(id) : nullptr;
    if (!model) {
        return;
    }
    model->IsClaimed = true;
    if (_data->AddDeferredClaim(id)) {
        ProcessDeferredOperations(kReportDelayMilliseconds);
    }
}

// Starts the loop or, if it is already waiting, only shortens its wait. With a delay of 5000 and
// 300 ms waited, a request for 0 ends the wait after the current 100 ms step. A longer delay does
// not lengthen it.
void QuillbayMailProvider::ProcessDeferredOperations(int delayMilliseconds) {
    if (delayMilliseconds < _deferredOperationsDelay) {
        _deferredOperationsDelay = delayMilliseconds;
    }
    if (_deferredOperationsTask && !_deferredOperationsTask.IsCompleted()) {
        return;
    }
    // Needed when no loop runs: the delay may still be -1 from the last one, which the comparison
    // above cannot raise. It is set before the start because the loop reads it.
    _deferredOperationsDelay = delayMilliseconds;
    if (!_deferredOperationsCts) {
        _deferredOperationsCts = std::make_unique<Runtime::CancellationTokenSource>();
    }
    _deferredOperationsTask = DeferredOperationsAsync(_deferredOperationsCts->Token());
}

// Drops the source and the task along with the cancel, so the next request starts a new loop with
// a fresh token rather than waiting on the old one. The ids stay in the persisted record and go
// out after the next sign-in.
void QuillbayMailProvider::CancelDeferredOperations() {
    if (_deferredOperationsCts) {
        _deferredOperationsCts->Cancel();
    }
    _deferredOperationsCts.reset();
    _deferredOperationsTask = {};
    _deferredOperationsDelay = -1;
}

Runtime::Task<> QuillbayMailProvider::DeferredOperationsAsync(Runtime::CancellationToken token) {
    const std::shared_ptr<QuillbayMailProvider> self = shared_from_this();
    for (;;) {
        // A delay lowered meanwhile shortens the wait.
        for (int waited = 0; waited < _deferredOperationsDelay; waited += 100) {
            co_await Runtime::Delay(100, token);
        }
        // Marks that the wait is over and sending has begun. Requests made during the sending
        // leave it at -1; the check of both sets below picks up their ids.
        _deferredOperationsDelay = -1;
        try {
            // Inside the try, so a missing connection leads to a later retry and does not end the
            // loop.
            _link.AssertConnection(false);
            co_await ReportDeferredAsync(false, token);
            co_await ReportDeferredAsync(true, token);
            // A read asked for while the claims went out would wait for the next sign-in.
            if (!_data->DeferredRead() && !_data->DeferredClaim()) {
                co_return;
            }
            _deferredOperationsDelay = kReportDelayMilliseconds;
            continue;
        } catch (...) {
            // Leaves before touching the delay, which may by now belong to a newer loop.
            if (token.IsCancellationRequested()) {
                throw;
            }
            Log(Loggers::LogLevel::Warning, "Failed to process deferred operations.\n"
                                                + Runtime::ExceptionText(std::current_exception()));
        }
        // Without this the -1 would skip the wait and the loop would retry at once, over and over,
        // while the server is out of reach.
        if (_deferredOperationsDelay < 0) {
            _deferredOperationsDelay = kRetryDelayMilliseconds;
        }
    }
}

Runtime::Task<> QuillbayMailProvider::ReportDeferredAsync(bool claims,
                                                          Runtime::CancellationToken token) {
    for (;;) {
        // Looked up again in each pass, because ids can be added or removed while a report is
        // under way.
        const std::optional<QuillbayMailProviderData::Ids>& ids =
            claims ? _data->DeferredClaim() : _data->DeferredRead();
        if (!ids || ids->empty()) {
            co_return;
        }
        // Copied, since the set may change during the await and the id is needed afterwards to
        // remove it.
        const std::string id = *ids->begin();
        Nakama::Connection::ClientAction report =
            [id, claims](Nakama::ClientPtr client, Nakama::SessionPtr session,
                         Runtime::CancellationToken callToken) {
                return claims ? NakamaMailExtensions::ClaimLetterAsync(
                           std::move(client), std::move(session), id, callToken)
                              : NakamaMailExtensions::ReadLetterAsync(
                                  std::move(client), std::move(session), id, callToken);
            };
        try {
            co_await _link.Client()->ExecuteAsync(std::move(report), token);
        } catch (const ::Nakama::ApiResponseException& error) {
            // The server will never take this report: dropped, so it blocks none of the others.
            if (error.StatusCode() != 400 && error.StatusCode() != 404) {
                // Ends this round with the id still in the set, so the loop in
                // DeferredOperationsAsync sends it again later.
                throw;
            }
            Log(Loggers::LogLevel::Warning, Id() + ": The report of letter " + id + " was refused ("
                                                + error.Message() + ") and is dropped.");
        }
        // The id leaves the set only after the server has accepted or refused it. A report cut off
        // in between is therefore sent once more.
        if (claims) {
            _data->RemoveDeferredClaim(id);
        } else {
            _data->RemoveDeferredRead(id);
        }
    }
}

void QuillbayMailProvider::ResetLocalState(MailServiceData& serviceData) {
    // Replaced, not emptied, so anyone still holding the old collection keeps its letters.
    _letters = std::make_shared<LettersCollection>();
    if (_data) {
        _data->Clear();
    }
    ResolveData(serviceData);
}

Runtime::Task<> QuillbayMailProvider::ResetRemoteStateAsync(Runtime::CancellationToken token) {
    const std::shared_ptr<QuillbayMailProvider> self = shared_from_this();
    _link.AssertConnection(false);
    int idle = 0;
    // Takes the same flag as a sync, so that no sync fetches or stores letters while the remote
    // state is half reset.
    if (!_sync.compare_exchange_strong(idle, 1, std::memory_order_seq_cst)) {
        throw Runtime::InvalidOperationException("Sync in progress");
    }
    std::exception_ptr failure;
    try {
        // Both requests are started before either is awaited, so they can overlap. Without a data
        // provider a completed task takes the deletion's place.
        Runtime::Task<> deleting = _link.UserDataProvider()
                                       ? _link.UserDataProvider()->DeleteAsync(Id(), token)
                                       : Runtime::Task<>::CompletedTask();
        Nakama::Connection::ClientAction reset = [](Nakama::ClientPtr client,
                                                    Nakama::SessionPtr session,
                                                    Runtime::CancellationToken callToken) {
            return NakamaMailExtensions::ResetDevLettersAsync(std::move(client), std::move(session),
                                                              callToken);
        };
        Runtime::Task<> resetting = _link.Client()->ExecuteAsync(std::move(reset), token);
        co_await deleting;
        co_await resetting;
    } catch (...) {
        // Kept until the flag is released; thrown straight away, it would leave every later sync
        // failing with "Sync in progress".
        failure = std::current_exception();
    }
    _sync.store(0, std::memory_order_seq_cst);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace Loomwork::Mail
