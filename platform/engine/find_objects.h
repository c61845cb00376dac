#pragma once

// Searching the scenes for components by type, as singletons and managers find their instance.
//
// The search covers the loaded scenes and the scene of the objects kept across loads, and only
// objects active in the hierarchy (a disabled behaviour on an active object is found) unless
// inactive ones are asked for. No order among several matches is promised.

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace Engine {

enum class FindObjectsInactive {
    Exclude,
    Include
};

namespace Detail {
// Calls `visit` on each component of an active object (of any object with Include) until it
// returns true; that component is the result (else an unset handle). It visits every object of
// the scenes: a search for a type goes through the overload below.
Ref<Component> FindComponent(const std::function<bool(const Component&)>& visit,
                             FindObjectsInactive inactive = FindObjectsInactive::Exclude);

// Which concrete component types are one wanted type: each concrete type is asked once (a cast
// that fails walks the type's bases comparing their names), and the answers are kept for the
// searches of that type. Main thread only, as the searches are.
class TypeMatches {
public:
    using IsA = bool (*)(const Component& component);

    explicit TypeMatches(IsA isA) : _isA(isA) {}

    // The concrete types seen so far whose components are wanted.
    const std::vector<int>& WantedTypes();

private:
    IsA _isA;
    std::vector<int> _wanted;
    // How many of the index's types seen are asked; types seen with no component left to ask
    // wait in `_pending` until one has.
    std::size_t _asked = 0;
    std::vector<int> _pending;
};

template <class T>
TypeMatches& MatchesOf() {
    static TypeMatches matches(
        [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; });
    return matches;
}

// The live components of the wanted types on the objects a search covers, in the order of a walk
// of the scenes (the loaded scenes in order, then the kept objects' scene; each root's tree depth
// first, an object's components before its children's). The list is the search's own, kept for
// the next search: read it before anything else can search.
std::span<Component* const> FindComponents(TypeMatches& wanted, FindObjectsInactive inactive);

// The first of them for which `visit` returns true, or an unset handle.
Ref<Component> FindComponent(TypeMatches& wanted,
                             const std::function<bool(const Component&)>& visit,
                             FindObjectsInactive inactive = FindObjectsInactive::Exclude);
}  // namespace Detail

// Any live component that is a `T` on an active object (or on any object with Include), or an
// unset handle.
template <class T>
Ref<T> FindAnyObjectByType(FindObjectsInactive inactive) {
    return Detail::FindComponent(
               Detail::MatchesOf<T>(), [](const Component&) { return true; }, inactive)
        .template As<T>();
}

template <class T>
Ref<T> FindAnyObjectByType() {
    return FindAnyObjectByType<T>(FindObjectsInactive::Exclude);
}

// Every live component that is a `T` on an active object (or on any object with Include).
template <class T>
std::vector<Ref<T>> FindObjectsByType(FindObjectsInactive inactive = FindObjectsInactive::Exclude) {
    const std::span<Component* const> components =
        Detail::FindComponents(Detail::MatchesOf<T>(), inactive);
    std::vector<Ref<T>> found;
    found.reserve(components.size());
    for (Component* each : components) {
        found.push_back(Ref<T>::From(static_cast<T*>(each)));
    }
    return found;
}

}  // namespace Engine
