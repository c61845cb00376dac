#pragma once

// One way of signing the player in to the game server. The connection asks its authenticators,
// in order, for a session (AuthenticateAsync, which may create the account), for a session of
// the known account only (ReauthenticateAsync), whether an account may be the player's, and to
// link their sign-in method to the account. An authenticator that cannot act gives no session
// (or links nothing) and logs why; server refusals reach the caller as the library's API error.
// Ids are kept in the connection's data under "deviceId" and "customId".

#include <memory>
#include <optional>
#include <string_view>

#include "backend/client/optional_logger.h"
#include "platform/gameserver/api_account.h"
#include "platform/gameserver/i_client.h"
#include "platform/gameserver/session.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Loomwork::Nakama {

class IConnectionData;

using ClientPtr = std::shared_ptr<::Nakama::IClient>;
using DataPtr = std::shared_ptr<IConnectionData>;
using ::Nakama::SessionPtr;

class INakamaAuthenticator {
public:
    virtual ~INakamaAuthenticator() = default;

    // The class name, for log texts.
    virtual std::string_view Name() const = 0;

    virtual Runtime::Task<bool> IsAppropriateAccountAsync(::Nakama::ApiAccount account,
                                                          DataPtr data, LoggerPtr logger,
                                                          Runtime::CancellationToken token) = 0;
    virtual Runtime::Task<SessionPtr> AuthenticateAsync(ClientPtr client, DataPtr data,
                                                        LoggerPtr logger,
                                                        Runtime::CancellationToken token) = 0;
    virtual Runtime::Task<SessionPtr> ReauthenticateAsync(ClientPtr client, DataPtr data,
                                                          LoggerPtr logger,
                                                          Runtime::CancellationToken token) = 0;
    virtual Runtime::Task<> LinkAsync(ClientPtr client, SessionPtr session,
                                      std::optional<::Nakama::ApiAccount> account, DataPtr data,
                                      LoggerPtr logger, Runtime::CancellationToken token) = 0;
};

}  // namespace Loomwork::Nakama
