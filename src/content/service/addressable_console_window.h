#pragma once

// The developer console's window of the content service: the development switches (internet
// access, forced download failures, cancel all downloads) and the state of the download cache.
// Without the development service (release builds) the switches show their defaults and take no
// input; without any content service the whole window takes none.

#include <cstdint>
#include <memory>
#include <string>

#include "devconsole/console_contracts.h"
#include "devconsole/console_controls.h"
#include "devconsole/console_layouts.h"
#include "devconsole/console_toggle.h"
#include "devconsole/custom_console_window.h"

namespace Loomwork::Addressable {

class AddressableConsoleWindow final : public Halden::DevConsole::CustomConsoleWindow,
                                       public Halden::DevConsole::IConsoleOpeningHandler {
public:
    AddressableConsoleWindow();

    // Shows the switches as they stand (without raising their events) and the cache.
    void OnConsoleOpening() override;

    // "0 B", "512 B", "1.5 KB", "1 MB", ...: the magnitude in the largest unit of 1024 that
    // fits, one decimal at most, halves to even.
    static std::string BytesToString(std::int64_t size);

private:
    void UpdateCacheInfo();

    std::shared_ptr<Halden::DevConsole::ConsoleToggle> _allowInternetAccess;
    std::shared_ptr<Halden::DevConsole::ConsoleToggle> _forceFailDownloading;
    std::shared_ptr<Halden::DevConsole::ConsoleButton> _cancelDownloading;
    std::shared_ptr<Halden::DevConsole::ConsoleText> _cacheValid;
    std::shared_ptr<Halden::DevConsole::ConsoleText> _cacheTotalSpace;
    std::shared_ptr<Halden::DevConsole::ConsoleText> _cacheFreeSpace;
    std::shared_ptr<Halden::DevConsole::ConsoleText> _cacheOccupiedSpace;
};

}  // namespace Loomwork::Addressable
