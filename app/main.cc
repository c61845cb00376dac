// The game, headless: loads the first scene, whose bootstrap composes and starts the application
// host, runs the start-up over engine frames stepped on the runner's own clock, prints the
// bootstrap log, prints where the island's level made the hero, plays a scripted upgrade and the
// island's zones, its trade port, its settlement screens and its sawmill and mine, drops a set of
// pickups for the hero to collect (with --travel, a scripted trip through one of its gates; with
// --fight, the hero's fight against a training dummy and a grenade thrower; with --revive, its
// death, healing and boat trip; with
// --farm-pass, the farm pass's missions of the day along the whole session; with --pass-screen,
// the farm pass and season pass screens' tracks; with --market, a
// walk through the market that sells the player's resources), then
// quits through the application's quit path (which saves). The headless front end (front_end.h)
// prints what a player would see along the way. The exit code is 0 after a successful start-up
// and every step, and 1 otherwise.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/front_end.h"
#include "app/runner_clock.h"
#include "app/runner_frame.h"
#include "app/runner_seed.h"
#include "app/script_player.h"
#include "app/scripted_animals.h"
#include "app/scripted_boats_fishing.h"
#include "app/scripted_building_site.h"
#include "app/scripted_daily_missions.h"
#include "app/scripted_drops.h"
#include "app/scripted_equipment.h"
#include "app/scripted_fight.h"
#include "app/scripted_gems_screens.h"
#include "app/scripted_hero.h"
#include "app/scripted_island_zones.h"
#include "app/scripted_market.h"
#include "app/scripted_npc_talk.h"
#include "app/scripted_order_stall.h"
#include "app/scripted_pass_screens.h"
#include "app/scripted_pets.h"
#include "app/scripted_pickups.h"
#include "app/scripted_production.h"
#include "app/scripted_quests.h"
#include "app/scripted_revive.h"
#include "app/scripted_trade_port.h"
#include "app/scripted_unlockables.h"
#include "app/scripted_upgrade_screen.h"
#include "app/scripted_workers.h"
#include "bootstrap/bootstrap.h"
#include "bootstrap/island_location_setup_services.h"
#include "bootstrap/shipped_game.h"
#include "bootstrap/shipped_seams.h"
#include "buildings/skip_time_parameters.h"
#include "buildings/upgrade_controller.h"
#include "game/clock/time_utils.h"
#include "host/app_host/engine_cancellation_token_source.h"
#include "host/framework/bootstrap_logger.h"
#include "host/framework/loom_game_save_data.h"
#include "level/travel/base_gate.h"
#include "platform/engine/application.h"
#include "platform/engine/application_messages.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/layers.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_loop.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_update_registry.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/process_resets.h"
#include "player/player_character.h"
#include "publisher/quill_kit.h"
#include "save/game_save_data.h"
#include "settings/game_settings_loader.h"
#include "settings/quill_kit_app.h"
#include "world/location.h"
#include "world/offline_location_behaviour.h"
#include "world/player_triggers.h"

namespace Game {

constexpr int kMaxStartupFrames = 600;

// The level's default offline worker in this headless game, where the production it would credit
// is not built yet: it prints the seconds it is given.
class OfflineTimeReport final : public OfflineLocationBehaviour {
public:
    void DoResourceCollectorWork(double offlineTime) override {
        Runtime::Console::Log("Offline time credited to " + LevelName() + ": "
                              + std::to_string(static_cast<long long>(offlineTime)) + " s.");
    }
};

RUNTIME_TYPE_NAME(OfflineTimeReport, "Game.OfflineTimeReport")

// The level's services of the runner: the island's, and the reporting offline worker; with --away
// the island's stored online time and the production timers are dated back first, as if the
// player had been away so long.
class RunnerLocationServices final : public IslandLocationSetupServices {
public:
    explicit RunnerLocationServices(std::optional<double> awaySeconds)
        : _awaySeconds(awaySeconds) {}

    // The hero as the level made it, with the place it stands on.
    Engine::Ref<Engine::Behaviour> CreatePlayerCharacter(PlayerCharacterType type) override {
        Engine::Ref<Engine::Behaviour> hero =
            IslandLocationSetupServices::CreatePlayerCharacter(type);
        if (hero) {
            const Engine::Vector3 at = hero->Transform().Position();
            Runtime::Console::Log("The hero stands at (" + FormatCoordinate(at.x) + ", "
                                  + FormatCoordinate(at.y) + ", " + FormatCoordinate(at.z) + ").");
        }
        return hero;
    }

    void AddDefaultOfflineWorker(Engine::SceneObject& root) override {
        if (_awaySeconds) {
            GameSaveData& save = *GameSaveData::Instance();
            save.DateBackIslandOnlineTime(root.Scene().Name(), *_awaySeconds);
            DateBackProductionTimers(save, *_awaySeconds);
            _awaySeconds.reset();
        }
        IslandLocationSetupServices::AddDefaultOfflineWorker(root);
        WatchOfflineMining(root.Scene().Name());
        if (!root.GetComponent<OfflineTimeReport>()) {
            root.AddComponent<OfflineTimeReport>();
        }
    }

private:
    // Tenths, enough to see where the hero stands.
    static std::string FormatCoordinate(float value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
        return text;
    }

    std::optional<double> _awaySeconds;
};

// Each seam with the class installed for it, and each of its hooks with the class that answers
// it ("base: not there" for the seam's own answer).
void PrintSeams() {
    std::string seam;
    for (const SeamHook& hook : ShippedSeamHooks()) {
        if (hook.seam != seam) {
            seam = hook.seam;
            std::printf("%s (%s), installed: %s\n", seam.c_str(), hook.header.c_str(),
                        hook.installed == seam ? "none" : hook.installed.c_str());
        }
        std::printf("  %s: %s\n", hook.hook.c_str(),
                    hook.AtBaseAnswer() ? "base: not there" : hook.answeredBy.c_str());
    }
}

// The scripted upgrade on the island: buys axe levels until one waits for its timer, ends that
// timer through its skip request (as the skip-time screen's complete button does) and lets the
// island's upgrade controller apply the level in a later frame. Each applied level is logged
// with the player's XP. False (logged) when no level got applied.
bool PlayScriptedUpgrade() {
    const std::shared_ptr<GameSaveData> save = GameSaveData::Instance();
    const Engine::Scene level = Engine::SceneManager::GetSceneByName("Level");
    if (!save || !level.IsLoaded()) {
        Runtime::Console::LogError("The scripted upgrade found no island.");
        return false;
    }
    const Engine::Ref<UpgradeController>& controller = UpgradeController::Instance();
    if (!controller) {
        Runtime::Console::LogError("The first scene has no upgrade controller.");
        return false;
    }
    int applied = 0;
    const Runtime::EventSubscription subscription = controller->UpgradeApplied.Add(
        [&applied, &save](UpgradeType type, const std::string& owner) {
            ++applied;
            const int level = save->GetUpgradeLevelContainer(owner, type).LevelIndex() + 1;
            Runtime::Console::Log("Scripted upgrade: upgrade applied, " + Runtime::EnumName(type)
                                  + " level " + std::to_string(level) + ", XP "
                                  + std::to_string(save->XP()) + ".");
        });
    constexpr int kMaxPurchases = 3;
    for (int purchase = 0; purchase < kMaxPurchases; ++purchase) {
        if (!controller->AddLevel("", UpgradeType::Axe)) {
            break;
        }
    }
    if (TimeContainer* timer = controller->TryGetUpgradeTimeContainer("", UpgradeType::Axe)) {
        const int before = applied;
        Runtime::Console::Log("Scripted upgrade: Axe waits "
                              + std::to_string(static_cast<int>(timer->Interval()))
                              + " s; skipping its time.");
        TimeContainerSkipTimeParameters(*timer, "scripted_session", {}).Complete();
        Engine::FrameLoop::RunUntil([&] { return applied > before; }, kMaxStartupFrames,
                                    kFrameSeconds);
    }
    controller->UpgradeApplied.Remove(subscription);
    if (applied == 0) {
        Runtime::Console::LogError("The scripted upgrade applied no level.");
        return false;
    }
    return true;
}

// The hero of the scripted trip on a level that makes none (the hub), as the gates' trigger
// zones see it.
class StandInHero final : public PlayerCharacterTarget {};

RUNTIME_TYPE_NAME(StandInHero, "Game.StandInHero")

// The scripted trip: the level's hero (a stand-in on a level without one) appears 10 units before
// the trigger zone of the island's gate to `target` and walks into it, the island's hero on its
// own legs, the stand-in half a unit a frame; the gate stores the new level and restarts, and the
// runner waits for the new level's root to start. False (logged) when the island has no such
// gate or the level did not start.
bool PlayScriptedTrip(const std::string& target) {
    BaseGate* gate = nullptr;
    for (BaseGate* each : BaseGate::Instances()) {
        if (each->TargetLevel() == target && each->Trigger()) {
            gate = each;
            break;
        }
    }
    if (gate == nullptr) {
        Runtime::Console::LogError("The island has no gate to '" + target + "'.");
        return false;
    }
    const Engine::Vector3 zone = gate->Trigger()->Transform().Position();
    const Engine::Vector3 start = zone - Engine::Vector3(10, 0, 0);
    Engine::Ref<Engine::SceneObject> walker;
    if (const Engine::Ref<PlayerCharacter> hero = ScriptedHero();
        hero && hero->SceneObject()->GetComponent<PlayerCharacterTarget>()) {
        if (!ScriptedHeroReady(*hero)) {
            Runtime::Console::LogError("The island's hero did not stand up for the trip.");
            return false;
        }
        hero->Warp(start);
        Runtime::Console::Log("Scripted trip: the island's hero walks into the gate to " + target
                              + ".");
        hero->Go({1, 0, 0}, 10);
    } else {
        walker = Engine::SceneObject::Create("StandInHero",
                                             gate->GateBehaviour().SceneObject()->Scene());
        walker->Transform().SetPosition(start);
        walker->AddComponent<Engine::SphereCollider>();
        walker->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        walker->AddComponent<StandInHero>();
        Runtime::Console::Log("Scripted trip: a stand-in hero walks into the gate to " + target
                              + ".");
    }
    Engine::FrameLoop::RunUntil(
        [&] {
            if (walker) {
                Engine::Transform& transform = walker->Transform();
                transform.SetPosition(
                    Engine::Vector3::MoveTowards(transform.Position(), zone, 0.5f));
            }
            return GameSaveData::Instance()->CurrentLocation() == target;
        },
        kMaxStartupFrames, kFrameSeconds);
    bool started = false;
    Runtime::EventSubscription loaded;
    Engine::Ref<Location> root;
    Engine::FrameLoop::RunUntil(
        [&] {
            const Engine::Ref<Location> current = Location::Instance();
            if (current && current != root && current->LevelName() == target) {
                root = current;
                loaded = root->WasLoaded.Add([&started] { started = true; });
            }
            return started;
        },
        kMaxStartupFrames, kFrameSeconds);
    if (root) {
        root->WasLoaded.Remove(loaded);
    }
    if (!started) {
        Runtime::Console::LogError("The trip to '" + target + "' did not start that level.");
        return false;
    }
    Runtime::Console::Log("Scripted trip: " + target + " started.");
    return true;
}

}  // namespace Game

int main(int argc, char** argv) {
    Game::GameOptions options;
    if (std::optional<int> exitCode = Game::ParseCommandLine(argc, argv, options)) {
        return *exitCode;
    }
    if (!options.assetsFolder.empty()) {
        Engine::ApplicationPaths::SetDataPath(
            std::filesystem::absolute(options.assetsFolder).string());
    }
    if (!options.dataFolder.empty()) {
        Engine::ApplicationPaths::SetPersistentDataPath(
            std::filesystem::absolute(options.dataFolder).string());
    }
    Game::RunnerClock::Start(options.startTime);
    if (options.seed) {
        Game::SeedRandomSources(*options.seed);
    }

    if (options.screenSize) {
        Engine::Screen::SetSize(options.screenSize->first, options.screenSize->second);
    }
    Engine::SceneLoop::Install();
    Engine::Tweens::Install();
    Engine::UI::CanvasUpdateRegistry::Install();
    try {
        Engine::Layers::Load(Engine::Layers::ProjectFile());
    } catch (...) {
        Runtime::Console::LogException(std::current_exception());
        return 1;
    }
    // Scenes are data files (assets/scenes) that name the shipped game's component types.
    Game::ComposeShippedGame();
    if (options.seams) {
        Game::PrintSeams();
        return 0;
    }
    const Game::FrontEnd frontEnd(static_cast<Game::FrontEndDetail>(options.frontEndDetail));
    Game::LocationSetupServices::SetCurrent(
        std::make_shared<Game::RunnerLocationServices>(options.awaySeconds));
    Game::InstallScriptedIslandZones();
    if (options.fight) {
        Game::InstallScriptedFight();
    }
    if (options.revive) {
        Game::InstallScriptedRevive();
    }
    if (options.equipment) {
        Game::InstallScriptedEquipment();
    }
    if (options.pets) {
        Game::InstallScriptedPets();
    }
    if (options.trader) {
        Game::InstallScriptedUnlockables();
    }
    Game::InstallScriptedGemsScreens();

    Game::TimeUtils::SetUrl(options.timeServerHost.empty()
                                ? std::string()
                                : Game::TimeUtils::UrlForHost(options.timeServerHost));
    // The framework's bootstrap log, printed as a summary when the start-up ends. Its mode is read
    // through the settings asset, so the built-in settings are registered first.
    try {
        Game::GameSettingsLoader::RegisterBuiltInAsset();
        Loomwork::Loggers::BootstrapLoggerSettings logSettings;
        logSettings.SetReleaseLoggingMode(Halden::BootstrapLoggingMode::Summary);
        logSettings.SetDevLoggingMode(Halden::BootstrapLoggingMode::Summary);
        auto logger = std::make_shared<Loomwork::Loggers::BootstrapLogger>(logSettings);
        Loomwork::Loggers::BootstrapLogger::SetCurrent(logger);
        logger->Start();  // running before the first scene, so its bootstrap can log
    } catch (...) {
        Runtime::Console::LogException(std::current_exception());
        return 1;
    }

    Game::QuillKitApp::init(GAME_PUBLISHER_APP_KEY);
    // The publisher's remote configuration stands in with its defaults, which switch delayed
    // upgrades off; the runner's answers switch them on, so that the scripted session plays a
    // timed upgrade.
    QuillKitInternal::QuillKitGameConfig remoteConfig;
    remoteConfig.DelayedUpgradesEnabled = 1;
    QuillKitInternal::QuillKit::SetGameConfig(std::move(remoteConfig));
    // The first scene composes the host as it wakes.
    Game::Bootstrap::SetOptions({.failStartup = options.failStartup});
    static_cast<void>(Engine::SceneManager::LoadSceneAsync("Main"));
    Engine::FrameLoop::RunUntil(
        [] {
            const Runtime::Task<>& run = Game::Bootstrap::HostRun();
            return run && run.IsCompleted();
        },
        Game::kMaxStartupFrames, Game::kFrameSeconds);
    const Runtime::Task<> run = Game::Bootstrap::HostRun();
    if (!run) {
        Runtime::Console::LogError("The first scene did not start the game.");
        return 1;
    }
    if (run.IsCompletedSuccessfully() && options.playerName) {
        Game::GameSaveData::Instance()->SetPlayerName(*options.playerName);
    }
    const bool scripted = !run.IsCompletedSuccessfully() || options.scriptFile.empty()
                          || Game::PlayScript(options.scriptFile, {options.killAtFrame});
    const bool farmPass =
        run.IsCompletedSuccessfully() && options.farmPass && Game::StartScriptedDailyMissions();
    const bool talked =
        !run.IsCompletedSuccessfully() || !options.npcTalk || Game::PlayScriptedNpcTalk();
    if (run.IsCompletedSuccessfully() && options.scriptFile.empty()) {
        (void)Game::PlayScriptedUpgrade();
        (void)Game::PlayScriptedUpgradeScreen();
        (void)Game::PlayScriptedIslandZones();
        (void)Game::PlayScriptedTradePort(options.awaySeconds);
        // Before the sawmill exists: the drops' frames would turn its leftover wood into planks.
        (void)Game::PlayScriptedDrops();
        (void)Game::PlayScriptedWorkers();
        (void)Game::PlayScriptedOrderStall();
        // Before the sawmill, whose leftover wood the farm's and the boat trip's frames would
        // otherwise turn into planks.
        (void)Game::PlayScriptedAnimals();
        (void)Game::PlayScriptedBoatsFishing();
        (void)Game::PlayScriptedQuests();
        // Before the sawmill, whose leftover wood the gem mines' screen's close would turn into
        // planks.
        (void)Game::PlayScriptedGemsScreens();
        (void)Game::PlayScriptedProduction();
        (void)Game::PlayScriptedBuildingSite();
        (void)Game::PlayScriptedPickups();
    }
    if (farmPass) {
        Game::FinishScriptedDailyMissions();
    }
    const bool passScreen =
        !run.IsCompletedSuccessfully() || !options.passScreen || Game::PlayScriptedPassScreen();
    const bool fought =
        !run.IsCompletedSuccessfully() || !options.fight || Game::PlayScriptedFight();
    const bool travelled = !run.IsCompletedSuccessfully() || !options.travelTarget
                           || Game::PlayScriptedTrip(*options.travelTarget);
    const bool revived =
        !run.IsCompletedSuccessfully() || !options.revive || Game::PlayScriptedRevive();
    const bool equipped =
        !run.IsCompletedSuccessfully() || !options.equipment || Game::PlayScriptedEquipment();
    const bool sold =
        !run.IsCompletedSuccessfully() || !options.market || Game::PlayScriptedMarket();
    const bool rodePet =
        !run.IsCompletedSuccessfully() || !options.pets || Game::PlayScriptedPets();
    const bool traded =
        !run.IsCompletedSuccessfully() || !options.trader || Game::PlayScriptedUnlockables();

    // Headless there is nothing to play: the runner asks to quit as game code does, and the
    // main loop ends on that request with the quit message, which saves.
    Loomwork::LoomGameSaveData::CloseApplication();
    Engine::FrameLoop::RunUntil(&Engine::Application::IsQuitRequested, Game::kMaxStartupFrames,
                                Game::kFrameSeconds);
    Engine::ApplicationMessages::SendQuit();
    Game::RunnerClock::Keep();

    int exitCode = 1;
    if (run.IsCompletedSuccessfully()) {
        exitCode = fought && travelled && revived && equipped && scripted && sold && rodePet
                           && traded && passScreen && talked
                       ? 0
                       : 1;
    } else if (!run.IsCompleted()) {
        Runtime::Console::LogError("The start-up did not finish within its frames.");
    } else {
        // The bootstrap log has written the failure; reading it here marks it as handled.
        (void)run.Exception();
    }
    // Work still waiting under the global token (the clock's server-time retries, network
    // polls) unwinds now; dropped while suspended it would never be freed. Then the process
    // state is taken apart highest layer first, as its resets order it, before the static
    // destructors run in an order of their own.
    Halden::Threading::EngineCancellationTokenSource::CancelGlobal();
    Runtime::ResetProcessState();
    return exitCode;
}
