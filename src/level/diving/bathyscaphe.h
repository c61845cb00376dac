#pragma once

// The diving vehicle: a cabin in a shaft of water beside its pier. The hero boards it by waiting
// while the ring over it fills, steers it up and down with the diving stick, and at a stop near
// an exit point leaves it the same way: onto the island at the surface, as the underwater
// character at an exit under water, where the vehicle waits. The deepest exit used stays in the
// save. Its cargo storage and maximum depth follow their upgrades. As it dives the shaft's water
// clears (its renderer's "_Alpha" falls from 1 at the surface to 0 at the transparent depth), the
// underwater effects show below their depth and the screen's neon tint grows between the screen
// effect's two depths (none when the second is not below the first).

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_collector_trigger.h"
#include "world/camera_target.h"

namespace Engine {
class ParticleSystem;
class Renderer;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game {

class BathyscapheBoardingIndicator;
class BathyscapheCameraEffect;
class BathyscapheCanvas;
class BathyscapheHealthController;
class BathyscapheStorageIndicator;
class BathyscaphePier;
class BathyscaphePlayerCharacter;

class Bathyscaphe final : public ResourceCollectorTrigger, public ICameraTarget {
public:
    Runtime::Event<> DoorStateChanged;
    // The depth passed a whole tick; true below the maximum depth.
    Runtime::Event<int, bool> DepthTicked;

    float CurrentDepth() const { return _currentDepth; }

    float MaxDepth() const { return _maxDepth; }

    float MaxDepthPositionY() const { return _maxPoint - _maxDepth; }

    float TotalDepth() const { return _maxPoint - _minPoint; }

    // World units per metre shown to the player.
    float DepthScale() const;

    bool DoorOpened() const { return _doorOpened; }

    bool PlayerInside() const { return _playerInside; }

    // The hero inside, away from every exit point.
    bool Floating() const;

    // The hero outside and the vehicle at the surface.
    bool InDock() const;

    float CurrentSpeed() const { return _currentSpeed; }

    int LastDepthTick() const { return _lastDepthTick; }

    // The indicator over the cabin, boarding or leaving; null while none shows.
    const Engine::Ref<BathyscapheBoardingIndicator>& ShownIndicator() const;

    const Engine::Ref<BathyscapheCanvas>& Canvas() const { return _canvas; }

    const Engine::Ref<BathyscapheStorageIndicator>& CargoIndicator() const {
        return _cargoIndicator;
    }

    const Engine::Ref<BathyscaphePlayerCharacter>& UnderwaterCharacter() const {
        return _bathyscaphePlayer;
    }

    const Engine::Ref<BathyscaphePier>& Pier() const { return _bathyscaphePier; }

    const Engine::Ref<BathyscapheHealthController>& HealthController() const {
        return _healthController;
    }

    void SetHealthController(Engine::Ref<BathyscapheHealthController> controller) {
        _healthController = std::move(controller);
    }

    // The bursts played as the cabin goes below the diving effect's depth.
    void SetDivingEffects(std::vector<Engine::Ref<Engine::ParticleSystem>> effects) {
        _divingEffects = std::move(effects);
    }

    // The shaft's water, and the effects shown below the underwater effects' depth.
    void SetWaterLooks(Engine::Ref<Engine::Renderer> water,
                       std::vector<Engine::Ref<Engine::ParticleSystem>> underwaterEffects) {
        _waterRenderer = std::move(water);
        _underwaterEffects = std::move(underwaterEffects);
    }

    bool UnderwaterEffectsShown() const { return _underwaterEffectsActive; }

    // The neon tint last given to the screen, 0 to 1.
    float ScreenTint() const { return _previousDepthEffectAlpha; }

    // The pier and where the rings hang, as the scene sets them; before the vehicle starts.
    void SetPier(Engine::Ref<BathyscaphePier> pier, Engine::Ref<Engine::SceneObject> anchor) {
        _bathyscaphePier = std::move(pier);
        _buttonAnchor = std::move(anchor);
    }

    // The stick's tilt, -1 (down) to 1 (up); a non-finite value is ignored.
    void SetDirection(float direction);

    void Enter();
    void Exit();

    float Distance() const override;
    Engine::Vector2 Angle() const override;
    Engine::Vector3 Position() const override;

    template <class Self = Bathyscaphe>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            ResourceCollectorTrigger::Fields<Self>(),
            std::tuple{Field("_seatedHero", &Self::_seatedHero),
                       Field("_buttonAnchor", &Self::_buttonAnchor),
                       Field("_counterAnchor", &Self::_counterAnchor),
                       Field("_bathyscaphePier", &Self::_bathyscaphePier),
                       Field("_levelDepthMark", &Self::_levelDepthMark),
                       Field("_healthController", &Self::_healthController),
                       Field("_divingEffectDepth", &Self::_divingEffectDepth),
                       Field("_divingCameraEffectDepth", &Self::_divingCameraEffectDepth),
                       Field("_divingEffects", &Self::_divingEffects),
                       Field("_uiDivingEffect", &Self::_uiDivingEffect),
                       Field("_waterRenderer", &Self::_waterRenderer),
                       Field("_underwaterEffectDepth", &Self::_underwaterEffectDepth),
                       Field("_beginDepthForScreenEffect", &Self::_beginDepthForScreenEffect),
                       Field("_depthForScreenEffect", &Self::_depthForScreenEffect),
                       Field("_underwaterEffects", &Self::_underwaterEffects)});
    }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;

private:
    void Move();
    void UpdateDepthTick();
    void UpdateWaterTransparency();
    void UpdateWaterEffects();
    void UpdateLeaving();
    void FinishLeaving();
    void BoardingControls(bool value);
    void ShowExitPrompt();
    void HideExitPrompt();
    void HideEnterIndicator();
    void SetDoor(bool opened);
    void SetHeight(float height);
    void OnBagUpdated(ResourceType type, int count, int previous, const std::string& placement);
    void OnBagLimitUpdated(int limit);

    Engine::Ref<Engine::SceneObject> _seatedHero;
    Engine::Ref<Engine::SceneObject> _buttonAnchor;
    Engine::Ref<Engine::SceneObject> _counterAnchor;
    Engine::Ref<BathyscaphePier> _bathyscaphePier;
    Engine::Ref<Engine::SceneObject> _levelDepthMark;
    Engine::Ref<BathyscapheHealthController> _healthController;
    float _divingEffectDepth = 3;
    float _divingCameraEffectDepth = 17.2f;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _divingEffects;
    Engine::Ref<BathyscapheCameraEffect> _uiDivingEffect;
    Engine::Ref<Engine::Renderer> _waterRenderer;
    float _underwaterEffectDepth = 4;
    float _beginDepthForScreenEffect = 0;
    float _depthForScreenEffect = 0;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _underwaterEffects;
    float _previousEffectDepth = 0;
    float _previousCameraEffectDepth = 0;
    float _previousWaterAlpha = 0;
    float _previousDepthEffectAlpha = 0;
    // They start shown, so the first frame at the surface hides them.
    bool _underwaterEffectsActive = true;

    bool _ready = false;
    Engine::Ref<BathyscapheBoardingIndicator> _enterIndicator;
    Engine::Ref<BathyscapheBoardingIndicator> _exitIndicator;
    Engine::Ref<BathyscapheCanvas> _canvas;
    Engine::Ref<BathyscapheStorageIndicator> _cargoIndicator;
    Engine::Ref<BathyscaphePlayerCharacter> _bathyscaphePlayer;
    // The hero's collector, once it has come to the cabin.
    Engine::Ref<ResourceCollector> _hero;
    Runtime::ScopedSubscription _stick;
    Runtime::ScopedSubscription _capacity;
    Runtime::ScopedSubscription _maxDepthValue;
    std::vector<Runtime::ScopedSubscription> _bag;
    int _playerStorageResourceLimit = 0;
    float _direction = 0;
    float _minPoint = 0;
    float _maxPoint = 0;
    float _distanceToExit = 0;
    float _currentDepth = 0;
    float _maxDepth = 0;
    bool _playerInside = false;
    bool _canShowExitButton = false;
    bool _allowEnterIndicator = true;
    float _currentSpeed = 0;
    float _currentDirection = 1;
    int _lastDepthTick = 0;
    bool _doorOpened = true;
    // The way out's progress 0..1 toward its exit point; none while not leaving.
    std::optional<float> _leaving;
};

RUNTIME_TYPE_NAME(Bathyscaphe, "Game.Bathyscaphe");

// The conversions of the vehicle's fields compile once, in bathyscaphe.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Bathyscaphe);
ENGINE_COMPONENT_TYPE_ELSEWHERE(Bathyscaphe);

}  // namespace Game
