#include "backend/client/custom_id_authenticator.h"

#include "backend/client/connection_data.h"

namespace Loomwork::Nakama {

const std::string& CustomIdAuthenticator::GetCustomId(const IConnectionData& data) {
    if (_customId.empty()) {
        _customId = data.GetString(CustomIdKey, std::nullopt).value_or("");
    }
    return _customId;
}

Runtime::Task<bool> CustomIdAuthenticator::IsAppropriateAccountAsync(::Nakama::ApiAccount account,
                                                                     DataPtr data, LoggerPtr logger,
                                                                     Runtime::CancellationToken) {
    const std::string id = GetCustomId(*data);
    if (id.empty() || account.customId.empty() || account.customId == id) {
        co_return true;
    }
    LogWarning(logger, "Account doesn't match custom ID: '" + id + "'");
    co_return false;
}

Runtime::Task<SessionPtr> CustomIdAuthenticator::SignInAsync(ClientPtr client, DataPtr data,
                                                             LoggerPtr logger, bool create,
                                                             Runtime::CancellationToken token) {
    const std::string id = GetCustomId(*data);
    if (id.empty()) {
        LogInfo(logger, create ? "Skip authentication. Missing custom ID."
                               : "Skip re-authentication. Missing custom ID.");
        co_return nullptr;
    }
    LogInfo(logger,
            (create ? "Authenticate with custom ID: " : "Re-authenticate with custom ID: ") + id);
    SessionPtr session = co_await client->AuthenticateCustomAsync(id, create, token);
    if (session) {
        data->SetString(CustomIdKey, id);
    }
    co_return session;
}

Runtime::Task<SessionPtr>
CustomIdAuthenticator::AuthenticateAsync(ClientPtr client, DataPtr data, LoggerPtr logger,
                                         Runtime::CancellationToken token) {
    return SignInAsync(std::move(client), std::move(data), std::move(logger), true, token);
}

Runtime::Task<SessionPtr>
CustomIdAuthenticator::ReauthenticateAsync(ClientPtr client, DataPtr data, LoggerPtr logger,
                                           Runtime::CancellationToken token) {
    return SignInAsync(std::move(client), std::move(data), std::move(logger), false, token);
}

Runtime::Task<> CustomIdAuthenticator::LinkAsync(ClientPtr client, SessionPtr session,
                                                 std::optional<::Nakama::ApiAccount> account,
                                                 DataPtr data, LoggerPtr logger,
                                                 Runtime::CancellationToken token) {
    const std::string id = GetCustomId(*data);
    if (account && account->customId == id) {
        co_return;
    }
    if (id.empty()) {
        LogInfo(logger, "Linking skipped. Custom ID is null or empty.");
        co_return;
    }
    LogInfo(logger, "Link custom id: " + id);
    co_await client->LinkCustomAsync(session, id, token);
    data->SetString(CustomIdKey, id);
}

}  // namespace Loomwork::Nakama
