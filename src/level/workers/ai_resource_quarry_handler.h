#pragma once

// A quarry: the work spot of a house's quarry worker. The linked worker walks in and digs; when
// the saved timer (seconds to a full bag / the house's dedicated worker power, on the game clock)
// ends, the worker's bag is filled to its limit in one go and the worker carries it away.
//
// idle -> the linked worker enters -> digging, or a full bag at once when the timer ended while
//         nobody dug (the saved "shouldGiveResources");
// digging -> the timer ends -> bag filled; the worker leaves -> the countdown goes on alone and
//         may end with nobody there.
// A new worker linked to the house restarts the timer at its next entry; a worker entering again
// within the interval resumes the saved countdown. A bag without a limit gets nothing (an error
// names the quarry and the worker). A dig time that is not a positive number runs no timer.

#include <memory>
#include <string>
#include <tuple>
#include <unordered_set>

#include "hud/resource_revive_timer.h"
#include "level/workers/ai_collector_targets.h"
#include "level/workers/ai_resource_collector.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/game_settings_fwd.h"
#include "settings/player_character_types.h"
#include "world/behaviour_trigger.h"
#include "world/custom_vfx_type.h"
#include "world/entity_id.h"

namespace Game {

class GameplayData;
class SettlementWorkerContainer;
class TradePortArea;
class UpgradeValueContainer;
struct QuarrySaveContainer;

class AiResourceQuarryHandler final : public BehaviourTrigger<AIResourceCollector> {
public:
    bool IsUnlocked() const;

    std::string HouseId() const;

    std::string SaveKey() const { return _entityId ? _entityId->Id() : std::string(); }

    const Engine::Ref<EntityId>& GetEntityId() const { return _entityId; }

    ResourceType ResoruceType() const { return _resourceType; }

    const Engine::Ref<AIResourcePoint>& Point() const { return _point; }

    // The quarry entry of its resource in the settings; none without one.
    const SettingsRecords::MineResourceSettings* ResourceSettings() const;

    // The saved record; none without a save or an id.
    QuarrySaveContainer* Container() const;

    // Seconds to a full bag over the house's dedicated worker power; 0 when either is not a
    // positive number.
    double GetQuarryTime() const;

    bool HasTool(const ResourceCollector& collector) const;

    bool IsDigging() const { return static_cast<bool>(_resourceCollector); }

    struct Parts {
        Engine::Ref<EntityId> entityId = {};
        Engine::Ref<AIResourcePoint> point = {};
        ResourceType resourceType = ResourceType::CoalOre;
        UpgradeType upgradeType = UpgradeType::None;
        CharacterAction characterAction = CharacterAction::UsePickaxe;
        CustomVfxType quarryVfx = CustomVfxType::None;
        Engine::Ref<ResourceReviveTimer> resourceReviveTimer = {};
        Engine::Ref<Engine::UI::UIText> timer = {};
    };

    void SetParts(Parts parts);

    template <class Self = AiResourceQuarryHandler>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_quarryVfx", &Self::_quarryVfx),
                          Field("_entityId", &Self::_entityId),
                          Field("_point", &Self::_point),
                          Field("_resourceType", &Self::_resourceType),
                          Field("_upgradeType", &Self::_upgradeType),
                          Field("_characterAction", &Self::_characterAction),
                          Field("_resourceReviveTimer", &Self::_resourceReviveTimer),
                          Field("_timer", &Self::_timer)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnBeginInteraction(AIResourceCollector& worker) override;
    void OnEndInteraction(AIResourceCollector& worker) override;

private:
    std::string LevelName() const;
    SettlementWorkerContainer* WorkersContainer() const;
    void UpdateContainer();
    void RecomputeInterval();
    void TryStart(AIResourceCollector& worker);
    void StartTimer();
    void OnTimerEnd();
    void GiveResources(AIResourceCollector& worker);
    void StopDigging();
    void ShowProgress(bool shown);
    void ReleaseSubscriptions();

    CustomVfxType _quarryVfx = CustomVfxType::None;
    Engine::Ref<EntityId> _entityId;
    Engine::Ref<AIResourcePoint> _point;
    ResourceType _resourceType = ResourceType::CoalOre;
    UpgradeType _upgradeType = UpgradeType::None;
    CharacterAction _characterAction = CharacterAction::UsePickaxe;
    Engine::Ref<ResourceReviveTimer> _resourceReviveTimer;
    Engine::Ref<Engine::UI::UIText> _timer;

    std::unordered_set<AIResourceCollector*> _inside;
    Engine::Ref<AIResourceCollector> _resourceCollector;
    std::string _locationName;
    bool _shouldRestartTimeOnInteraction = false;
    bool _countdownRunning = false;
    bool _timeErrorLogged = false;
    // What the handler subscribed to, kept so that it can let go of the same objects.
    std::shared_ptr<TradePortArea> _save;
    SettlementWorkerContainer* _workers = nullptr;
    Runtime::ScopedSubscription _workersSubscription;
    Engine::Ref<GameplayData> _gameplayData;
    UpgradeValueContainer* _powerValue = nullptr;
    Runtime::ScopedSubscription _powerSubscription;
};

RUNTIME_TYPE_NAME(AiResourceQuarryHandler, "Game.AiResourceQuarryHandler");

// The conversions of AiResourceQuarryHandler's fields compile once, in
// ai_resource_quarry_handler.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AiResourceQuarryHandler);

}  // namespace Game
