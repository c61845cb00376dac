#pragma once

// Collections keyed by an enumeration whose stored names may outlive the enumeration: a save
// written by another build can name a member this build does not declare (a renamed or later
// resource). Reading skips such an entry with a warning instead of failing the whole document;
// every other conversion error (a wrong-typed value, a number out of range) still fails it.
//
// TolerantEnumMap is stored as a document keyed by member names (the decimal number for a value
// without a member), TolerantEnumSet as an array of member numbers; both read names or numbers.

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Game {

// Entries lie in one vector in insertion order (writing a document walks them in order without
// chasing pointers); a hash index finds an entry by key. Lookup and insertion are O(1) on
// average, erasure is O(n) and keeps the order.
template <Runtime::DeclaredEnum K, class V>
class TolerantEnumMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return _entries.begin(); }

    iterator end() { return _entries.end(); }

    const_iterator begin() const { return _entries.begin(); }

    const_iterator end() const { return _entries.end(); }

    std::size_t size() const { return _entries.size(); }

    bool empty() const { return _entries.empty(); }

    bool contains(K key) const { return _index.contains(key); }

    void clear() {
        _entries.clear();
        _index.clear();
    }

    iterator find(K key) {
        auto found = _index.find(key);
        return found == _index.end() ? _entries.end() : _entries.begin() + found->second;
    }

    const_iterator find(K key) const {
        auto found = _index.find(key);
        return found == _index.end() ? _entries.end() : _entries.begin() + found->second;
    }

    // Appends (key, value) when `key` is absent; otherwise changes nothing.
    std::pair<iterator, bool> try_emplace(K key, V value = V{}) {
        auto [place, added] = _index.try_emplace(key, static_cast<std::uint32_t>(_entries.size()));
        if (added) {
            _entries.emplace_back(key, std::move(value));
        }
        return {_entries.begin() + place->second, added};
    }

    // Sets the value of `key`, keeping the entry's place when it exists.
    void insert_or_assign(K key, V value) {
        auto [entry, added] = try_emplace(key, value);
        if (!added) {
            entry->second = std::move(value);
        }
    }

    std::size_t erase(K key) {
        auto found = _index.find(key);
        if (found == _index.end()) {
            return 0;
        }
        std::uint32_t erased = found->second;
        _entries.erase(_entries.begin() + erased);
        _index.erase(found);
        for (auto& [other, position] : _index) {
            if (position > erased) {
                --position;
            }
        }
        return 1;
    }

    bool operator==(const TolerantEnumMap& other) const { return _entries == other._entries; }

private:
    std::vector<value_type> _entries;
    std::unordered_map<K, std::uint32_t> _index;
};

// The members in insertion order in one vector, with a hash index for membership.
template <Runtime::DeclaredEnum E>
class TolerantEnumSet {
public:
    using key_type = E;
    using value_type = E;
    using const_iterator = typename std::vector<E>::const_iterator;
    using iterator = const_iterator;

    const_iterator begin() const { return _elements.begin(); }

    const_iterator end() const { return _elements.end(); }

    std::size_t size() const { return _elements.size(); }

    bool empty() const { return _elements.empty(); }

    bool contains(E element) const { return _index.contains(element); }

    void clear() {
        _elements.clear();
        _index.clear();
    }

    // Appends `element` when absent; true when it was appended.
    std::pair<const_iterator, bool> insert(E element) {
        if (!_index.insert(element).second) {
            return {std::find(_elements.begin(), _elements.end(), element), false};
        }
        _elements.push_back(element);
        return {std::prev(_elements.end()), true};
    }

    bool operator==(const TolerantEnumSet& other) const { return _elements == other._elements; }

private:
    std::vector<E> _elements;
    std::unordered_set<E> _index;
};

namespace Detail {

template <class E>
void WarnSkippedEntry(const Runtime::DataReader& reader, std::string_view name) {
    Runtime::Console::LogWarning(reader.Path() + ": \"" + std::string(name)
                                 + "\" is not a member of " + Runtime::TypeOf<E>()->FullName()
                                 + "; the entry is skipped");
}

}  // namespace Detail

}  // namespace Game

namespace Runtime {

template <DeclaredEnum K, class V>
struct DataConverter<Game::TolerantEnumMap<K, V>> {
    static void Write(DataWriter& writer, const Game::TolerantEnumMap<K, V>& map) {
        writer.BeginDocument();
        std::array<char, 24> buffer;
        for (const auto& [key, value] : map) {
            if (const EnumMember<K>* member = FindEnumMember(key)) {
                writer.WriteKey(member->name);
            } else {
                auto number = static_cast<std::underlying_type_t<K>>(key);
                auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number).ptr;
                writer.WriteKey(std::string_view(buffer.data(), end));
            }
            WriteValue(writer, value);
        }
        writer.EndDocument();
    }

    static void Read(DataReader& reader, Game::TolerantEnumMap<K, V>& map) {
        if (reader.IsNull()) {
            map.clear();
            return;
        }
        reader.EnterDocument();
        std::string_view key;
        while (reader.NextMember(key)) {
            std::optional<K> parsed = TryParseEnum<K>(key);
            if (!parsed) {
                Game::Detail::WarnSkippedEntry<K>(reader, key);
                continue;
            }
            V value{};
            ReadValue(reader, value);
            map.insert_or_assign(*parsed, std::move(value));
        }
    }
};

template <DeclaredEnum E>
struct DataConverter<Game::TolerantEnumSet<E>> {
    static void Write(DataWriter& writer, const Game::TolerantEnumSet<E>& set) {
        writer.BeginArray();
        for (E value : set) {
            WriteValue(writer, value);
        }
        writer.EndArray();
    }

    static void Read(DataReader& reader, Game::TolerantEnumSet<E>& set) {
        if (reader.IsNull()) {
            set.clear();
            return;
        }
        reader.EnterArray();
        while (reader.NextElement()) {
            if (reader.Type() == DataType::String) {
                std::string_view name = reader.ReadString();
                if (std::optional<E> parsed = TryParseEnum<E>(name)) {
                    set.insert(*parsed);
                } else {
                    Game::Detail::WarnSkippedEntry<E>(reader, name);
                }
                continue;
            }
            E value{};
            ReadValue(reader, value);
            set.insert(value);
        }
    }
};

}  // namespace Runtime
