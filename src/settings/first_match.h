#pragma once

// The lookup of authored settings lists: the first element that matches, or null. Lists are
// scanned in their authored order, so the first entry wins over later duplicates.

#include <algorithm>
#include <iterator>

namespace Game {

template <class List, class Matches>
auto FirstMatch(List& list, Matches matches) -> decltype(&*std::begin(list)) {
    auto found = std::find_if(std::begin(list), std::end(list), matches);
    return found == std::end(list) ? nullptr : &*found;
}

// Whether `list` holds `value`.
template <class List, class Value>
bool ListContains(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

}  // namespace Game
