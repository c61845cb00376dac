#pragma once

// A table from values back to the key they are listed under, built from a map of keys to lists
// of values; a value listed under several keys ends with the key enumerated last. The daily
// missions' view finds a mission's description key from its mission id this way.

#include <map>
#include <optional>
#include <vector>

namespace Sunmeadow {

template <class TKey, class TValue>
class ReverseLookup {
public:
    template <class Map>
    explicit ReverseLookup(const Map& keyToValues) {
        for (const auto& [key, values] : keyToValues) {
            for (const TValue& value : values) {
                _keyToValue.insert_or_assign(value, key);
            }
        }
    }

    // None when the value is listed under no key.
    [[nodiscard]] std::optional<TKey> GetKeyByValue(const TValue& value) const {
        const auto found = _keyToValue.find(value);
        return found == _keyToValue.end() ? std::nullopt : std::optional<TKey>(found->second);
    }

private:
    // From value to key, whatever its name says.
    std::map<TValue, TKey> _keyToValue;
};

}  // namespace Sunmeadow
