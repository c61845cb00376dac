#pragma once

// Delivers the providers' notifications to a data object that implements the handler
// interfaces; other objects are left alone.

#include <type_traits>

namespace Halden::Storage::Events {

// Implemented by a data object that wants a last word before a provider serializes it.
class IBeforeSaveHandler {
public:
    virtual ~IBeforeSaveHandler() = default;

    virtual void OnBeforeSave() = 0;
};

// Implemented by a data object that wants to know when a provider has loaded it (not when a
// provider created it new).
class IAfterLoadedHandler {
public:
    virtual ~IAfterLoadedHandler() = default;

    virtual void OnAfterLoad() = 0;
};

}  // namespace Halden::Storage::Events

namespace Halden::Storage {

template <class T>
void NotifyAfterLoad(T* data) {
    if constexpr (std::is_polymorphic_v<T>) {
        if (auto* handler = dynamic_cast<Events::IAfterLoadedHandler*>(data)) {
            handler->OnAfterLoad();
        }
    }
}

template <class T>
void NotifyBeforeSave(T* data) {
    if constexpr (std::is_polymorphic_v<T>) {
        if (auto* handler = dynamic_cast<Events::IBeforeSaveHandler*>(data)) {
            handler->OnBeforeSave();
        }
    }
}

}  // namespace Halden::Storage
