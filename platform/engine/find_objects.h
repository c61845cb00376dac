#pragma once

// Searching the scenes for components by type, as singletons and managers find their instance.
//
// The search covers the loaded scenes and the scene of the objects kept across loads, and only
// objects active in the hierarchy (a disabled behaviour on an active object is found) unless
// inactive ones are asked for. No order among several matches is promised.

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
}  // namespace Detail

// Any live component that is a `T` on an active object (or on any object with Include), or an
// unset handle.
template <class T>
Ref<T> FindAnyObjectByType(FindObjectsInactive inactive) {
    return Detail::FindComponent(
               [](const Component& component) {
                   return !component.IsDestroyed() && dynamic_cast<const T*>(&component) != nullptr;
               },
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
            if (!component.IsDestroyed() && dynamic_cast<const T*>(&component) != nullptr) {
                found.push_back(Ref<T>::From(const_cast<T*>(dynamic_cast<const T*>(&component))));
            }
            return false;
        },
        inactive);
    return found;
}

}  // namespace Engine
