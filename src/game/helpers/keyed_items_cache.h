#pragma once

// A list of settings items that is also a dictionary by key, with optional overrides: by
// position it reads the base items; by key it reads a dictionary built on first keyed access,
// in which each override replaces the base item of its key or adds a key (the last override of
// a key wins). The dictionary reads the lists as they are then; Clear makes the next keyed
// access read them again.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/exception.h"
#include "platform/runtime/ordered_map.h"

namespace Game {

template <class T>
class KeyedItemsCache {
public:
    using KeyFunc = std::function<std::string(const T&)>;
    // In the order the keys were first added, as the settings list them.
    using Dictionary = Runtime::OrderedMap<std::string, T>;

    // The lists are held, not copied; both must outlive the cache. An empty key function or a
    // missing base list is an argument-null error.
    KeyedItemsCache(const std::vector<T>* items, const std::vector<T>* overrides, KeyFunc keyFunc)
        : _items(items)
        , _overrides(overrides)
        , _keyFunc(std::move(keyFunc)) {
        if (_items == nullptr) {
            throw Runtime::ArgumentNullException("items");
        }
        if (!_keyFunc) {
            throw Runtime::ArgumentNullException("keyFunc");
        }
    }

    KeyedItemsCache(const std::vector<T>* items, KeyFunc keyFunc)
        : KeyedItemsCache(items, nullptr, std::move(keyFunc)) {}

    // By position: the base items only.
    std::size_t Count() const { return _items->size(); }

    const T& operator[](std::size_t index) const { return (*_items)[index]; }

    auto begin() const { return _items->begin(); }

    auto end() const { return _items->end(); }

    // By key, after the overrides.
    const Dictionary& Cache() {
        if (!_cache) {
            _cache = Build();
        }
        return *_cache;
    }

    bool ContainsKey(const std::string& key) { return Cache().contains(key); }

    bool TryGetValue(const std::string& key, T& value) {
        const auto found = Cache().find(key);
        if (found == Cache().end()) {
            return false;
        }
        value = found->second;
        return true;
    }

    // A missing key is a key-not-found error.
    const T& operator[](const std::string& key) {
        const auto found = Cache().find(key);
        if (found == Cache().end()) {
            throw Runtime::KeyNotFoundException();
        }
        return found->second;
    }

    std::vector<std::string> Keys() {
        std::vector<std::string> keys;
        for (const auto& entry : Cache()) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    std::vector<T> Values() {
        std::vector<T> values;
        for (const auto& entry : Cache()) {
            values.push_back(entry.second);
        }
        return values;
    }

    void Clear() { _cache.reset(); }

private:
    // Two base items of one key are an argument error, and the cache stays unbuilt.
    Dictionary Build() const {
        Dictionary cache;
        for (const T& item : *_items) {
            const std::string key = _keyFunc(item);
            if (!cache.try_emplace(key, item).second) {
                throw Runtime::ArgumentException(
                    "An item with the same key has already been added. Key: " + key);
            }
        }
        if (_overrides != nullptr) {
            for (const T& item : *_overrides) {
                cache.insert_or_assign(_keyFunc(item), item);
            }
        }
        return cache;
    }

    const std::vector<T>* _items;
    const std::vector<T>* _overrides;
    KeyFunc _keyFunc;
    std::optional<Dictionary> _cache;
};

}  // namespace Game
