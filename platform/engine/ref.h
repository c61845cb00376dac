#pragma once

// A handle to an engine object that reads as empty once the object is destroyed.
//
// `if (ref)` is the live test: set and not destroyed. `IsSet()` is the plain test: set at all,
// destroyed or not. A handle keeps the object's memory valid, so reading a destroyed object
// through it is safe (it reports IsDestroyed()). Dereferencing an unset handle throws a
// null-reference error instead of crashing.
//
// Every handle holds the object as the `Object` it is, whatever its `T`, and casts on reading:
// a `std::shared_ptr<T>` per handle type would be compiled again for each of the hundreds of
// types in every file that names one.

#include <concepts>
#include <cstddef>
#include <memory>

#include "platform/engine/object.h"

namespace Engine {

namespace Detail {
// Out of line, so that the handle header need not include the exception kinds.
[[noreturn]] void ThrowNullReference();
}  // namespace Detail

template <class T>
class Ref {
public:
    Ref() = default;

    Ref(std::nullptr_t) {}

    template <class U>
    explicit Ref(std::shared_ptr<U> object) requires std::convertible_to<U*, T*>
        : _object(std::move(object)) {}

    template <class U>

    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : _object(other._object) {}

    // The handle of an object the engine owns, from a plain pointer to it (for example `this`).
    static Ref From(T* object) {
        Ref ref;
        if (object != nullptr) {
            ref._object = object->shared_from_this();
        }
        return ref;
    }

    explicit operator bool() const { return _object && !_object->IsDestroyed(); }

    bool IsSet() const { return _object != nullptr; }

    T* Get() const { return static_cast<T*>(_object.get()); }

    // Shares the ownership of the object (the handle's own, seen as a `T`).
    std::shared_ptr<T> Shared() const { return std::shared_ptr<T>(_object, Get()); }

    T* operator->() const { return &Checked(); }

    T& operator*() const { return Checked(); }

    // Identity of the referenced object.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _object.get() == other._object.get();
    }

    // The same object seen as a `U`, or an unset handle when it is no `U`.
    template <class U>
    Ref<U> As() const {
        Ref<U> seen;
        if (dynamic_cast<U*>(_object.get()) != nullptr) {
            seen._object = _object;
        }
        return seen;
    }

private:
    template <class>
    friend class Ref;

    T& Checked() const {
        if (!_object) {
            Detail::ThrowNullReference();
        }
        return *Get();
    }

    std::shared_ptr<Object> _object;
};

// `Ref(pointer)` names the pointer's own type, as a constructor taking `std::shared_ptr<T>` would.
template <class T>
Ref(std::shared_ptr<T>) -> Ref<T>;

}  // namespace Engine
