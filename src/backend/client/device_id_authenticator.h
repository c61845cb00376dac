#pragma once

// Signs in by the device's id: the resolver's when it gives one, else the device's own
// identifier, else (a device without one) a fake id made once and kept under "deviceId".

#include <functional>
#include <optional>
#include <string>

#include "backend/client/i_nakama_authenticator.h"

namespace Loomwork::Nakama {

class DeviceIdAuthenticator final : public INakamaAuthenticator {
public:
    static constexpr const char* DeviceIdKey = "deviceId";

    using DeviceIdResolver = std::function<std::optional<std::string>()>;

    DeviceIdAuthenticator() = default;

    explicit DeviceIdAuthenticator(DeviceIdResolver resolver)
        : _deviceIdResolver(std::move(resolver)) {}

    std::string_view Name() const override { return "DeviceIdAuthenticator"; }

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

    std::string GetDeviceId(IConnectionData& data, const LoggerPtr& logger) const;
    static std::string GetDeviceFakeId(IConnectionData& data);

private:
    Runtime::Task<SessionPtr> SignInAsync(ClientPtr client, DataPtr data, LoggerPtr logger,
                                          bool create, Runtime::CancellationToken token);

    DeviceIdResolver _deviceIdResolver;
};

}  // namespace Loomwork::Nakama
