#pragma once

// How a destroyed component lets go of the handles it declares. Handles keep what they point at
// alive, so destroyed components that point at each other (or at their own objects) would keep
// each other forever: taking a destroyed or dropped component apart empties the handles and
// handle lists among the fields of its one data-record declaration (data_record.h).
//
// The release of a type declared with ENGINE_COMPONENT_TYPE_ELSEWHERE compiles once, with its
// registration, in the type's own .cc, and every addition of the type carries it, so its
// components let go whether or not the program registers the type for files. A type registered
// in a list lets go through its registration (component_types.h): walking its fields where it is
// added would instantiate them in every unit that adds one.

#include <concepts>
#include <type_traits>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"

namespace Engine::Detail {

template <class V>
struct IsHandle : std::false_type {};

template <class U>
struct IsHandle<Ref<U>> : std::true_type {};

template <class V>
struct IsHandleList : std::false_type {};

template <class U>
struct IsHandleList<std::vector<Ref<U>>> : std::true_type {};

template <std::derived_from<Component> T>
void ReleaseHandleFields(Component& component) {
    if constexpr (Runtime::Record<T>) {
        Runtime::ForEachField(static_cast<T&>(component), [](const auto& field, auto& owner) {
            if constexpr (requires { owner.*(field.member); }) {
                auto& value = owner.*(field.member);
                using Value = std::remove_cvref_t<decltype(value)>;
                if constexpr (IsHandle<Value>::value) {
                    value = {};
                } else if constexpr (IsHandleList<Value>::value) {
                    value.clear();
                }
            }
        });
    }
}

// The release that an addition of a `T` carries: the one compiled with the type's registration
// elsewhere, else none (its registration's, if any, is found when the component is taken apart).
template <std::derived_from<Component> T>
HandleRelease HandleReleaseOf() {
    if constexpr (requires { EngineComponentHandleRelease(ComponentTypeTag<T>{}); }) {
        return EngineComponentHandleRelease(ComponentTypeTag<T>{});
    } else {
        return nullptr;
    }
}

}  // namespace Engine::Detail
