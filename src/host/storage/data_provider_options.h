#pragma once

// How the storage service treats a registered data provider.

namespace Halden::Storage {

enum class DataProviderOptions : int {
    None = 0,
    // Saved by the service's autosave when the application enters the background.
    Autosave = 1,
};

constexpr DataProviderOptions operator|(DataProviderOptions a, DataProviderOptions b) {
    return static_cast<DataProviderOptions>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(DataProviderOptions options, DataProviderOptions flag) {
    return (static_cast<int>(options) & static_cast<int>(flag)) == static_cast<int>(flag);
}

}  // namespace Halden::Storage
