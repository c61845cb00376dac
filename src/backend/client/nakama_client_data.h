#pragma once

// The client's persisted connection data: the session's tokens and the authenticators' texts
// ("CustomData", absent until the first text is set). Every change marks it dirty; Save writes
// through its provider only when dirty (or forced) and keeps it dirty without a provider. The
// file holds credentials, so its provider creates it readable by the owner only.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "backend/client/connection_data.h"
#include "host/storage/data_provider.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Nakama {

class NakamaClientData final : public IConnectionData {
public:
    const std::optional<std::string>& AuthToken() const override { return _authToken; }

    void SetAuthToken(std::optional<std::string> token) override;

    const std::optional<std::string>& RefreshToken() const override { return _refreshToken; }

    void SetRefreshToken(std::optional<std::string> token) override;

    std::optional<std::string> GetString(const std::string& key,
                                         std::optional<std::string> defaultValue) const override;
    void SetString(const std::string& key, std::optional<std::string> value) override;

    void Save(bool force) override;

    bool IsDirty() const { return _isDirty; }

    // The provider that saves this data; it holds the data, so it is not kept alive from here.
    void SetDataProvider(std::weak_ptr<Halden::Storage::IDataProvider<>> provider) {
        _dataProvider = std::move(provider);
    }

    template <class Self = NakamaClientData>
    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Field("AuthToken", &Self::_authToken),
            Runtime::Field("RefreshToken", &Self::_refreshToken),
            Runtime::Field("CustomData", &Self::_customData, Runtime::kIgnoreNull),
        };
    }

private:
    std::optional<std::string> _authToken;
    std::optional<std::string> _refreshToken;
    std::optional<std::map<std::string, std::optional<std::string>>> _customData;
    bool _isDirty = false;
    std::weak_ptr<Halden::Storage::IDataProvider<>> _dataProvider;
};

RUNTIME_TYPE_NAME(NakamaClientData, "Loomwork.Nakama.NakamaClientData")

}  // namespace Loomwork::Nakama
