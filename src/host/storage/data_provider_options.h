#pragma once

// How the storage service treats a registered data provider.

#include "platform/runtime/flags.h"

namespace Halden::Storage {

enum class DataProviderOptions : int {
    None = 0,
    // Saved by the service's autosave when the application enters the background.
    Autosave = 1,
};
RUNTIME_FLAG_ENUM(DataProviderOptions)

}  // namespace Halden::Storage
