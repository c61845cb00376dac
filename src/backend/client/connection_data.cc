/*
 * Keeps values in a map whose entries may themselves be absent, so a key stored without text is
 * told apart from an unknown key.
 */
#include "backend/client/connection_data.h"

namespace Loomwork::Nakama {

std::optional<std::string>
ConnectionDataStub::GetString(const std::string& key,
                              std::optional<std::string> defaultValue) const {
    auto found = _values.find(key);
    return found == _values.end() ? defaultValue : found->second;
}

void ConnectionDataStub::SetString(const std::string& key, std::optional<std::string> value) {
    _values[key] = std::move(value);
}

}  // namespace Loomwork::Nakama
