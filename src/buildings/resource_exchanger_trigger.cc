#include "buildings/resource_exchanger_trigger.h"

#include <cmath>
#include <utility>

#include "buildings/building_screens.h"
#include "buildings/buildings_component_types.h"
#include "buildings/buildings_services.h"
#include "buildings/trader_character.h"
#include "buildings/upgrade_control_button.h"
#include "game/play/game_hud_manager.h"
#include "game/play/game_session.h"
#include "game/play/game_session_action.h"
#include "platform/engine/component_types.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "save/current_save.h"
#include "save/live_features_area.h"
#include "save/missions_area.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/mission_settings.h"
#include "settings/resource_exchanger_settings.h"
#include "settings/travel_and_social_settings.h"
#include "world/joystick.h"
#include "world/view/gameplay_camera.h"

namespace Game {

namespace {

constexpr float kInterfaceSeconds = 0.1f;
constexpr float kSchedulerOffWaitSeconds = 5;
constexpr float kDialogDelaySeconds = 0.4f;
constexpr float kAfterDialogSeconds = 0.2f;
constexpr float kScaleSeconds = 0.25f;
constexpr float kAfterScaleInSeconds = 1;
constexpr const char* kExchangerScreen = "ResourceExchangerScreen";
constexpr const char* kAfkRaidScreen = "AfkRaidScreen";

// The exchanger's arrival, queued on the island's action queue. It completes at once when its
// zone is gone by the time it runs. The zone holds the running action's completion, so the action
// holds the zone weakly.
class ResourceExchangerCutsceneAction final : public GameSessionAction {
public:
    explicit ResourceExchangerCutsceneAction(const Engine::Ref<ResourceExchangerTrigger>& trigger)
        : GameSessionAction(GameSessionActionType::ResourceExchangerCutscene)
        , _trigger(trigger.Shared()) {}

    void Execute() override {
        const Engine::Ref<ResourceExchangerTrigger> trigger(_trigger.lock());
        if (!trigger) {
            SetCompleted();
            return;
        }
        trigger->ShowCutScene(CompletionCallback());
    }

private:
    std::weak_ptr<ResourceExchangerTrigger> _trigger;
};

}  // namespace

Engine::Vector3 CameraTarget::Position() const {
    return Transform().Position() + _offset;
}

void ResourceExchangerTrigger::SetParts(ServiceCharacterParts parts, CutSceneParts cutScene) {
    SetAnchor(std::move(parts.anchor));
    _viewBase = std::move(parts.viewBase);
    _collider = std::move(parts.collider);
    _navMeshObstacle = std::move(parts.navMeshObstacle);
    _triggerRing = std::move(cutScene.triggerRing);
    _character = std::move(cutScene.character);
    _characterAnimator = std::move(cutScene.characterAnimator);
    _startWalkPoint = std::move(cutScene.startWalkPoint);
    _endWalkPoint = std::move(cutScene.endWalkPoint);
    _walkCameraTarget = std::move(cutScene.walkCameraTarget);
    _finalCameraTarget = std::move(cutScene.finalCameraTarget);
}

bool ResourceExchangerTrigger::IsAvailable() const {
    return GameSettings::Get().ResourceExchanger().IsResourceExchangeAvailable();
}

void ResourceExchangerTrigger::OnEnable() {
    ResourceCollectorTrigger::OnEnable();
    if (const std::shared_ptr<GameSaveData> save = CurrentSave()) {
        _save = save;
        _tutorialCompleted = SaveArea<MissionsArea>(save)->TutorialCompleted.Subscribe(
            [this](const std::string& mission) { OnTutorialCompleted(mission); });
    }
    _session = GameSession::Instance();
    if (_session) {
        _running = _session->OnRunning.Subscribe([this] { OnRunning(); });
    }
}

void ResourceExchangerTrigger::OnDisable() {
    Engine::Tweens::Kill(this);
    if (_viewBase) {
        Engine::Tweens::Kill(_viewBase.Get());
    }
    StopAllRoutines();
    _tutorialCompleted.Reset();
    _save.reset();
    if (_session) {
        _running.Reset();
        _session = {};
    }
    // A cut scene cut short gives everything back and lets the island's queue go on.
    if (_cutSceneCallback) {
        SetZoneShown(true);
        ShowInterface(true);
        FinishCutScene();
    }
    RestoreCamera();
    WorldButtonZone<ResourceExchangerButton>::OnDisable();
}

void ResourceExchangerTrigger::OnRunning() {
    if (!IsAvailable()) {
        SetExchangerIsActive(false);
        return;
    }
    const std::shared_ptr<GameSaveData> save = _save.lock();
    if (save && SaveArea<LiveFeaturesArea>(save)->ResourceExchanger().IsResourceExchangerOpened()) {
        SetExchangerIsActive(true);
    } else {
        QueueCutScene();
    }
}

void ResourceExchangerTrigger::OnTutorialCompleted(const std::string&) {
    const std::shared_ptr<GameSaveData> save = _save.lock();
    if (IsAvailable() && save
        && !SaveArea<LiveFeaturesArea>(save)->ResourceExchanger().IsResourceExchangerOpened()) {
        QueueCutScene();
    }
}

void ResourceExchangerTrigger::QueueCutScene() {
    if (_session) {
        _session->AddAction(std::make_shared<ResourceExchangerCutsceneAction>(
            Engine::Ref<ResourceExchangerTrigger>::From(this)));
    }
}

void ResourceExchangerTrigger::OnBeginInteraction(ResourceCollector&) {
    if (!IsAvailable()) {
        return;
    }
    BuildingScreens::Current().ShowScreen({kExchangerScreen}, {});
    ShowButton();
}

void ResourceExchangerTrigger::OnEndInteraction(ResourceCollector&) {
    BuildingScreens::Current().CloseIfOpen(kExchangerScreen);
    HideButton();
}

Engine::Ref<ResourceExchangerButton>
ResourceExchangerTrigger::CreateButton(Engine::Ref<Engine::SceneObject> anchor) {
    return ResourceExchangerButton::Create(std::move(anchor));
}

void ResourceExchangerTrigger::OnButtonProcessed() {
    BuildingScreens& screens = BuildingScreens::Current();
    if (!screens.IsScreenOpen(kExchangerScreen)) {
        screens.ShowScreen({kExchangerScreen}, {});
    }
}

void ResourceExchangerTrigger::SetExchangerIsActive(bool active) {
    _isActive = active;
    SetCharacterShown(_viewBase, _collider, _navMeshObstacle, active);
}

void ResourceExchangerTrigger::SetZoneShown(bool shown) {
    if (_collider) {
        _collider->SetEnabled(shown);
    }
    if (_triggerRing) {
        _triggerRing->SetActive(shown);
    }
}

void ResourceExchangerTrigger::ShowInterface(bool shown) {
    const float alpha = shown ? 1.0f : 0.0f;
    if (const Engine::Ref<GameHudManager> hud = GameHudManager::Instance()) {
        hud->ShowGameGroup(alpha, kInterfaceSeconds);
    }
    if (const Engine::Ref<GameSession>& session = GameSession::Instance()) {
        session->SetCanvasGroupsAlpha(alpha, kInterfaceSeconds);
    }
    if (const Engine::Ref<Joystick>& joystick = Joystick::Instance()) {
        joystick->SetEnabled(shown);
    }
}

void ResourceExchangerTrigger::RestoreCamera() {
    if (!_hasOriginCameraTarget) {
        return;
    }
    if (const Engine::Ref<GameplayCamera>& camera = GameplayCamera::Instance()) {
        camera->SetTarget(_originCameraTarget);
    }
    _hasOriginCameraTarget = false;
    _originCameraTarget = nullptr;
}

void ResourceExchangerTrigger::FinishCutScene() {
    std::function<void()> callback = std::move(_cutSceneCallback);
    _cutSceneCallback = {};
    if (callback) {
        callback();
    }
}

void ResourceExchangerTrigger::ShowCutScene(std::function<void()> callback) {
    Engine::Tweens::Kill(this);
    if (_cutSceneRoutine.IsRunning()) {
        StopRoutine(_cutSceneRoutine);
    }
    // A scene replaced by another still lets its own action go on.
    FinishCutScene();
    _cutSceneCallback = std::move(callback);
    _cutSceneRoutine = StartRoutine(CutScene());
}

Engine::Routine ResourceExchangerTrigger::CutScene() {
    if (!GameSettings::Get().GameSessionSchedulerEnabled()) {
        co_yield Engine::WaitForSeconds{kSchedulerOffWaitSeconds};
    }
    ShowInterface(false);
    SetExchangerIsActive(true);
    SetZoneShown(false);

    // The walk from the start point to the end point, facing the way it goes.
    Engine::Tween walk;
    if (_character && _startWalkPoint && _endWalkPoint) {
        const Engine::Vector3 from = _startWalkPoint->Transform().LocalPosition();
        const Engine::Vector3 to = _endWalkPoint->Transform().LocalPosition();
        Engine::Vector3 direction = to - from;
        direction.y = 0;
        direction = direction.Normalized();
        Engine::Transform& creature = _character->Transform();
        creature.SetLocalPosition(from);
        creature.SetLocalRotation(Engine::Quaternion::FromToRotation({0, 0, -1}, direction)
                                  * Engine::Quaternion::FromToRotation(creature.Up(), {0, 1, 0}));
        if (_characterAnimator) {
            _characterAnimator->SetTrigger(WaterWalk);
        }
        walk = Engine::TransformTweens::LocalMove(creature, to, (to - from).Magnitude() / WalkSpeed)
                   .SetEase(Engine::Ease::Linear)
                   .SetId(this);
    }
    const Engine::Ref<GameplayCamera>& camera = GameplayCamera::Instance();
    if (camera) {
        _originCameraTarget = camera->Target();
        _hasOriginCameraTarget = true;
        if (_walkCameraTarget) {
            co_yield camera->TryChangeTargetRoutine(_walkCameraTarget.Get());
        }
    }
    co_yield Engine::WaitWhile{[walk] {
        return walk.IsActive();
    }};

    if (_characterAnimator) {
        _characterAnimator->SetTrigger(Idle);
    }
    bool spoken = false;
    const bool dialog = BuildingScreens::Current().ShowScreen(
        ScreenRequest{
            "StartReverieScreen",
            {{"Delay", Runtime::Format("{0}", kDialogDelaySeconds)},
             {"Messages", "ktulhu_message_1_key ktulhu_message_2_key ktulhu_message_3_key"},
             {"Character", "Ktulhu"},
             {"Orientation", "Right"}}},
        [&spoken](int) { spoken = true; });
    if (dialog) {
        co_yield Engine::WaitUntil{[&spoken] {
            return spoken;
        }};
    }
    co_yield Engine::WaitForSeconds{kAfterDialogSeconds};

    Engine::Tween shrink;
    if (_character) {
        shrink = Engine::TransformTweens::Scale(_character->Transform(), 0.0f, kScaleSeconds)
                     .SetId(this);
    }
    if (camera && _finalCameraTarget) {
        StartRoutine(camera->TryChangeTargetRoutine(_finalCameraTarget.Get()));
    }
    co_yield Engine::WaitWhile{[shrink] {
        return shrink.IsActive();
    }};
    if (_character) {
        Engine::Transform& creature = _character->Transform();
        creature.SetLocalPosition({});
        creature.SetLocalRotation(Engine::Quaternion::Identity());
        creature.SetLocalScale({});
        Engine::TransformTweens::Scale(creature, 1.0f, kScaleSeconds)
            .SetEase(Engine::Ease::OutBack)
            .SetId(this);
    }
    co_yield Engine::WaitForSeconds{kAfterScaleInSeconds};
    if (camera && _hasOriginCameraTarget) {
        co_yield camera->TryChangeTargetRoutine(_originCameraTarget);
    }

    _hasOriginCameraTarget = false;
    _originCameraTarget = nullptr;
    SetZoneShown(true);
    if (const std::shared_ptr<GameSaveData> save = _save.lock()) {
        if (!SaveArea<LiveFeaturesArea>(save)->ResourceExchanger().IsResourceExchangerOpened()) {
            const ResourceExchangerSettings& exchanger = GameSettings::Get().ResourceExchanger();
            (void)SaveArea<ResourceStorageArea>(save)->AddResource(
                std::string(PlayerStorage::kPlayerStorageId), exchanger.UniversalResource(),
                exchanger.UniversalResourceStartCount(), "ResourceExchangerOpened", true);
        }
        SaveArea<LiveFeaturesArea>(save)->ResourceExchanger().ResourceExchangerWasOpened();
    }
    ShowInterface(true);
    FinishCutScene();
}

void AfkRaiderTrigger::SetParts(ServiceCharacterParts parts,
                                Engine::Ref<Engine::SceneObject> hintArrow) {
    SetAnchor(std::move(parts.anchor));
    _viewBase = std::move(parts.viewBase);
    _collider = std::move(parts.collider);
    _navMeshObstacle = std::move(parts.navMeshObstacle);
    _hintArrow = std::move(hintArrow);
}

bool AfkRaiderTrigger::IsAvailable() const {
    const auto save = CurrentSaveArea<MissionsArea>();
    return save && save->AfkPatrol().IsAfkPatrolAvailable();
}

void AfkRaiderTrigger::OnEnable() {
    ResourceCollectorTrigger::OnEnable();
    if (_hintArrow) {
        _hintArrow->SetActive(false);
    }
    if (IsAvailable()) {
        TryShowHint();
    } else {
        SetRaiderIsActive(false);
    }
    if (const std::shared_ptr<GameSaveData> save = CurrentSave()) {
        _save = save;
        _tutorialCompleted =
            SaveArea<MissionsArea>(save)->TutorialCompleted.Subscribe([this](const std::string&) {
                if (IsAvailable()) {
                    SetRaiderIsActive(true);
                    TryShowHint();
                }
            });
        SaveArea<MissionsArea>(save)->AfkPatrol().TryStartAfkPatrol();
        SaveArea<MissionsArea>(save)->AfkPatrol().UpdateAfkPatrolRewards();
    }
}

void AfkRaiderTrigger::OnDisable() {
    Engine::Tweens::Kill(this);
    if (_viewBase) {
        Engine::Tweens::Kill(_viewBase.Get());
    }
    _tutorialCompleted.Reset();
    _save.reset();
    if (_hintArrow) {
        _hintArrow->SetActive(false);
    }
    WorldButtonZone<AfkRaidButton>::OnDisable();
}

void AfkRaiderTrigger::TryShowHint() {
    const auto save = CurrentSaveArea<MissionsArea>();
    if (!save || save->AfkPatrol().IsAfkPatrolScreenWasShowed()) {
        return;
    }
    if (_hintArrow) {
        _hintArrow->SetActive(true);
    }
    if (GameSession::Instance()) {
        BuildingsServices::Current().QueueCameraFocus(
            Transform(), GameSettings::Get().MissionSettingsInternal().TutorialCameraFocusTime(),
            [] {});
    }
}

void AfkRaiderTrigger::SetRaiderIsActive(bool active) {
    _isActive = active;
    SetCharacterShown(_viewBase, _collider, _navMeshObstacle, active);
}

void AfkRaiderTrigger::OnBeginInteraction(ResourceCollector&) {
    if (!IsAvailable()) {
        return;
    }
    if (_hintArrow) {
        _hintArrow->SetActive(false);
    }
    if (const auto save = CurrentSaveArea<MissionsArea>()) {
        save->AfkPatrol().UpdateAfkPatrolRewards();
    }
    BuildingScreens::Current().ShowScreen({kAfkRaidScreen}, {});
    ShowButton();
}

void AfkRaiderTrigger::OnEndInteraction(ResourceCollector&) {
    BuildingScreens::Current().CloseIfOpen(kAfkRaidScreen);
    HideButton();
}

void AfkRaiderTrigger::OnButtonProcessed() {
    BuildingScreens::Current().ShowScreen({kAfkRaidScreen}, {});
}

Engine::Ref<AfkRaidButton> AfkRaiderTrigger::CreateButton(Engine::Ref<Engine::SceneObject> anchor) {
    return AfkRaidButton::Create(std::move(anchor));
}

RUNTIME_RECORD_CONVERSIONS(CameraTarget)
RUNTIME_RECORD_CONVERSIONS(ResourceExchangerTrigger)
RUNTIME_RECORD_CONVERSIONS(AfkRaiderTrigger)

void RegisterResourceExchangerTriggerComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<CameraTarget>();
    ComponentTypes::Register<ResourceExchangerTrigger>();
    ComponentTypes::Register<AfkRaiderTrigger>();
}

}  // namespace Game
