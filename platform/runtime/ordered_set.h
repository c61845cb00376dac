#pragma once

// A hash set that iterates in insertion order, for data whose element order is observable.
//
// Elements live in a linked list in insertion order; a hash index maps each element to its
// place. Lookup, insertion and erasure are O(1) on average; iteration is in insertion order and
// gives const elements. Two sets are equal when they hold equal elements in the same order.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <unordered_map>
#include <utility>

namespace Runtime {

template <class K, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class OrderedSet {
public:
    using key_type = K;
    using value_type = K;
    using size_type = std::size_t;
    using iterator = typename std::list<K>::const_iterator;
    using const_iterator = iterator;

    OrderedSet() = default;

    OrderedSet(std::initializer_list<K> elements) {
        for (const K& element : elements) {
            insert(element);
        }
    }

    OrderedSet(const OrderedSet& other) : _elements(other._elements) { Reindex(); }

    OrderedSet(OrderedSet&&) noexcept = default;

    OrderedSet& operator=(const OrderedSet& other) {
        if (this != &other) {
            _elements = other._elements;
            Reindex();
        }
        return *this;
    }

    OrderedSet& operator=(OrderedSet&&) noexcept = default;

    iterator begin() const { return _elements.begin(); }

    iterator end() const { return _elements.end(); }

    size_type size() const { return _elements.size(); }

    bool empty() const { return _elements.empty(); }

    void clear() {
        _index.clear();
        _elements.clear();
    }

    iterator find(const K& element) const {
        auto found = _index.find(element);
        return found == _index.end() ? _elements.end() : iterator(found->second);
    }

    bool contains(const K& element) const { return _index.contains(element); }

    size_type count(const K& element) const { return _index.count(element); }

    // Appends `element` when absent; the flag says whether it was added.
    std::pair<iterator, bool> insert(const K& element) {
        auto found = _index.find(element);
        if (found != _index.end()) {
            return {found->second, false};
        }
        _elements.push_back(element);
        auto place = std::prev(_elements.end());
        try {
            _index.emplace(element, place);
        } catch (...) {
            _elements.pop_back();
            throw;
        }
        return {place, true};
    }

    size_type erase(const K& element) {
        auto found = _index.find(element);
        if (found == _index.end()) {
            return 0;
        }
        _elements.erase(found->second);
        _index.erase(found);
        return 1;
    }

    bool operator==(const OrderedSet& other) const { return _elements == other._elements; }

private:
    using Place = typename std::list<K>::iterator;

    void Reindex() {
        _index.clear();
        _index.reserve(_elements.size());
        for (Place place = _elements.begin(); place != _elements.end(); ++place) {
            _index.emplace(*place, place);
        }
    }

    std::list<K> _elements;
    std::unordered_map<K, Place, Hash, KeyEqual> _index;
};

}  // namespace Runtime
