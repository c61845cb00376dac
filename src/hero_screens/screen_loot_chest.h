#pragma once

// The 3D chest of the chest loot screen, a template keyed by its string id in the chest-template
// factory: an animator driven by seven named triggers and the timing of its arrival, opening and
// hiding. Each trigger resets the one set before it, so a chest moved from jump to land never
// keeps the jump pending; the first one resets nothing.

#include <string>
#include <tuple>

#include "content/factories/typed_factory.h"
#include "level/objects/base_resource.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/animator.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class ScreenLootChest : public BaseResource<std::string> {
public:
    static constexpr const char* Empty = "empty";

    class TweenSettings {
    public:
        float Duration() const { return _duration; }

        Engine::Ease EaseType() const { return _easeType; }

        const Engine::AnimationCurve& TweenCurve() const { return _tweenCurve; }

        // The custom curve instead of the easing kind.
        bool UseCustomCurve() const { return _useCurve; }

        template <class Self = TweenSettings>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{
                Field("_duration", &Self::_duration), Field("_easeType", &Self::_easeType),
                Field("_tweenCurve", &Self::_tweenCurve), Field("_useCurve", &Self::_useCurve)};
        }

    private:
        float _duration = 1;
        Engine::Ease _easeType = Engine::Ease::InOutCubic;
        Engine::AnimationCurve _tweenCurve;
        bool _useCurve = false;
    };

    // The tuning of one chest template; times in seconds, rotations in degrees.
    class BehaviorSettings {
    public:
        float ScaleMultiplier() const { return _scaleMultiplier; }

        bool IsScaleAnimated() const { return _isScaleAnimated; }

        const Engine::Vector3& InitialViewRotation() const { return _initialViewRotation; }

        const Engine::Vector3& TargetViewRotation() const { return _targetViewRotation; }

        bool IsRotationAnimated() const { return _isRotationAnimated; }

        const TweenSettings& JumpSettings() const { return _jumpSettings; }

        float LandStateDuration() const { return _landStateDuration; }

        float HideStateDuration() const { return _hideStateDuration; }

        float ContentFlyDelay() const { return _contentFlyDelay; }

        float PrepareJumpDelay() const { return _prepareJumpDelay; }

        float RotationScaleDelay() const { return _rotationScaleDelay; }

        template <class Self = BehaviorSettings>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("_scaleMultiplier", &Self::_scaleMultiplier),
                              Field("_isScaleAnimated", &Self::_isScaleAnimated),
                              Field("_initialViewRotation", &Self::_initialViewRotation),
                              Field("_targetViewRotation", &Self::_targetViewRotation),
                              Field("_isRotationAnimated", &Self::_isRotationAnimated),
                              Field("_jumpSettings", &Self::_jumpSettings),
                              Field("_landStateDuration", &Self::_landStateDuration),
                              Field("_hideStateDuration", &Self::_hideStateDuration),
                              Field("_contentFlyDelay", &Self::_contentFlyDelay),
                              Field("_prepareJumpDelay", &Self::_prepareJumpDelay),
                              Field("_rotationScaleDelay", &Self::_rotationScaleDelay)};
        }

    private:
        float _scaleMultiplier = 1;
        bool _isScaleAnimated = false;
        Engine::Vector3 _initialViewRotation{};
        Engine::Vector3 _targetViewRotation{};
        bool _isRotationAnimated = false;
        TweenSettings _jumpSettings;
        float _landStateDuration = 0;
        float _hideStateDuration = 0.4f;
        float _contentFlyDelay = 0.5f;
        float _prepareJumpDelay = 0.85f;
        float _rotationScaleDelay = 0.15f;
    };

    std::string Type() const override { return _id; }

    void SetId(std::string id) { _id = std::move(id); }

    const Engine::Ref<Engine::Animator>& ChestAnimator() const { return _animator; }

    void SetAnimator(Engine::Ref<Engine::Animator> animator) { _animator = std::move(animator); }

    const BehaviorSettings& Settings() const { return _settings; }

    // The object the chest turns about; null without one.
    Engine::Transform* RotationPivot() const {
        return _rotationPivot ? &_rotationPivot->Transform() : nullptr;
    }

    // The name of the last trigger set; empty before the first.
    const std::string& LastState() const { return _lastState; }

    virtual void SetIdle() { SetState("Idle"); }

    virtual void SetOpen() { SetState("Open"); }

    virtual void SetHide() { SetState("Hide"); }

    virtual void SetOpenedState() { SetState("OpenedState"); }

    virtual void SetLand() { SetState("Land"); }

    virtual void SetJump() { SetState("Jump"); }

    virtual void SetPrepareJump() { SetState("PrepareJump"); }

    template <class Self = ScreenLootChest>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<BaseResource, Self>(),
                              std::tuple{Field("_id", &Self::_id),
                                         Field("_animator", &Self::_animator),
                                         Field("_settings", &Self::_settings),
                                         Field("_rotationPivot", &Self::_rotationPivot)});
    }

private:
    void SetState(const char* trigger);

    std::string _id;
    Engine::Ref<Engine::Animator> _animator;
    BehaviorSettings _settings;
    Engine::Ref<Engine::SceneObject> _rotationPivot;
    std::string _lastState;
};

RUNTIME_TYPE_NAME(ScreenLootChest, "Game.ScreenLootChest");

// The chest templates of the chest loot screen, found by the chest's id.
class ScreenLootChestFactory final
    : public TypedFactory<ScreenLootChestFactory, ScreenLootChest, std::string> {};

RUNTIME_TYPE_NAME(ScreenLootChestFactory, "Game.ScreenLootChestFactory");

// The conversions of these components' fields compile once, in screen_loot_chest.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ScreenLootChest);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ScreenLootChestFactory);

}  // namespace Game
