#pragma once

// Delivers the providers' notifications to a data object that implements the handler
// interfaces; other objects are left alone.

#include <type_traits>

#include "host/storage/after_loaded_handler.h"
#include "host/storage/before_save_handler.h"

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
