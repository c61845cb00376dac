#pragma once

// The lazy index of a settings lookup: the first element of an authored list with a given key,
// found by one hash lookup once the index is built. The index is built on the first lookup and
// kept until Reset(). It remembers which list it was built from, and is built again when it is
// asked about another list or the list changed its size or storage, so that a stale index can
// never point past the list.
//
//     LazyFirstMatchIndex<ProductDescriptor, &ProductDescriptor::Id> _index;
//     const ProductDescriptor* found = _index.Find(_descriptors, "PlayerStorage_1");

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Game {

template <class T, auto KeyOf>
class LazyFirstMatchIndex {
    using KeyResult = std::remove_cvref_t<std::invoke_result_t<decltype(KeyOf), const T&>>;
    // Text keys are held as strings and looked up by view.
    using Key = std::conditional_t<std::is_convertible_v<KeyResult, std::string_view>, std::string,
                                   KeyResult>;
    using Lookup =
        std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, const Key&>;

    struct Hash {
        using is_transparent = void;

        std::size_t operator()(const Key& key) const { return std::hash<Key>{}(key); }

        std::size_t
        operator()(std::string_view key) const requires std::is_same_v<Key, std::string> {
            return std::hash<std::string_view>{}(key);
        }
    };

public:
    // The first element of `list` whose key equals `key`, or null.
    const T* Find(const std::vector<T>& list, Lookup key) {
        if (!_built || _data != list.data() || _size != list.size()) {
            Build(list);
        }
        auto found = _positions.find(key);
        return found == _positions.end() ? nullptr : &list[found->second];
    }

    void Reset() {
        _positions.clear();
        _built = false;
    }

private:
    void Build(const std::vector<T>& list) {
        _positions.clear();
        _positions.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            _positions.try_emplace(Key(std::invoke(KeyOf, list[i])), i);  // the first one stays
        }
        _data = list.data();
        _size = list.size();
        _built = true;
    }

    std::unordered_map<Key, std::size_t, Hash, std::equal_to<>> _positions;
    const T* _data = nullptr;
    std::size_t _size = 0;
    bool _built = false;
};

}  // namespace Game
