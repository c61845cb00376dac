#include "world/location.h"

#include <functional>

#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "save/game_save_data.h"

namespace Game {

namespace {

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
    return SceneObject()->Scene().Name();
}

void Location::DoOfflineResourceCollectorWork() {
    auto save = GameSaveData::Instance();
    if (_disableOfflineMining || save == nullptr) {
        return;
    }
    if (_resourceCollectorWork.empty()) {
        CollectBelow(*SceneObject(), _resourceCollectorWork);
        for (const auto& worker : _resourceCollectorWork) {
            worker->Initialize(LevelName(), _commonStorageName, _commonStorageUpgradeType);
        }
    }
    std::string level = LevelName();
    double seconds = save->GetIslandOnlineTime(level);
    for (const auto& worker : _resourceCollectorWork) {
        if (worker) {
            worker->DoResourceCollectorWork(seconds);
        }
    }
    save->UpdateLastIslandOnlineTime(level);
}

void Location::OnEnable() {
    if (_isIsland) {
        _savingSave = GameSaveData::Instance();
        if (_savingSave != nullptr) {
            _saving = _savingSave->Saving.Add([this] { StoreOnlineTime(); });
        }
    }
    DoOfflineResourceCollectorWork();
}

void Location::OnApplicationPause(bool paused) {
    if (!paused) {
        DoOfflineResourceCollectorWork();
    }
}

void Location::OnDisable() {
    StopStoringOnSave();
    if (_isIsland) {
        StoreOnlineTime();
    }
}

void Location::StopStoringOnSave() {
    if (_savingSave != nullptr) {
        _savingSave->Saving.Remove(_saving);
        _savingSave = nullptr;
    }
}

void Location::StoreOnlineTime() {
    if (auto save = GameSaveData::Instance()) {
        save->UpdateLastIslandOnlineTime(LevelName());
    }
}

void Location::SetCameras(const CameraView& player, const CameraView& boat,
                          const CameraView& specialBossZone) {
    _playerCameraDistance = player.distance;
    _playerCameraAngle = player.angle;
    _boatCameraDistance = boat.distance;
    _boatCameraAngle = boat.angle;
    _specialBossZoneDistance = specialBossZone.distance;
    _specialBossZoneAngle = specialBossZone.angle;
}

}  // namespace Game
