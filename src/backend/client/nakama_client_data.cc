/*
 * Holds the tokens and custom texts in memory and asks for a write only when something has really
 * changed. The setters compare before they assign, so setting an equal value leaves the dirty flag
 * alone. Save locks the weak provider for the length of the write.
 */
#include "backend/client/nakama_client_data.h"

#include <utility>

namespace Loomwork::Nakama {

void NakamaClientData::SetAuthToken(std::optional<std::string> token) {
    if (_authToken != token) {
        _authToken = std::move(token);
        _isDirty = true;
    }
}

void NakamaClientData::SetRefreshToken(std::optional<std::string> token) {
    if (_refreshToken != token) {
        _refreshToken = std::move(token);
        _isDirty = true;
    }
}

std::optional<std::string>
NakamaClientData::GetString(const std::string& key, std::optional<std::string> defaultValue) const {
    if (!_customData) {
        return defaultValue;
    }
    auto found = _customData->find(key);
    return found != _customData->end() ? found->second : defaultValue;
}

void NakamaClientData::SetString(const std::string& key, std::optional<std::string> value) {
    if (!_customData) {
        _customData.emplace();
    }
    auto found = _customData->find(key);
    // A key stored without a value is not a missing key, so setting nullopt under a new key still
    // adds an entry and marks the data dirty.
    if (found != _customData->end() && found->second == value) {
        return;
    }
    _customData->insert_or_assign(key, std::move(value));
    _isDirty = true;
}

void NakamaClientData::Save(bool force) {
    std::shared_ptr<Halden::Storage::IDataProvider<>> provider = _dataProvider.lock();
    if (provider && (force || _isDirty)) {
        // The flag falls after the write, so an exception from the provider leaves the data dirty
        // for the next Save.
        provider->Save();
        _isDirty = false;
    }
}

}  // namespace Loomwork::Nakama
