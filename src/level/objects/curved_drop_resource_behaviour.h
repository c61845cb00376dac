#pragma once

// A pickup thrown in an arc onto the ground: it flies `FallDistance` units in a random
// horizontal direction within `Time` seconds, its height following the height curve between the
// start (first half) or the landing height (second half) and the top height. Heights are taken
// above the walkable navigation mesh found within 5 units of the landing point, else as world
// heights. The pickup is ready `_collectDelay` seconds after landing.
//
// A throw without settings is an authoring error: it is logged once per template and the pickup
// is ready at once, so its content can still be taken.

#include <string>
#include <tuple>
#include <vector>

#include "extensions/components/vfx.h"
#include "level/objects/resource_behaviour.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/scriptable_object.h"

namespace Game {

// The shape of a throw, shared by many pickups.
class CurvedDropSettings final : public Engine::ScriptableObject {
public:
    float Time() const { return _time; }

    float TopHeight() const { return _topHeight; }

    float TargetHeight() const { return _targetHeight; }

    const Engine::AnimationCurve& DistanceCurve() const { return _distanceCurve; }

    const Engine::AnimationCurve& HeightCurve() const { return _heightCurve; }

    float FallDistance() const { return _fallDistance; }

    void SetTime(float value) { _time = value; }

    void SetHeights(float top, float target) {
        _topHeight = top;
        _targetHeight = target;
    }

    void SetDistanceCurve(Engine::AnimationCurve curve) { _distanceCurve = std::move(curve); }

    void SetHeightCurve(Engine::AnimationCurve curve) { _heightCurve = std::move(curve); }

    void SetFallDistance(float value) { _fallDistance = value; }

    template <class Self = CurvedDropSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        using Runtime::Property;
        return std::tuple{Field("_time", &Self::_time),
                          Field("_topHeight", &Self::_topHeight),
                          Field("_targetHeight", &Self::_targetHeight),
                          Property("_distanceCurve", &Self::DistanceKeys, &Self::SetDistanceKeys),
                          Property("_heightCurve", &Self::HeightKeys, &Self::SetHeightKeys),
                          Field("_fallDistance", &Self::_fallDistance)};
    }

private:
    std::vector<Engine::Keyframe> DistanceKeys() const { return _distanceCurve.Keys(); }

    void SetDistanceKeys(std::vector<Engine::Keyframe> keys) {
        _distanceCurve.SetKeys(std::move(keys));
    }

    std::vector<Engine::Keyframe> HeightKeys() const { return _heightCurve.Keys(); }

    void SetHeightKeys(std::vector<Engine::Keyframe> keys) {
        _heightCurve.SetKeys(std::move(keys));
    }

    float _time = 1;
    float _topHeight = 4;
    float _targetHeight = 0.5f;
    Engine::AnimationCurve _distanceCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve _heightCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    float _fallDistance = 2;
};

class CurvedDropResourceBehaviour final : public ResourceBehaviour {
public:
    // The navigation mesh is searched this far from the landing point.
    static constexpr float kGroundSearchDistance = 5;

    const Engine::Ref<CurvedDropSettings>& Settings() const { return _settings; }

    void SetSettings(Engine::Ref<CurvedDropSettings> settings) { _settings = std::move(settings); }

    void SetVfx(Engine::Ref<Loomwork::Vfx> vfx) { _vfx = std::move(vfx); }

    void SetCollectDelay(float seconds) { _collectDelay = seconds; }

    void SetFallOneZDirection(bool value) { _fallOneZDirection = value; }

    void SetRandomizeRotation(bool value) { _randomizeRotation = value; }

    // The world heights of the landing and of the top of the current throw.
    float RealTargetHeight() const { return _realTargetHeight; }

    float TopTargetHeight() const { return _topTargetHeight; }

    template <class Self = CurvedDropResourceBehaviour>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<ResourceBehaviour, Self>(),
                              std::tuple{Field("_settings", &Self::_settings),
                                         Field("_vfx", &Self::_vfx),
                                         Field("_collectDelay", &Self::_collectDelay),
                                         Field("_fallOneZDirection", &Self::_fallOneZDirection),
                                         Field("_randomizeRotation", &Self::_randomizeRotation)});
    }

protected:
    Engine::Routine InitializeRoutine(Engine::Vector3 position,
                                      ReadyCallback readyToCollect) override;

private:
    Engine::Routine FlightRoutine(Engine::Vector3 target);
    Engine::Routine TumbleRoutine();
    Engine::Routine ReadyRoutine(ReadyCallback readyToCollect);
    // Logs the missing settings once per object name, which is the template's copy name.
    void ReportMissingSettings() const;

    Engine::Ref<CurvedDropSettings> _settings;
    Engine::Ref<Loomwork::Vfx> _vfx;
    float _collectDelay = 0;
    bool _fallOneZDirection = false;
    bool _randomizeRotation = true;
    float _realTargetHeight = 0;
    float _topTargetHeight = 0;
};

RUNTIME_TYPE_NAME(CurvedDropSettings, "Game.CurvedDropSettings");
RUNTIME_TYPE_NAME(CurvedDropResourceBehaviour, "Game.CurvedDropResourceBehaviour");

// The conversions of CurvedDropResourceBehaviour's fields compile once, in
// curved_drop_resource_behaviour.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CurvedDropResourceBehaviour);

}  // namespace Game
