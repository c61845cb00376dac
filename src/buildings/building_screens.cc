/*
 * Holds the one registered BuildingScreens and the base behaviour that needs other areas' headers:
 * haptics, the arena's random source and the travel to it. Callers go through Current(), which
 * answers with a plain base object while nothing is registered, so they need no null check.
 */
#include "buildings/building_screens.h"

#include "extensions/sound/i_haptic_service.h"
#include "game/play/game_manager.h"
#include "host/app_host/app_host.h"
#include "host/app_host/service_singleton.h"
#include "hud/splash_view_style.h"
#include "settings/seeded_random.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

// A function-local static is built on first use, so registration does not depend on the
// initialization order of other files.
std::shared_ptr<BuildingScreens>& RegisteredBuildingScreens() {
    static std::shared_ptr<BuildingScreens> services;
    return services;
}

}  // namespace

// For screen "A" with x=1, y=2 and the loader set, the text is "A(x=1, y=2) behind the raid
// loader"; without parameters the brackets are left out.
std::string ScreenRequest::Text() const {
    std::string text = screen;
    if (!parameters.empty()) {
        text += "(";
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            text += (i == 0 ? "" : ", ") + parameters[i].first + "=" + parameters[i].second;
        }
        text += ")";
    }
    if (raidLoader) {
        text += " behind the raid loader";
    }
    return text;
}

void BuildingScreens::PlayHaptic(Loomwork::HapticFeedbackType type) {
    if (type == Loomwork::HapticFeedbackType::None || Halden::AppHost::Instance() == nullptr) {
        return;
    }
    if (auto haptics =
            Halden::Ioc::ServiceNullableSingleton<Loomwork::IHapticService>::Instance()) {
        haptics->DoFeedback(type);
    }
}

std::unique_ptr<RandomSource> BuildingScreens::CreateArenaRandom(EnemyLevelMode mode) {
    // The mode's number is the seed, so each call for the same mode starts from the same seed.
    return std::make_unique<SeededRandom>(static_cast<std::uint64_t>(mode));
}

// The overlays over the game (the markers of full storages) do not count: a talk or a zone's
// screen would otherwise wait as long as a storage stays full.
bool BuildingScreens::AnyScreenOpen() {
    return Loomwork::UI::UIScreenLayout::HasScreensBesideOverlays() || IsAnyScreenOpen();
}

void BuildingScreens::CloseIfOpen(std::string_view screen) {
    if (IsScreenOpen(screen)) {
        CloseScreen(screen);
    }
}

void BuildingScreens::TravelToArena(const std::string& sceneName, EnemyLevelMode mode) {
    const auto manager = GameManager::Instance();
    if (!manager) {
        return;
    }
    // The level name is set before the restart, which is given only the session parameters and no
    // scene name.
    manager->SetCurrentLevelName(sceneName, TravelType::HubGate);
    GameSessionParameters parameters;
    parameters.EnemyLevelMode = mode;
    parameters.TransitionStyle = SplashViewStyle::Raid;
    parameters.GoToLevelIfNotDownloaded = false;
    manager->RestartLevel(parameters);
}

BuildingScreens& BuildingScreens::Current() {
    static BuildingScreens absent;
    const std::shared_ptr<BuildingScreens>& services = RegisteredBuildingScreens();
    return services != nullptr ? *services : absent;
}

// Passing null brings the base answers back. A replaced object may be destroyed here, so a
// reference from Current() should not be kept across this call.
void BuildingScreens::SetCurrent(std::shared_ptr<BuildingScreens> services) {
    RegisteredBuildingScreens() = std::move(services);
}

}  // namespace Game
