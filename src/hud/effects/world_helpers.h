#pragma once

// Small island components that level data places:
// - ResetPlayerCharacterToolTrigger: the hero puts his tool away as he leaves the zone.
// - CharacterSkinChanger: a character takes the skinned mesh its scene's pair names, the first
//   pair of that scene with a source; in a scene named by no pair it keeps its own.
// - MultiStageUpdateUIAction: a multi-stage building's stage view shows the purchased stages
//   when enabled, and each completed stage with a bounce.
// - WorkerAutoEmployer: when the island starts running, a settlement house with no worker kind
//   is staffed with the chosen kind (when the house offers it), and WorkerSwitched is raised
//   with the new worker; a staffed house is left as it is.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "buildings/unlimited_unlockable_stage_view.h"
#include "level/zones/settlement_workers_handler.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/skinned_mesh_renderer.h"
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

class CharacterSkinChanger final : public Engine::Behaviour {
public:
    struct SceneMeshPair {
        std::string sceneName;
        Engine::Ref<Engine::SkinnedMeshRenderer> meshSource;

        template <class Self = SceneMeshPair>
        static constexpr auto Fields() {
            return std::tuple{Runtime::Field("sceneName", &Self::sceneName),
                              Runtime::Field("meshSource", &Self::meshSource)};
        }
    };

    // A new renderer on this object draws a copy of the source's mesh with copies of its
    // materials and its blend-shape weights, on the current renderer's bones; the current one
    // goes. Nothing without a source or a current renderer.
    void ReplaceSkinnedMesh(const Engine::SkinnedMeshRenderer& source);

    const Engine::Ref<Engine::SkinnedMeshRenderer>& CurrentRenderer() const {
        return _currentRenderer;
    }

    const std::vector<SceneMeshPair>& SceneMeshes() const { return _sceneMeshesMap; }

    void SetParts(std::vector<SceneMeshPair> pairs,
                  Engine::Ref<Engine::SkinnedMeshRenderer> currentRenderer) {
        _sceneMeshesMap = std::move(pairs);
        _currentRenderer = std::move(currentRenderer);
    }

    template <class Self = CharacterSkinChanger>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_sceneMeshesMap", &Self::_sceneMeshesMap),
                          Field("_currentRenderer", &Self::_currentRenderer)};
    }

protected:
    void Awake() override;

private:
    std::vector<SceneMeshPair> _sceneMeshesMap;
    Engine::Ref<Engine::SkinnedMeshRenderer> _currentRenderer;
};

RUNTIME_TYPE_NAME(CharacterSkinChanger, "Game.CharacterSkinChanger");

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
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CharacterSkinChanger::SceneMeshPair);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CharacterSkinChanger);
ENGINE_COMPONENT_TYPE_ELSEWHERE(CharacterSkinChanger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MultiStageUpdateUIAction);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MultiStageUpdateUIAction);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(WorkerAutoEmployer);
ENGINE_COMPONENT_TYPE_ELSEWHERE(WorkerAutoEmployer);

}  // namespace Game
