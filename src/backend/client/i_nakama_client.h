#pragma once

// The one way the system talks to the game server: the connection's controls and status, the
// signed-in account, and actions run over the connection with its session and retry rules.
// Guarded operations fail their task with "Service not ready." before the client has started,
// and those that need the player's user id with "No account." while none is loaded.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/client/connection.h"
#include "platform/gameserver/api_account.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Nakama {

class IAccount;

class INakamaClient {
public:
    virtual ~INakamaClient() = default;

    // Raised after each status change of the connection. A subscriber that raises is reported
    // on the console and the subscribers after it miss that change.
    virtual Runtime::Event<ConnectionStatus>& ConnectionStatusChanged() = 0;
    // The connection exists and is open.
    virtual bool Connected() const = 0;
    // Closed before the start.
    virtual ConnectionStatus GetConnectionStatus() const = 0;
    [[nodiscard]] virtual Runtime::Task<> OpenAsync() = 0;
    [[nodiscard]] virtual Runtime::Task<> CloseAsync() = 0;
    [[nodiscard]] virtual Runtime::Task<> LoginAsync() = 0;
    [[nodiscard]] virtual Runtime::Task<> LogoutAsync() = 0;

    // Raised with each newly loaded account and with none after a reset, as the status event is.
    virtual Runtime::Event<std::shared_ptr<IAccount>>& AccountChanged() = 0;
    virtual std::shared_ptr<IAccount> Account() const = 0;
    virtual bool HasAccount() const = 0;

    [[nodiscard]] virtual Runtime::Task<::Nakama::ApiAccount>
    GetAccountAsync(Runtime::CancellationToken token = {}) = 0;

    // The base address for an empty path, else the base and the path joined by one '/'. Raises
    // "Service not ready." before the start.
    virtual std::string GetUrl(const std::string& path) const = 0;

    // Runs `action` over the connection (its wait for Open, session and retry rules).
    [[nodiscard]] virtual Runtime::Task<> ExecuteAsync(Connection::ClientAction action,
                                                       Runtime::CancellationToken token = {}) = 0;

    template <class T>
    [[nodiscard]] Runtime::Task<T> ExecuteAsync(
        std::function<Runtime::Task<T>(ClientPtr, SessionPtr, Runtime::CancellationToken)> action,
        Runtime::CancellationToken token = {}) {
        auto result = std::make_shared<std::optional<T>>();
        // Built apart from the co_await: this compiler mishandles temporaries inside one.
        Connection::ClientAction storing = [action = std::move(action),
                                            result](ClientPtr client, SessionPtr session,
                                                    Runtime::CancellationToken callToken) {
            return Store(action(std::move(client), std::move(session), callToken), result);
        };
        co_await ExecuteForValueAsync(std::move(storing), token);
        co_return std::move(**result);
    }

    // The run behind the forms that give a value (Connection::ExecuteForValueAsync).
    [[nodiscard]] virtual Runtime::Task<>
    ExecuteForValueAsync(Connection::ClientAction storing, Runtime::CancellationToken token) = 0;

private:
    template <class T>
    static Runtime::Task<> Store(Runtime::Task<T> task, std::shared_ptr<std::optional<T>> result) {
        *result = co_await task;
    }
};

RUNTIME_TYPE_NAME(INakamaClient, "Loomwork.Nakama.INakamaClient")

}  // namespace Loomwork::Nakama
