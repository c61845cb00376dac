#pragma once

// What a multi-stage building does after each paid stage: every action of its list hears
// StageCompleted with the new count of paid stages (1 after the first). Rewards drop at the
// hero as pickups that stay until collected; the analytics handler reports the stage as a part
// of an iteration of 20 parts. The event-pass bridge turns each unit delivered to the building
// into a point of the live event's pass.

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/ref.h"
#include "platform/engine/renderer.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_set.h"
#include "world/custom_vfx_type.h"

namespace Game {

class MultyStageUnlockableByResource;

class MultyStageBuildingAction : public Engine::Behaviour {
public:
    virtual void StageCompleted(int stage) = 0;
};

RUNTIME_TYPE_NAME(MultyStageBuildingAction, "Game.MultyStageBuildingAction")

class MultiStageBounceRootAction final : public MultyStageBuildingAction {
public:
    void SetRoot(Engine::Ref<Engine::SceneObject> root) { _bouncingRoot = std::move(root); }

    void StageCompleted(int stage) override;

    template <class Self = MultiStageBounceRootAction>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_bouncingRoot", &Self::_bouncingRoot)};
    }

private:
    Engine::Ref<Engine::SceneObject> _bouncingRoot;
};

RUNTIME_TYPE_NAME(MultiStageBounceRootAction, "Game.MultiStageBounceRootAction")

class MultiStageParticleEffectAction final : public MultyStageBuildingAction {
public:
    void StageCompleted(int stage) override;

    template <class Self = MultiStageParticleEffectAction>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_vfx", &Self::_vfx)};
    }

private:
    Engine::Ref<Engine::ParticleSystem> _vfx;
};

RUNTIME_TYPE_NAME(MultiStageParticleEffectAction, "Game.MultiStageParticleEffectAction")

class MultyStageVfxAction final : public MultyStageBuildingAction {
public:
    // The effect at renderer number clamp(stage - 1, 0, count - 1).
    void StageCompleted(int stage) override;

    void Set(std::vector<Engine::Ref<Engine::Renderer>> renderers, CustomVfxType type) {
        _renderers = std::move(renderers);
        _vfxType = type;
    }

    template <class Self = MultyStageVfxAction>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_renderers", &Self::_renderers),
                          Field("_vfxType", &Self::_vfxType)};
    }

private:
    std::vector<Engine::Ref<Engine::Renderer>> _renderers;
    CustomVfxType _vfxType = CustomVfxType::None;
};

RUNTIME_TYPE_NAME(MultyStageVfxAction, "Game.MultyStageVfxAction")

// A resource set given when a stage is paid.
struct MultyStageReward {
    ResourceSet resourceSet;
    int stage = 0;

    template <class Self = MultyStageReward>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("ResourceSet", &Self::resourceSet), Field("Stage", &Self::stage)};
    }
};

// The settings' big-monument rewards of the product for the stage.
class MultiStageRewardFromSettingsAction final : public MultyStageBuildingAction {
public:
    void StageCompleted(int stage) override;

    void SetMonumentProductId(std::string id) { _monumentProductId = std::move(id); }

    template <class Self = MultiStageRewardFromSettingsAction>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_monumentProductId", &Self::_monumentProductId),
                          Field("_placement", &Self::_placement)};
    }

private:
    std::string _monumentProductId;
    std::string _placement = "multy_stage_build_reward";
};

RUNTIME_TYPE_NAME(MultiStageRewardFromSettingsAction, "Game.MultiStageRewardFromSettingsAction")

// Its own list's rewards for the stage (both authored kinds share it).
class MultiStageUnlimitedRewardAction : public MultyStageBuildingAction {
public:
    void StageCompleted(int stage) override;

    void SetRewards(std::vector<MultyStageReward> rewards) { _rewards = std::move(rewards); }

    template <class Self = MultiStageUnlimitedRewardAction>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_placement", &Self::_placement),
                          Field("_rewards", &Self::_rewards)};
    }

private:
    std::string _placement = "multy_stage_build_reward";
    std::vector<MultyStageReward> _rewards;
};

RUNTIME_TYPE_NAME(MultiStageUnlimitedRewardAction, "Game.MultiStageUnlimitedRewardAction")

class MultyStageBuildingResourceRewardAction final : public MultiStageUnlimitedRewardAction {};

RUNTIME_TYPE_NAME(MultyStageBuildingResourceRewardAction,
                  "Game.MultyStageBuildingResourceRewardAction")

class MultyStageUpgradeEventAction final : public MultyStageBuildingAction {
public:
    // Shared by every instance: (building, stage).
    static Runtime::Event<MultyStageUnlockableByResource&, int>& OnMultistageBuildingUpgrade();

    void SetBuilding(Engine::Ref<MultyStageUnlockableByResource> building) {
        _building = std::move(building);
    }

    void StageCompleted(int stage) override;

    template <class Self = MultyStageUpgradeEventAction>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_building", &Self::_building)};
    }

private:
    Engine::Ref<MultyStageUnlockableByResource> _building;
};

RUNTIME_TYPE_NAME(MultyStageUpgradeEventAction, "Game.MultyStageUpgradeEventAction")

class BigMonumentAnalyticsHandler final : public MultyStageBuildingAction {
public:
    static constexpr const char* EventName = "big_moonument_stage_built";

    // Part (s mod p) + 1 of iteration (s div p) + 1, with s = stage - 1 and p parts.
    void StageCompleted(int stage) override;

    template <class Self = BigMonumentAnalyticsHandler>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_iterationPartsCount", &Self::_iterationPartsCount)};
    }

private:
    int _iterationPartsCount = 20;
};

RUNTIME_TYPE_NAME(BigMonumentAnalyticsHandler, "Game.BigMonumentAnalyticsHandler")

class MultiStageUnlockableEventPassBridge final : public Engine::Behaviour {
public:
    void Set(Engine::Ref<MultyStageUnlockableByResource> building, std::string gameEventId,
             bool invokesPassLevelOnStage) {
        _multiStageUnlockable = std::move(building);
        _gameEventID = std::move(gameEventId);
        _isInvokesPassLevelOnStage = invokesPassLevelOnStage;
    }

    // One pass point per unit while the bridge's event is the running one.
    void OnResourceReceived(int amount);

    void OnMutistageUpgrade(MultyStageUnlockableByResource& building, int stage);

    template <class Self = MultiStageUnlockableEventPassBridge>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_isInvokesPassLevelOnStage", &Self::_isInvokesPassLevelOnStage),
                          Field("_multiStageUnlockable", &Self::_multiStageUnlockable),
                          Field("_gameEventID", &Self::_gameEventID)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isInvokesPassLevelOnStage = false;
    Engine::Ref<MultyStageUnlockableByResource> _multiStageUnlockable;
    std::string _gameEventID = "christmas";
    // The receiver listened to, kept so that it is let go of even if the building changed.
    Engine::Ref<Engine::Component> _listenedReceiver;
    Runtime::ScopedSubscription _upgraded;
    Runtime::ScopedSubscription _resourceReceived;
};

RUNTIME_TYPE_NAME(MultiStageUnlockableEventPassBridge, "Game.MultiStageUnlockableEventPassBridge")

// The conversions of these components' fields compile once, in multy_stage_building_actions.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MultiStageBounceRootAction);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MultiStageBounceRootAction);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MultiStageParticleEffectAction);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MultiStageParticleEffectAction);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MultyStageVfxAction);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MultyStageVfxAction);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MultiStageRewardFromSettingsAction);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MultiStageRewardFromSettingsAction);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MultiStageUnlimitedRewardAction);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MultiStageUnlimitedRewardAction);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MultyStageBuildingResourceRewardAction);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MultyStageBuildingResourceRewardAction);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MultyStageUpgradeEventAction);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MultyStageUpgradeEventAction);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BigMonumentAnalyticsHandler);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BigMonumentAnalyticsHandler);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MultiStageUnlockableEventPassBridge);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MultiStageUnlockableEventPassBridge);

}  // namespace Game
