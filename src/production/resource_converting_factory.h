#pragma once

// The factory that works down orders already paid for: the order screen appends (type, count)
// to the factory's saved queue (the save's "_resourceConvertingFactories" under the target
// storage's id), and the factory turns the front order into its target storage one unit per
// interval, also for the time away, as far as the target's room allows. Its views pile the
// finished units up (ResourceConvertingFactoryResourceView) and show the next order's type on
// the machine (OutcomeResourceView).

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/base_resource_processing_factory.h"
#include "production/resource_storage.h"
#include "save/world_object_containers.h"

namespace Game {

// Piles of finished units: per stack, element i shows while i is below the count of its type.
class ResourceConvertingFactoryResourceView : public Engine::Behaviour {
public:
    struct ElementStack {
        ResourceType _resourceType = ResourceType::Money;
        std::vector<Engine::Ref<Engine::SceneObject>> _elements;

        template <class Self = ElementStack>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("_resourceType", &Self::_resourceType),
                              Field("_elements", &Self::_elements)};
        }
    };

    void SetStacks(std::vector<ElementStack> stacks) { _stacks = std::move(stacks); }

    void SetCounts(const std::map<ResourceType, int>& counts);

    template <class Self = ResourceConvertingFactoryResourceView>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_stacks", &Self::_stacks)};
    }

private:
    std::vector<ElementStack> _stacks;
};

// The part of the machine that shows the type being made next: for a painted pipe or conveyor,
// its renderer's material at `_materialIndex` becomes the construction colour set's material.
class OutcomeResourceView {
public:
    ResourceType ShownType() const { return _resourceType; }

    void SetRenderer(Engine::Ref<Engine::Renderer> renderer, int materialIndex) {
        _renderer = std::move(renderer);
        _materialIndex = materialIndex;
    }

    // Remembers the type and recolours the machine; the same type twice does nothing the second
    // time.
    void SetMaterial(ResourceType type);

    template <class Self = OutcomeResourceView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_renderer", &Self::_renderer),
                          Field("_materialIndex", &Self::_materialIndex),
                          Field("_resourceType", &Self::_resourceType)};
    }

private:
    Engine::Ref<Engine::Renderer> _renderer;
    int _materialIndex = 0;
    ResourceType _resourceType = ResourceType::Money;
};

class ResourceConvertingFactory : public BaseResourceProcessingFactory {
public:
    static constexpr std::string_view Placement = "ResourceConvertingFactory";

    void SetStorage(Engine::Ref<ResourceStorage> target) { _targetStorage = std::move(target); }

    void SetResources(std::vector<ResourceType> sources, std::vector<ResourceType> targets) {
        _sourceResourceTypes = std::move(sources);
        _targetResourceTypes = std::move(targets);
    }

    void SetOutputView(Engine::Ref<ResourceConvertingFactoryResourceView> view) {
        _outputResourceView = std::move(view);
    }

    // The machine's part recoloured for the next order: the material slot `materialIndex` of
    // `renderer`.
    void SetOutcomeRenderer(Engine::Ref<Engine::Renderer> renderer, int materialIndex) {
        _outcomeResourceView.SetRenderer(std::move(renderer), materialIndex);
    }

    bool UseBuffer() const override { return false; }

    std::vector<ResourceType> SourceResourceTypes() const override { return _sourceResourceTypes; }

    std::vector<ResourceType> TargetResourceTypes() const override { return _targetResourceTypes; }

    int GetResourceCount() const override;

    const OutcomeResourceView& OutcomeView() const { return _outcomeResourceView; }

    // The saved queue in the current save; none without a save or a target storage.
    ResourceConvertingFactoryContainer* QueueContainer() const;

    // The converting settings of the first source type, which price its orders; none without.
    const ResourceMineSettings* ConvertingSettings() const { return GetResourceMineSettings(); }

    template <class Self = ResourceConvertingFactory>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<BaseResourceProcessingFactory, Self>(),
            std::tuple{Field("_targetStorage", &Self::_targetStorage),
                       Field("_sourceResourceTypes", &Self::_sourceResourceTypes),
                       Field("_targetResourceTypes", &Self::_targetResourceTypes),
                       Field("_outputResourceView", &Self::_outputResourceView),
                       Field("_outcomeResourceView", &Self::_outcomeResourceView)});
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

    const ResourceMineSettings* GetResourceMineSettings() const override;
    void StartPesultBoarding() override;

    int GetFromCount(ResourceType) override { return 1; }

    std::string TargetStorageId() const override;
    int GetResourceIterationsToConvert() const override;

    int GetBufferResourceIterationsToConvert() const override { return 0; }

    int GetTargetResourceIterationsToConvert() const override { return GetAvailablePlace(); }

    void MoveResourcesFromInToOut(int iterations) override;
    bool HasResourcesToConvert() const override;

    bool HasAvailablePlace() const override { return GetAvailablePlace() > 0; }

    int GetAvailablePlace() const override;

    void AddResourcesToOut(int, const std::string&) override {}

private:
    void OnTargetResourceUpdated(ResourceType type, int count, int change,
                                 const std::string& placement);
    void RefreshOutputView();

    Engine::Ref<ResourceStorage> _targetStorage;
    std::vector<ResourceType> _sourceResourceTypes;
    std::vector<ResourceType> _targetResourceTypes;
    Engine::Ref<ResourceConvertingFactoryResourceView> _outputResourceView;
    OutcomeResourceView _outcomeResourceView;
    std::vector<Runtime::ScopedSubscription> _targetUpdates;
};

RUNTIME_TYPE_NAME(ResourceConvertingFactoryResourceView,
                  "Game.ResourceConvertingFactoryResourceView");
RUNTIME_TYPE_NAME(ResourceConvertingFactoryResourceView::ElementStack,
                  "Game.ResourceConvertingFactoryResourceView.ElementStack");
RUNTIME_TYPE_NAME(OutcomeResourceView, "Game.OutcomeResourceView");
RUNTIME_TYPE_NAME(ResourceConvertingFactory, "Game.ResourceConvertingFactory");

// The conversions of these components' fields compile once, in resource_converting_factory.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceConvertingFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceConvertingFactoryResourceView);

}  // namespace Game
