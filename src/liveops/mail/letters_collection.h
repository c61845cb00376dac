#pragma once

// Letters keyed by id, enumerated in the order they were added (a removed id leaves no gap).
// Collections are handed to readers as `const`: the shared `Empty()` one in particular cannot
// be changed by anybody.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "liveops/mail/letter.h"
#include "platform/runtime/ordered_map.h"

namespace Loomwork::Mail {

class LettersCollection {
public:
    using Map = Runtime::OrderedMap<std::string, LetterPtr>;

    class const_iterator {
    public:
        explicit const_iterator(Map::const_iterator at) : _at(at) {}

        const LetterPtr& operator*() const { return _at->second; }

        const LetterPtr* operator->() const { return &_at->second; }

        const_iterator& operator++() {
            ++_at;
            return *this;
        }

        bool operator==(const const_iterator&) const = default;

    private:
        Map::const_iterator _at;
    };

    LettersCollection() = default;
    // Every letter added by its id; a repeated id is an argument error.
    explicit LettersCollection(const std::vector<LetterPtr>& letters);

    // The one shared empty collection.
    static const std::shared_ptr<const LettersCollection>& Empty();

    std::size_t Count() const { return _letters.size(); }

    bool Contains(const std::string& id) const { return _letters.contains(id); }

    // Whether this very letter object is stored under its id; null is an argument-null error
    // "letter".
    bool Contains(const LetterPtr& letter) const;
    // The letter with that id, or null.
    LetterPtr FindLetter(const std::string& id) const;

    // Null is an argument-null error "letter"; an id present already an argument error.
    void Add(LetterPtr letter);
    // Removes only this very letter object.
    bool Remove(const LetterPtr& letter);

    bool Remove(const std::string& id) { return _letters.erase(id) > 0; }

    void Clear() { _letters.clear(); }

    std::vector<LetterPtr> ToVector() const;

    const_iterator begin() const { return const_iterator(_letters.begin()); }

    const_iterator end() const { return const_iterator(_letters.end()); }

private:
    Map _letters;
};

using LettersPtr = std::shared_ptr<const LettersCollection>;

}  // namespace Loomwork::Mail
