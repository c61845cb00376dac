#pragma once

// A building that processes delivered units (animals, mostly) in a row of packs, each converting
// one input unit at a time into its own output storage over the interval, on a saved timer per
// pack (the save's mine timer under the pack's input storage id). A pack takes the next unit only
// once its output has been collected. Time away needs no credit: a pack whose time passed
// completes on its first frame.

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "production/base_processing_factory.h"
#include "production/resource_storage.h"
#include "ui/widgets/simple_progress_bar.h"

namespace Game {

class ResourceMineContainer;

class PipelineProcessingFactoryPack : public Engine::Behaviour {
public:
    const Engine::Ref<ResourceStorage>& From() const { return _from; }

    const Engine::Ref<ResourceStorage>& To() const { return _to; }

    void SetStorages(Engine::Ref<ResourceStorage> from, Engine::Ref<ResourceStorage> to) {
        _from = std::move(from);
        _to = std::move(to);
    }

    void SetProgress(Engine::Ref<Engine::UI::CanvasGroup> group,
                     Engine::Ref<Loomwork::UI::SimpleProgressBar> bar) {
        _progressGroup = std::move(group);
        _progressBar = std::move(bar);
    }

    // Its input and its output hold nothing.
    bool IsEmpty() const;

    bool ProgressShown() const { return _showProress; }

    // Hides the progress at once.
    void Initialize();
    void Deinitialize();
    void ShowProgress(bool value);
    void UpdateProgress(float fill);

    template <class Self = PipelineProcessingFactoryPack>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_progressGroup", &Self::_progressGroup),
                          Field("_progressBar", &Self::_progressBar), Field("_from", &Self::_from),
                          Field("_to", &Self::_to)};
    }

private:
    Engine::Ref<Engine::UI::CanvasGroup> _progressGroup;
    Engine::Ref<Loomwork::UI::SimpleProgressBar> _progressBar;
    Engine::Ref<ResourceStorage> _from;
    Engine::Ref<ResourceStorage> _to;
    bool _showProress = false;
};

class PipelineProcessingFactory : public BaseProcessingFactory, public IFillable {
public:
    void SetResources(ResourceType from, ResourceType to) {
        _from = from;
        _to = to;
    }

    void SetPacks(std::vector<Engine::Ref<PipelineProcessingFactoryPack>> packs) {
        _packs = std::move(packs);
    }

    std::vector<ResourceType> SourceResourceTypes() const override { return {_from}; }

    std::vector<ResourceType> TargetResourceTypes() const override { return {_to}; }

    // The saved timers carry the time away.
    void ProcessOfflineResources(bool) override {}

    // The units in the packs' inputs.
    int GetResourceCount() const override;

    bool CanBeFilled() const override { return GetAvailablePlace() > 0; }

    // The empty packs.
    int GetAvailablePlace() const;

    float Interval() const { return _interval; }

    // Puts one unit into a random empty pack and starts its conversion; nothing without one.
    void AddAnimal();

    void RestartConvertingRoutine();

    template <class Self = PipelineProcessingFactory>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<BaseProcessingFactory, Self>(),
                              std::tuple{Field("_from", &Self::_from), Field("_to", &Self::_to),
                                         Field("_packs", &Self::_packs),
                                         Field("_interval", &Self::_interval)});
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    Engine::Routine Convert(Engine::Ref<PipelineProcessingFactoryPack> pack);
    void StartConvert(std::size_t index);
    static ResourceMineContainer* PackContainer(const PipelineProcessingFactoryPack& pack);

    ResourceType _from = ResourceType::Wool;
    ResourceType _to = ResourceType::Wool;
    std::vector<Engine::Ref<PipelineProcessingFactoryPack>> _packs;
    float _interval = 5;
    std::map<std::size_t, Engine::RoutineHandle> _convertingRoutines;
    bool _configurationErrorLogged = false;
};

RUNTIME_TYPE_NAME(PipelineProcessingFactoryPack, "Game.PipelineProcessingFactoryPack");
RUNTIME_TYPE_NAME(PipelineProcessingFactory, "Game.PipelineProcessingFactory");

// The conversions of these components' fields compile once, in pipeline_processing_factory.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PipelineProcessingFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PipelineProcessingFactoryPack);

}  // namespace Game
