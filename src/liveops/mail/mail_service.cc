#include "liveops/mail/mail_service.h"

#include <exception>
#include <utility>

#include "host/app_host/engine_cancellation_token_source.h"
#include "host/framework/logger_extensions.h"
#include "host/framework/logger_utils.h"
#include "host/storage/json_file_provider.h"
#include "host/storage/storage_service.h"
#include "liveops/mail/mail_service_data.h"
#include "liveops/mail/mail_service_module.h"
#include "liveops/mail/mail_service_utils.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork::Mail {
namespace {

constexpr const char* kServiceSource = "MailService";

std::unique_ptr<MailService>& Held() {
    static std::unique_ptr<MailService> instance;
    return instance;
}

RUNTIME_PROCESS_RESET(Game, [] { Held().reset(); });

void Log(Loggers::ILogger* logger, Loggers::LogLevel level, const std::string& message) {
    if (logger != nullptr) {
        logger->Log(level, message);
    }
}

}  // namespace

MailService& MailService::Instance() {
    if (!Held()) {
        Held() = std::make_unique<MailService>();
    }
    return *Held();
}

MailService::MailService()
    : _sync([this](Runtime::CancellationToken token) { return RunSync(token); }) {}

MailService::~MailService() = default;

Runtime::Task<> MailService::ConfigureAsync(const MailServiceConfig& config,
                                            Runtime::CancellationToken token) {
    _enabled = config.Enabled;
    _providers = config.Providers();
    _logger = Loggers::LoggerUtils::GetLoggerWrapper(&config.Loggers(), false);
    if (_providers.empty()) {
        Log(_logger.get(), Loggers::LogLevel::Warning, "No mail providers. Disable service.");
        _enabled = false;
    }
    if (_enabled) {
        _dataProvider =
            std::make_shared<Halden::Storage::JsonFileProvider<MailServiceData>>(kFileName);
        LoadData();
        Halden::Storage::StorageService::Instance().AddDataProvider(
            kStorageId, _dataProvider, Halden::Storage::DataProviderOptions::Autosave);
        for (const std::shared_ptr<IMailProvider>& provider : _providers) {
            Runtime::Task<> configure = provider->ConfigureAsync(*_dataProvider->Data(), token);
            co_await configure;
            _providerSubscriptions.push_back(provider->SyncLettersStarted().Subscribe(
                this, &MailService::OnProviderSyncStarted));
            _providerSubscriptions.push_back(provider->SyncLettersCompleted().Subscribe(
                this, &MailService::OnProviderSyncCompleted));
        }
    }
    Log(_logger.get(), Loggers::LogLevel::Information, "Service configured.");
    _workStatus = 1;
}

Runtime::Task<> MailService::RunAsync(const MailServiceConfig*, Runtime::CancellationToken token) {
    if (_enabled) {
        for (const std::shared_ptr<IMailProvider>& provider : _providers) {
            Runtime::Task<> run = provider->RunAsync(token);
            co_await run;
        }
    }
    Log(_logger.get(), Loggers::LogLevel::Information, "Service started.");
    // What a provider published before now is read afresh.
    DropLettersCache();
    _workStatus = 2;
}

void MailService::LoadData() {
    _dataProvider->LoadOrCreate();
    _dataProvider->Data()->SetLogger(_logger);
}

void MailService::RequireConfigured(const std::string& id) const {
    if (!IsConfigured()) {
        throw Runtime::InvalidOperationException("Service is not configured.");
    }
    if (id.empty()) {
        throw Runtime::ArgumentNullException("id");
    }
}

void MailService::RequireReady() const {
    if (!IsReady()) {
        throw Runtime::InvalidOperationException("Service is not ready.");
    }
}

LettersPtr MailService::Letters() {
    RequireReady();
    if (!_letters) {
        _letters = BuildLetters();
    }
    return _letters;
}

LettersPtr MailService::BuildLetters() const {
    if (!_enabled) {
        return LettersCollection::Empty();
    }
    if (_providers.size() == 1) {
        return _providers.front()->Letters();
    }
    auto merged = std::make_shared<LettersCollection>();
    std::vector<const IMailProvider*> owners;
    for (const std::shared_ptr<IMailProvider>& provider : _providers) {
        const LettersPtr letters = provider->Letters();
        if (!letters) {
            continue;
        }
        for (const LetterPtr& letter : *letters) {
            if (merged->Contains(letter->Id())) {
                Log(_logger.get(), Loggers::LogLevel::Warning,
                    Runtime::Format("Letter {0} of {1} is left out: its id is taken already.",
                                    letter->Id(), provider->Id()));
                continue;
            }
            merged->Add(letter);
        }
    }
    return merged;
}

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
    const LetterPtr letter = FindLetter(id, provider);
    if (!letter) {
        Log(_logger.get(), Loggers::LogLevel::Warning,
            Runtime::Format(read ? "Failed to read letter {0}. The letter not found."
                                 : "Failed to claim letter {0}. The letter not found.",
                            id));
        return;
    }
    if (auto* handler = dynamic_cast<IMailServiceEventsHandler*>(provider)) {
        if (read) {
            handler->OnLetterRead(letter->Id());
        } else {
            handler->OnLetterClaimed(id);
        }
    }
    if (!AddDecision(decision, letter->Id())) {
        return;
    }
    try {
        (read ? _letterRead : _letterClaimed).Raise(letter);
    } catch (...) {
        if (_logger) {
            Loggers::LogError(*_logger, std::current_exception());
        }
    }
}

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
    if (count && _letters && _letters->Contains(id) && *count > 0) {
        --*count;
    }
    if (!read) {
        // A claim grants rewards: keep it even if the game is killed before the next autosave.
        _dataProvider->Save();
    }
    return true;
}

LetterPtr MailService::FindLetter(const std::string& id, IMailProvider*& provider) const {
    provider = nullptr;
    if (!_enabled) {
        return nullptr;
    }
    for (const std::shared_ptr<IMailProvider>& candidate : _providers) {
        const LettersPtr letters = candidate->Letters();
        if (!letters) {
            continue;
        }
        if (LetterPtr letter = letters->FindLetter(id)) {
            provider = candidate.get();
            return letter;
        }
    }
    return nullptr;
}

void MailService::DropLettersCache() {
    _letters = nullptr;
    _unreadLettersCount.reset();
    _unclaimedLettersCount.reset();
}

void MailService::SyncLetters() {
    SyncLetters(0.0F);
}

void MailService::SyncLetters(float delaySeconds) {
    Runtime::Task<SyncLettersResultPtr> sync =
        _sync.Request(Inbox::SyncDelayMilliseconds(delaySeconds),
                      Halden::Threading::EngineCancellationTokenSource::GlobalToken());
    // Dropped: whoever wants the result awaits SyncLettersAsync.
    static_cast<void>(sync);
}

Runtime::Task<SyncLettersResultPtr>
MailService::SyncLettersAsync(Runtime::CancellationToken token) {
    return _sync.Request(0, token);
}

Runtime::Task<SyncLettersResultPtr> MailService::RunSync(Runtime::CancellationToken token) {
    Runtime::Task<> wait = _sync.WaitDelay(token);
    co_await wait;
    RequireReady();
    if (!_enabled) {
        co_return SyncLettersResult::Empty();
    }
    StartStep(kServiceSource);
    SyncLettersResultPtr result;
    if (_providers.size() == 1) {
        Runtime::Task<SyncLettersResultPtr> one =
            SafeProviderSync(*_providers.front(), nullptr, token);
        result = co_await one;
        if (!result) {
            result = SyncLettersResult::Empty();
        }
    } else {
        auto accumulator = std::make_shared<SyncLettersResult>();
        for (const std::shared_ptr<IMailProvider>& provider : _providers) {
            Runtime::Task<SyncLettersResultPtr> each =
                SafeProviderSync(*provider, accumulator.get(), token);
            co_await each;
        }
        result = accumulator;
    }
    {
        decltype(_sync)::FinishingScope finishing(_sync);
        StopStep(kServiceSource, result);
    }
    co_return result;
}

Runtime::Task<SyncLettersResultPtr>
MailService::SafeProviderSync(IMailProvider& provider, SyncLettersResult* accumulator,
                              Runtime::CancellationToken token) {
    std::exception_ptr failure;
    try {
        Log(_logger.get(), Loggers::LogLevel::Information,
            provider.Id() + ": Letters synchronization started.");
        Runtime::Task<SyncLettersResultPtr> sync = provider.SyncLettersAsync(token);
        SyncLettersResultPtr result = co_await sync;
        if (accumulator != nullptr && result) {
            accumulator->UnionWith(*result);
        }
        Log(_logger.get(), Loggers::LogLevel::Information,
            Runtime::Format("{0}: Letters synchronization completed (has changes = {1}).",
                            provider.Id(), result && result->HasChanges() ? "True" : "False"));
        co_return result;
    } catch (...) {
        failure = std::current_exception();
    }
    if (_logger) {
        Loggers::LogException(*_logger, provider.Id() + ": Failed to synchronize letters.", failure,
                              Loggers::LogLevel::Error);
    }
    std::shared_ptr<SyncLettersResult> unchanged;
    SyncLettersResult* target = accumulator;
    if (target == nullptr) {
        unchanged = std::make_shared<SyncLettersResult>();
        target = unchanged.get();
    }
    if (const LettersPtr letters = provider.Letters()) {
        target->AddLetters(*letters, LetterSyncStatus::Unchanged);
    }
    co_return unchanged ? SyncLettersResultPtr(unchanged) : SyncLettersResultPtr();
}

void MailService::StartStep(const std::string& source) {
    _syncCounter.Start([this, &source] {
        Log(_logger.get(), Loggers::LogLevel::Information,
            "Letters synchronization started by " + source + ".");
        const LettersPtr letters = Letters();
        _baseLetters = letters ? letters->ToVector() : std::vector<LetterPtr>();
        _syncLettersStarted.Raise();
    });
}

void MailService::StopStep(const std::string& source, const SyncLettersResultPtr& result) {
    const bool hasChanges = result && result->HasChanges();
    if (!_syncCounter.Stop(hasChanges)) {
        return;
    }
    Log(_logger.get(), Loggers::LogLevel::Information,
        Runtime::Format("Letters synchronization completed by {0} (has changes = {1}).", source,
                        hasChanges ? "True" : "False"));
    if (_syncCounter.NeedDropCaches()) {
        DropLettersCache();
    }
    const std::vector<LetterPtr> snapshot = _baseLetters.value_or(std::vector<LetterPtr>());
    _baseLetters.reset();
    if (_syncLettersCompleted.Count() == 0) {
        return;
    }
    if (_providers.size() == 1) {
        _syncLettersCompleted.Raise(result ? result : SyncLettersResult::Empty());
        return;
    }
    const LettersPtr letters = Letters();
    const SyncLettersResultPtr comparison = MailServiceUtils::MergeLetters(
        snapshot, letters ? letters->ToVector() : std::vector<LetterPtr>());
    _syncLettersCompleted.Raise(comparison);
}

void MailService::OnProviderSyncStarted(IMailProvider& provider) {
    if (!IsReady()) {
        _earlyProviderSyncs.insert(&provider);
        return;
    }
    StartStep(provider.Id());
}

void MailService::OnProviderSyncCompleted(IMailProvider& provider,
                                          const SyncLettersResultPtr& result) {
    if (_earlyProviderSyncs.erase(&provider) > 0) {
        return;
    }
    StopStep(provider.Id(), result);
}

void MailService::ResetLocalState() {
    RequireReady();
    if (!_enabled) {
        return;
    }
    _dataProvider->Clear();
    _dataProvider->Delete();
    LoadData();
    DropLettersCache();
    for (const std::shared_ptr<IMailProvider>& provider : _providers) {
        provider->ResetLocalState(*_dataProvider->Data());
    }
}

Runtime::Task<> MailService::ResetRemoteStateAsync(Runtime::CancellationToken token) {
    RequireReady();
    if (!_enabled) {
        co_return;
    }
    std::vector<std::exception_ptr> errors;
    for (const std::shared_ptr<IMailProvider>& provider : _providers) {
        try {
            Runtime::Task<> reset = provider->ResetRemoteStateAsync(token);
            co_await reset;
        } catch (...) {
            errors.push_back(std::current_exception());
        }
    }
    if (errors.empty()) {
        co_return;
    }
    const std::exception_ptr failure =
        errors.size() == 1 ? errors.front()
                           : std::make_exception_ptr(Runtime::AggregateException(errors));
    if (_logger) {
        Loggers::LogError(*_logger, failure);
    }
    std::rethrow_exception(failure);
}

Runtime::Task<bool> MailService::TryResetRemoteStateAsync(Runtime::CancellationToken token) {
    RequireReady();
    if (!_enabled) {
        co_return false;
    }
    try {
        Runtime::Task<> reset = ResetRemoteStateAsync(token);
        co_await reset;
    } catch (...) {
        co_return false;
    }
    co_return true;
}

}  // namespace Loomwork::Mail
