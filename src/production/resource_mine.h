#pragma once

// Mines: senders that also produce one resource type into their own storage at a steady rate,
// also for the time away, until the storage is full.
// - Ordinary mines (stone, iron, the water well) take their rate from the mine settings and
//   their storage limit from a capacity value (the water well's own upgrade under its dedicated
//   id); a type without a capacity value gets limit 10 and keeps the saved timer's parameters.
// - Gem mines (Sapphire, Emerald, Ruby, Crystal) follow the saved levels of their capacity,
//   production and speed tracks; a level change first credits the time at the old rate.
// The saved timer is the save's mine timer under the storage's id (interval, units per cycle).
// A non-positive or non-finite interval or multiplier produces nothing (logged once per mine).
//
// ResourceMineNPC is the miner figure: "Working" and "Idle" fire once per change.

#include <memory>
#include <string>
#include <tuple>

#include "platform/engine/animator.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_sender.h"
#include "settings/game_settings_fwd.h"
#include "settings/resource_factory_and_mine_settings.h"
#include "settings/upgrade_type.h"
#include "world/entity_id.h"

namespace Game {

class ResourceMineContainer;

class ResourceMineNPC : public Engine::Behaviour {
public:
    bool IsWorking() const { return _working; }

    // A new value fires "Working" or "Idle" on the animator; the same value does nothing.
    void SetIsWorking(bool value);

    void SetAnimator(Engine::Ref<Engine::Animator> animator) { _animator = std::move(animator); }

    template <class Self = ResourceMineNPC>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_animator", &Self::_animator)};
    }

protected:
    void OnEnable() override { _working = false; }

private:
    Engine::Ref<Engine::Animator> _animator;
    bool _working = false;
};

class ResourceMine : public ResourceSender {
public:
    static constexpr int DefaultLimit = 10;
    static constexpr std::string_view UnknownDedicatedId = "Unknown";

    ResourceType GetResourceType() const { return _resourceType; }

    void SetResourceType(ResourceType type) { _resourceType = type; }

    // The saved timer in the current save; none without a save or a storage.
    ResourceMineContainer* Container() const;

    // Room for one more unit and the mine's object active.
    bool IsWorking() const;

    std::string DedicatedId() const;

    // The gem-mine tracks of its type; none for an ordinary mine.
    const SettingsRecords::SpecialMineSettings* SpecialMineSettings() const;

    // Adds to its storage, capped by the free room; what was added.
    int AddResources(int count, const std::string& placement);

    // Reads the saved capacity level of a gem mine and sets the limit from it.
    void ForceUpdateCapacity();

    // Credits the whole cycles elapsed (the multiplier each), capped by the free room; the rest
    // of the time stays on the timer.
    void ValidatePerformance();

    // With no room left the timer restarts from now, so a full mine counts no time.
    void ValidateCapacity();

    void RestartMiningRoutine();

    // The countdown text shows the seconds left.
    void UpdateTimer(double secondsLeft);

    struct Parts {
        Engine::Ref<Engine::Animator> animation = {};
        Engine::Ref<ResourceMineNPC> npc = {};
        Engine::Ref<Engine::UI::UIText> timer = {};
        Engine::Ref<Engine::UI::Image> diagramTimer = {};
        Engine::Ref<EntityId> dedicatedId = {};
    };

    void SetParts(Parts parts);

    void SetRequiredUpgrade(UpgradeType upgrade) { _requiredUpgrade = upgrade; }

    void SetDisableOfflineMining(bool value) { _disableOfflineMining = value; }

    template <class Self = ResourceMine>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<ResourceSender, Self>(),
            std::tuple{Field("_resourceType", &Self::_resourceType),
                       Field("_animation", &Self::_animation), Field("_npc", &Self::_npc),
                       Field("_timer", &Self::_timer), Field("_diagramTimer", &Self::_diagramTimer),
                       Field("_requiredUpgrade", &Self::_requiredUpgrade),
                       Field("_dedicatedId", &Self::_dedicatedId),
                       Field("_disableOfflineMining", &Self::_disableOfflineMining)});
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;

private:
    Engine::Routine MiningRoutine();
    bool IsGemMine() const;
    bool RequiredUpgradeLocked() const;
    int FreeRoom() const;
    // Multiplier 1 and the interval from the settings' rate.
    void UpdateMiningParameters();
    void SetLimit(float value);
    void OnCapacityLevel(int level);
    void OnProductionLevel(int level);
    void OnSpeedLevel(int level);
    void SetProgressShown(bool shown);
    void ReleaseSubscriptions();
    // The interval and multiplier make production possible; logs once when not.
    bool CanProduce();

    ResourceType _resourceType = ResourceType::Stone;
    Engine::Ref<Engine::Animator> _animation;
    Engine::Ref<ResourceMineNPC> _npc;
    Engine::Ref<Engine::UI::UIText> _timer;
    Engine::Ref<Engine::UI::Image> _diagramTimer;
    UpgradeType _requiredUpgrade = UpgradeType::None;
    Engine::Ref<EntityId> _dedicatedId;
    bool _disableOfflineMining = false;

    Engine::RoutineHandle _miningRoutine;
    bool _animationPlaying = false;
    bool _configurationErrorLogged = false;
    Runtime::ScopedSubscription _capacitySubscription;
    Runtime::ScopedSubscription _capacityLevelSubscription;
    Runtime::ScopedSubscription _productionLevelSubscription;
    Runtime::ScopedSubscription _speedLevelSubscription;
};

RUNTIME_TYPE_NAME(ResourceMineNPC, "Game.ResourceMineNPC");
RUNTIME_TYPE_NAME(ResourceMine, "Game.ResourceMine");

// The conversions of these components' fields compile once, in resource_mine.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceMine);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceMineNPC);

}  // namespace Game
