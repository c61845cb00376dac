/*
 * Carries out the reactions to a paid stage: a bounce, effects, reward drops, an analytics report
 * and a process-wide upgrade event. The actions work independently, each from the stage number it
 * is given, and the two reward kinds share one helper that drops at the hero. The bridge is no
 * action itself: while enabled it listens to the upgrade event and to its building's receiver, and
 * passes both on to the game event's pass.
 */
#include "production/multy_stage_building_actions.h"

#include <algorithm>

#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/process_resets.h"
#include "player/player_services.h"
#include "production/multy_stage_unlockable_by_resource.h"
#include "production/production_component_types.h"
#include "production/production_services.h"
#include "production/resource_pickups.h"
#include "production/widget_helpers.h"
#include "settings/big_monument_reward_settings.h"
#include "settings/game_settings.h"

namespace Game {

namespace {

// Without a hero position the set is not dropped and nothing is kept to retry later.
void DropAtHero(const ResourceSet& set, const std::string& placement) {
    if (std::optional<Engine::Vector3> hero = ProductionServices::Current().PlayerPosition()) {
        ResourcePickups::Current().CreateSet(set.Type(), *hero, set.Count(),
                                             ResourceBehaviourType::Default, placement);
    }
}

}  // namespace

void MultiStageBounceRootAction::StageCompleted(int) {
    if (_bouncingRoot) {
        Bounce(_bouncingRoot->Transform(), 1, 0.3f);
    }
}

void MultiStageParticleEffectAction::StageCompleted(int) {
    if (_vfx) {
        _vfx->Play();
    }
}

void MultyStageVfxAction::StageCompleted(int stage) {
    // An empty list has to leave here: last would be -1, and std::clamp needs its lower bound to
    // be no greater than its upper one.
    if (_renderers.empty()) {
        return;
    }
    const int last = static_cast<int>(_renderers.size()) - 1;
    // Stages count from 1 and renderers from 0. With three renderers stage 1 takes index 0 and
    // stage 3 index 2; stage 5 stays at index 2, so later stages reuse the last renderer.
    const Engine::Ref<Engine::Renderer>& renderer =
        _renderers[static_cast<std::size_t>(std::clamp(stage - 1, 0, last))];
    if (renderer) {
        // The renderer's pose stands for the centre of its bounds.
        PlayerServices::Current().CreateVfx(_vfxType, renderer->Transform().Position(),
                                            Engine::Quaternion::Identity());
    }
}

void MultiStageRewardFromSettingsAction::StageCompleted(int stage) {
    const auto* rewards = GameSettings::Get().BigMonumentRewards().GetRewards(_monumentProductId);
    // A product with no rewards in the settings is a normal case, not an error.
    if (rewards == nullptr) {
        return;
    }
    // The loop runs on after a match, because one stage may have several rewards, each dropped as
    // its own set.
    for (const BigMonumentRewardSettings::Reward& reward : *rewards) {
        if (reward.Stage() == stage) {
            DropAtHero(reward.ResourceSet(), _placement);
        }
    }
}

void MultiStageUnlimitedRewardAction::StageCompleted(int stage) {
    for (const MultyStageReward& reward : _rewards) {
        if (reward.stage == stage) {
            DropAtHero(reward.resourceSet, _placement);
        }
    }
}

namespace {

// A function-local static is built on first use, so a subscriber never meets an event that is not
// constructed yet, whatever the order of static initialisation.
Runtime::Event<MultyStageUnlockableByResource&, int>& UpgradeEvent() {
    static Runtime::Event<MultyStageUnlockableByResource&, int> event;
    return event;
}

// The event outlives every building, so its subscribers are cleared with the rest of the process
// state.
RUNTIME_PROCESS_RESET(Game, [] { UpgradeEvent().Clear(); });

}  // namespace

Runtime::Event<MultyStageUnlockableByResource&, int>&
MultyStageUpgradeEventAction::OnMultistageBuildingUpgrade() {
    return UpgradeEvent();
}

void MultyStageUpgradeEventAction::StageCompleted(int stage) {
    // Listeners receive the building by reference, so without one there is nothing to raise.
    if (_building) {
        OnMultistageBuildingUpgrade().Raise(*_building, stage);
    }
}

void BigMonumentAnalyticsHandler::StageCompleted(int stage) {
    // At least one part, since the count is an authored field and a zero would divide by zero
    // below.
    const int parts = std::max(1, _iterationPartsCount);
    // Counting from 0 keeps the last part in its own iteration: with 20 parts stage 40 gives s =
    // 39, part 20 of iteration 2, and stage 41 gives s = 40, part 1 of iteration 3.
    const int s = stage - 1;
    ProductionServices::Current().TrackBigMonumentStageCompleted(s % parts + 1, s / parts + 1);
}

// The building and its receiver have to be set before this runs, as the receiver is looked up just
// here. Without them the bridge still hears upgrades but earns no points.
void MultiStageUnlockableEventPassBridge::OnEnable() {
    _upgraded = MultyStageUpgradeEventAction::OnMultistageBuildingUpgrade().Subscribe(
        this, &MultiStageUnlockableEventPassBridge::OnMutistageUpgrade);
    if (_multiStageUnlockable && _multiStageUnlockable->Receiver()) {
        _resourceReceived = _multiStageUnlockable->Receiver()->ResourceReceived.Subscribe(
            this, &MultiStageUnlockableEventPassBridge::OnResourceReceived);
        _listenedReceiver = _multiStageUnlockable->Receiver();
    }
}

// Drops both subscriptions, so deliveries and upgrades made while disabled are not counted later.
void MultiStageUnlockableEventPassBridge::OnDisable() {
    _upgraded.Reset();
    _resourceReceived.Reset();
    _listenedReceiver = nullptr;
}

void MultiStageUnlockableEventPassBridge::OnResourceReceived(int amount) {
    ProductionServices& services = ProductionServices::Current();
    // Compared at each delivery, so a bridge enabled before its event starts begins to count once
    // the event runs.
    if (services.ActiveGameEventId() == _gameEventID) {
        services.AddGameEventPassPoints(amount);
    }
}

void MultiStageUnlockableEventPassBridge::OnMutistageUpgrade(MultyStageUnlockableByResource&, int) {
    // The shared event comes from any building; the flag alone decides whether the pass is told.
    if (_isInvokesPassLevelOnStage) {
        ProductionServices::Current().InvokeGameEventPassLevelChanged();
    }
}

// Each pair answers an ELSEWHERE pair in the header. A new component needs both pairs and its own
// Register call below.
RUNTIME_RECORD_CONVERSIONS(MultiStageBounceRootAction)
ENGINE_COMPONENT_TYPE(MultiStageBounceRootAction)
RUNTIME_RECORD_CONVERSIONS(MultiStageParticleEffectAction)
ENGINE_COMPONENT_TYPE(MultiStageParticleEffectAction)
RUNTIME_RECORD_CONVERSIONS(MultyStageVfxAction)
ENGINE_COMPONENT_TYPE(MultyStageVfxAction)
RUNTIME_RECORD_CONVERSIONS(MultiStageRewardFromSettingsAction)
ENGINE_COMPONENT_TYPE(MultiStageRewardFromSettingsAction)
RUNTIME_RECORD_CONVERSIONS(MultiStageUnlimitedRewardAction)
ENGINE_COMPONENT_TYPE(MultiStageUnlimitedRewardAction)
RUNTIME_RECORD_CONVERSIONS(MultyStageBuildingResourceRewardAction)
ENGINE_COMPONENT_TYPE(MultyStageBuildingResourceRewardAction)
RUNTIME_RECORD_CONVERSIONS(MultyStageUpgradeEventAction)
ENGINE_COMPONENT_TYPE(MultyStageUpgradeEventAction)
RUNTIME_RECORD_CONVERSIONS(BigMonumentAnalyticsHandler)
ENGINE_COMPONENT_TYPE(BigMonumentAnalyticsHandler)
RUNTIME_RECORD_CONVERSIONS(MultiStageUnlockableEventPassBridge)
ENGINE_COMPONENT_TYPE(MultiStageUnlockableEventPassBridge)

void RegisterMultyStageBuildingActionsComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<MultiStageBounceRootAction>();
    ComponentTypes::Register<MultiStageParticleEffectAction>();
    ComponentTypes::Register<MultyStageVfxAction>();
    ComponentTypes::Register<MultiStageRewardFromSettingsAction>();
    ComponentTypes::Register<MultiStageUnlimitedRewardAction>();
    ComponentTypes::Register<MultyStageBuildingResourceRewardAction>();
    ComponentTypes::Register<MultyStageUpgradeEventAction>();
    ComponentTypes::Register<BigMonumentAnalyticsHandler>();
    ComponentTypes::Register<MultiStageUnlockableEventPassBridge>();
}

}  // namespace Game
