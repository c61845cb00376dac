#include "bootstrap/app_dev_console.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "backend/client/i_nakama_client.h"
#include "backend/cloudsave/cloud_save_service.h"
#include "backend/services/i_quillbay_services_client.h"
#include "bootstrap/backend_console_windows.h"
#include "bootstrap/cloud_saves_console_window.h"
#include "bootstrap/gameplay_console_window.h"
#include "bootstrap/haptic_sequence_console_window.h"
#include "bootstrap/inbox_console_windows.h"
#include "bootstrap/regatta_console_window.h"
#include "bootstrap/resources_console_window.h"
#include "bootstrap/user_tier_console_windows.h"
#include "content/service/addressable_console_window.h"
#include "devconsole/console_page.h"
#include "devconsole/console_triggers.h"
#include "devconsole/engine_log_page.h"
#include "devconsole/fps_meter_overlay.h"
#include "devconsole/overlay_button_trigger.h"
#include "devconsole/system_info_window.h"
#include "framework/console/proxy_console_window.h"
#include "framework/console/support_console_window.h"
#include "host/app_host/app_host.h"
#include "host/framework/build_info.h"
#include "host/framework/i_game_social_service.h"
#include "host/framework/loom_game_settings.h"
#include "host/ioc/i_service_provider.h"
#include "liveops/timing/date_time_console_window.h"
#include "liveops/timing/date_time_service.h"
#include "platform/engine/system_info.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "publisher/offerwall/tapjoy_console_window.h"
#include "publisher/quill_kit.h"

namespace Game {

namespace Console = Halden::DevConsole;

namespace {

// The host's service of that kind; none without it (the game server's ones without a server).
template <class T>
std::shared_ptr<T> HostService() {
    return Halden::Ioc::GetService<T>(Halden::AppHost::ServiceContainer());
}

}  // namespace

bool AppDevConsole::ShouldBeEnabled() {
    const Engine::Ref<Loomwork::LoomGameSettings<>> settings =
        Loomwork::LoomGameSettings<>::Instance();
    return settings->IsDevelopmentBuild()
           && settings->DevelopmentBuildSettings().IsDevConsoleEnabled();
}

void AppDevConsole::ConfigureDevConsole(Console::DevConsoleConfig& config) {
    auto overlayButton = std::make_shared<Console::OverlayButtonTrigger>();
    overlayButton->SetDefaultPosition({-100, 220}, {1, 0});
    config.ConsoleTriggers = {std::make_shared<Console::HotKeyTrigger>(
                                  Console::HotKeyTrigger::KeyCodeD, Console::KeyModifiers::Ctrl),
                              std::make_shared<Console::ThreeFingersTapTrigger>(),
                              std::move(overlayButton)};
}

void AppDevConsole::AddGuardedWindow(
    Console::IConsoleContainerWidget& page, const std::string& name,
    const std::function<std::shared_ptr<Console::IConsoleWidget>()>& make) {
    try {
        page.AddWidget(make());
    } catch (...) {
        Runtime::Console::LogError("[Dev Console]: failed to build window " + name + ": "
                                   + Runtime::ExceptionMessage(std::current_exception()));
    }
}

void AppDevConsole::OnInitialize(Console::IDevConsoleDesigner& console) {
    Console::FpsMeterOverlayExtensions::AddFpsMeterOverlay(console)->SetDefaultPosition({150, 220},
                                                                                        {0, 0});
    Console::EngineLogConsolePageExtensions::AddEngineLogPage(console)->SetShowErrors(true);
    // The console opens on the game's own page, not on the log.
    auto general = Console::ConsolePageExtensions::AddPage(console, "General", true);
    MoveToPage(*general);
    AddGuardedWindow(*general, "ResourcesConsoleWindow",
                     [] { return std::make_shared<ResourcesConsoleWindow>(); });
    AddGuardedWindow(*general, "GameplayConsoleWindow", [this] {
        return std::make_shared<GameplayConsoleWindow>([this] { Close(); });
    });
    AddGuardedWindow(*general, "HapticSequenceConsoleWindow",
                     [] { return std::make_shared<HapticSequenceConsoleWindow>(); });
    AddGuardedWindow(*general, "DateTimeConsoleWindow", [] {
        return std::make_shared<Loomwork::DateTimeConsoleWindow>(
            Loomwork::DateTimeService::Instance());
    });
    auto page = Console::ConsolePageExtensions::AddPage(console, "Framework", true);
    // The services client is there only with a game server.
    AddGuardedWindow(*page, "RegattaConsoleWindow", [] {
        return std::make_shared<RegattaConsoleWindow>(
            &HostService<Loomwork::Nakama::IQuillbayServicesClient>);
    });
    AddGuardedWindow(*page, "AddressableConsoleWindow", [] {
        return std::make_shared<Loomwork::Addressable::AddressableConsoleWindow>();
    });
    AddGuardedWindow(*page, "ProxyConsoleWindow",
                     [] { return std::make_shared<Loomwork::DevProxy::ProxyConsoleWindow>(); });
    AddGuardedWindow(*page, "NakamaClientConsoleWindow", [] {
        return std::make_shared<NakamaClientConsoleWindow>(
            &HostService<Loomwork::Nakama::INakamaClient>,
            &HostService<Loomwork::IGameSocialService>);
    });
    AddGuardedWindow(*page, "ClanConsoleWindow",
                     [] { return std::make_shared<ClanConsoleWindow>(); });
    AddGuardedWindow(*page, "ResourceRequestsConsoleWindow", [] {
        return std::make_shared<ResourceRequestsConsoleWindow>(
            &HostService<Loomwork::Nakama::INakamaClient>,
            &HostService<Loomwork::Nakama::IQuillbayServicesClient>);
    });
    AddGuardedWindow(*page, "CloudSavesConsoleWindow", [this] {
        return std::make_shared<CloudSavesConsoleWindow>(
            [this] { Close(); }, &Loomwork::Nakama::CloudSave::CloudSaveService::Instance);
    });
    AddGuardedWindow(*page, "OffersConsoleWindow", &InboxConsoleWindow::MakeOffersWindow);
    AddGuardedWindow(*page, "MailConsoleWindow", &InboxConsoleWindow::MakeMailWindow);
    AddGuardedWindow(*page, "ClanChatWindow", [] { return std::make_shared<ClanChatWindow>(); });
    AddGuardedWindow(*page, "UserSegregationConsoleWindow",
                     [] { return std::make_shared<UserSegregationConsoleWindow>(); });
    AddGuardedWindow(*page, "PayerPredictionConsoleWindow",
                     [] { return std::make_shared<PayerPredictionConsoleWindow>(); });
    AddGuardedWindow(*page, "SupportConsoleWindow",
                     [] { return std::make_shared<Loomwork::SupportConsoleWindow>(); });
    AddGuardedWindow(*page, "TapjoyConsoleWindow",
                     [] { return std::make_shared<Loomwork::Tapjoy::TapjoyConsoleWindow>(); });
    auto systemPage = Console::ConsolePageExtensions::AddPage(console, "", true);
    AddGuardedWindow(*systemPage, "SystemInfoWindow", [] { return MakeSystemInfoWindow(); });
}

std::shared_ptr<Console::SystemInfoWindow> AppDevConsole::MakeSystemInfoWindow() {
    auto window = std::make_shared<Console::SystemInfoWindow>();
    const auto project = window->GetOrAddSection("Project");
    project->AddOrReplaceRecord("QuillKit version",
                                std::to_string(QuillKitInternal::QuillKit::GetVersion()));
    const std::optional<Loomwork::Version> version = Loomwork::BuildInfo::Version();
    project->AddOrReplaceRecord("Version", version ? version->ToString() : std::string());
    project->AddOrReplaceRecord("Commit id", Loomwork::BuildInfo::CommitId());
    const auto device = window->GetOrAddSection("Device");
    device->AddOrReplaceRecord("IDFV", Engine::SystemInfo::DeviceUniqueIdentifier());
    device->AddOrReplaceRecord("QuillKit IDFV",
                               QuillKitInternal::QuillKit::runtimeInfo().idfv.value_or(""));
    return window;
}

}  // namespace Game
