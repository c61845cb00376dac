#pragma once

// The swimming fish of a fishing place: its pickup is not collectable until it was reeled in.
// Once landed it swims a figure of eight around where it appeared (or flees from the collector
// fishing it), keeps inside its fishing place and turns away from obstacles. A catch takes the
// fish's catch time (from the settings) times the collector's multiplier, shown on a catch bar
// when it lasts at least 0.2 s; then the pickup is ready and "FishCaught" grows by one.

#include <tuple>

#include "level/objects/resource_behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/physics/sphere_collider.h"
#include "player/health_bar.h"
#include "production/resource_collector.h"
#include "settings/resource_emitter_settings.h"

namespace Game {

class Resource;

class FishResourceBehaviour final : public ResourceBehaviour {
public:
    // The shortest catch that shows a catch bar.
    static constexpr float TimeToShowHealthBar = 0.2f;
    static constexpr const char* kCaughtStatistic = "FishCaught";

    // The pickup it swims for, and the fish's kind, which sets its catch time.
    void SetResource(Engine::Ref<Resource> resource, FishResourceType fishType) {
        _resource = std::move(resource);
        _fishType = fishType;
    }

    void SetHeight(float height) { _height = height; }

    void SetArea(const Engine::Vector3& area, float factor) {
        _area = area;
        _areaFactor = factor;
    }

    void SetStationary(bool value) { _isStationary = value; }

    void SetUseFishingPlaceSettings(bool value) { _useFishingPlaceSettings = value; }

    void SetFishingPlace(const Engine::Vector3& position, float radius) {
        _fishingPlacePosition = position;
        _fishingPlaceRadius = radius;
    }

    float FishCatchTime() const { return _fishCatchTime; }

    const Engine::Ref<BaseHealthBar>& CatchBar() const { return _healthBar; }

    // The part of the catch still to go, 1 -> 0; 0 when no catch runs.
    float CatchLeft() const { return _catchLeft; }

    // Starts a catch unless one runs; the first collector is the one the fish flees from.
    void BeginFishing(ResourceCollector& collector, float timeMultiply);

    // Cancels the catch; forgets the collector when it is this one.
    void EndFishing(ResourceCollector& collector);

    // The stored collector's character plays the action.
    void DoCharacterAction(CharacterAction action);

    template <class Self = FishResourceBehaviour>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<ResourceBehaviour, Self>(),
            std::tuple{Field("_area", &Self::_area), Field("_resource", &Self::_resource),
                       Field("_fishType", &Self::_fishType),
                       Field("_underHuntColor", &Self::_underHuntColor),
                       Field("_useSilhouette", &Self::_useSilhouette),
                       Field("_height", &Self::_height), Field("_areaFactor", &Self::_areaFactor),
                       Field("_useFishingPlaceSettings", &Self::_useFishingPlaceSettings),
                       Field("_isStationary", &Self::_isStationary)});
    }

protected:
    Engine::Routine InitializeRoutine(Engine::Vector3 position,
                                      ReadyCallback readyToCollect) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine CollectionRoutine(float timeMultiply);
    void Swim(float& t, const Engine::Vector3& originPosition,
              const Engine::Quaternion& originRotation);
    void DropHealthBar();
    void SetSilhouette(float value);

    Engine::Vector3 _area{3, 0, 3};
    Engine::Ref<Resource> _resource;
    FishResourceType _fishType{};
    Engine::Color _underHuntColor{1, 235.0f / 255, 4.0f / 255, 1};
    bool _useSilhouette = true;
    float _height = 0;
    float _areaFactor = 1;
    bool _useFishingPlaceSettings = false;
    bool _isStationary = false;

    Engine::RoutineHandle _collectionRoutine;
    ReadyCallback _readyToCollect;
    Engine::Ref<BaseHealthBar> _healthBar;
    Engine::Ref<ResourceCollector> _collector;
    bool _behaviourInitialized = false;
    float _fishCatchTime = 1;
    float _catchLeft = 0;
    Engine::Ref<Engine::SphereCollider> _collider;
    Engine::Vector3 _fishingPlacePosition;
    float _fishingPlaceRadius = 0;
};

RUNTIME_TYPE_NAME(FishResourceBehaviour, "Game.FishResourceBehaviour");

// The conversions of FishResourceBehaviour's fields compile once, in fish_resource_behaviour.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FishResourceBehaviour);

}  // namespace Game
