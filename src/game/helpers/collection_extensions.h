#pragma once

// Small list helpers of the game code: safe text forms of collections for logs, searches by
// item or predicate, and a read at a clamped index.

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"

namespace Game {

class EditorExtensions {
public:
    static constexpr std::string_view NullString = "null";
    static constexpr std::string_view EmptyString = "empty";

    // "null" without a collection, "empty" without elements, else the elements' text forms
    // joined by `separator`.
    template <class Range>
    static std::string ToStringSafe(const Range* collection, std::string_view separator) {
        return Join(collection, separator,
                    [](const auto& element) { return Runtime::Format("{0}", element); });
    }

    // The same for a dictionary: each entry as key, `keyValueSeparator`, value.
    template <class Map>
    static std::string ToStringSafe(const Map* dictionary, std::string_view elementsSeparator,
                                    std::string_view keyValueSeparator) {
        return Join(dictionary, elementsSeparator, [keyValueSeparator](const auto& entry) {
            return Runtime::Format("{0}{1}{2}", entry.first, keyValueSeparator, entry.second);
        });
    }

private:
    template <class Range, class Text>
    static std::string Join(const Range* collection, std::string_view separator, Text text) {
        if (collection == nullptr) {
            return std::string(NullString);
        }
        if (std::begin(*collection) == std::end(*collection)) {
            return std::string(EmptyString);
        }
        std::string joined;
        bool first = true;
        for (const auto& element : *collection) {
            if (!first) {
                joined += separator;
            }
            first = false;
            joined += text(element);
        }
        return joined;
    }
};

namespace Detail {

// A predicate or comparer that can be empty (a function pointer, a std::function) is checked.
template <class F>
void RequireCallable(const F& callable, const char* name) {
    if constexpr (std::is_constructible_v<bool, const F&>) {
        if (!static_cast<bool>(callable)) {
            throw Runtime::ArgumentNullException(name);
        }
    }
}

}  // namespace Detail

class ReadOnlyListExtensions {
public:
    // The first element `predicate` accepts, else a default-made one.
    template <std::ranges::forward_range List,
              std::predicate<const std::ranges::range_value_t<List>&> Predicate>
    static std::ranges::range_value_t<List> Find(const List& list, const Predicate& predicate) {
        Detail::RequireCallable(predicate, "predicate");
        const auto found = std::ranges::find_if(list, predicate);
        return found != std::ranges::end(list) ? *found : std::ranges::range_value_t<List>{};
    }

    // The first index whose element `comparer` finds equal to `item`, or -1; an empty comparer
    // means ==.
    template <std::ranges::forward_range List, class Comparer>
    requires std::predicate < const Comparer&, const std::ranges::range_value_t<List>

    &, const std::ranges::range_value_t<List>& > static int
           IndexOf(const List& list, const std::ranges::range_value_t<List>& item,
                   const Comparer& comparer) {
        if constexpr (std::is_constructible_v<bool, const Comparer&>) {
            if (!static_cast<bool>(comparer)) {
                return IndexOf(list, item);
            }
        }
        return Position(list, [&](const auto& element) { return comparer(element, item); });
    }

    template <std::ranges::forward_range List>
    static int IndexOf(const List& list, const std::ranges::range_value_t<List>& item) {
        return Position(list, [&item](const auto& element) { return element == item; });
    }

    // The first index `predicate` accepts, or -1.
    template <std::ranges::forward_range List, class Predicate>
    static int Position(const List& list, const Predicate& predicate) {
        const auto found = std::ranges::find_if(list, predicate);
        return found != std::ranges::end(list)
                   ? static_cast<int>(std::ranges::distance(std::ranges::begin(list), found))
                   : -1;
    }
};

class ListExtensions {
public:
    // The element at `index` kept to the list: below 0 the first, past the end the last; an
    // empty list has none (index-out-of-range error).
    template <std::ranges::forward_range List>
    static const auto& GetValueAtClampedIndex(const List& list, int index) {
        const auto count = static_cast<int>(std::ranges::distance(list));
        if (count == 0) {
            throw Runtime::IndexOutOfRangeException();
        }
        return *std::ranges::next(std::ranges::begin(list), std::clamp(index, 0, count - 1));
    }

    template <std::ranges::forward_range List>
    static int IndexOf(const List& list, const std::ranges::range_value_t<List>& item) {
        return ReadOnlyListExtensions::IndexOf(list, item);
    }

    // The first index `predicate` accepts, or -1; an empty predicate is an argument-null error
    // "predicate".
    template <std::ranges::forward_range List,
              std::predicate<const std::ranges::range_value_t<List>&> Predicate>
    static int IndexOf(const List& list, const Predicate& predicate) {
        Detail::RequireCallable(predicate, "predicate");
        return ReadOnlyListExtensions::Position(list, predicate);
    }

    template <std::ranges::range Range>
    static bool IsNullOrEmpty(const Range* sequence) {
        return sequence == nullptr || std::ranges::empty(*sequence);
    }
};

}  // namespace Game
