/*
 * Fills the developer console with its pages and windows and ties its opening and closing to the
 * running game. At initialisation each window's factory goes through AddGuardedWindow, so a
 * failure costs one window and the rest are still added. Widgets act through change and click
 * handlers that call services, statics or preferences directly. The general window's switches and
 * read-outs are also kept as fields, so that opening can refill them. Opening takes a place in the
 * back-button chain and stops time, and closing undoes both, so the two hooks rely on running as a
 * pair.
 */
#include "bootstrap/app_dev_console.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "backend/client/i_nakama_client.h"
#include "backend/cloudsave/cloud_save_service.h"
#include "backend/services/i_quillbay_services_client.h"
#include "bootstrap/backend_console_windows.h"
#include "bootstrap/cloud_saves_console_window.h"
#include "bootstrap/farm_pass_console_window.h"
#include "bootstrap/game_events_console_window.h"
#include "bootstrap/gameplay_console_window.h"
#include "bootstrap/haptic_sequence_console_window.h"
#include "bootstrap/home_design_console_window.h"
#include "bootstrap/inbox_console_windows.h"
#include "bootstrap/island_clans_services.h"
#include "bootstrap/raid_calculator_console_window.h"
#include "bootstrap/regatta_console_window.h"
#include "bootstrap/resources_console_window.h"
#include "bootstrap/saves_console_window.h"
#include "bootstrap/user_tier_console_windows.h"
#include "content/service/addressable_console_window.h"
#include "devconsole/console_controls.h"
#include "devconsole/console_input_fields.h"
#include "devconsole/console_layouts.h"
#include "devconsole/console_page.h"
#include "devconsole/console_sliders.h"
#include "devconsole/console_toggle.h"
#include "devconsole/console_triggers.h"
#include "devconsole/console_widget.h"
#include "devconsole/custom_console_window.h"
#include "devconsole/engine_log_page.h"
#include "devconsole/fps_meter_overlay.h"
#include "devconsole/overlay_button_trigger.h"
#include "devconsole/system_info_window.h"
#include "extensions/core/numeric_extensions.h"
#include "framework/console/graphics_console_window.h"
#include "framework/console/proxy_console_window.h"
#include "framework/console/support_console_window.h"
#include "framework/module/sound_switches.h"
#include "game/clock/time_manager.h"
#include "game/play/game_manager.h"
#include "game/play/game_session.h"
#include "host/app_host/hosted_service.h"
#include "host/framework/build_info.h"
#include "host/framework/i_game_social_service.h"
#include "host/framework/loom_game_settings.h"
#include "hud/effects/feedbacks_library.h"
#include "liveops/timing/date_time_console_window.h"
#include "liveops/timing/date_time_service.h"
#include "missions/story/mission.h"
#include "missions/story/missions_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/system_info.h"
#include "platform/engine/time.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "publisher/ads/common_ads_service.h"
#include "publisher/ads_service.h"
#include "publisher/offerwall/tapjoy_console_window.h"
#include "publisher/quill_kit.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/user_input_service.h"
#include "world/location.h"
#include "world/view/hosted_service.h"

namespace Game {

namespace Console = Halden::DevConsole;

namespace {

// Preference keys of the three shift fields in the "Time Magic" window. The text is the storage
// name: after a change to it, a shift saved earlier stays under the old key and the field no
// longer shows it.
constexpr const char* kLocalTimeDay = "bw_dev_localTimeDay";
constexpr const char* kLocalTimeHour = "bw_dev_localTimeHour";
constexpr const char* kLocalTimeMinute = "bw_dev_localTimeMinute";

std::shared_ptr<Console::ConsoleWindow> NewWindow(std::string caption) {
    auto window = std::make_shared<Console::ConsoleWindow>();
    window->SetCaption(std::move(caption));
    return window;
}

// The console's entry in the back-button chain, held by the console.
class ConsoleBackButtonHandler final : public Loomwork::IBackButtonHandler {
public:
    explicit ConsoleBackButtonHandler(AppDevConsole& console) : _console(console) {}

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override {
        _console.OnBackButtonPressed(args);
    }

    std::string ToString() const override { return "AppDevConsole"; }

private:
    // A plain reference, because the console holds this handler through a shared_ptr and a
    // shared_ptr back would keep both alive for good. The console must therefore outlive any press
    // that reaches the handler.
    AppDevConsole& _console;
};

// The clock's development switch, as a titled row or as a text and a switch side by side.
void AddUseLocalTimeToggle(Console::IConsoleContainerWidget& container, bool titledRow) {
    // Both branches below have to set this pointer, since the wiring after them serves either
    // layout and dereferences it unchecked.
    std::shared_ptr<Console::ConsoleToggle> toggle;
    if (titledRow) {
        toggle = Console::ConsoleToggleExtensions::AddToggleProperty(container, "Use Local Time");
    } else {
        auto row = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(container);
        Console::ConsoleTextExtensions::AddText(*row, "Use Local Time");
        toggle = Console::ConsoleToggleExtensions::AddToggle(*row);
    }
    // The current state goes in before the handler is attached, so showing it cannot write it back
    // to the clock.
    toggle->SetValue(TimeManager::ShouldUseLocalTime());
    toggle->ValueChanged().Add(
        [](Console::ConsoleToggle& each) { TimeManager::SetShouldUseLocalTime(each.Value()); });
}

// "Remove Object Strokes": shows from the next level load.
std::shared_ptr<Console::ConsoleWindow> MakeCpiWindow() {
    auto window = NewWindow("SPI");
    auto toggle =
        Console::ConsoleToggleExtensions::AddToggleProperty(*window, "Remove Object Strokes");
    toggle->SetValue(Location::RemoveObjectStrokes());
    toggle->ValueChanged().Add(
        [](Console::ConsoleToggle& each) { Location::SetRemoveObjectStrokes(each.Value()); });
    return window;
}

// The clock's development switch and its day, hour and minute shift, each written to its
// preference and saved at every change; the clock reads them at every reading.
std::shared_ptr<Console::ConsoleWindow> MakeTimeMagicWindow() {
    auto window = NewWindow("Time Magic");
    AddUseLocalTimeToggle(*window, false);
    auto row = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*window);
    Console::ConsoleTextExtensions::AddText(*row, "Time Shift");
    // Each pair deduces to two const char* whatever the length of the unit text, which gives the
    // three entries one type and lets them share a list. A further unit needs only a pair here and
    // a key above.
    for (const auto& [key, unit] : {std::pair{kLocalTimeDay, "D"}, std::pair{kLocalTimeHour, "Hr"},
                                    std::pair{kLocalTimeMinute, "Min"}}) {
        auto field = Console::IntInputFieldExtensions::AddIntInputField(*row);
        field->SetValue(Engine::PlayerPrefs::GetInt(key));
        // The handler copies the key pointer, not the loop's pair, which is gone by the time the
        // field is edited. The pointer stays good because it refers to a string literal.
        field->AddValueChangedHandler([key](Console::IntInputField& each) {
            Engine::PlayerPrefs::SetInt(key, each.Value());
            // Saved on the spot, so a shift typed just before the game is killed, or before "Crash
            // now", is already stored.
            Engine::PlayerPrefs::Save();
        });
        Console::ConsoleTextExtensions::AddText(*row, unit);
    }
    return window;
}

// The feedback library's global delay (cut to 3 decimals) and its switch; both start at the
// widgets' defaults.
std::shared_ptr<Console::ConsoleWindow> MakeHapticWindow() {
    auto window = NewWindow("Haptic");
    Console::FloatSliderExtensions::AddFloatSliderProperty(*window, "Delay")
        ->AddValueChangedHandler([](Console::FloatSlider& slider) {
            // The library is looked up at each change rather than once at building, so the window
            // can be built before one exists. A change made while there is none is dropped: it is
            // not kept for a library that appears later.
            if (const auto library = FeedbacksLibrary::Instance()) {
                // With 3 decimals kept, a slider value of 0.1234 is stored as 0.123.
                library->GlobalDelay = Tarn::Extensions::NumericExtensions::Cut(slider.Value(), 3);
            }
        });
    auto row = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*window);
    Console::ConsoleTextExtensions::AddText(*row, "Force Global Delay");
    Console::ConsoleToggleExtensions::AddToggle(*row)->ValueChanged().Add(
        [](Console::ConsoleToggle& toggle) {
            if (const auto library = FeedbacksLibrary::Instance()) {
                library->ForceGlobalDelay = toggle.Value();
            }
        });
    return window;
}

// "Crash now": the error entry, then the process ends as a crash.
std::shared_ptr<Console::ConsoleWindow> MakeCrashWindow() {
    auto window = NewWindow("Crash");
    Console::ConsoleButtonExtensions::AddButton(*window, "Crash now")
        ->AddClickHandler([](Console::ConsoleButton&) {
            // The entry has to be written first, as nothing after ForceCrash would run. It marks
            // the crash in the log as one made by hand.
            Runtime::Console::LogError("Manual-caused crash");
            Engine::Application::ForceCrash(Engine::ForcedCrashCategory::Abort);
        });
    return window;
}

}  // namespace

// The handler is created once and lives as long as the console, because opening and closing must
// hand the same object to the back-button chain. Taking *this before construction has finished is
// fine here: the handler just stores the reference and calls nothing on it yet.
AppDevConsole::AppDevConsole()
    : _backButtonHandler(std::make_shared<ConsoleBackButtonHandler>(*this)) {}

AppDevConsole::~AppDevConsole() = default;

bool AppDevConsole::ShouldBeEnabled() {
    const Engine::Ref<Loomwork::LoomGameSettings<>> settings =
        Loomwork::LoomGameSettings<>::Instance();
    // Both conditions must hold. A build that is not a development one is refused at the first,
    // whatever its console setting says; a development build with the setting off is refused at
    // the second.
    return settings->IsDevelopmentBuild()
           && settings->DevelopmentBuildSettings().IsDevConsoleEnabled();
}

void AppDevConsole::ConfigureDevConsole(Console::DevConsoleConfig& config) {
    auto overlayButton = std::make_shared<Console::OverlayButtonTrigger>();
    // The second pair picks the corner the offset counts from: {1, 0} is the bottom right, so the
    // negative x moves the button 100 inwards from the right edge. The frame-rate meter uses {0,
    // 0}, the bottom left, and so has a positive x.
    overlayButton->SetDefaultPosition({-100, 220}, {1, 0});
    // The assignment replaces the whole list, so triggers already in the config are dropped. The
    // overlay button comes last and is moved in, after its position has been set.
    config.ConsoleTriggers = {std::make_shared<Console::HotKeyTrigger>(
                                  Console::HotKeyTrigger::KeyCodeD, Console::KeyModifiers::Ctrl),
                              std::make_shared<Console::ThreeFingersTapTrigger>(),
                              std::move(overlayButton)};
}

void AppDevConsole::AddGuardedWindow(
    Console::IConsoleContainerWidget& page, const std::string& name,
    const std::function<std::shared_ptr<Console::IConsoleWidget>()>& make) {
    try {
        // The window is built in full before the page is touched, so a factory that throws leaves
        // no half-made widget behind. Whatever a window needs should be fetched inside its
        // factory: work done while the arguments are prepared runs outside this try.
        page.AddWidget(make());
    } catch (...) {
        Runtime::Console::LogError("[Dev Console]: failed to build window " + name + ": "
                                   + Runtime::ExceptionMessage(std::current_exception()));
    }
}

void AppDevConsole::OnInitialize(Console::IDevConsoleDesigner& console) {
    Console::FpsMeterOverlayExtensions::AddFpsMeterOverlay(console)->SetDefaultPosition({150, 220},
                                                                                        {0, 0});
    // The log is added first and so has index 0, with "General" at 1. The order of the AddPage
    // calls is the order of the pages.
    Console::EngineLogConsolePageExtensions::AddEngineLogPage(console)->SetShowErrors(true);
    // The console opens on the game's own page, not on the log.
    auto general = Console::ConsolePageExtensions::AddPage(console, "General", true);
    MoveToPage(*general);
    // The name given here serves the log entry of a failed build and nothing else; the caption is
    // set by the window itself. The two may differ, but a distinct name is what tells a reader
    // which window is absent.
    AddGuardedWindow(*general, "General", [this] { return MakeGeneralWindow(); });
    AddGuardedWindow(*general, "SPI", &MakeCpiWindow);
    AddGuardedWindow(*general, "ResourcesConsoleWindow",
                     [] { return std::make_shared<ResourcesConsoleWindow>(); });
    AddGuardedWindow(*general, "Time Magic", &MakeTimeMagicWindow);
    AddGuardedWindow(*general, "GameplayConsoleWindow", [this] {
        // The window gets a way to close the console without knowing its type. The callback holds
        // a bare this, so it must not be called once the console is gone.
        return std::make_shared<GameplayConsoleWindow>([this] { Close(); });
    });
    AddGuardedWindow(*general, "GameEventsConsoleWindow",
                     [] { return std::make_shared<GameEventsConsoleWindow>(); });
    AddGuardedWindow(*general, "FarmPassConsoleWindow",
                     [] { return std::make_shared<FarmPassConsoleWindow>(); });
    AddGuardedWindow(*general, "RaidCalculatorConsoleWindow",
                     [] { return std::make_shared<RaidCalculatorConsoleWindow>(); });
    AddGuardedWindow(*general, "HapticSequenceConsoleWindow",
                     [] { return std::make_shared<HapticSequenceConsoleWindow>(); });
    AddGuardedWindow(*general, "HomeDesign", &MakeHomeDesignWindow);
    AddGuardedWindow(*general, "Haptic", &MakeHapticWindow);
    auto page = Console::ConsolePageExtensions::AddPage(console, "", true);
    AddGuardedWindow(*page, "SavesConsoleWindow",
                     [this] { return std::make_shared<SavesConsoleWindow>([this] { Close(); }); });
    // The services client is there only with a game server.
    AddGuardedWindow(*page, "RegattaConsoleWindow", [] {
        // Passes the lookup function itself, not a client, so building the window does not depend
        // on the service being registered. The client, cloud save and request windows below take
        // their services in the same way.
        return std::make_shared<RegattaConsoleWindow>(
            &Halden::Ioc::HostedService<Loomwork::Nakama::IQuillbayServicesClient>);
    });
    AddGuardedWindow(*page, "DateTimeConsoleWindow", [] {
        // Here the instance is fetched while the window is built, unlike the lookups passed to the
        // windows around it. It sits inside the factory, so an exception from it is logged as a
        // failure of this window.
        return std::make_shared<Loomwork::DateTimeConsoleWindow>(
            Loomwork::DateTimeService::Instance());
    });
    AddGuardedWindow(*page, "AddressableConsoleWindow", [] {
        return std::make_shared<Loomwork::Addressable::AddressableConsoleWindow>();
    });
    AddGuardedWindow(*page, "ProxyConsoleWindow",
                     [] { return std::make_shared<Loomwork::DevProxy::ProxyConsoleWindow>(); });
    AddGuardedWindow(*page, "NakamaClientConsoleWindow", [] {
        return std::make_shared<NakamaClientConsoleWindow>(
            &Halden::Ioc::HostedService<Loomwork::Nakama::INakamaClient>,
            &Halden::Ioc::HostedService<Loomwork::IGameSocialService>);
    });
    AddGuardedWindow(*page, "ClanConsoleWindow",
                     [] { return std::make_shared<ClanConsoleWindow>(); });
    AddGuardedWindow(*page, "CloudSavesConsoleWindow", [this] {
        return std::make_shared<CloudSavesConsoleWindow>(
            [this] { Close(); }, &Loomwork::Nakama::CloudSave::CloudSaveService::Instance);
    });
    AddGuardedWindow(*page, "OffersConsoleWindow", &InboxConsoleWindow::MakeOffersWindow);
    AddGuardedWindow(*page, "MailConsoleWindow", &InboxConsoleWindow::MakeMailWindow);
    AddGuardedWindow(*page, "ResourceRequestsConsoleWindow", [] {
        return std::make_shared<ResourceRequestsConsoleWindow>(
            &Halden::Ioc::HostedService<Loomwork::Nakama::INakamaClient>,
            &Halden::Ioc::HostedService<Loomwork::Nakama::IQuillbayServicesClient>);
    });
    AddGuardedWindow(*page, "ClanChatWindow", [] { return std::make_shared<ClanChatWindow>(); });
    AddGuardedWindow(*page, "TestChatConsoleWindow", [] {
        // The provider is made inside the factory as well, so a failure to make it leaves out the
        // test chat and nothing more.
        return std::make_shared<TestChatConsoleWindow>(MakeServerClansDataProvider());
    });
    AddGuardedWindow(*page, "UserSegregationConsoleWindow",
                     [] { return std::make_shared<UserSegregationConsoleWindow>(); });
    AddGuardedWindow(*page, "PayerPredictionConsoleWindow",
                     [] { return std::make_shared<PayerPredictionConsoleWindow>(); });
    AddGuardedWindow(*page, "TapjoyConsoleWindow",
                     [] { return std::make_shared<Loomwork::Tapjoy::TapjoyConsoleWindow>(); });
    AddGuardedWindow(*page, "SupportConsoleWindow",
                     [] { return std::make_shared<Loomwork::SupportConsoleWindow>(); });
    AddGuardedWindow(*page, "GraphicsConsoleWindow",
                     [] { return std::make_shared<Loomwork::GraphicsConsoleWindow>(); });
    AddGuardedWindow(*page, "Crash", &MakeCrashWindow);
    auto systemPage = Console::ConsolePageExtensions::AddPage(console, "", true);
    AddGuardedWindow(*systemPage, "SystemInfoWindow", [] { return MakeSystemInfoWindow(); });
}

std::shared_ptr<Console::ConsoleWindow> AppDevConsole::MakeGeneralWindow() {
    auto window = NewWindow("General");
    auto columns = Console::ConsoleColumnsLayoutExtensions::AddColumnsLayout(*window);
    columns->SetColumnsCount(2).SetFillMode(Console::ColumnsLayoutFillMode::ByRows);
    auto ui = Console::ConsoleToggleExtensions::AddToggleProperty(*columns, "UI");
    ui->SetValue(true);
    // Showing is the inverse of the manager's hide flag: switching "UI" off calls SetHideUI(true).
    // The console's own overlay follows the switch even when there is no game manager, since that
    // call stands outside the check.
    ui->ValueChanged().Add([this](Console::ConsoleToggle& toggle) {
        if (const Engine::Ref<GameManager>& manager = GameManager::Instance()) {
            manager->SetHideUI(!toggle.Value());
        }
        SetOverlayVisible(toggle.Value());
    });
    // This switch and the next two start without a value; RefreshSwitches fills them at the end of
    // this method, once all three exist.
    _enableVibro = Console::ConsoleToggleExtensions::AddToggleProperty(*columns, "Vibro");
    _enableVibro->ValueChanged().Add([](Console::ConsoleToggle& toggle) {
        Loomwork::SoundSwitches::SetHapticOn(toggle.Value());
    });
    _enableMusic = Console::ConsoleToggleExtensions::AddToggleProperty(*columns, "Music");
    _enableMusic->ValueChanged().Add([](Console::ConsoleToggle& toggle) {
        Loomwork::SoundSwitches::SetMusicOn(toggle.Value());
    });
    _enableSfx = Console::ConsoleToggleExtensions::AddToggleProperty(*columns, "SFX");
    _enableSfx->ValueChanged().Add(
        [](Console::ConsoleToggle& toggle) { Loomwork::SoundSwitches::SetSfxOn(toggle.Value()); });
    // The cast gives null both when no ads service is registered and when the registered one
    // offers no development tools. In either case the switch is not added.
    if (const auto tools = std::dynamic_pointer_cast<Loomwork::IAdsServiceDevTools>(
            HostedService<Loomwork::IAdsService>())) {
        auto ads = Console::ConsoleToggleExtensions::AddToggleProperty(*columns, "Ads simulation");
        // One switch stands for three settings. It shows on if at least one is set, so with
        // banners alone simulated it reads on, and switching it off then clears all three. A
        // change writes the same value to each, and a mixed state cannot be brought back from
        // here.
        ads->SetValue(tools->SimulateInterstitialImpressions()
                      || tools->SimulateRewardedVideoImpressions()
                      || tools->SimulateBannerImpressions());
        // The handler keeps its own shared_ptr to the tools, so the service object lives at least
        // as long as the handler.
        ads->ValueChanged().Add([tools](Console::ConsoleToggle& toggle) {
            tools->SetSimulateInterstitialImpressions(toggle.Value());
            tools->SetSimulateRewardedVideoImpressions(toggle.Value());
            tools->SetSimulateBannerImpressions(toggle.Value());
        });
    }
    Console::ConsoleButtonExtensions::AddButton(*columns, "Log Current Actions")
        ->AddClickHandler([](Console::ConsoleButton&) {
            const Engine::Ref<GameManager>& manager = GameManager::Instance();
            // The button does nothing without a manager or outside a session; both are checked at
            // the click, as sessions come and go while the window stays.
            if (manager && manager->CurrentSession()) {
                manager->CurrentSession()->LogActions();
            }
        });
    AddUseLocalTimeToggle(*window, true);
    // Both read-outs start empty and get their text in OnConsoleOpening, so what they show is the
    // state at the moment of opening, not a running clock.
    _utcTime = Console::ConsoleTextExtensions::AddLabelProperty(*window, "UTC Time:", "");
    _currentMission =
        Console::ConsoleTextExtensions::AddLabelProperty(*window, "Current Mission", "");
    // Must come after the three switches are created, because RefreshSwitches dereferences them
    // unchecked.
    RefreshSwitches();
    return window;
}

std::string AppDevConsole::CurrentMissionText() {
    const Engine::Ref<MissionsManager>& missions = MissionsManager::Instance();
    if (!missions) {
        return "Unavailable";
    }
    // A manager can exist with no mission under way, hence the second check and its different
    // text. The pointer is not owned and is used at once, not kept.
    const Mission* mission = missions->CurrentMission();
    return mission != nullptr ? mission->TrackingId() : "Undefined";
}

void AppDevConsole::RefreshSwitches() {
    _enableMusic->SetValue(Loomwork::SoundSwitches::IsMusicOn());
    _enableSfx->SetValue(Loomwork::SoundSwitches::IsSfxOn());
    _enableVibro->SetValue(Loomwork::SoundSwitches::IsHapticOn());
}

void AppDevConsole::OnConsoleOpening() {
    if (const auto input = HostedService<Loomwork::IUserInputService>()) {
        Loomwork::UserInputServiceExtensions::AddBackButtonHandler(*input, _backButtonHandler);
    }
    // The scale has to be read before it is set to 0; the other way round, closing would put back
    // 0 and leave the game frozen. With 0.5 at opening, 0.5 is kept here and returns at closing.
    _cachedTimeScale = Engine::Time::TimeScale();
    Engine::Time::SetTimeScale(0);
    // The fields are null until MakeGeneralWindow has created them, and the console can open
    // without that window if its build failed early. The music switch stands in for the group in
    // this check.
    if (_enableMusic) {
        RefreshSwitches();
        _utcTime->SetText(TimeManager::UTCNow().ToString());
        _currentMission->SetText(CurrentMissionText());
    }
}

void AppDevConsole::OnConsoleClosed() {
    if (const auto input = HostedService<Loomwork::IUserInputService>()) {
        // Removal passes the very object that opening added. Without it, back presses would go on
        // reaching a closed console.
        Loomwork::UserInputServiceExtensions::RemoveBackButtonHandler(*input, _backButtonHandler);
    }
    // Overwrites whatever scale was set while the console was open. The field starts at 1, so
    // closing without an earlier opening would give normal speed.
    Engine::Time::SetTimeScale(_cachedTimeScale);
}

void AppDevConsole::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    static_cast<void>(args);
    // Nothing is undone here: taking the handler out and restoring time belong to OnConsoleClosed,
    // so that each way of closing does the same work.
    Close();
}

std::shared_ptr<Console::SystemInfoWindow> AppDevConsole::MakeSystemInfoWindow() {
    auto window = std::make_shared<Console::SystemInfoWindow>();
    const auto project = window->GetOrAddSection("Project");
    project->AddOrReplaceRecord("QuillKit version",
                                std::to_string(QuillKitInternal::QuillKit::GetVersion()));
    const std::optional<Loomwork::Version> version = Loomwork::BuildInfo::Version();
    // A build without a version still gets its record, with empty text, so the row is present in
    // either case. The QuillKit identifier below treats an absent value the same way.
    project->AddOrReplaceRecord("Version", version ? version->ToString() : std::string());
    project->AddOrReplaceRecord("Commit id", Loomwork::BuildInfo::CommitId());
    const auto device = window->GetOrAddSection("Device");
    device->AddOrReplaceRecord("IDFV", Engine::SystemInfo::DeviceUniqueIdentifier());
    device->AddOrReplaceRecord("QuillKit IDFV",
                               QuillKitInternal::QuillKit::runtimeInfo().idfv.value_or(""));
    return window;
}

}  // namespace Game
