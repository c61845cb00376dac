#pragma once

// A building bought stage by stage at one MultyStageResourceReceiver: each paid stage shows more
// of it (its parts by stage number and, within a stage, by whether delivery started), runs the
// stage actions and, after a delay, brings the receiver back with the next stage's price. The
// paid-stage count in the save is the only state, so everything is rebuilt from it on enabling.
//
// Parts:
// - MultyStageProductPart: shown while its show stage <= stage < its hide stage; the stage
//   numbers are remapped once when the building was authored for another stage count.
// - MultyStageProductConstructionPart: one layer of a repeating construction.
// - MultyStageWorkerSet: the last two qualifying workers of the stage (modulo 20) are active.

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/multy_stage_building_actions.h"
#include "production/multy_stage_resource_receiver.h"

namespace Game {

class MultyStageProductPartBase : public Engine::Behaviour {
public:
    virtual void UpdateVisibility(int stage, int resourceCount) = 0;

    virtual void ValidateStep(int totalStages, int step) {
        (void)totalStages;
        (void)step;
    }
};

RUNTIME_TYPE_NAME(MultyStageProductPartBase, "Game.MultyStageProductPartBase")

// Run on every update while its part is shown.
class MultiStageOnPartEnableAction : public Engine::Behaviour {
public:
    virtual void DoOnEnable() = 0;
};

RUNTIME_TYPE_NAME(MultiStageOnPartEnableAction, "Game.MultiStageOnPartEnableAction")

class MultiStageOnPartEnableBounceAction final : public MultiStageOnPartEnableAction {
public:
    void DoOnEnable() override;
};

RUNTIME_TYPE_NAME(MultiStageOnPartEnableBounceAction, "Game.MultiStageOnPartEnableBounceAction")

class MultyStageProductPart final : public MultyStageProductPartBase {
public:
    void UpdateVisibility(int stage, int resourceCount) override;

    // Once per part: with r = reference - 1 and n = total - 1, a stage number that is not 0 and
    // below r becomes min(floor(value / r * n), total - 2) (in single precision), one equal to r
    // becomes n; a reference of 1 (r = 0) only maps 0 to n.
    void ValidateStep(int reference, int total) override;

    int ShowStage() const { return _showStage; }

    int HideStage() const { return _hideStage; }

    void SetStages(int show, int hide) {
        _showStage = show;
        _hideStage = hide;
    }

    template <class Self = MultyStageProductPart>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_showStage", &Self::_showStage),
                          Field("_hideStage", &Self::_hideStage),
                          Field("_isValidated", &Self::_isValidated)};
    }

private:
    int _showStage = 0;
    int _hideStage = 0;
    bool _isValidated = false;
};

RUNTIME_TYPE_NAME(MultyStageProductPart, "Game.MultyStageProductPart")

class MultyStageProductConstructionPart final : public MultyStageProductPartBase {
public:
    // Active when its layer is below stage modulo the layer count, or its resource count below
    // the delivered count.
    void UpdateVisibility(int stage, int resourceCount) override;

    void Set(int layer, int layersCount, int resourceCount) {
        _layer = layer;
        _layersCount = layersCount;
        _resourceCount = resourceCount;
    }

    template <class Self = MultyStageProductConstructionPart>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_layer", &Self::_layer),
                          Field("_layersCount", &Self::_layersCount),
                          Field("_resourceCount", &Self::_resourceCount)};
    }

private:
    int _layer = 0;
    int _layersCount = 1;
    int _resourceCount = 2147483647;
};

RUNTIME_TYPE_NAME(MultyStageProductConstructionPart, "Game.MultyStageProductConstructionPart")

class MultyStageWorkerSet final : public MultyStageProductPartBase {
public:
    static constexpr int kStagesPerCycle = 20;
    static constexpr int kActiveWorkers = 2;

    struct Worker {
        int stage = 0;
        int resourceCount = 2147483647;
        Engine::Ref<Engine::SceneObject> object;

        template <class Self = Worker>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("Stage", &Self::stage),
                              Field("ResourceCount", &Self::resourceCount),
                              Field("Object", &Self::object)};
        }
    };

    void UpdateVisibility(int stage, int resourceCount) override;

    void SetWorkers(std::vector<Worker> workers) { _workers = std::move(workers); }

    template <class Self = MultyStageWorkerSet>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_workers", &Self::_workers)};
    }

private:
    std::vector<Worker> _workers;
};

RUNTIME_TYPE_NAME(MultyStageWorkerSet, "Game.MultyStageWorkerSet")

class MultyStageUnlockableByResource final : public Engine::Behaviour {
public:
    const Engine::Ref<MultyStageResourceReceiver>& Receiver() const { return _resourceReceiver; }

    int PurchasedStages() const {
        return _resourceReceiver ? _resourceReceiver->PurchasedStages() : 0;
    }

    void SetReceiver(Engine::Ref<MultyStageResourceReceiver> receiver) {
        _resourceReceiver = std::move(receiver);
    }

    void SetDelay(float delay) { _delay = delay; }

    void SetReferenceStageCount(int count) { _referenceStageCount = count; }

    void SetParts(std::vector<Engine::Ref<MultyStageProductPartBase>> parts) {
        _parts = std::move(parts);
    }

    void SetActions(std::vector<Engine::Ref<MultyStageBuildingAction>> actions) {
        _actions = std::move(actions);
    }

    void ValidatePartsVisibility();

    // Parts shown for the paid stages and the delivery; the receiver hidden and, while stages
    // remain, shown again after the delay.
    void UpdateState();

    void ExecuteActions();

    void SetReceiverActive(bool active);

    template <class Self = MultyStageUnlockableByResource>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceReceiver", &Self::_resourceReceiver),
                          Field("_delay", &Self::_delay),
                          Field("_parts", &Self::_parts),
                          Field("_actions", &Self::_actions),
                          Field("_referenceStageCount", &Self::_referenceStageCount),
                          Field("_isValidated", &Self::_isValidated)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateParts();
    void OnStagePaid();
    void OnResourceReceived(int amount);
    Engine::Routine ShowReceiverRoutine();

    Engine::Ref<MultyStageResourceReceiver> _resourceReceiver;
    float _delay = 1;
    std::vector<Engine::Ref<MultyStageProductPartBase>> _parts;
    std::vector<Engine::Ref<MultyStageBuildingAction>> _actions;
    int _referenceStageCount = 0;
    bool _isValidated = false;
    bool _listensToDelivery = false;
    bool _subscribed = false;
    Engine::RoutineHandle _showReceiver;
    Runtime::ScopedSubscription _stagePaid;
    Runtime::ScopedSubscription _resourceReceived;
};

RUNTIME_TYPE_NAME(MultyStageUnlockableByResource, "Game.MultyStageUnlockableByResource")

// The conversions of these components' fields compile once, in
// multy_stage_unlockable_by_resource.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MultyStageUnlockableByResource);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MultyStageProductPart);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MultyStageProductConstructionPart);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MultyStageWorkerSet);

}  // namespace Game
