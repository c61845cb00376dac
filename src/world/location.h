#pragma once

// The root of a level scene: one per level (the home island, the hub, arenas, caves), reached
// as a scene singleton. It tells the rest of the game which level is loaded, and it credits the
// level's offline production: when it is enabled and when the game returns from the background,
// every offline worker below it gets the seconds since the island was last online (the device
// clock; one call per worker whatever the time away), and the online time is stored again. On
// islands the online time is also stored whenever the player save is written and when the root
// is disabled, so a crash never credits the time played since the last save twice.

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "host/framework/singleton.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/upgrade_type.h"
#include "world/offline_location_behaviour.h"

namespace Game {

class GameSaveData;

class Location : public Loomwork::Singleton<Location> {
public:
    ~Location() override { StopStoringOnSave(); }

    // The name of the level's scene: the level's key everywhere.
    std::string LevelName() const;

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

    CameraView BoatCamera() const { return {_boatCameraDistance, _boatCameraAngle}; }

    CameraView SpecialBossZoneCamera() const {
        return {_specialBossZoneDistance, _specialBossZoneAngle};
    }

    void SetCameras(const CameraView& player, const CameraView& boat,
                    const CameraView& specialBossZone);

    bool DisableOfflineMining() const { return _disableOfflineMining; }

    void SetDisableOfflineMining(bool value) { _disableOfflineMining = value; }

    void SetCommonStorage(std::string name, UpgradeType upgradeType) {
        _commonStorageName = std::move(name);
        _commonStorageUpgradeType = upgradeType;
    }

    // Hands the seconds away to every offline worker below the root, then stores the online
    // time; nothing with offline mining switched off.
    void DoOfflineResourceCollectorWork();

    static constexpr auto Fields() {
        using Self = Location;
        using Runtime::Field;
        return std::tuple{Field("_isIsland", &Self::_isIsland),
                          Field("_introScene", &Self::_introScene),
                          Field("_battleZone", &Self::_battleZone),
                          Field("_bossZone", &Self::_bossZone),
                          Field("_isArena", &Self::_isArena),
                          Field("_playerCameraDistance", &Self::_playerCameraDistance),
                          Field("_playerCameraAngle", &Self::_playerCameraAngle),
                          Field("_boatCameraDistance", &Self::_boatCameraDistance),
                          Field("_boatCameraAngle", &Self::_boatCameraAngle),
                          Field("_specialBossZoneDistance", &Self::_specialBossZoneDistance),
                          Field("_specialBossZoneAngle", &Self::_specialBossZoneAngle),
                          Field("_disableOfflineMining", &Self::_disableOfflineMining),
                          Field("_commonStorageName", &Self::_commonStorageName),
                          Field("_commonStorageUpgradeType", &Self::_commonStorageUpgradeType)};
    }

protected:
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;
    void OnDisable() override;

private:
    void StoreOnlineTime();
    void StopStoringOnSave();

    bool _isIsland = false;
    bool _introScene = false;
    bool _battleZone = false;
    bool _bossZone = false;
    bool _isArena = false;
    float _playerCameraDistance = 24;
    Engine::Vector2 _playerCameraAngle{45, 0};
    float _boatCameraDistance = 24;
    Engine::Vector2 _boatCameraAngle{45, 0};
    float _specialBossZoneDistance = 24;
    Engine::Vector2 _specialBossZoneAngle{45, 0};
    bool _disableOfflineMining = false;
    std::string _commonStorageName;
    UpgradeType _commonStorageUpgradeType = UpgradeType::None;
    // Gathered on the first offline credit.
    std::vector<Engine::Ref<OfflineLocationBehaviour>> _resourceCollectorWork;
    std::shared_ptr<GameSaveData> _savingSave;
    Runtime::EventSubscription _saving;
};

RUNTIME_TYPE_NAME(Location, "Game.Location");

}  // namespace Game
