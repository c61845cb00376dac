#pragma once

// The standard emitter of one resource type: a tree, rock or bush whose drops are pickups of its
// type carrying its pickup flags and its allow-mask (so only collectors that may work it take
// them). It has a golden look: a revival by a collector that may receive offers turns it golden
// with the settings' golden chance, and its drops are then golden (worth five times as much).
// The hero's first blow on an untouched emitter yields the gameplay collect bonus on top.

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/material.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "production/base_resource_emitter.h"
#include "production/resource_behaviour_type.h"
#include "settings/game_settings_fwd.h"

namespace Game {

// The normal and golden looks of an emitter's renderers: every material slot of every mesh
// renderer under its object swapped to the built-in material "Gold", and back.
class ResourceMaterialSet {
public:
    static constexpr const char* kGoldMaterial = "Gold";

    bool GoldenSet() const { return _goldenSet; }

    // Applies the golden or the recorded look; the same value again does nothing.
    void SetGoldenSet(bool value);

    // Records the renderers under `object` and their materials, once.
    void Initialize(Engine::SceneObject& object);

    void MakeGold() { SetGoldenSet(true); }

    void Restore() { SetGoldenSet(false); }

private:
    struct Look {
        Engine::Ref<Engine::MeshRenderer> renderer;
        std::vector<Engine::Ref<Engine::Material>> materials;
        std::vector<Engine::Ref<Engine::Material>> goldMaterials;
    };

    std::vector<Look> _materialSet;
    bool _goldenSet = false;
};

class ResourceEmitter : public BaseResourceEmitter {
public:
    // Pickups of a golden emitter are worth this many times their amount.
    static constexpr int kGoldenFactor = 5;

    ResourceType GetResourceType() const { return _type; }

    void SetResourceType(ResourceType type) {
        _type = type;
        _resourceEmitterSettings.reset();
    }

    ResourceBehaviourType BehaviourType() const { return _behaviourType; }

    void SetBehaviourType(ResourceBehaviourType type) { _behaviourType = type; }

    bool IsGolden() const { return _resourceMaterialSet.GoldenSet(); }

    std::optional<ResourceType> EmittedResourceType() const override { return _type; }

    // The settings of its type, looked up once; a type without settings logs an error and works
    // with the default values.
    const SettingsRecords::ResourceEmitterSettings& ResourceEmitterSettings() const override;

    // Same type, and the collector id is one of the allow-mask's words.
    bool IsCollectorValid(ResourceType type, const std::string& collectorId);

    // The hero's blow on an emitter at full health adds the gameplay collect bonus of its type.
    int GetResourceCount(const ResourceCollector& collector) const override;

    template <class Self = ResourceEmitter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<BaseResourceEmitter, Self>(),
                              std::tuple{Field("_type", &Self::_type),
                                         Field("_behaviourType", &Self::_behaviourType)});
    }

protected:
    void Initialize() override;
    Drops DropContents(const Engine::Vector3& position, int count,
                       const std::string& placement) override;
    std::optional<Drops> DropEventContents(const Engine::Vector3& position, int count,
                                           ResourceCollector* collector,
                                           const std::string& placement) override;
    void OnEmitterExhaustedByPlayer() override;
    void Revived(ResourceCollector* collector) override;
    void PlayFeedbacks(ResourceCollector* collector) override;

    void SetGolden(bool golden) { _resourceMaterialSet.SetGoldenSet(golden); }

private:
    ResourceType _type = ResourceType::Money;
    ResourceBehaviourType _behaviourType = ResourceBehaviourType::Default;
    ResourceMaterialSet _resourceMaterialSet;
    mutable std::optional<SettingsRecords::ResourceEmitterSettings> _resourceEmitterSettings;
};

RUNTIME_TYPE_NAME(ResourceEmitter, "Game.ResourceEmitter")

// The conversions of ResourceEmitter's fields compile once, in resource_emitter.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceEmitter);

}  // namespace Game
