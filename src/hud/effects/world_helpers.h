#pragma once

// Small island components that level data places:
// - ResetPlayerCharacterToolTrigger: the hero puts his tool away as he leaves the zone.
// - MultiStageUpdateUIAction: a multi-stage building's stage view shows the purchased stages
//   when enabled, and each completed stage with a bounce.
// - WorkerAutoEmployer: when the island starts running, a settlement house with no worker kind
//   is staffed with the chosen kind (when the house offers it), and WorkerSwitched is raised
//   with the new worker; a staffed house is left as it is.

#include <memory>
#include <tuple>

#include "buildings/unlimited_unlockable_stage_view.h"
#include "level/zones/settlement_workers_handler.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/multy_stage_building_actions.h"
#include "production/multy_stage_unlockable_by_resource.h"
#include "settings/resource_collector_settings.h"
#include "world/player_triggers.h"

namespace Game {

class ISettlementWorker;

class ResetPlayerCharacterToolTrigger final : public PlayerTrigger {
protected:
    void OnEndInteraction(PlayerCharacterTarget& player) override;
};

RUNTIME_TYPE_NAME(ResetPlayerCharacterToolTrigger, "Game.ResetPlayerCharacterToolTrigger");

class MultiStageUpdateUIAction final : public MultyStageBuildingAction {
public:
    void StageCompleted(int stage) override;

    void SetParts(Engine::Ref<UnlimitedUnlockableStageView> view,
                  Engine::Ref<MultyStageUnlockableByResource> owner) {
        _view = std::move(view);
        _owner = std::move(owner);
    }

    template <class Self = MultiStageUpdateUIAction>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_view", &Self::_view), Field("_owner", &Self::_owner)};
    }

protected:
    void OnEnable() override;

private:
    Engine::Ref<UnlimitedUnlockableStageView> _view;
    Engine::Ref<MultyStageUnlockableByResource> _owner;
};

RUNTIME_TYPE_NAME(MultiStageUpdateUIAction, "Game.MultiStageUpdateUIAction");

class WorkerAutoEmployer final : public Engine::Behaviour {
public:
    Runtime::Event<const std::shared_ptr<ISettlementWorker>&> WorkerSwitched;

    void SetParts(Engine::Ref<SettlementWorkersHandler> handler, AIResourceCollectorType kind) {
        _workerHandler = std::move(handler);
        _workerToEmploy = kind;
    }

    template <class Self = WorkerAutoEmployer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_workerHandler", &Self::_workerHandler),
                          Field("_workerToEmploy", &Self::_workerToEmploy)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRunning();

    Engine::Ref<SettlementWorkersHandler> _workerHandler;
    AIResourceCollectorType _workerToEmploy = AIResourceCollectorType::WoodCollector;
    Runtime::ScopedSubscription _running;
};

RUNTIME_TYPE_NAME(WorkerAutoEmployer, "Game.WorkerAutoEmployer");

// The conversions of these components' fields compile once, in world_helpers.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MultiStageUpdateUIAction);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(WorkerAutoEmployer);

}  // namespace Game
