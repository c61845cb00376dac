#include "backend/client/account.h"

#include <utility>

#include "backend/client/i_nakama_client.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/yield.h"

namespace Loomwork::Nakama {

std::shared_ptr<Account> Account::Create(std::weak_ptr<INakamaClient> client,
                                         const ::Nakama::ApiAccount& record, LoggerPtr logger,
                                         Runtime::CancellationToken connectionToken) {
    return std::shared_ptr<Account>(
        new Account(std::move(client), record, std::move(logger), std::move(connectionToken)));
}

Account::Account(std::weak_ptr<INakamaClient> client, const ::Nakama::ApiAccount& record,
                 LoggerPtr logger, Runtime::CancellationToken connectionToken)
    : _client(std::move(client))
    , _logger(std::move(logger))
    , _connectionCancellationToken(std::move(connectionToken))
    , _userId(record.user.id)
    , _userName(record.user.username)
    , _displayName(record.user.displayName)
    , _avatarUrl(record.user.avatarUrl)
    , _locale(record.user.langTag)
    , _location(record.user.location)
    , _timezone(record.user.timezone) {
    if (std::optional<Runtime::DateTime> created =
            Runtime::DateTime::TryParseRoundTrip(record.user.createTime)) {
        _createTime = created->ToUniversalTime();
    }
}

void Account::ThrowIfDisposed() const {
    if (_disposed) {
        throw Runtime::ObjectDisposedException("Account");
    }
}

void Account::Change(std::string& field, std::string value) {
    ThrowIfDisposed();
    if (field == value) {
        return;
    }
    field = std::move(value);
    ++_changes;
    _synchronized = false;
    UpdateAccount();
}

void Account::UpdateAccount() {
    [[maybe_unused]] Runtime::Task<> update = UpdateAccountAsync();
}

Runtime::Task<> Account::UpdateAccountAsync() {
    ThrowIfDisposed();
    if (_synchronized) {
        return Runtime::Task<>::CompletedTask();
    }
    if (_updateAccountTask && !_updateAccountTask->IsCompleted()) {
        return *_updateAccountTask;
    }
    _updateAccountTask = UpdateAccountInternalAsync();
    return *_updateAccountTask;
}

::Nakama::ApiAccountUpdate Account::Values() const {
    return {.username = _userName,
            .displayName = _displayName,
            .avatarUrl = _avatarUrl,
            .langTag = _locale,
            .location = _location,
            .timezone = _timezone};
}

Runtime::Task<> Account::UpdateAccountInternalAsync() {
    // The update holds the account, its client, logger and token from its start, so that an update
    // overtaken by the connection's close (which disposes the account) still ends as cancelled
    // and says so.
    const auto self = shared_from_this();
    const std::shared_ptr<INakamaClient> client = _client.lock();
    const LoggerPtr logger = _logger;
    const Runtime::CancellationToken connectionToken = _connectionCancellationToken;
    // Values changed in the same stretch of code travel together.
    co_await Runtime::Yield();
    if (!client) {
        co_return;
    }
    // A change made after the request read the values joins this update: once the request is
    // answered, the values go again, so that the server ends with the last of them.
    for (;;) {
        LogInfo(logger, "Account updating started.");
        LogDebug(logger, "DisplayName: " + _displayName + ", Avatar: " + _avatarUrl + ".");
        // Built apart from the co_await: this compiler mishandles temporaries inside one.
        Connection::ClientAction update = [self](ClientPtr server, SessionPtr session,
                                                 Runtime::CancellationToken callToken) {
            self->_sentChanges = self->_changes;
            return server->UpdateAccountAsync(std::move(session), self->Values(), callToken);
        };
        std::exception_ptr failure;
        try {
            co_await client->ExecuteAsync(std::move(update), connectionToken);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!failure) {
            _synchronized = _sentChanges == _changes;
            if (_synchronized || _disposed) {
                co_return;
            }
            continue;
        }
        try {
            std::rethrow_exception(failure);
        } catch (const Runtime::OperationCanceledException&) {
            LogInfo(logger, "Account updating canceled.");
        } catch (...) {
            LogError(logger, "Failed to update account.\n" + Runtime::ExceptionText(failure));
        }
        co_return;
    }
}

void Account::Dispose() {
    if (_disposed) {
        return;
    }
    _disposed = true;
    _client.reset();
    _logger.reset();
    _connectionCancellationToken = Runtime::CancellationToken::None();
    _updateAccountTask.reset();
    _createTime.reset();
}

}  // namespace Loomwork::Nakama
