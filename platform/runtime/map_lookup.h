#pragma once

// Reading a map without adding to it.

namespace Runtime {

// The value stored under `key`, or `fallback` when the map has none.
template <class Map, class Key>
typename Map::mapped_type GetValueOrDefault(const Map& map, const Key& key,
                                            typename Map::mapped_type fallback = {}) {
    auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

}  // namespace Runtime
