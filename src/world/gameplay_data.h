#pragma once

// The table of derived gameplay values: every number that follows from the player's upgrade
// levels, player level, equipped items, bought monuments and live-event premium passes, each in
// an observable container (value_containers.h) that features read or subscribe to instead of
// computing the number themselves.
//
// The constructor creates every fixed container and bonus row; nothing is computed until
// Initialize, which the game manager's start-up runs and runs again after remote configuration.
// Containers asked for by owner (capacities, owner upgrades, storages) are made on first request
// and kept. Owner upgrades are keyed by the pair (owner id, upgrade type). Destroying the table
// removes every handler its containers added.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/framework/singleton.h"
#include "platform/runtime/type_info.h"
#include "resources/equipment_types.h"
#include "resources/resource_type.h"
#include "settings/player_character_types.h"
#include "settings/upgrade_type.h"
#include "world/value_containers.h"

namespace Game {

class GameplayData : public Loomwork::Singleton<GameplayData> {
public:
    GameplayData();
    ~GameplayData() override;

    // Recomputes every value and (re)subscribes every container, see gameplay_data.cc.
    void Initialize();

    HealthValueContainer& Health() { return _health; }

    BoostValueContainer& AttackCriticalChance() { return _attackCriticalChance; }

    BoostValueContainer& HealthRestore() { return _healthRestore; }

    UpgradeValueContainer& Axe() { return _axe; }

    UpgradeValueContainer& Pickaxe() { return _pickaxe; }

    UpgradeValueContainer& NewAxe() { return _newAxe; }

    UpgradeValueContainer& NewPickaxe() { return _newPickaxe; }

    UpgradeValueContainer& Sickle() { return _sickle; }

    UpgradeValueContainer& Shovel() { return _shovel; }

    BoostAndUpgradeValueContainer& FishingRod() { return _fishingRod; }

    UpgradeValueContainer& HuntTool() { return _huntTool; }

    UpgradeValueContainer& SeedTool() { return _seedTool; }

    BoostAndUpgradeValueContainer& SwimmingTool() { return _swimmingTool; }

    UpgradeValueContainer& Trident() { return _trident; }

    UpgradeValueContainer& XmasAxe() { return _xmasAxe; }

    UpgradeValueContainer& XmasPickaxe() { return _xmasPickaxe; }

    UpgradeValueContainer& DrillTool() { return _drillTool; }

    UpgradeValueContainer& PipeWrenchTool() { return _pipeWrenchTool; }

    BoostValueContainer& Drop() { return _drop; }

    BoostAndUpgradeValueContainer& PlayerBag() { return _playerBag; }

    UpgradeValueContainer& PlayerContainer() { return _playerContainer; }

    AttackPowerValueContainer& AttackPower() { return _attackPower; }

    BoostValueContainer& DodgeChance() { return _dodgeChance; }

    BoostValueContainer& AbilityChargeBonus() { return _abilityChargeBonus; }

    BoostValueContainer& VampirismChance() { return _vampirismChance; }

    BoostValueContainer& AbilityAttackPower() { return _abilityAttackPower; }

    BoostValueContainer& AbilityAttackTime() { return _abilityAttackTime; }

    BoostValueContainer& AbilityAttackLightningCount() { return _abilityAttackLightningCount; }

    BoostValueContainer& AbilityAttackDeathTurnCount() { return _abilityAttackDeathTurnCount; }

    BoostValueContainer& AbilityDebufTime() { return _abilityDebufTime; }

    UpgradeValueContainer& WorkerPower() { return _workerPower; }

    UpgradeValueContainer& WorkerBagCapacity() { return _workerBagCapacity; }

    UpgradeValueContainer& StoneWorkerPower() { return _stoneWorkerPower; }

    UpgradeValueContainer& StoneWorkerBagCapacity() { return _stoneWorkerBagCapacity; }

    UpgradeValueContainer& IronWorkerPower() { return _ironWorkerPower; }

    UpgradeValueContainer& IronWorkerBagCapacity() { return _ironWorkerBagCapacity; }

    UpgradeValueContainer& BathyscaphePlayerBag() { return _bathyscaphePlayerBag; }

    UpgradeValueContainer& VacuumCleanerToolCapacity() { return _vacuumCleanerToolCapacity; }

    BoostValueContainer& RareItemDropChance() { return _rareItemDropChance; }

    BoostValueContainer& KtulhuCoinDropChance() { return _ktulhuCoinDropChance; }

    BoostValueContainer& TradePortDeliveryTimeReduce() { return _tradePortDeliveryTimeReduce; }

    // The storage capacity of a resource, by the first capacity descriptor of the settings; none
    // (and nothing kept, so the next call looks again) when the resource has no descriptor.
    BaseValueContainer* GetCapacityValue(ResourceType type);

    // The value of one owner's upgrade (a factory, a mine, a worker group); never none.
    UpgradeValueContainer& GetUpgradeValue(const std::string& id, UpgradeType upgradeType);

    // The capacity of a storage upgrade, boosted by `bonusStatType`.
    BoostAndUpgradeValueContainer& GetSrorageUpgradeValue(UpgradeType upgradeType,
                                                          StatType bonusStatType);

    // Extra units per collection or batch: the row's value truncated; 0 without a row.
    int GetEmitterResourceCollectBonus(ResourceType type) const;
    int GetBedResourceCollectBonus(ResourceType type) const;
    int GetFactoryProduceBonus(ResourceType type) const;

    // The share by which regrowing is shortened: the row's value - 1 within [0, 1]; 0 without a
    // row.
    float GetGrowBonusValue(ResourceType type) const;

    // The factor on production time, never above 1: 1 / the row's value (at least 1); 1 without
    // a row.
    float GetResourceProduceTimeDeduceMultyplier(ResourceType type) const;

    // The weapon's attack multiplier; 1 without a row.
    float GetAttackPowerBonus(WeaponType type) const;

protected:
    void OnDestroy() override;

private:
    template <class Key>
    using BonusRows = std::vector<std::pair<Key, std::unique_ptr<BaseValueContainer>>>;

    template <class Key>
    static const BaseValueContainer* FindRow(const BonusRows<Key>& rows, Key key);

    // Every container, fixed and made on demand, in the order Initialize walks them.
    template <class Visit>
    void ForEachContainer(Visit&& visit);

    std::map<ResourceType, std::unique_ptr<BaseValueContainer>> _storageCapacityValues;
    std::map<std::pair<std::string, UpgradeType>, std::unique_ptr<UpgradeValueContainer>>
        _upgradeValues;
    HealthValueContainer _health;
    BoostValueContainer _attackCriticalChance{StatType::AttackCriticalChance, 1, 1};
    BoostValueContainer _healthRestore{StatType::HealthRestoreBonus, 0, 0};
    UpgradeValueContainer _axe{"", UpgradeType::Axe};
    UpgradeValueContainer _pickaxe{"", UpgradeType::Pickaxe};
    UpgradeValueContainer _newAxe{"", UpgradeType::NewAxe};
    UpgradeValueContainer _newPickaxe{"", UpgradeType::NewPickaxe};
    UpgradeValueContainer _sickle{"", UpgradeType::Sickle};
    UpgradeValueContainer _shovel{"", UpgradeType::Shovel};
    BoostAndUpgradeValueContainer _fishingRod{"", UpgradeType::FishingRod,
                                              StatType::FishingRodBonus};
    UpgradeValueContainer _huntTool{"", UpgradeType::HuntTool};
    UpgradeValueContainer _seedTool{"", UpgradeType::SeedTool};
    BoostAndUpgradeValueContainer _swimmingTool{"", UpgradeType::SwimmingTool,
                                                StatType::SwimmingToolBonus};
    UpgradeValueContainer _trident{"", UpgradeType::TridentTool};
    UpgradeValueContainer _xmasAxe{"", UpgradeType::XmasAxe};
    UpgradeValueContainer _xmasPickaxe{"", UpgradeType::XmasPickaxe};
    UpgradeValueContainer _drillTool{"", UpgradeType::DrillTool};
    UpgradeValueContainer _pipeWrenchTool{"", UpgradeType::PipeWrenchTool};
    std::map<UpgradeType, std::unique_ptr<BoostAndUpgradeValueContainer>> _storages;
    BoostValueContainer _drop{StatType::DropChance, 1, 0};
    BoostAndUpgradeValueContainer _playerBag{"", UpgradeType::PlayerBagCapacity,
                                             StatType::PlayerBagBonus};
    UpgradeValueContainer _playerContainer{"", UpgradeType::PlayerContainerCapacity};
    AttackPowerValueContainer _attackPower;
    BoostValueContainer _dodgeChance{StatType::DodgeChance, 1, 1};
    BoostValueContainer _abilityChargeBonus{StatType::AbilityChargeBonus, 1, 1};
    BoostValueContainer _vampirismChance{StatType::VampirismChance, 1, 1};
    BoostValueContainer _abilityAttackPower{StatType::AbilityAttackPowerBonus, 1, 0};
    BoostValueContainer _abilityAttackTime{StatType::AbilityAttackTimeBonus, 1, 0};
    BoostValueContainer _abilityAttackLightningCount{StatType::AbilityAttackLightningCountBonus, 1,
                                                     0};
    BoostValueContainer _abilityAttackDeathTurnCount{StatType::AbilityAttackDeathTurnCountBonus, 1,
                                                     0};
    BoostValueContainer _abilityDebufTime{StatType::AbilityDebufTimeBonus, 1, 0};
    UpgradeValueContainer _workerPower{"", UpgradeType::WorkerPower};
    UpgradeValueContainer _workerBagCapacity{"", UpgradeType::WorkerBagCapacity};
    UpgradeValueContainer _stoneWorkerPower{"", UpgradeType::StoneWorkerPower};
    UpgradeValueContainer _stoneWorkerBagCapacity{"", UpgradeType::StoneWorkerBagCapacity};
    UpgradeValueContainer _ironWorkerPower{"", UpgradeType::IronWorkerPower};
    UpgradeValueContainer _ironWorkerBagCapacity{"", UpgradeType::IronWorkerBagCapacity};
    UpgradeValueContainer _bathyscaphePlayerBag{"", UpgradeType::BathyscaphePlayerBagCapacity};
    UpgradeValueContainer _vacuumCleanerToolCapacity{"", UpgradeType::VacuumCleanerTool};
    BonusRows<ResourceType> _emitterResourceCollectBonusValues;
    BonusRows<ResourceType> _bedResourceCollectBonusValues;
    BonusRows<ResourceType> _growBonusValues;
    BonusRows<ResourceType> _factoryProduceBonusValues;
    BonusRows<ResourceType> _resourceProduceTimeBonusValues;
    BonusRows<WeaponType> _attackPowerBonusValues;
    BoostValueContainer _rareItemDropChance{StatType::RareItemDropChanceBonus, 1, 0};
    BoostValueContainer _ktulhuCoinDropChance{StatType::KtulhuCoinDropChance, 0, 0};
    BoostValueContainer _tradePortDeliveryTimeReduce{StatType::TradePortDeliveryTimeBonus, 1, 0};
};

RUNTIME_TYPE_NAME(GameplayData, "Game.GameplayData");

}  // namespace Game
