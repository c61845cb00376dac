#pragma once

// The root of a level scene: one per level (the home island, the hub, arenas, caves), reached
// as a scene singleton. It tells the rest of the game which level is loaded and starts it, in an
// order other parts rely on:
// - when the root wakes: the camera's sea roll stops, the HUD hears of the new island, the
//   camera goes to the spawn point with the level's clear colour, two inconsistencies of older
//   saves are repaired, and the enemy content is prepared in the background;
// - when it is enabled: offline production (below);
// - its start routine: "island_enter", the hub visit reported once per run, the level music, the
//   navigation meshes rebuilt with every agent held still, one frame, the hero created, the
//   missions, then WasLoaded; when outlines are switched off (RemoveObjectStrokes), every
//   renderer of the level loses its outline last.
// It also credits the level's offline production: when it is enabled and when the game returns from
// the background, every offline worker below it gets the seconds since the island was last online
// (the device clock; one call per worker whatever the time away), and the online time is stored
// again. On islands the online time is also stored whenever the player save is written and when the
// root is disabled, so a crash never credits the time played since the last save twice.
// On enabling (and after each completed quest sequence or prepared tutorial) it chooses the quest
// givers whose quests this visit offers. In battle zones it counts the visit for the dungeon
// reports: kills, the boss, potions, revivals, the items restored and how the visit ended.
// On the running live event's island it drops the event's tool 2 s into the visit until the save
// records the tools as taken.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "host/framework/singleton.h"
#include "platform/engine/color.h"
#include "platform/engine/navigation/nav_mesh_surface.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"
#include "settings/game_settings_fwd.h"
#include "settings/upgrade_type.h"
#include "world/offline_location_behaviour.h"
#include "world/player_character_type.h"

namespace Game {

class GameSaveData;
class IGameEventsController;
class MissionsArea;
enum class DungeonReport;

// How the level's playlist is played.
enum class PlaylistMode : std::int32_t {
    RandomOne = 0,
    RandomizedPool = 1,
    Sequential = 2,
    IntroThanRandomized = 3,
};
RUNTIME_TYPE_NAME(PlaylistMode, "Game.PlaylistMode");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(PlaylistMode);

class Location : public Loomwork::Singleton<Location> {
public:
    ~Location() override;

    // Raised once per level start, at the end of the start routine's main steps.
    Runtime::Event<> WasLoaded;
    // Raised when the hero is revived on this level.
    Runtime::Event<> PlayerCharacterRevived;

    // Raised by every level root as it hands its offline workers the seconds away (the level's
    // name, the seconds), before they work.
    static Runtime::Event<const std::string&, double>& OfflineTimeCredited();

    // The name of the level's scene: the level's key everywhere. While the scene unloads (its name
    // already gone) the name it had when the root woke.
    std::string LevelName() const;

    bool IsHUB() const { return LevelName() == "Hub"; }

    bool IsDistantIsland() const;
    bool IsRaidHub() const;

    bool IsHome() const { return _home; }

    // The on-screen stick's hint is not played on this level.
    bool HideTutorial() const { return _hideTutorial; }

    void SetHideTutorial(bool value) { _hideTutorial = value; }

    // The created hero; none before the start routine creates it.
    const Engine::Ref<Engine::Behaviour>& PlayerCharacter() const { return _playerCharacter; }

    // A level root exists and holds its hero.
    static bool WasPlayerSpawned();

    // The enemy set of an arena visit: the default one unless the level's own arrived.
    const SettingsRecords::ArenaEmemySet* GetArenaEnemySet() const { return _arenaEnemySet; }

    bool HasFullEnemySet() const { return _hasFullEnemySet; }

    void SetNavMeshSurfaces(std::vector<Engine::Ref<Engine::NavMeshSurface>> surfaces) {
        _navMeshSurfaces = std::move(surfaces);
    }

    const Engine::Ref<Engine::SceneObject>& PlayerCharacterSpawnPoint() const {
        return _playerCharacterSpawnPoint;
    }

    void SetPlayerCharacterSpawnPoint(Engine::Ref<Engine::SceneObject> spawnPoint) {
        _playerCharacterSpawnPoint = std::move(spawnPoint);
    }

    // True without surfaces, else whether the first holds navigation data.
    bool IsNavMeshBuilded() const;

    // Rebuilds every surface with the agents below the root switched off meanwhile (each gets
    // its state back), between ">> Build NavMesh" and "<< Build NavMesh" in the bootstrap log;
    // then runs the waiting callbacks once and forgets them.
    void RebuildNavMesh();

    // Runs `callback` at once when the meshes are built, else once after the next rebuild;
    // the handle takes a waiting callback back (an empty handle for one that ran).
    [[nodiscard]] std::optional<std::uint64_t>
    SubscribeOnNavMeshBuilded(std::function<void()> callback);
    void UnsubscribeOnNavMeshBuilded(std::uint64_t handle);

    // Plays the level's music: the battle playlists in battle zones, else the level's playlist
    // when it changed (always on the first call of a visit) or when forced.
    void StartLevelMusic(bool forceUpdatePlaylist, bool forcedPlayActualIslandMusic);

    // Process-wide: whether the hub visit was reported, and whether the next mission load may
    // fall back to the camera (only on the first level start of a run).
    static bool HubEnteringTracked();
    static bool UseCameraFallback();

    // Process-wide, off by default: the levels and the pickups draw no outlines. Read when a level
    // has started and when a pickup starts a life or a flight, so a change shows from then on.
    static bool RemoveObjectStrokes();
    static void SetRemoveObjectStrokes(bool value);

    // Hides the outline of every renderer below the root, inactive ones included.
    void DoRemoveObjectStrokes();

    bool IsIsland() const { return _isIsland; }

    void SetIsIsland(bool value) { _isIsland = value; }

    // The level is the first-play intro scene.
    bool IntroScene() const { return _introScene; }

    void SetIntroScene(bool value) { _introScene = value; }

    bool BattleZone() const { return _battleZone; }

    void SetBattleZone(bool value) { _battleZone = value; }

    bool BossZone() const { return _bossZone; }

    void SetBossZone(bool value) { _bossZone = value; }

    bool IsArena() const { return _isArena; }

    void SetIsArena(bool value) { _isArena = value; }

    // How far and at which angles the game camera follows the hero on foot, aboard and in a
    // special boss zone.
    struct CameraView {
        float distance = 24;
        Engine::Vector2 angle{45, 0};
    };

    CameraView PlayerCamera() const { return {_playerCameraDistance, _playerCameraAngle}; }

    // The second preset of the camera on foot.
    CameraView AdditionalPlayerCamera() const {
        return {_additionalPlayerCameraDistance, _additionalPlayerCameraAngle};
    }

    CameraView BoatCamera() const { return {_boatCameraDistance, _boatCameraAngle}; }

    CameraView SpecialBossZoneCamera() const {
        return {_specialBossZoneDistance, _specialBossZoneAngle};
    }

    void SetCameras(const CameraView& player, const CameraView& boat,
                    const CameraView& specialBossZone);

    // The special boss zone's distance for the rest of the visit.
    void SetSpecialZoneDistance(float distance) { _specialBossZoneDistance = distance; }

    // A reference point of the level, and where the princess and the live event's tool appear.
    const Engine::Ref<Engine::SceneObject>& Anchor() const { return _anchor; }

    void SetAnchor(Engine::Ref<Engine::SceneObject> anchor) { _anchor = std::move(anchor); }

    void SetPrincessSpawnPoint(Engine::Ref<Engine::SceneObject> point) {
        _princessSpawnPoint = std::move(point);
    }

    void SetToolsSpawnPoint(Engine::Ref<Engine::SceneObject> point) {
        _toolsSpawnPoint = std::move(point);
    }

    // Plays the single combat track (the raid one in an arena).
    void StartCombatMusic();

    // The playlist last given to the sound manager on this visit; none before the first.
    const std::optional<std::vector<std::string>>& ActualMusic() const { return _actualMusic; }

    void SetMusic(std::vector<std::string> music, std::string introMusic) {
        _music = std::move(music);
        _introMusic = std::move(introMusic);
    }

    void SetPlaylistMode(PlaylistMode mode) { _playlistMode = mode; }

    PlaylistMode GetPlaylistMode() const { return _playlistMode; }

    void SetBattleMusic(std::vector<std::string> dungeon, std::vector<std::string> raidDungeon,
                        std::string combat, std::string raidCombat) {
        _dangeonMusic = std::move(dungeon);
        _raidDangeonMusic = std::move(raidDungeon);
        _combatMusic = std::move(combat);
        _raidCombatMusic = std::move(raidCombat);
    }

    // The quest givers whose quests this visit offers: the owners the save has given sequences
    // to (up to the settings' budget), "Princess", other givers of the settings in random order
    // while the budget lasts, then "Level_Keeper". Chosen on enabling and again after each
    // completed sequence or prepared tutorial.
    void RecalculateQuestPriority();
    // Chooses the givers first when they were not chosen yet.
    bool IsQuestOwnerInPriority(const std::string& owner);

    // The dungeon visit's counts: the enemy spawn points of the cave's set (0 without one,
    // read once per visit), the kills, whole seconds of game time since the dungeon began.
    int TotalEnemies();

    int EnemiesKilled() const { return _enemiesKilled; }

    int SecondsInTheCave() const;

    // The hero picked up the items lost at a death: reported once per visit.
    void OnLostItemsRestored();

    // The analytics context of the raid dungeon: with a boss name (the boss events) the potions
    // and revivals of the raid boss fight, without one those of the whole visit.
    std::string GetRaidDangeonContext(const std::string& bossName) const;

    // Set by the boss while a raid boss fight goes on: potions and revivals count for it too.
    bool IsOngoingRaidBossFight() const { return _isOngoingRaidBossFight; }

    void SetIsOngoingRaidBossFight(bool value) { _isOngoingRaidBossFight = value; }

    bool DisableOfflineMining() const { return _disableOfflineMining; }

    void SetDisableOfflineMining(bool value) { _disableOfflineMining = value; }

    // The id of the island's common storage.
    const std::string& CommonStorageName() const { return _commonStorageName; }

    // The storage upgrade that sets the island's common storage capacity.
    UpgradeType CommonStorageUpgradeType() const { return _commonStorageUpgradeType; }

    void SetCommonStorage(std::string name, UpgradeType upgradeType) {
        _commonStorageName = std::move(name);
        _commonStorageUpgradeType = upgradeType;
    }

    // Hands the seconds away to every offline worker below the root, then stores the online
    // time; nothing with offline mining switched off.
    void DoOfflineResourceCollectorWork();

    template <class Self = Location>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_navMeshSurfaces", &Self::_navMeshSurfaces),
            Field("_playerCharacterSpawnPoint", &Self::_playerCharacterSpawnPoint),
            Field("_princessSpawnPoint", &Self::_princessSpawnPoint),
            Field("_anchor", &Self::_anchor),
            Field("_toolsSpawnPoint", &Self::_toolsSpawnPoint),
            Field("_playerCharacterType", &Self::_playerCharacterType),
            Field("_isIsland", &Self::_isIsland),
            Field("_home", &Self::_home),
            Field("_hideTutorial", &Self::_hideTutorial),
            Field("_backgroundColor", &Self::_backgroundColor),
            Field("_playlistMode", &Self::_playlistMode),
            Field("_music", &Self::_music),
            Field("_dangeonMusic", &Self::_dangeonMusic),
            Field("_raidDangeonMusic", &Self::_raidDangeonMusic),
            Field("_combatMusic", &Self::_combatMusic),
            Field("_raidCombatMusic", &Self::_raidCombatMusic),
            Field("_introMusic", &Self::_introMusic),
            Field("_introScene", &Self::_introScene),
            Field("_battleZone", &Self::_battleZone),
            Field("_bossZone", &Self::_bossZone),
            Field("_isArena", &Self::_isArena),
            Field("_playerCameraDistance", &Self::_playerCameraDistance),
            Field("_playerCameraAngle", &Self::_playerCameraAngle),
            Field("_additionalPlayerCameraDistance", &Self::_additionalPlayerCameraDistance),
            Field("_additionalPlayerCameraAngle", &Self::_additionalPlayerCameraAngle),
            Field("_boatCameraDistance", &Self::_boatCameraDistance),
            Field("_boatCameraAngle", &Self::_boatCameraAngle),
            Field("_specialBossZoneDistance", &Self::_specialBossZoneDistance),
            Field("_specialBossZoneAngle", &Self::_specialBossZoneAngle),
            Field("_disableOfflineMining", &Self::_disableOfflineMining),
            Field("_commonStorageName", &Self::_commonStorageName),
            Field("_commonStorageUpgradeType", &Self::_commonStorageUpgradeType)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct EventMusic;

    void RepairSave(GameSaveData& save) const;
    Runtime::Task<> PrepareEnemyContentAsync();
    Engine::Routine LevelStartRoutine();
    Engine::Routine ToolPickupRoutine();
    bool UpdatePlaylist(bool force);
    void PlayMusic(const std::vector<std::string>& playlist);
    void PlayTrack(const std::string& track);
    void OnGameEventStarted();
    void StoreOnlineTime();
    void SubscribeSave();
    void StopStoringOnSave();
    bool TryAddQuestOwner(const std::string& owner, int& budget);
    void BeginDungeonStatistics();
    void StopDungeonStatistics();
    void DropDungeonSubscriptions();
    void DropWakeSubscriptions();
    void ReportDungeon(DungeonReport report, int wave = 0);
    void OnResourceUpdated(ResourceType type, int amount, int previous,
                           const std::string& placement);
    void OnEnemyKilled(AIEnemyType type, AIEnemyClass enemyClass);
    void OnBossKilled();
    void OnPlayerCharacterKilled();
    void OnPlayerCharacterRevived();

    std::string _levelName;
    std::vector<Engine::Ref<Engine::NavMeshSurface>> _navMeshSurfaces;
    // The object of the level's hero spawn point: the camera starts there.
    Engine::Ref<Engine::SceneObject> _playerCharacterSpawnPoint;
    Engine::Ref<Engine::SceneObject> _princessSpawnPoint;
    Engine::Ref<Engine::SceneObject> _anchor;
    Engine::Ref<Engine::SceneObject> _toolsSpawnPoint;
    PlayerCharacterType _playerCharacterType = PlayerCharacterType::Default;
    bool _isIsland = false;
    bool _home = false;
    bool _hideTutorial = false;
    Engine::Color _backgroundColor{0.2274f, 0.247f, 0.3764f, 1};
    PlaylistMode _playlistMode = PlaylistMode::RandomizedPool;
    std::vector<std::string> _music;
    std::vector<std::string> _dangeonMusic;
    std::vector<std::string> _raidDangeonMusic;
    std::string _combatMusic;
    std::string _raidCombatMusic;
    std::string _introMusic;
    bool _introScene = false;
    bool _battleZone = false;
    bool _bossZone = false;
    bool _isArena = false;
    float _playerCameraDistance = 24;
    Engine::Vector2 _playerCameraAngle{45, 0};
    float _additionalPlayerCameraDistance = 24;
    Engine::Vector2 _additionalPlayerCameraAngle{45, 0};
    float _boatCameraDistance = 30;
    Engine::Vector2 _boatCameraAngle{45, 0};
    float _specialBossZoneDistance = 30;
    Engine::Vector2 _specialBossZoneAngle{45, 0};
    bool _disableOfflineMining = false;
    std::string _commonStorageName;
    UpgradeType _commonStorageUpgradeType = UpgradeType::None;
    Engine::Ref<Engine::Behaviour> _playerCharacter;
    const SettingsRecords::ArenaEmemySet* _arenaEnemySet = nullptr;
    bool _hasFullEnemySet = false;
    // The playlist last given to the sound manager on this visit.
    std::optional<std::vector<std::string>> _actualMusic;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> _navMeshBuilded;
    std::uint64_t _lastNavMeshBuildedHandle = 0;
    // Gathered on the first offline credit.
    std::vector<Engine::Ref<OfflineLocationBehaviour>> _resourceCollectorWork;
    // The save followed while enabled: its writes (islands only), completed quest sequences and
    // prepared tutorials.
    std::shared_ptr<GameSaveData> _savingSave;
    Runtime::ScopedSubscription _saving;
    Runtime::ScopedSubscription _sequenceCompleted;
    Runtime::ScopedSubscription _prepareTutorialComplete;
    // The save whose "PlayerStorage" changes count the potions, from wake to destruction.
    std::vector<Runtime::ScopedSubscription> _resourceUpdates;
    std::weak_ptr<IGameEventsController> _gameEvents;
    Runtime::ScopedSubscription _eventStarted;
    std::optional<std::set<std::string>> _npcPriority;
    // The dungeon visit.
    bool _isOngoingRaidBossFight = false;
    bool _dungeonStarted = false;
    std::optional<int> _totalEnemies;
    int _enemiesKilled = 0;
    bool _isBossKilled = false;
    bool _restoredItemsTracked = false;
    int _healthPotionUsed = 0;
    int _revivesUsed = 0;
    int _healthPotionUsedForRaidBoss = 0;
    int _revivesUsedForRaidBoss = 0;
    double _caveStartTime = 0;
    bool _isDungeonEndHandled = false;
    std::shared_ptr<MissionsArea> _dungeonSave;
    Runtime::ScopedSubscription _enemyKilled;
    Runtime::ScopedSubscription _bossKilled;
    std::shared_ptr<void> _playerCharacterLife;
};

RUNTIME_TYPE_NAME(Location, "Game.Location");

// The conversions of Location's fields compile once, in location.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Location);

}  // namespace Game
