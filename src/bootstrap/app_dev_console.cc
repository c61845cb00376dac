#include "bootstrap/app_dev_console.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "content/service/addressable_console_window.h"
#include "devconsole/console_page.h"
#include "framework/console/proxy_console_window.h"
#include "framework/console/support_console_window.h"
#include "host/framework/loom_game_settings.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"

namespace Game {

namespace Console = Halden::DevConsole;

namespace {

// A window that throws while it is built (a damaged preference, a service not there) is left
// out with a log line; the other windows and the console stay.
void AddWindow(Console::IConsoleContainerWidget& page, const std::string& name,
               const std::function<std::shared_ptr<Console::IConsoleWidget>()>& make) {
    try {
        page.AddWidget(make());
    } catch (...) {
        Runtime::Console::LogError("[Dev Console]: failed to build window " + name + ": "
                                   + Runtime::ExceptionMessage(std::current_exception()));
    }
}

}  // namespace

bool AppDevConsole::ShouldBeEnabled() {
    const Engine::Ref<Loomwork::LoomGameSettings<>> settings =
        Loomwork::LoomGameSettings<>::Instance();
    return settings->IsDevelopmentBuild()
           && settings->DevelopmentBuildSettings().IsDevConsoleEnabled();
}

void AppDevConsole::OnInitialize(Console::IDevConsoleDesigner& console) {
    auto page = Console::ConsolePageExtensions::AddPage(console, "Framework", true);
    AddWindow(*page, "AddressableConsoleWindow",
              [] { return std::make_shared<Loomwork::Addressable::AddressableConsoleWindow>(); });
    AddWindow(*page, "ProxyConsoleWindow",
              [] { return std::make_shared<Loomwork::DevProxy::ProxyConsoleWindow>(); });
    AddWindow(*page, "SupportConsoleWindow",
              [] { return std::make_shared<Loomwork::SupportConsoleWindow>(); });
}

}  // namespace Game
