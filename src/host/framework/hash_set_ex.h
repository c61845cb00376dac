#pragma once

// A hash set that can be handed out as a read-only set.

#include <functional>
#include <initializer_list>
#include <unordered_set>

namespace Loomwork {

template <class T>
class IReadOnlySet {
public:
    virtual ~IReadOnlySet() = default;

    virtual bool Contains(const T& value) const = 0;
};

template <class T, class Hash = std::hash<T>, class KeyEqual = std::equal_to<T>>
class HashSetEx : public std::unordered_set<T, Hash, KeyEqual>, public IReadOnlySet<T> {
    using Base = std::unordered_set<T, Hash, KeyEqual>;

public:
    HashSetEx() = default;

    template <class Iterator>
    HashSetEx(Iterator first, Iterator last) : Base(first, last) {}

    HashSetEx(std::initializer_list<T> values) : Base(values) {}

    // With a comparer: its hash and its equality.
    HashSetEx(Hash hash, KeyEqual equal) : Base(0, std::move(hash), std::move(equal)) {}

    template <class Iterator>
    HashSetEx(Iterator first, Iterator last, Hash hash, KeyEqual equal)
        : Base(first, last, 0, std::move(hash), std::move(equal)) {}

    bool Contains(const T& value) const override { return this->find(value) != this->end(); }
};

}  // namespace Loomwork
