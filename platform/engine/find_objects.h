#pragma once

// Searching the scenes for components by type, as singletons and managers find their instance.
//
// The search covers the loaded scenes and the scene of the objects kept across loads, and only
// objects active in the hierarchy (a disabled behaviour on an active object is found) unless
// inactive ones are asked for. No order among several matches is promised.

#include <cstddef>
#include <functional>
#include <memory>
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
// returns true; that component is the result (else an unset handle).
Ref<Component> FindComponent(const std::function<bool(const Component&)>& visit,
                             FindObjectsInactive inactive = FindObjectsInactive::Exclude);

// Whether the components of each concrete type are of one wanted type, asked once per concrete
// type: a search visits every component of the scenes, and a cast that fails walks the type's
// bases comparing their names, for each component on each search. Main thread only, as the
// searches are.
class TypeMatches {
public:
    template <class T>
    bool IsA(const Component& component) {
        Known& known = KnownOf(component);
        if (known == Unknown) {
            known = dynamic_cast<const T*>(&component) != nullptr ? Yes : No;
        }
        return known == Yes;
    }

private:
    enum Known : unsigned char {
        Unknown,
        No,
        Yes
    };

    // The answer kept for the component's concrete type (Unknown until asked), the table grown
    // to hold it: out of line, so that the growth compiles once and not in each search.
    Known& KnownOf(const Component& component);

    std::vector<Known> _known;
};

// The live `T` that `component` is, or null.
template <class T>
T* LiveAs(const Component& component) {
    static TypeMatches matches;
    if (component.IsDestroyed() || !matches.IsA<T>(component)) {
        return nullptr;
    }
    return const_cast<T*>(dynamic_cast<const T*>(&component));
}
}  // namespace Detail

// Any live component that is a `T` on an active object (or on any object with Include), or an
// unset handle.
template <class T>
Ref<T> FindAnyObjectByType(FindObjectsInactive inactive) {
    return Detail::FindComponent(
               [](const Component& component) { return Detail::LiveAs<T>(component) != nullptr; },
               inactive)
        .template As<T>();
}

template <class T>
Ref<T> FindAnyObjectByType() {
    return FindAnyObjectByType<T>(FindObjectsInactive::Exclude);
}

// Every live component that is a `T` on an active object (or on any object with Include).
template <class T>
std::vector<Ref<T>> FindObjectsByType(FindObjectsInactive inactive = FindObjectsInactive::Exclude) {
    std::vector<Ref<T>> found;
    Detail::FindComponent(
        [&found](const Component& component) {
            if (T* each = Detail::LiveAs<T>(component)) {
                found.push_back(Ref<T>::From(each));
            }
            return false;
        },
        inactive);
    return found;
}

}  // namespace Engine
