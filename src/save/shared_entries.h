#pragma once

// Records the save hands out by key and keeps behind shared pointers, so that a caller's
// reference stays the stored record and records that cannot be moved can sit in maps.

#include <memory>
#include <string>

#include "platform/runtime/ordered_map.h"

namespace Game {

// The record under `key`, created (default-constructed) and stored when missing.
template <class T>
T& EnsureShared(Runtime::OrderedMap<std::string, std::shared_ptr<T>>& map, const std::string& key) {
    std::shared_ptr<T>& entry = map[key];
    if (entry == nullptr) {
        entry = std::make_shared<T>();
    }
    return *entry;
}

}  // namespace Game
