#pragma once

// An owning pointer to one object: what std::unique_ptr with its default deleter does, with a
// plain pointer inside. For records that hold many kinds of object (the settings asset holds
// sixty sections), each kind then costs the files that include the record a small class instead
// of unique_ptr's tuple and traits, about a second in every such file. Data codecs store it as
// they store any pointer (data_value.h).

#include <cstddef>
#include <utility>

namespace Runtime {

template <class T>
class Owned {
public:
    using element_type = T;

    Owned() = default;

    explicit Owned(T* object) noexcept : _object(object) {}

    Owned(Owned&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}

    Owned& operator=(Owned&& other) noexcept {
        reset(std::exchange(other._object, nullptr));
        return *this;
    }

    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;

    ~Owned() { delete _object; }

    T* get() const noexcept { return _object; }

    T& operator*() const noexcept { return *_object; }

    T* operator->() const noexcept { return _object; }

    explicit operator bool() const noexcept { return _object != nullptr; }

    // Deletes the object held before, after taking `object`.
    void reset(T* object = nullptr) noexcept { delete std::exchange(_object, object); }

    friend bool operator==(const Owned& owned, std::nullptr_t) noexcept {
        return owned._object == nullptr;
    }

private:
    T* _object = nullptr;
};

template <class T, class... Args>
Owned<T> MakeOwned(Args&&... args) {
    return Owned<T>(new T(std::forward<Args>(args)...));
}

}  // namespace Runtime
