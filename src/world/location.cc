/*
 * Runs a level root from wake to destruction. Waking fixes the scene name, prepares the camera,
 * mends the loaded save and starts a background download; enabling follows the save and credits
 * offline time; the start routine then brings up music, navigation, hero and missions, and raises
 * WasLoaded. Handlers taken on waking last until destruction, those taken on enabling until
 * disabling, and the destructor drops both kinds again in case those messages never came. Three
 * process-wide flags outlive a single level and carry state from one level start to the next.
 */
#include "world/location.h"

#include <algorithm>
#include <array>
#include <exception>
#include <functional>

#include "extensions/sound/sound_tarnger.h"
#include "game/play/game_manager.h"
#include "host/framework/bootstrap_logger.h"
#include "platform/engine/component_types.h"
#include "platform/engine/navigation/nav_mesh_agent.h"
#include "platform/engine/random.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/process_resets.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/production_area.h"
#include "save/purchases_area.h"
#include "save/quests_area.h"
#include "save/resource_storage_area.h"
#include "settings/ai_enemy_type.h"
#include "settings/game_settings.h"
#include "world/gameplay_data.h"
#include "world/helpers.h"
#include "world/location_setup_services.h"
#include "world/location_visit_services.h"
#include "world/world_component_types.h"

namespace Game {

namespace {

// Process-wide, for one run of the application.
bool g_hubEnteringTracked = false;
bool g_useCameraFallback = true;
bool g_removeObjectStrokes = false;
// Puts the flags back to the values they are initialised with above, so a new default has to be
// changed in both places.
RUNTIME_PROCESS_RESET(Game, [] {
    g_hubEnteringTracked = false;
    g_useCameraFallback = true;
    g_removeObjectStrokes = false;
});

constexpr std::string_view kPlayerStorage = "PlayerStorage";
// Serves both as the product id of the portal and as the name of the storage that holds the stones
// put into it; RepairSave uses it in both roles.
constexpr std::string_view kCrystalPortalPurchase = "CrystalPortalPurchase";
// Two product ids that stand for one product: buying either buys both.
constexpr std::array<std::string_view, 2> kProductPair{"1f188260-4946-4a86-9799-7bf3896dddf2",
                                                       "6ea53f3f-aa80-4894-827a-df2fbb0e3bf9"};
constexpr std::string_view kDefaultArenaLevel = "Cave G_Simple";

// Does nothing when there is no current bootstrap logger, so callers need no check of their own.
void BootstrapLog(std::string_view text) {
    if (const auto& logger = Loomwork::Loggers::BootstrapLogger::Current()) {
        logger->Log(Runtime::LogType::Log, text);
    }
}

// Walks depth first, adding an object's own workers before those of its children. It appends
// without clearing `found` and doesn't look at whether an object is active, so workers on inactive
// objects are gathered too.
void CollectBelow(Engine::SceneObject& object,
                  std::vector<Engine::Ref<OfflineLocationBehaviour>>& found) {
    for (const auto& component : object.Components()) {
        if (auto worker = std::dynamic_pointer_cast<OfflineLocationBehaviour>(component)) {
            found.emplace_back(std::move(worker));
        }
    }
    Engine::Transform& transform = object.Transform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        CollectBelow(*transform.GetChild(i).SceneObject(), found);
    }
}

}  // namespace

std::string Location::LevelName() const {
    std::string name = SceneObject()->Scene().Name();
    return name.empty() ? _levelName : name;
}

// Matches any scene whose name contains the text, so "DistantIsland_2" counts as well; the
// comparison is case-sensitive.
bool Location::IsDistantIsland() const {
    return LevelName().find("DistantIsland") != std::string::npos;
}

bool Location::IsRaidHub() const {
    return LevelName() == GameSettings::Get().RaidHub();
}

// False both when no level root exists and when the root has not yet created its hero; OnDestroy
// empties the hero again.
bool Location::WasPlayerSpawned() {
    const Engine::Ref<Location>& location = Instance();
    return location && location->_playerCharacter;
}

bool Location::HubEnteringTracked() {
    return g_hubEnteringTracked;
}

bool Location::UseCameraFallback() {
    return g_useCameraFallback;
}

void Location::Awake() {
    // Kept for the disable of an unloading scene, which has lost its name by then.
    _levelName = SceneObject()->Scene().Name();
    LocationSetupServices& services = LocationSetupServices::Current();
    services.StopSeaRollen();
    services.NewIslandWasLoaded(_introScene, _introScene);
    if (_playerCharacterSpawnPoint) {
        services.MoveCameraToPosition(_playerCharacterSpawnPoint->Transform().Position());
    }
    services.SetCameraBackgroundColor(_backgroundColor);
    // Without a loaded save there is neither a repair nor potion counting for this level, because
    // the subscription isn't tried again later.
    if (const std::shared_ptr<GameSaveData> save = CurrentSave()) {
        // Runs before the subscription below, so a stone added by the repair doesn't reach
        // OnResourceUpdated.
        RepairSave(*save);
        // "PlayerStorage" covers every player storage.
        _resourceUpdates = AreaOf<ResourceStorageArea>(*save).SubscribeResourceUpdates(
            std::string(kPlayerStorage), this, &Location::OnResourceUpdated);
    }
    if (const Engine::Ref<GameManager>& manager = GameManager::Instance()) {
        if (const std::shared_ptr<IGameEventsController>& events =
                manager->GameEventsController()) {
            // Held weakly, so the level doesn't keep the controller alive. The handler below
            // captures `this` and therefore has to be dropped before the root goes, which
            // DropWakeSubscriptions does.
            _gameEvents = events;
            _eventStarted = events->EventStarted.Subscribe(
                [this](IGameEventsController&, const std::string&) { OnGameEventStarted(); });
        }
    }
    // Not awaited: the level goes on while the content downloads.
    static_cast<void>(PrepareEnemyContentAsync());
}

// Safe to repeat at every level start: a returned stone makes its count non-zero, so the next pass
// leaves it alone.
void Location::RepairSave(GameSaveData& save) const {
    PurchasesArea& purchases = AreaOf<PurchasesArea>(save);
    ResourceStorageArea& storages = AreaOf<ResourceStorageArea>(save);
    const ProductionArea& production = AreaOf<ProductionArea>(save);
    const std::string playerStorage(kPlayerStorage);
    const std::string portalPurchase(kCrystalPortalPurchase);
    // Once the portal is bought the stones are no longer checked, so a found stone with both
    // counts at 0 stays that way.
    if (!purchases.IsProductPurchased(portalPurchase)) {
        const std::array<std::pair<bool, ResourceType>, 3> stones{
            std::pair{production.RedPortalStoneWasFound(), ResourceType::PortalStoneRed},
            std::pair{production.GreenPortalStoneWasFound(), ResourceType::PortalStoneGreen},
            std::pair{production.BluePortalStoneWasFound(), ResourceType::PortalStoneBlue}};
        for (const auto& [found, stone] : stones) {
            // A stone counts as lost only if it was found and is in neither storage. Red found
            // with 0 held and 0 in the portal adds 1; red found with 0 held and 1 in the portal
            // adds nothing.
            if (found && storages.GetResource(playerStorage, stone) == 0
                && storages.GetResource(portalPurchase, stone) == 0) {
                storages.AddResource(playerStorage, stone, 1, "bug_fix", true);
            }
        }
    }
    const bool eitherBought =
        std::any_of(kProductPair.begin(), kProductPair.end(), [&purchases](std::string_view id) {
            return purchases.IsProductPurchased(std::string(id));
        });
    // With only the first id bought, both ids are purchased here, the one already owned included;
    // with neither bought the loop is skipped.
    if (eitherBought) {
        for (std::string_view id : kProductPair) {
            purchases.PurchaseProduct(std::string(id), true);
        }
    }
}

// The default enemy set is assigned before the first suspension, so an arena has it to fall back
// on while the download runs or if it fails.
Runtime::Task<> Location::PrepareEnemyContentAsync() {
    const Engine::Ref<GameSettings> settings = GameSettings::Instance();
    _arenaEnemySet = settings ? settings->GetDefaultArenaEnemySet() : nullptr;
    const std::string level = LevelName();
    // This arena uses the default set itself, so nothing is downloaded for it.
    if (_isArena && level == kDefaultArenaLevel) {
        co_return;
    }
    const GameSettings::ArenaEmemySet* levelSet =
        _isArena && settings ? settings->GetArenaEnemySet(level) : nullptr;
    // The continuation may run after the level was unloaded: it reads the root through a handle.
    const auto self = Engine::Ref<Location>::From(this);
    bool downloaded = false;
    try {
        // A failed download is logged and leaves `downloaded` false: an arena then keeps the
        // default set, and other levels report no full enemy set.
        downloaded = co_await LocationSetupServices::Current().DownloadInBackground(
            Runtime::EnumName(AIEnemyType::Ant) + "Enemy");
    } catch (...) {
        Runtime::Console::LogException(std::current_exception());
    }
    // No member may be touched between the resumption and this check, since `this` may already be
    // destroyed.
    if (!self) {
        co_return;
    }
    if (_isArena) {
        if (downloaded) {
            _arenaEnemySet = levelSet;
        }
    } else {
        _hasFullEnemySet = downloaded;
    }
}

void Location::Start() {
    StartRoutine(LevelStartRoutine());
}

Engine::Routine Location::LevelStartRoutine() {
    LocationSetupServices& services = LocationSetupServices::Current();
    LocationVisitServices& visit = LocationVisitServices::Current();
    visit.TrackIslandEvent("island_enter");
    // The flag is set on the first hub start, so later hub visits in the same run skip the report.
    if (!g_hubEnteringTracked && IsHUB()) {
        visit.RaidIslandOpen();
        g_hubEnteringTracked = true;
    }
    StartLevelMusic(false, false);
    RebuildNavMesh();
    // Everything below runs a frame later, after the meshes have been rebuilt; until then
    // PlayerCharacter() is empty.
    co_yield nullptr;
    Engine::SceneManager::SetActiveScene(SceneObject()->Scene());
    services.StopFocusRoutine();
    _playerCharacter = services.CreatePlayerCharacter(_playerCharacterType);
    if (!_introScene) {
        // The intro scene is left out, so the hero can start there without an axe. Elsewhere an
        // axe value of 0 or less is raised by unlocking the upgrade; without gameplay data nothing
        // is unlocked.
        GameplayData* values = GameplayData::Instance().Get();
        if (values != nullptr && values->Axe().Value() <= 0) {
            services.UnlockUpgrade(UpgradeType::Axe);
        }
    }
    // Runs beside this routine, which goes on to the missions without waiting for it.
    StartRoutine(ToolPickupRoutine());
    if (_isIsland) {
        services.LoadMissionsForCurrentLevel(g_useCameraFallback);
    } else {
        services.LinkExistedMissionsToTheCurrentLevel();
        // Visit counting starts only here, so a level marked as an island gets no dungeon
        // statistics even if it is also a battle zone.
        if (_battleZone && !_introScene) {
            BeginDungeonStatistics();
        }
    }
    services.LoadQuestMissionForCurrentLevel(g_useCameraFallback);
    services.OfferControllersLevelLoaded();
    WasLoaded.Raise();
    // Read after WasLoaded, so a listener that switches outlines off during that event still
    // affects this level.
    if (g_removeObjectStrokes) {
        DoRemoveObjectStrokes();
    }
    services.ShowArenaTimer(false);
    // Cleared last because both mission loads above read it: on the first level of a run both get
    // true, on later ones both get false.
    g_useCameraFallback = false;
}

bool Location::RemoveObjectStrokes() {
    return g_removeObjectStrokes;
}

void Location::SetRemoveObjectStrokes(bool value) {
    g_removeObjectStrokes = value;
}

void Location::DoRemoveObjectStrokes() {
    Helpers::RemoveRendererStrokesBelow(*SceneObject());
}

// Only the first surface decides. An empty first reference gives false even if later surfaces hold
// data, and then callbacks wait for a rebuild.
bool Location::IsNavMeshBuilded() const {
    return _navMeshSurfaces.empty()
           || (_navMeshSurfaces.front() && _navMeshSurfaces.front()->HasData());
}

void Location::RebuildNavMesh() {
    // The agents switched off around the build warn; those warnings need no stack traces.
    const Runtime::StackTraceLogType traces =
        Runtime::Console::GetStackTraceLogType(Runtime::LogType::Warning);
    Runtime::Console::SetStackTraceLogType(Runtime::LogType::Warning,
                                           Runtime::StackTraceLogType::None);
    // Remembers each agent's own state, so one that was already off before the build stays off
    // afterwards.
    std::vector<std::pair<Engine::Ref<Engine::NavMeshAgent>, bool>> agents;
    for (auto& agent : SceneObject()->GetComponentsInChildren<Engine::NavMeshAgent>(true)) {
        agents.emplace_back(agent, agent->Enabled());
        agent->SetEnabled(false);
    }
    BootstrapLog(">> Build NavMesh");
    for (const auto& surface : _navMeshSurfaces) {
        if (surface) {
            surface->RemoveData();
            surface->SetOverrideTileSize(true);
            surface->SetTileSize(32);
            surface->BuildNavMesh();
        }
    }
    BootstrapLog("<< Build NavMesh");
    for (const auto& [agent, enabled] : agents) {
        if (agent) {
            agent->SetEnabled(enabled);
        }
    }
    Runtime::Console::SetStackTraceLogType(Runtime::LogType::Warning, traces);
    // The list is emptied before the calls, so a callback may subscribe or unsubscribe without
    // disturbing the loop. Unsubscribing from inside a callback therefore no longer stops another
    // one of the same round.
    auto callbacks = std::exchange(_navMeshBuilded, {});
    for (const auto& [handle, callback] : callbacks) {
        callback();
    }
}

std::optional<std::uint64_t> Location::SubscribeOnNavMeshBuilded(std::function<void()> callback) {
    if (!callback) {
        return std::nullopt;
    }
    if (IsNavMeshBuilded()) {
        callback();
        return std::nullopt;
    }
    // Handles count up from 1 and are not reused by this root, so a stale handle removes nothing.
    _navMeshBuilded.emplace_back(++_lastNavMeshBuildedHandle, std::move(callback));
    return _lastNavMeshBuildedHandle;
}

void Location::UnsubscribeOnNavMeshBuilded(std::uint64_t handle) {
    std::erase_if(_navMeshBuilded, [handle](const auto& each) { return each.first == handle; });
}

// The forced replay is tested first and wins even in a battle zone; it plays nothing if no
// playlist has been chosen on this visit.
void Location::StartLevelMusic(bool forceUpdatePlaylist, bool forcedPlayActualIslandMusic) {
    if (forcedPlayActualIslandMusic) {
        if (_actualMusic) {
            PlayMusic(*_actualMusic);
        }
    } else if (_battleZone) {
        PlayMusic(_isArena ? _raidDangeonMusic : _dangeonMusic);
    } else if (UpdatePlaylist(forceUpdatePlaylist)) {
        // Relies on UpdatePlaylist returning true only when _actualMusic holds a playlist.
        PlayMusic(*_actualMusic);
    }
}

void Location::PlayMusic(const std::vector<std::string>& playlist) {
    using Tarn::SoundTarnger::SoundTarnger;
    const Engine::Ref<SoundTarnger> sound = Tarn::MonoSingleton<SoundTarnger>::Instance();
    // An empty list leaves the current music untouched and keeps the random pick below from
    // indexing into nothing.
    if (playlist.empty() || !sound) {
        return;
    }
    const auto owner = Engine::Ref<Engine::Behaviour>::From(this);
    switch (_playlistMode) {
    case PlaylistMode::RandomOne:
        sound->PlayMusic(owner,
                         playlist[Engine::Random::Range(0, static_cast<int>(playlist.size()))]);
        break;
    case PlaylistMode::RandomizedPool:
        sound->PlayMusic(owner, SoundTarnger::PlayingOrder::Random, false, playlist);
        break;
    case PlaylistMode::Sequential:
        sound->PlayMusic(owner, SoundTarnger::PlayingOrder::Default, false, playlist);
        break;
    case PlaylistMode::IntroThanRandomized:
        sound->PlayMusic(owner, SoundTarnger::PlayingOrder::Random, true, playlist);
        break;
    }
}

// The event is created on first use and shared by all level roots, so listeners can subscribe
// before any level exists and stay subscribed across levels.
Runtime::Event<const std::string&, double>& Location::OfflineTimeCredited() {
    static Runtime::Event<const std::string&, double> credited;
    return credited;
}

void Location::DoOfflineResourceCollectorWork() {
    const std::shared_ptr<ProductionArea> save = CurrentSaveArea<ProductionArea>();
    // Returning here also leaves the stored online time as it was.
    if (_disableOfflineMining || save == nullptr) {
        return;
    }
    // Workers are gathered and initialised once, then reused by later credits. The default worker
    // is requested first so that the search can find it.
    if (_resourceCollectorWork.empty()) {
        LocationSetupServices::Current().AddDefaultOfflineWorker(*SceneObject());
        CollectBelow(*SceneObject(), _resourceCollectorWork);
        for (const auto& worker : _resourceCollectorWork) {
            worker->Initialize(LevelName(), _commonStorageName, _commonStorageUpgradeType);
        }
    }
    std::string level = LevelName();
    // Must be read before the online time is updated at the end, or the time away would be lost.
    // For 600 seconds away, listeners and then each worker get 600, and only afterwards is the new
    // time stored.
    double seconds = save->GetIslandOnlineTime(level);
    OfflineTimeCredited().Raise(level, seconds);
    for (const auto& worker : _resourceCollectorWork) {
        // A worker destroyed since it was gathered is skipped.
        if (worker) {
            worker->DoResourceCollectorWork(seconds);
        }
    }
    save->UpdateLastIslandOnlineTime(level);
}

void Location::OnEnable() {
    SubscribeSave();
    DoOfflineResourceCollectorWork();
    RecalculateQuestPriority();
}

// Keeps the save it subscribed to, so the handlers and StopStoringOnSave deal with the same object
// even if the current save is replaced meanwhile.
void Location::SubscribeSave() {
    _savingSave = CurrentSave();
    if (_savingSave == nullptr) {
        return;
    }
    if (_isIsland) {
        _saving = SavingOf(*_savingSave).Subscribe([this] { StoreOnlineTime(); });
    }
    _sequenceCompleted = AreaOf<QuestsArea>(*_savingSave).SequenceCompleted.Subscribe([this] {
        RecalculateQuestPriority();
    });
    _prepareTutorialComplete =
        AreaOf<MissionsArea>(*_savingSave).PrepareTutorialComplete.Subscribe([this] {
            RecalculateQuestPriority();
        });
}

// Going to the background stores nothing here; the credit on return counts from the last stored
// online time.
void Location::OnApplicationPause(bool paused) {
    if (!paused) {
        DoOfflineResourceCollectorWork();
    }
}

void Location::OnDisable() {
    LocationSetupServices::Current().UnlinkCurrentMission();
    StopStoringOnSave();
    // Stored once more directly, because the save handler has just been dropped. This goes to the
    // save that is current now, not to the one followed while enabled.
    if (_isIsland) {
        StoreOnlineTime();
    }
    StopDungeonStatistics();
}

void Location::OnDestroy() {
    DropWakeSubscriptions();
    _playerCharacter = {};
    Singleton::OnDestroy();
}

// A root freed without its destruction message (a process reset) leaves no handler behind.
Location::~Location() {
    // After a normal disable and destroy these calls find nothing left to drop, so repeating them
    // does no harm.
    StopStoringOnSave();
    DropDungeonSubscriptions();
    DropWakeSubscriptions();
}

void Location::DropWakeSubscriptions() {
    _resourceUpdates.clear();
    // Skipped when the controller is gone.
    _eventStarted.Reset();
    _gameEvents.reset();
}

void Location::StopStoringOnSave() {
    // An empty _savingSave means nothing is subscribed, which makes a second call do nothing.
    if (_savingSave != nullptr) {
        _saving.Reset();
        _sequenceCompleted.Reset();
        _prepareTutorialComplete.Reset();
        _savingSave = nullptr;
    }
}

void Location::StoreOnlineTime() {
    if (const std::shared_ptr<ProductionArea> save = CurrentSaveArea<ProductionArea>()) {
        save->UpdateLastIslandOnlineTime(LevelName());
    }
}

// Leaves the additional on-foot preset unchanged; that one comes only from its own fields.
void Location::SetCameras(const CameraView& player, const CameraView& boat,
                          const CameraView& specialBossZone) {
    _playerCameraDistance = player.distance;
    _playerCameraAngle = player.angle;
    _boatCameraDistance = boat.distance;
    _boatCameraAngle = boat.angle;
    _specialBossZoneDistance = specialBossZone.distance;
    _specialBossZoneAngle = specialBossZone.angle;
}

// A mode added to the enum needs an entry here and a case in PlayMusic, whose switch has no
// default and would otherwise play nothing.
RUNTIME_ENUM_MEMBERS(PlaylistMode, RandomOne, RandomizedPool, Sequential, IntroThanRandomized)

RUNTIME_RECORD_CONVERSIONS(Location)

void RegisterLocationComponentTypes() {
    Engine::ComponentTypes::Register<Location>();
}

}  // namespace Game
