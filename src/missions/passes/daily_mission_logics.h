#pragma once

// The counting kinds of repeatable missions. Each watches one game signal while subscribed and
// reports progress to its holder: `Diff` adds to the holder's progress, `Value` replaces it. A
// kind keeps no count of its own; the holder's stored progress is the only progress. Only the
// consume kind changes the save, when its holder completes it.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "extensions/core/global_event_manager.h"
#include "missions/conditions/save_record_mission_conditions.h"
#include "missions/passes/daily_mission_logic.h"
#include "platform/engine/ref.h"
#include "platform/runtime/event.h"
#include "production/resource_events.h"
#include "resources/resource_type.h"
#include "settings/ai_animal_type.h"
#include "settings/ai_enemy_type.h"
#include "settings/upgrade_type.h"

namespace Game {

class GameSaveData;
class MinePassContainer;
struct MinePassLevelChangedArgs;
class UpgradeController;

// A kind that matches resources: an empty list matches every resource.
class ResourceDailyMissionLogic : public DailyMissionLogic {
public:
    bool IsResourceMatch(ResourceType type) const;

    const std::vector<ResourceType>& GetTargetResources() const { return _resources; }

protected:
    explicit ResourceDailyMissionLogic(std::vector<ResourceType> resources)
        : _resources(std::move(resources)) {}

    std::vector<ResourceType> _resources;
};

// A resource kind over the resource events of all the player's storages: (type, new count,
// previous count, placement).
class PlayerStorageDailyMissionLogic : public ResourceDailyMissionLogic {
public:
    void Subscribe() override;

    void Unsubscribe() override { _updates.clear(); }

protected:
    using ResourceDailyMissionLogic::ResourceDailyMissionLogic;

    virtual void OnResourceUpdated(ResourceType type, int count, int previous,
                                   const std::string& placement) = 0;

private:
    std::vector<Runtime::ScopedSubscription> _updates;
};

// Collected (new above previous) or spent (previous above new) amounts of the matching
// resources, with the placement when one is set, never with the ignored placements.
class PlayerResourceDailyMissionLogic final : public PlayerStorageDailyMissionLogic {
public:
    PlayerResourceDailyMissionLogic(std::vector<ResourceType> resources, bool isSpendDetection,
                                    std::string placement)
        : PlayerStorageDailyMissionLogic(std::move(resources))
        , _isSpendDetection(isSpendDetection)
        , _placement(std::move(placement)) {}

protected:
    void OnResourceUpdated(ResourceType type, int count, int previous,
                           const std::string& placement) override;

private:
    bool _isSpendDetection;
    std::string _placement;
};

// What the market took of the matching resources ("shop_screen_convert").
class SellResourceDailyMissionLogic final : public PlayerStorageDailyMissionLogic {
public:
    explicit SellResourceDailyMissionLogic(std::vector<ResourceType> resources)
        : PlayerStorageDailyMissionLogic(std::move(resources)) {}

protected:
    void OnResourceUpdated(ResourceType type, int count, int previous,
                           const std::string& placement) override;
};

// Follows the stock of the first matching resource (`Value`); completing takes the target from
// the player's storage.
class ConsumeResourceDailyMissionLogic final : public PlayerStorageDailyMissionLogic {
public:
    ConsumeResourceDailyMissionLogic(std::vector<ResourceType> resources, std::string placement)
        : PlayerStorageDailyMissionLogic(std::move(resources))
        , _placement(std::move(placement)) {}

    int GetInitialProgress() override;
    void Complete(int target) override;

protected:
    void OnResourceUpdated(ResourceType type, int count, int previous,
                           const std::string& placement) override;

private:
    std::optional<ResourceType> TargetResource() const;

    std::string _placement;
};

// One per rise of gems bought with shells, whatever the amount.
class ExchangeShellsDailyMissionLogic final : public PlayerStorageDailyMissionLogic {
public:
    ExchangeShellsDailyMissionLogic()
        : PlayerStorageDailyMissionLogic(std::vector<ResourceType>{}) {}

protected:
    void OnResourceUpdated(ResourceType type, int count, int previous,
                           const std::string& placement) override;
};

// The income of one framework currency, with the placement when one is set.
class CurrencyDailyMissionLogic final : public DailyMissionLogic {
public:
    CurrencyDailyMissionLogic(int currency, std::string placement, bool isIncome)
        : _currency(currency)
        , _placement(std::move(placement))
        , _isIncome(isIncome) {}

    void Subscribe() override;

    void Unsubscribe() override { _changed.Reset(); }

private:
    int _currency;
    std::string _placement;
    bool _isIncome;
    Runtime::ScopedSubscription _changed;
};

// An upgrade kind: `Upgrade` is the type it counts.
class UpgradeDailyMissionLogic : public DailyMissionLogic {
public:
    UpgradeType Upgrade() const { return _upgrade; }

    void BindUpgrade(UpgradeType upgrade) { _upgrade = upgrade; }

protected:
    explicit UpgradeDailyMissionLogic(UpgradeType upgrade) : _upgrade(upgrade) {}

private:
    UpgradeType _upgrade;
};

// One per applied level of the upgrade type, whoever owns it.
class ApplyUpgradeDailyMissionLogic final : public UpgradeDailyMissionLogic {
public:
    explicit ApplyUpgradeDailyMissionLogic(UpgradeType upgrade)
        : UpgradeDailyMissionLogic(upgrade) {}

    ~ApplyUpgradeDailyMissionLogic() override { Unsubscribe(); }

    void Subscribe() override;
    void Unsubscribe() override;

private:
    Engine::Ref<UpgradeController> _controller;
    Runtime::ScopedSubscription _applied;
};

// One per change of a farm's animal count whose farm keeps one of the animal kinds.
class BuyAnimalsDailyMissionLogic final : public DailyMissionLogic {
public:
    void BindAnimals(std::vector<AIAnimalType> animals) { _animals = std::move(animals); }

    void Subscribe() override;

    void Unsubscribe() override { _updated.Reset(); }

private:
    std::vector<AIAnimalType> _animals;
    Runtime::ScopedSubscription _updated;
};

// Story missions completed, only while the named level is loaded when a name is set.
class CompleteMissionDailyMissionLogic final : public DailyMissionLogic {
public:
    explicit CompleteMissionDailyMissionLogic(std::string locationName)
        : _locationName(std::move(locationName)) {}

    void Subscribe() override;

    void Unsubscribe() override { _completed.Reset(); }

private:
    std::string _locationName;
    Runtime::ScopedSubscription _completed;
};

// Travels to the named island (any island without a name). Only the travel counts: the island's
// level loading afterwards is the same journey.
class TravelToIslandDailyMissionLogic final : public DailyMissionLogic {
public:
    explicit TravelToIslandDailyMissionLogic(std::string islandName)
        : _islandName(std::move(islandName)) {}

    void Subscribe() override;

    void Unsubscribe() override { _traveled.Reset(); }

private:
    std::string _islandName;
    Runtime::ScopedSubscription _traveled;
};

// Levels reached on a saved mine pass: each new level reports the levels passed since the last
// one it told (none for a level at or below it). Without that pass in the save it never reports.
class MinePassLevelDailyMissionLogic final : public DailyMissionLogic {
public:
    MinePassLevelDailyMissionLogic(std::string minePassId, int lastTrackedProgress);

    void Subscribe() override;

    void Unsubscribe() override { _levelChanged.Reset(); }

private:
    void OnLevelChanged(const MinePassLevelChangedArgs& args);

    std::string _minePassId;
    std::shared_ptr<MinePassContainer> _minePassContainer;
    int _lastTrackedProgress;
    Runtime::ScopedSubscription _levelChanged;
};

// Kills of the enemy kind, or of every kind for `Any`.
class KillEnemyDailyMissionLogic final : public DailyMissionLogic {
public:
    explicit KillEnemyDailyMissionLogic(AIEnemyType enemyType) : _enemyType(enemyType) {}

    void Subscribe() override;

    void Unsubscribe() override { _killed.Reset(); }

private:
    AIEnemyType _enemyType;
    Runtime::ScopedSubscription _killed;
};

// One per raise of a save event that carries nothing the kind filters on.
template <class... Args>
class SaveEventCounterDailyMissionLogic : public DailyMissionLogic {
public:
    using EventOf = Runtime::Event<Args...>& (*)(GameSaveData&);

    explicit SaveEventCounterDailyMissionLogic(EventOf eventOf) : _eventOf(eventOf) {}

    void Subscribe() override;

    void Unsubscribe() override { _raised.Reset(); }

private:
    EventOf _eventOf;
    Runtime::ScopedSubscription _raised;
};

// One per raise of a process-wide static event.
class StaticEventCounterDailyMissionLogic : public DailyMissionLogic {
public:
    explicit StaticEventCounterDailyMissionLogic(Runtime::Event<>& (*eventOf)())
        : _eventOf(eventOf) {}

    void Subscribe() override;

    void Unsubscribe() override { _raised.Reset(); }

private:
    Runtime::Event<>& (*_eventOf)();
    Runtime::ScopedSubscription _raised;
};

// One per record of T raised on the global event bus.
template <class T>
class GlobalEventCounterDailyMissionLogic : public DailyMissionLogic {
public:
    ~GlobalEventCounterDailyMissionLogic() override { Unsubscribe(); }

    void Subscribe() override {
        if (Tarn::GlobalEventManager::IsReady()) {
            Tarn::GlobalEventManager::Instance()->template AddListener<T>(
                {this, &GlobalEventCounterDailyMissionLogic::OnEventRisen});
        }
    }

    void Unsubscribe() override {
        if (Tarn::GlobalEventManager::IsReady()) {
            Tarn::GlobalEventManager::Instance()->template RemoveListener<T>(
                {this, &GlobalEventCounterDailyMissionLogic::OnEventRisen});
        }
    }

protected:
    virtual void OnEventRisen(const T& event) {
        (void)event;
        InvokeProgressChanged(1, ProgressType::Diff);
    }
};

// One per record of T whose resource is listed (every resource for an empty list).
template <class T>
class GlobalEventResourcePassMissionLogic : public GlobalEventCounterDailyMissionLogic<T> {
public:
    explicit GlobalEventResourcePassMissionLogic(std::vector<ResourceType> resources)
        : _resources(std::move(resources)) {}

protected:
    void OnEventRisen(const T& event) override {
        if (_resources.empty()
            || std::find(_resources.begin(), _resources.end(), event.GetResourceType())
                   != _resources.end()) {
            this->InvokeProgressChanged(1, ProgressType::Diff);
        }
    }

private:
    std::vector<ResourceType> _resources;
};

}  // namespace Game
