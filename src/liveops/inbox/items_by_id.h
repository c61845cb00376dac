#pragma once

// An inbox's items keyed by id, enumerated in the order they were added (a removed id leaves no
// gap). The inboxes' collections derive from it and add their own named lookups; they are
// handed to readers as `const`, so nobody changes a shared one. `Item` has `Id()`;
// `kArgumentName` names a null item in argument errors.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/exception.h"
#include "platform/runtime/ordered_map.h"

namespace Loomwork::Inbox {

template <class Item, const char* kArgumentName>
class ItemsById {
public:
    using ItemPtr = std::shared_ptr<Item>;
    using Map = Runtime::OrderedMap<std::string, ItemPtr>;

    class const_iterator {
    public:
        explicit const_iterator(typename Map::const_iterator at) : _at(at) {}

        const ItemPtr& operator*() const { return _at->second; }

        const ItemPtr* operator->() const { return &_at->second; }

        const_iterator& operator++() {
            ++_at;
            return *this;
        }

        bool operator==(const const_iterator&) const = default;

    private:
        typename Map::const_iterator _at;
    };

    ItemsById() = default;

    // Every item added by its id; a repeated id is an argument error.
    explicit ItemsById(const std::vector<ItemPtr>& items) {
        for (const ItemPtr& item : items) {
            Add(item);
        }
    }

    std::size_t Count() const { return _items.size(); }

    bool Contains(const std::string& id) const { return _items.contains(id); }

    // Whether this very item object is stored under its id; null is an argument-null error.
    bool Contains(const ItemPtr& item) const {
        const auto found = _items.find(RequireItem(item).Id());
        return found != _items.end() && found->second == item;
    }

    // The item with that id, or null.
    ItemPtr Find(const std::string& id) const {
        const auto found = _items.find(id);
        return found == _items.end() ? nullptr : found->second;
    }

    // Null is an argument-null error; an id present already an argument error.
    void Add(ItemPtr item) {
        const std::string id = RequireItem(item).Id();
        if (!_items.try_emplace(id, std::move(item)).second) {
            throw Runtime::ArgumentException(
                "An item with the same key has already been added. Key: " + id);
        }
    }

    void Clear() { _items.clear(); }

    std::vector<ItemPtr> ToVector() const {
        std::vector<ItemPtr> items;
        items.reserve(_items.size());
        for (const auto& [id, item] : _items) {
            items.push_back(item);
        }
        return items;
    }

    const_iterator begin() const { return const_iterator(_items.begin()); }

    const_iterator end() const { return const_iterator(_items.end()); }

protected:
    static const Item& RequireItem(const ItemPtr& item) {
        if (!item) {
            throw Runtime::ArgumentNullException(kArgumentName);
        }
        return *item;
    }

    Map _items;
};

}  // namespace Loomwork::Inbox
