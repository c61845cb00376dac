#pragma once

// A hash map that iterates in insertion order, for data whose entry order is observable (the
// order a document lists its entries in, the order screens show them in).
//
// Entries live in a linked list in insertion order; a hash index maps each key to its entry.
// Lookup, insertion and erasure are O(1) on average; iteration is in insertion order.
// Assigning to an existing key keeps its place. References and iterators to entries stay valid
// until that entry is erased. Two maps are equal when they hold equal entries in the same order.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <unordered_map>
#include <utility>

#include "platform/runtime/exception.h"

namespace Runtime {

template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using size_type = std::size_t;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;

    OrderedMap(std::initializer_list<value_type> entries) {
        for (const value_type& entry : entries) {
            insert_or_assign(entry.first, entry.second);
        }
    }

    OrderedMap(const OrderedMap& other) : _entries(other._entries) { Reindex(); }

    OrderedMap(OrderedMap&&) noexcept = default;

    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) {
            *this = OrderedMap(other);  // entries with const keys cannot be assigned in place
        }
        return *this;
    }

    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    iterator begin() { return _entries.begin(); }

    iterator end() { return _entries.end(); }

    const_iterator begin() const { return _entries.begin(); }

    const_iterator end() const { return _entries.end(); }

    size_type size() const { return _entries.size(); }

    bool empty() const { return _entries.empty(); }

    void clear() {
        _index.clear();
        _entries.clear();
    }

    iterator find(const K& key) {
        auto found = _index.find(key);
        return found == _index.end() ? _entries.end() : found->second;
    }

    const_iterator find(const K& key) const {
        auto found = _index.find(key);
        return found == _index.end() ? _entries.end() : const_iterator(found->second);
    }

    bool contains(const K& key) const { return _index.contains(key); }

    size_type count(const K& key) const { return _index.count(key); }

    // Throws KeyNotFoundException when the key is absent.
    V& at(const K& key) { return CheckedFind(key)->second; }

    const V& at(const K& key) const { return CheckedFind(key)->second; }

    // The entry of `key`, appended with a value-initialised V when absent.
    V& operator[](const K& key) { return try_emplace(key).first->second; }

    // Appends an entry built from `args` when `key` is absent; otherwise changes nothing.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
        auto found = _index.find(key);
        if (found != _index.end()) {
            return {found->second, false};
        }
        _entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        iterator entry = std::prev(_entries.end());
        try {
            _index.emplace(key, entry);
        } catch (...) {
            _entries.pop_back();
            throw;
        }
        return {entry, true};
    }

    std::pair<iterator, bool> insert(const value_type& entry) {
        return try_emplace(entry.first, entry.second);
    }

    // Sets the value of `key`, keeping the entry's place when it exists.
    template <class M>
    std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
        auto result = try_emplace(key, std::forward<M>(value));
        if (!result.second) {
            result.first->second = std::forward<M>(value);
        }
        return result;
    }

    size_type erase(const K& key) {
        auto found = _index.find(key);
        if (found == _index.end()) {
            return 0;
        }
        _entries.erase(found->second);
        _index.erase(found);
        return 1;
    }

    iterator erase(const_iterator position) {
        _index.erase(position->first);
        return _entries.erase(position);
    }

    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    iterator CheckedFind(const K& key) const {
        auto found = _index.find(key);
        if (found == _index.end()) {
            throw KeyNotFoundException();
        }
        return found->second;
    }

    void Reindex() {
        _index.clear();
        _index.reserve(_entries.size());
        for (iterator entry = _entries.begin(); entry != _entries.end(); ++entry) {
            _index.emplace(entry->first, entry);
        }
    }

    std::list<value_type> _entries;
    std::unordered_map<K, iterator, Hash, KeyEqual> _index;
};

}  // namespace Runtime
