#pragma once

// The developer console's window that shows the device's system proxy.

#include <memory>

#include "devconsole/console_controls.h"
#include "devconsole/custom_console_window.h"

namespace Loomwork::DevProxy {

class ProxyConsoleWindow final : public Halden::DevConsole::CustomConsoleWindow {
public:
    ProxyConsoleWindow();

private:
    // Writes the proxy's address, "No proxy", or why it could not be read.
    void OnUpdateInfo();

    std::shared_ptr<Halden::DevConsole::TextArea> _info;
};

}  // namespace Loomwork::DevProxy
