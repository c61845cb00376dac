#pragma once

// How the storage service treats a registered data provider.

#include "host/app_host/has_flag.h"

namespace Halden::Storage {

enum class DataProviderOptions : int {
    None = 0,
    // Saved by the service's autosave when the application enters the background.
    Autosave = 1,
};

constexpr DataProviderOptions operator|(DataProviderOptions a, DataProviderOptions b) {
    return static_cast<DataProviderOptions>(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace Halden::Storage
