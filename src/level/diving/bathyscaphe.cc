/*
 * Moves a diving vehicle up and down between the lowest and highest points of its pier and lets
 * the hero in and out. Start fixes the height range and only then opens the way for subscriptions
 * and updates; each frame Move measures the depth and steers, and the water, effects and depth
 * ticks follow from that shared depth. Boarding runs from the trigger zone through a timed
 * indicator to Enter, which hooks the joystick up to SetDirection. Stopping near an exit offers a
 * second indicator, whose Exit starts a short glide to the pier point; when it ends, the hero or a
 * diver is put outside and the door opens.
 */
#include "level/diving/bathyscaphe.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "buildings/upgrade_controller.h"
#include "extensions/core/engine_classes_extensions.h"
#include "game/play/game_session.h"
#include "level/diving/bathyscaphe_controls.h"
#include "level/diving/bathyscaphe_door.h"
#include "level/diving/bathyscaphe_health_controller.h"
#include "level/diving/bathyscaphe_pier.h"
#include "level/diving/bathyscaphe_player_character.h"
#include "level/diving/bathyscaphe_readouts.h"
#include "level/diving/bathyscaphe_resource_converter.h"
#include "level/diving/diving_component_types.h"
#include "missions/guidance/hint_arrow.h"
#include "platform/engine/built_in_materials.h"
#include "platform/engine/component_types.h"
#include "platform/engine/material.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/shader.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "player/player_services.h"
#include "production/resource_storage.h"
#include "save/current_save.h"
#include "save/lottery_and_medals_area.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/world_mechanics_settings.h"
#include "world/gameplay_data.h"
#include "world/location.h"
#include "world/view/focus_camera_actions.h"
#include "world/view/gameplay_camera.h"

namespace Game {

namespace {

bool DivingApproximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                      std::numeric_limits<float>::denorm_min() * 8);
}

// The vehicle's settings, read where they are used: the settings live as long as the game.
const GameSettings::BathyscapheSettings& DivingSettings() {
    return GameSettings::Get().GetUnderwaterSettings().BathyscapheSettings();
}

}  // namespace

float Bathyscaphe::DepthScale() const {
    return DivingSettings().DepthScale();
}

// True while the hero is inside and the vehicle is not exactly at the nearest exit point. The
// distance is the one Move last measured.
bool Bathyscaphe::Floating() const {
    return _playerInside && !DivingApproximately(_distanceToExit, 0);
}

// Depth counts from the highest pier point, so this means an empty vehicle resting at the top.
bool Bathyscaphe::InDock() const {
    return !_playerInside && DivingApproximately(_currentDepth, 0);
}

// The prompt for getting out wins if both exist. The result is empty when neither is shown, and it
// refers to the member itself, so it changes along with it.
const Engine::Ref<BathyscapheBoardingIndicator>& Bathyscaphe::ShownIndicator() const {
    return _exitIndicator ? _exitIndicator : _enterIndicator;
}

// A value that is not finite is ignored and the last direction stays, since NaN would pass through
// the clamp and end up in the vehicle's height. Larger values are cut, so 2.5 steers like 1.
void Bathyscaphe::SetDirection(float direction) {
    if (std::isfinite(direction)) {
        _direction = std::clamp(direction, -1.0f, 1.0f);
    }
}

// Together with Angle and Position this describes the view for the camera, which follows the
// vehicle once Enter has made it the target. Without a location the default view's values are
// used.
float Bathyscaphe::Distance() const {
    const Engine::Ref<Location>& location = Location::Instance();
    return location ? location->BoatCamera().distance : Location::CameraView{}.distance;
}

Engine::Vector2 Bathyscaphe::Angle() const {
    const Engine::Ref<Location>& location = Location::Instance();
    return location ? location->BoatCamera().angle : Location::CameraView{}.angle;
}

Engine::Vector3 Bathyscaphe::Position() const {
    return Transform().Position();
}

void Bathyscaphe::Awake() {
    // Before the hull on this object reads its full health.
    if (const Engine::Ref<UpgradeController>& upgrades = UpgradeController::Instance()) {
        // Capacity and maximum depth are among these, the two values OnEnable subscribes to later.
        for (UpgradeType type :
             {UpgradeType::DrillTool, UpgradeType::BathyscapheCapacity,
              UpgradeType::BathyscaphePlayerBagCapacity, UpgradeType::BathyscapheMaxDepth,
              UpgradeType::BathyscapheHealth}) {
            upgrades->UnlockUpgrade(type);
        }
    }
}

void Bathyscaphe::Start() {
    const Engine::Ref<BathyscaphePierPoint> lowest =
        _bathyscaphePier ? _bathyscaphePier->GetMinPoint() : nullptr;
    const Engine::Ref<BathyscaphePierPoint> highest =
        _bathyscaphePier ? _bathyscaphePier->GetMaxPoint() : nullptr;
    if (!lowest || !highest) {
        // Without an exit the vehicle has nowhere to go nor to let the hero out.
        Runtime::Console::LogError("The diving vehicle " + SceneObject()->Name()
                                   + " has no exit points at its pier.");
        SetEnabled(false);
        return;
    }
    // The range is read once; Move clamps to these two heights from here on.
    _minPoint = lowest->Transform().Position().y;
    _maxPoint = highest->Transform().Position().y;
    if (_counterAnchor) {
        _cargoIndicator = BathyscapheStorageIndicator::Create(
            std::string(ResourceStorage::BathyscapheStorage), *_counterAnchor, {});
    }
    _ready = true;
    // The engine's own call came before Start, while _ready was still false, and stopped early.
    // Now that the height range is known, the call is repeated to make the subscriptions and set
    // the height; the base class's part runs a second time with it.
    OnEnable();
}

void Bathyscaphe::OnEnable() {
    ResourceCollectorTrigger::OnEnable();
    if (!_ready) {
        return;
    }
    if (_seatedHero) {
        _seatedHero->SetActive(false);
    }
    if (const Engine::Ref<GameplayData>& data = GameplayData::Instance()) {
        // The subscriptions are kept in members and OnDisable ends them. This matters most for the
        // callbacks that capture this, which must not outlive the vehicle.
        _capacity = data->GetUpgradeValue("", UpgradeType::BathyscapheCapacity)
                        .SubscribeOnChanged([](float value) {
                            if (const std::shared_ptr<ResourceStorageArea> storages =
                                    CurrentSaveArea<ResourceStorageArea>()) {
                                storages->SetResourcesLimit(
                                    std::string(ResourceStorage::BathyscapheStorage),
                                    static_cast<int>(value));
                            }
                        });
        _maxDepthValue = data->GetUpgradeValue("", UpgradeType::BathyscapheMaxDepth)
                             .SubscribeOnChanged([this](float value) {
                                 // The upgrade's value is scaled into world units: with a scale of
                                 // 0.5, a value of 40 allows a depth of 20. The mark in the level
                                 // is then moved to that height, keeping its x and z.
                                 _maxDepth = DivingSettings().DepthScale() * value;
                                 if (_levelDepthMark) {
                                     Engine::Vector3 at = _levelDepthMark->Transform().Position();
                                     at.y = MaxDepthPositionY();
                                     _levelDepthMark->Transform().SetPosition(at);
                                 }
                             });
    }
    if (const std::shared_ptr<ResourceStorageArea> storages =
            CurrentSaveArea<ResourceStorageArea>()) {
        const std::string bag(ResourceStorage::BathyscaphePlayerStorage);
        _bag = storages->SubscribeResourceUpdates(bag, this, &Bathyscaphe::OnBagUpdated);
        // The limit subscriptions join the others in _bag, so clearing that one list ends both
        // kinds.
        for (Runtime::ScopedSubscription& each :
             storages->SubscribeResourceLimitUpdates(bag, this, &Bathyscaphe::OnBagLimitUpdated)) {
            _bag.push_back(std::move(each));
        }
        // Read directly as well, so the check for a full bag has a limit before a change of it is
        // reported.
        _playerStorageResourceLimit = storages->GetResourcesLimit(bag);
    }
    // Enabling puts the vehicle at the top of its range, wherever it stood before.
    SetHeight(_maxPoint);
}

// Empty values replace the held subscriptions, which ends them; OnEnable makes the upgrade and bag
// ones anew.
void Bathyscaphe::OnDisable() {
    _capacity = {};
    _maxDepthValue = {};
    _stick = {};
    _bag.clear();
    ResourceCollectorTrigger::OnDisable();
}

void Bathyscaphe::Update() {
    if (!_ready) {
        return;
    }
    // Goes first, because it refreshes _currentDepth, which the water, effect and tick steps below
    // read.
    Move();
    UpdateLeaving();
    UpdateWaterTransparency();
    UpdateWaterEffects();
    UpdateDepthTick();
}

void Bathyscaphe::Move() {
    const Engine::Ref<BathyscaphePierPoint> exit =
        _bathyscaphePier->Nearest(Transform().Position());
    if (!exit) {
        return;
    }
    // Distance and depth are taken before this frame's movement, so whatever reads them later in
    // the frame sees the position the frame began with.
    _distanceToExit =
        Engine::Vector3::Distance(exit->Transform().Position(), Transform().Position());
    _currentDepth = std::abs(_maxPoint - Transform().Position().y);
    const GameSettings::BathyscapheSettings& settings = DivingSettings();
    const bool nearExit = _distanceToExit < settings.UnboardingDistance();
    // The prompt needs the hero inside, an exit close by and the stick at rest. It is asked for
    // once per stop: the flag is cleared here and set again when the stick is moved. Steering or
    // drifting out of range takes the prompt away.
    if (_playerInside && nearExit && DivingApproximately(_direction, 0)) {
        if (_canShowExitButton) {
            _canShowExitButton = false;
            ShowExitPrompt();
        }
    } else {
        HideExitPrompt();
    }
    exit->ChangeState(nearExit, 0.3f);
    // Below the allowed depth the vehicle is not stopped but gets another speed cap, and only
    // while heading down; on the way up the normal cap holds. _currentDirection still has the
    // previous frame's value at this point.
    const float limit = _currentDepth > _maxDepth && _currentDirection < 0
                            ? settings.DepthMaxSpeed()
                            : settings.MaxSpeed();
    const float dt = Engine::Time::DeltaTime();
    if (_direction == 0) {
        // With the stick released the vehicle coasts on in its last direction. With speed 1,
        // acceleration 4 and frames of 0.1 s it goes 0.6, then 0.2, then stops, and the frame that
        // reaches 0 moves nothing.
        const float slowed = _currentSpeed - settings.Acceleration() * dt;
        _currentSpeed = std::max(slowed, 0.0f);
        if (slowed <= 0) {
            return;
        }
    } else {
        _canShowExitButton = true;
        // Speeding up is gradual, but the cap acts at once. With acceleration 4, a frame of 0.1 s
        // and a limit of 3, a speed of 1.8 would rise to 2.2, yet a half-pushed stick caps it at
        // 1.5 in the same frame.
        _currentSpeed =
            std::min(_currentSpeed + settings.Acceleration() * dt, std::abs(_direction) * limit);
        _currentDirection = _direction >= 0 ? 1.0f : -1.0f;
        // Reached from standstill when the frame's time is 0, for example.
        if (_currentSpeed <= 0) {
            return;
        }
    }
    // The clamp needs _minPoint to be no higher than _maxPoint, as std::clamp is undefined for
    // reversed bounds.
    SetHeight(std::clamp(Transform().Position().y + _currentDirection * dt * _currentSpeed,
                         _minPoint, _maxPoint));
}

void Bathyscaphe::UpdateWaterTransparency() {
    if (!_waterRenderer) {
        return;
    }
    // The water fades over the last unit before the set depth: with a setting of 3 it is 1 down to
    // depth 2, 0.75 at 2.25 and 0 from 3 on.
    const float alpha =
        std::clamp(DivingSettings().TransparentWaterDepth() - _currentDepth, 0.0f, 1.0f);
    // An exact comparison is enough, since the clamp yields the same 0 or 1 over most depths; the
    // material is written only while the value changes.
    if (alpha == _previousWaterAlpha) {
        return;
    }
    _previousWaterAlpha = alpha;
    // The shared material is changed, so other renderers that use it fade too.
    if (const Engine::Ref<Engine::Material> material = _waterRenderer->SharedMaterial()) {
        material->SetFloat(Engine::Shader::PropertyToID("_Alpha"), alpha);
    }
}

void Bathyscaphe::UpdateWaterEffects() {
    // Each fires once as the cabin goes below its depth.
    const float burst = std::clamp(_divingEffectDepth - _currentDepth, 0.0f, 1.0f);
    if (burst != _previousEffectDepth && DivingApproximately(burst, 0)) {
        for (const Engine::Ref<Engine::ParticleSystem>& effect : _divingEffects) {
            if (effect) {
                effect->Play();
            }
        }
    }
    _previousEffectDepth = burst;
    const float look = std::clamp(_divingCameraEffectDepth - _currentDepth, 0.0f, 1.0f);
    if (look != _previousCameraEffectDepth && DivingApproximately(look, 0) && _uiDivingEffect) {
        const Engine::Ref<GameplayCamera>& camera = GameplayCamera::Instance();
        // The camera effect fires by the same rule as the burst above. It is attached to the
        // camera if there is one and otherwise created without a parent.
        Engine::Ref<BathyscapheCameraEffect> effect =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(
                *_uiDivingEffect, camera ? &camera->Transform() : nullptr);
        effect->SceneObject()->SetActive(true);
    }
    _previousCameraEffectDepth = look;
    // Switches happen only when the depth crosses the threshold; exactly on it neither condition
    // holds and the present state stays. When hiding, showEffects is false, so the assignment
    // below serves both cases.
    const bool showEffects = !_underwaterEffectsActive && _currentDepth > _underwaterEffectDepth;
    const bool hideEffects = _underwaterEffectsActive && _currentDepth < _underwaterEffectDepth;
    if (showEffects || hideEffects) {
        _underwaterEffectsActive = showEffects;
        for (const Engine::Ref<Engine::ParticleSystem>& effect : _underwaterEffects) {
            if (effect) {
                effect->SceneObject()->SetActive(_underwaterEffectsActive);
            }
        }
    }
    // A range that does not go deeper tints nothing, rather than dividing by it.
    const float range = _depthForScreenEffect - _beginDepthForScreenEffect;
    // The tint grows evenly between the two depths: from 10 to 30, a depth of 15 gives 0.25.
    const float tint =
        range > 0 ? std::clamp((_currentDepth - _beginDepthForScreenEffect) / range, 0.0f, 1.0f)
                  : 0.0f;
    if (tint != _previousDepthEffectAlpha) {
        _previousDepthEffectAlpha = tint;
        if (const Engine::Ref<GameSession>& session = GameSession::Instance()) {
            session->SetNeonVignetteAlpha(tint);
        }
    }
}

void Bathyscaphe::UpdateDepthTick() {
    // The depth is cut into steps and rounded to the nearest: at a frequency of 2, depth 1.3 gives
    // 2.6 and so tick 3.
    const int tick =
        static_cast<int>(std::nearbyint(_currentDepth * DivingSettings().MotionTickFrequency()));
    // Raised on the way up as well as down, and once per frame at most, so a fast frame may skip
    // tick numbers. The second value tells listeners that the allowed depth is reached.
    if (tick != _lastDepthTick) {
        _lastDepthTick = tick;
        DepthTicked.Raise(tick, _currentDepth >= _maxDepth);
    }
}

void Bathyscaphe::OnBeginInteraction(ResourceCollector& collector) {
    // Only the player's own collector is remembered as the hero, for Enter and FinishLeaving to
    // hand in and out; another collector still brings up the boarding controls.
    if (collector.Id() == ResourceStorage::PlayerMask) {
        _hero = Engine::Ref<ResourceCollector>::From(&collector);
    }
    BoardingControls(true);
}

void Bathyscaphe::OnEndInteraction(ResourceCollector&) {
    BoardingControls(false);
}

void Bathyscaphe::BoardingControls(bool value) {
    if (!_ready) {
        return;
    }
    // No offer is made while the hero is inside or the vehicle is still gliding to the exit.
    if (value && _allowEnterIndicator && !_playerInside && !_leaving) {
        if (!_enterIndicator && _buttonAnchor) {
            _enterIndicator = BathyscapheBoardingIndicator::Create(
                true, *_buttonAnchor, DivingSettings().BoardingTime(), [this] { Enter(); });
        }
    } else {
        HideEnterIndicator();
    }
    // Stops the offer from returning as soon as the hero steps out. Coming into the zone clears
    // the flag, and nothing changes it during the ride, so a hero put down inside the zone gets no
    // indicator. Leaving the zone sets it again, and the next approach shows the indicator.
    if (!_playerInside) {
        _allowEnterIndicator = !value;
    }
}

void Bathyscaphe::Enter() {
    SetDoor(false);
    // The indicator itself made this call, so the reference is just dropped; HideEnterIndicator is
    // for one that is interrupted.
    _enterIndicator = {};
    _playerInside = true;
    const Engine::Ref<BathyscaphePierPoint> exit =
        _bathyscaphePier->Nearest(Transform().Position());
    // Decides whose body goes away. At an exit above water the hero is told to enter; under water
    // it was the separate diver who swam back, and that character is destroyed.
    if (exit && !exit->UnderWater()) {
        if (_hero) {
            _hero->OnEnterToBoat();
        }
    } else if (_bathyscaphePlayer) {
        _bathyscaphePlayer->Destroy();
        _bathyscaphePlayer = {};
    }
    if (_seatedHero) {
        _seatedHero->SetActive(true);
    }
    // From here the camera takes its position, distance and angle from this object.
    PlayerServices::Current().SetCameraTarget(*this);
    if (!_canvas) {
        _canvas = BathyscapheCanvas::Create(*this);
        if (_canvas && _canvas->Joystick()) {
            // Held in _stick, so that Exit and OnDisable can cut the joystick off from the
            // vehicle.
            _stick = _canvas->Joystick()->DirectionUpdated.Subscribe(
                [this](float direction) { SetDirection(direction); });
        }
        // The diving canvas takes the HUD buttons' place while the hero is inside.
        if (const Engine::Ref<GameSession>& session = GameSession::Instance()) {
            session->SetButtonCanvasGroupsAlpha(0, 0);
        }
    }
}

void Bathyscaphe::Exit() {
    _exitIndicator = {};
    _playerInside = false;
    // Without this the last stick value would go on driving the empty vehicle; remaining speed
    // runs out in Move.
    _direction = 0;
    if (_canvas) {
        // The joystick is disconnected before its canvas is released, so a late stick event cannot
        // set the direction again.
        _stick = {};
        _canvas->Release();
        _canvas = {};
        if (const Engine::Ref<GameSession>& session = GameSession::Instance()) {
            session->SetButtonCanvasGroupsAlpha(1, 0);
        }
    }
    // A value in _leaving, even 0, means the glide is running; an empty one means it is not.
    _leaving = 0.0f;
}

void Bathyscaphe::UpdateLeaving() {
    if (!_leaving) {
        return;
    }
    const Engine::Ref<BathyscaphePierPoint> exit =
        _bathyscaphePier->Nearest(Transform().Position());
    *_leaving += 2 * Engine::Time::DeltaTime();
    // Each step covers a share of the distance still left, not of the whole way. Time counts
    // double, so the glide lasts half a second: with two frames of 0.25 s the share is 0.5 and
    // then 1, which lands on the exit point. If no exit is found the vehicle stays put, but the
    // leaving still finishes.
    if (exit) {
        const Engine::Vector3 at = Transform().Position();
        Transform().SetPosition(
            at + (exit->Transform().Position() - at) * std::clamp(*_leaving, 0.0f, 1.0f));
    }
    if (*_leaving >= 1) {
        // Cleared before finishing, so that whatever FinishLeaving sets off already finds the
        // vehicle at rest.
        _leaving.reset();
        FinishLeaving();
    }
}

void Bathyscaphe::FinishLeaving() {
    if (_seatedHero) {
        _seatedHero->SetActive(false);
    }
    const Engine::Ref<BathyscaphePierPoint> exit =
        _bathyscaphePier->Nearest(Transform().Position());
    // The exit decides who appears outside: a newly created diver under water, or the hero who
    // boarded above it. Its level index is also passed to the save's depth record.
    if (exit) {
        if (const std::shared_ptr<LotteryAndMedalsArea> records =
                CurrentSaveArea<LotteryAndMedalsArea>()) {
            records->SetMaxBathyscapheDepthLevelIndex(exit->LevelIndex());
        }
        if (exit->UnderWater()) {
            _bathyscaphePlayer = BathyscaphePlayerCharacter::Create(exit->SpawnPoint());
        } else if (_hero) {
            _hero->OnExitFromBoat(exit->SpawnPoint());
        }
    }
    // Opened last, when the figure outside is already in place.
    SetDoor(true);
}

void Bathyscaphe::OnBagUpdated(ResourceType, int count, int previous, const std::string&) {
    // The bag is full by all it holds, not by the changed type's count alone: a bag of pearls
    // and corals is as full as one of pearls.
    const std::shared_ptr<ResourceStorageArea> storages = CurrentSaveArea<ResourceStorageArea>();
    // Without a save area the changed type's own count has to stand in for the total.
    const int held =
        storages
            ? storages->GetResourcesTotal(std::string(ResourceStorage::BathyscaphePlayerStorage))
            : count;
    if (held >= _playerStorageResourceLimit) {
        // Every change of a full bag points the player back to the cabin.
        if (const Engine::Ref<GameSession>& session = GameSession::Instance()) {
            // The action may run after the vehicle is gone, so it holds a weak reference. The
            // check for destruction is needed too, since an object destroyed in the scene can
            // still be kept alive by references.
            std::weak_ptr<Bathyscaphe> self = Engine::Ref<Bathyscaphe>::From(this).Shared();
            session->AddAction(
                std::make_shared<FocusCameraAction>(SceneObject(), 0.0f, 1.0f, [self] {
                    // The arrow goes by itself after its 3 s.
                    if (const std::shared_ptr<Bathyscaphe> vehicle = self.lock();
                        vehicle && !vehicle->IsDestroyed()) {
                        (void)HintArrow::CreateUnique(vehicle->Transform(), {0, 0, -1},
                                                      HintArrowType::Default, 3);
                    }
                }));
        }
    }
    // Danger grows when something is picked up, not when the bag is emptied.
    if (previous < count && _healthController) {
        _healthController->IncrementDangerLevel();
    }
}

void Bathyscaphe::OnBagLimitUpdated(int limit) {
    _playerStorageResourceLimit = limit;
}

// Called by Move when the vehicle has come to rest at an exit; the indicator calls Exit once the
// unboarding time is through.
void Bathyscaphe::ShowExitPrompt() {
    if (!_exitIndicator && _buttonAnchor) {
        _exitIndicator = BathyscapheBoardingIndicator::Create(
            false, *_buttonAnchor, DivingSettings().UnboardingTime(), [this] { Exit(); });
    }
}

// Move calls this in every frame that does not qualify for the prompt, so it must do nothing when
// none is shown.
void Bathyscaphe::HideExitPrompt() {
    if (_exitIndicator) {
        _exitIndicator->HideAndDestroy();
        _exitIndicator = {};
    }
}

void Bathyscaphe::HideEnterIndicator() {
    if (_enterIndicator) {
        _enterIndicator->HideAndDestroy();
        _enterIndicator = {};
    }
}

void Bathyscaphe::SetDoor(bool opened) {
    // Stored before the event, so that a listener that asks for the door's state gets the new one.
    _doorOpened = opened;
    DoorStateChanged.Raise();
}

// Changes y alone; sideways movement comes only from the glide in UpdateLeaving.
void Bathyscaphe::SetHeight(float height) {
    Engine::Vector3 at = Transform().Position();
    at.y = height;
    Transform().SetPosition(at);
}

RUNTIME_RECORD_CONVERSIONS(Bathyscaphe)
ENGINE_COMPONENT_TYPE(Bathyscaphe)

void RegisterDivingComponentTypes() {
    // The shaft's water, whose "_Alpha" the vehicle sets.
    Engine::RegisterBuiltInMaterials({"DivingShaftWater"});
    // A new diving component gets its line in this list, so that a single call makes the whole
    // family known to the engine.
    Engine::ComponentTypes::Register<Bathyscaphe>();
    Engine::ComponentTypes::Register<BathyscapheDoor>();
    Engine::ComponentTypes::Register<BathyscaphePier>();
    Engine::ComponentTypes::Register<BathyscaphePierPoint>();
    Engine::ComponentTypes::Register<BathyscapheIslandLevel>();
    Engine::ComponentTypes::Register<BathyscapheBoardingIndicator>();
    Engine::ComponentTypes::Register<BathyscapheCameraEffect>();
    Engine::ComponentTypes::Register<BathyscapheEnterIndicatorFactory>();
    Engine::ComponentTypes::Register<BathyscapheJoystick>();
    Engine::ComponentTypes::Register<BathyscapheCanvas>();
    Engine::ComponentTypes::Register<BathyscapheCanvasFactory>();
    Engine::ComponentTypes::Register<BathyscaphePlayerCharacter>();
    Engine::ComponentTypes::Register<BathyscaphePlayerCharacterFactory>();
    Engine::ComponentTypes::Register<BathyscapheHealthController>();
    Engine::ComponentTypes::Register<BathyscapheSharkAttack>();
    Engine::ComponentTypes::Register<BathyscapheResourceConverter>();
    Engine::ComponentTypes::Register<BathyscapheStorageIndicator>();
    Engine::ComponentTypes::Register<BathyscapheStorageIndicatorFactory>();
    Engine::ComponentTypes::Register<BathyscapheDepthMark>();
    Engine::ComponentTypes::Register<BathyscapheDepthIndicator>();
    Engine::ComponentTypes::Register<BathyscapheView>();
}

}  // namespace Game
