#include "backend/client/device_id_authenticator.h"

#include <algorithm>

#include "backend/client/connection_data.h"
#include "platform/engine/system_info.h"
#include "platform/runtime/guid.h"

namespace Loomwork::Nakama {

namespace {

bool HasDevice(const ::Nakama::ApiAccount& account, const std::string& id) {
    return std::ranges::any_of(
        account.devices, [&](const ::Nakama::ApiAccountDevice& device) { return device.id == id; });
}

}  // namespace

std::string DeviceIdAuthenticator::GetDeviceId(IConnectionData& data,
                                               const LoggerPtr& logger) const {
    std::optional<std::string> id;
    if (_deviceIdResolver) {
        try {
            id = _deviceIdResolver();
        } catch (...) {
            LogError(logger, "Failed to resolve device id. Use idfv instead.",
                     std::current_exception());
        }
    }
    if (!id || id->empty()) {
        id = Engine::SystemInfo::DeviceUniqueIdentifier();
        if (*id == Engine::SystemInfo::NotAvailable) {
            id = GetDeviceFakeId(data);
        }
    }
    return *id;
}

std::string DeviceIdAuthenticator::GetDeviceFakeId(IConnectionData& data) {
    if (std::optional<std::string> stored = data.GetString(DeviceIdKey, std::nullopt);
        stored && !stored->empty()) {
        return *stored;
    }
    std::string fake = Runtime::Guid::NewGuid().ToString();
    data.SetString(DeviceIdKey, fake);
    return fake;
}

Runtime::Task<bool> DeviceIdAuthenticator::IsAppropriateAccountAsync(::Nakama::ApiAccount account,
                                                                     DataPtr data, LoggerPtr logger,
                                                                     Runtime::CancellationToken) {
    const std::string id = GetDeviceId(*data, logger);
    if (HasDevice(account, id)) {
        co_return true;
    }
    LogWarning(logger, "Account doesn't match device ID: '" + id + "'");
    co_return false;
}

Runtime::Task<SessionPtr> DeviceIdAuthenticator::SignInAsync(ClientPtr client, DataPtr data,
                                                             LoggerPtr logger, bool create,
                                                             Runtime::CancellationToken token) {
    const std::string id = GetDeviceId(*data, logger);
    LogInfo(logger,
            (create ? "Authenticate with device ID: " : "Re-authenticate with device ID: ") + id);
    co_return co_await client->AuthenticateDeviceAsync(id, create, token);
}

Runtime::Task<SessionPtr>
DeviceIdAuthenticator::AuthenticateAsync(ClientPtr client, DataPtr data, LoggerPtr logger,
                                         Runtime::CancellationToken token) {
    return SignInAsync(std::move(client), std::move(data), std::move(logger), true, token);
}

Runtime::Task<SessionPtr>
DeviceIdAuthenticator::ReauthenticateAsync(ClientPtr client, DataPtr data, LoggerPtr logger,
                                           Runtime::CancellationToken token) {
    return SignInAsync(std::move(client), std::move(data), std::move(logger), false, token);
}

Runtime::Task<> DeviceIdAuthenticator::LinkAsync(ClientPtr client, SessionPtr session,
                                                 std::optional<::Nakama::ApiAccount> account,
                                                 DataPtr data, LoggerPtr logger,
                                                 Runtime::CancellationToken token) {
    const std::string id = GetDeviceId(*data, logger);
    if (account && HasDevice(*account, id)) {
        co_return;
    }
    LogInfo(logger, "Link device ID: " + id);
    co_await client->LinkDeviceAsync(session, id, token);
}

}  // namespace Loomwork::Nakama
