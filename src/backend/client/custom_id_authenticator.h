#pragma once

// Signs in by a custom id: the one given at creation, else the one kept under "customId" after
// an earlier sign-in or link. Without an id it gives no session.

#include <optional>
#include <string>

#include "backend/client/i_nakama_authenticator.h"

namespace Loomwork::Nakama {

class CustomIdAuthenticator final : public INakamaAuthenticator {
public:
    static constexpr const char* CustomIdKey = "customId";

    CustomIdAuthenticator() = default;

    explicit CustomIdAuthenticator(std::string customId) : _customId(std::move(customId)) {}

    std::string_view Name() const override { return "CustomIdAuthenticator"; }

    Runtime::Task<bool> IsAppropriateAccountAsync(::Nakama::ApiAccount account, DataPtr data,
                                                  LoggerPtr logger,
                                                  Runtime::CancellationToken token) override;
    Runtime::Task<SessionPtr> AuthenticateAsync(ClientPtr client, DataPtr data, LoggerPtr logger,
                                                Runtime::CancellationToken token) override;
    Runtime::Task<SessionPtr> ReauthenticateAsync(ClientPtr client, DataPtr data, LoggerPtr logger,
                                                  Runtime::CancellationToken token) override;
    Runtime::Task<> LinkAsync(ClientPtr client, SessionPtr session,
                              std::optional<::Nakama::ApiAccount> account, DataPtr data,
                              LoggerPtr logger, Runtime::CancellationToken token) override;

    // Empty when there is none.
    const std::string& GetCustomId(const IConnectionData& data);

private:
    Runtime::Task<SessionPtr> SignInAsync(ClientPtr client, DataPtr data, LoggerPtr logger,
                                          bool create, Runtime::CancellationToken token);

    std::string _customId;
};

}  // namespace Loomwork::Nakama
