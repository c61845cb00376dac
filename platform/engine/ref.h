#pragma once

// A handle to an engine object that reads as empty once the object is destroyed.
//
// `if (ref)` is the live test: set and not destroyed. `IsSet()` is the plain test: set at all,
// destroyed or not. A handle keeps the object's memory valid, so reading a destroyed object
// through it is safe (it reports IsDestroyed()). Dereferencing an unset handle throws a
// null-reference error instead of crashing.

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

    explicit Ref(std::shared_ptr<T> object) : _object(std::move(object)) {}

    template <class U>

    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : _object(other.Shared()) {}

    // The handle of an object the engine owns, from a plain pointer to it (for example `this`).
    static Ref From(T* object) {
        if (object == nullptr) {
            return {};
        }
        return Ref(std::static_pointer_cast<T>(object->shared_from_this()));
    }

    explicit operator bool() const { return _object && !_object->IsDestroyed(); }

    bool IsSet() const { return _object != nullptr; }

    T* Get() const { return _object.get(); }

    const std::shared_ptr<T>& Shared() const { return _object; }

    T* operator->() const { return &Checked(); }

    T& operator*() const { return Checked(); }

    // Identity of the referenced object.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const Object*>(Get()) == static_cast<const Object*>(other.Get());
    }

    // The same object seen as a `U`, or an unset handle when it is no `U`.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(std::dynamic_pointer_cast<U>(_object));
    }

private:
    T& Checked() const {
        if (!_object) {
            Detail::ThrowNullReference();
        }
        return *_object;
    }

    std::shared_ptr<T> _object;
};

}  // namespace Engine
