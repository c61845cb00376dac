/*
 * Shows the proxy address in a text area that is filled only when "Update" is pressed; building
 * the window makes no query.
 */
#include "framework/console/proxy_console_window.h"

#include <exception>

#include "framework/console/proxy_utils.h"
#include "platform/runtime/exception.h"

namespace Loomwork::DevProxy {

namespace Console = Halden::DevConsole;

ProxyConsoleWindow::ProxyConsoleWindow() {
    SetCaption("Proxy");
    _info = Console::TextAreaExtensions::AddTextArea(*this);
    Console::ConsoleButtonExtensions::AddButton(*this, "Update")
        ->AddClickHandler([this](Console::ConsoleButton&) { OnUpdateInfo(); });
}

void ProxyConsoleWindow::OnUpdateInfo() {
    try {
        // GetSystemProxyUri lets its failures through, so they are caught here and become the text
        // shown instead of leaving the click handler.
        std::optional<std::string> address = ProxyUtils::GetSystemProxyUri();
        _info->SetText(address ? *address : "No proxy");
    } catch (...) {
        _info->SetText("Failed to get system proxy. "
                       + Runtime::ExceptionMessage(std::current_exception()));
    }
}

}  // namespace Loomwork::DevProxy
