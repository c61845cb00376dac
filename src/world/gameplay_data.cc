/*
 * Builds and maintains the derived gameplay numbers. The constructor fills the bonus tables,
 * Initialize computes and subscribes the containers through ForEachContainer, and OnDestroy
 * releases them along the same walk. Capacity, owner and storage containers are added on request,
 * initialised at that moment, and belong to the walk from then on. The bonus getters look a row up
 * by key and turn its raw value into a count, a share, a time factor or an attack multiplier, so
 * the starting value given to a row has to match the getter that reads it.
 */
#include "world/gameplay_data.h"

#include <algorithm>
#include <limits>

#include "extensions/core/numeric_extensions.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/resource_factory_and_mine_settings.h"
#include "world/gameplay_data_services.h"

namespace Game {

namespace {

template <class Key>
void AddBoostRow(std::vector<std::pair<Key, std::unique_ptr<BaseValueContainer>>>& rows, Key key,
                 StatType stat, float initial, float decrement) {
    rows.emplace_back(key, std::make_unique<BoostValueContainer>(stat, initial, decrement));
}

void AddPremiumRow(std::vector<std::pair<ResourceType, std::unique_ptr<BaseValueContainer>>>& rows,
                   ResourceType type) {
    rows.emplace_back(type, std::make_unique<PremiumBoostValueContainer>(type));
}

}  // namespace

GameplayData::GameplayData() {
    using R = ResourceType;
    using S = StatType;
    // These rows start at 0 because the getter reads them as extra units. A bonus of 2.9 gives (1
    // + 0) x (0 + 2.9) - 0 = 2.9, read as 2, while a multiplier alone leaves 0.
    for (auto [type, stat] : {std::pair{R::Fruit, S::FruitBonus},
                              {R::Stone, S::StoneBonus},
                              {R::IronOre, S::IronBonus},
                              {R::Wood, S::WoodBonus},
                              {R::Cactus, S::CactusBonus},
                              {R::WinterTree, S::WinterTreeBonus},
                              {R::Bamboo, S::BambooTreeBonus},
                              {R::Grain, S::GrainBonus},
                              {R::WoodPink, S::WoodPinkBonus},
                              {R::Coffee, S::CoffeeBonus},
                              {R::IronOreYellow, S::ClayBonus},
                              {R::Rose, S::RosesBonus},
                              {R::OakWood, S::OakWoodBonus},
                              {R::TinOre, S::TinOreBonus},
                              {R::JadeOre, S::JadeOreBonus},
                              {R::Rice, S::RiceBonus},
                              {R::Ash, S::AshWoodBonus},
                              {R::Linnen, S::LinnenBonus},
                              {R::IronOreWhite, S::MythrilBonus}}) {
        AddBoostRow(_emitterResourceCollectBonusValues, type, stat, 0, 0);
    }
    for (auto [type, stat] : {std::pair{R::Vegetable, S::VegetableBonus},
                              {R::Lotus, S::LotusBonus},
                              {R::Corn, S::CornBonus},
                              {R::Cane, S::CaneBonus}}) {
        AddBoostRow(_bedResourceCollectBonusValues, type, stat, 0, 0);
    }
    // Grow rows start at 1, the 1 that GetGrowBonusValue takes off again. Linnen also has a
    // collect row above, under a different stat, so the two bonuses move independently.
    for (auto [type, stat] : {std::pair{R::Grape, S::GrapesBonus},
                              {R::Cotton, S::CottonBonus},
                              {R::Linnen, S::LinnenGrowBonus}}) {
        AddBoostRow(_growBonusValues, type, stat, 1, 0);
    }
    AddBoostRow(_factoryProduceBonusValues, R::Egg, S::EggBonus, 0, 0);
    AddBoostRow(_factoryProduceBonusValues, R::Wool, S::WoolBonus, 0, 0);
    // Premium rows take no stat: their value comes from the running event's pass. They share the
    // table with the boost rows, so GetFactoryProduceBonus reads both kinds alike.
    AddPremiumRow(_factoryProduceBonusValues, R::ValentineKey);
    AddPremiumRow(_factoryProduceBonusValues, R::Sakura25KeyEvent);
    // The row's value becomes a divisor of production time, so it starts at 1, which leaves the
    // time unchanged when no boost applies.
    for (auto [type, stat] : {std::pair{R::Water, S::WaterWellBonus},
                              {R::Energy, S::EnergyFactoryBonus},
                              {R::Milk, S::MilkFactoryBonus},
                              {R::Sheep, S::WoolGrowBonus}}) {
        AddBoostRow(_resourceProduceTimeBonusValues, type, stat, 1, 0);
    }
    using W = WeaponType;
    // Weapons are paired on one stat, so a single boost moves two rows: an AxeAttackBonus
    // multiplier of 0.25 gives 1.25 for both Axe and Hammer.
    for (auto [type, stat] : {std::pair{W::Sword, S::SwordAttackBonus},
                              {W::Katana, S::SwordAttackBonus},
                              {W::Axe, S::AxeAttackBonus},
                              {W::Hammer, S::AxeAttackBonus},
                              {W::Bow, S::ArrowAttackBonus},
                              {W::Throwing, S::ArrowAttackBonus}}) {
        AddBoostRow(_attackPowerBonusValues, type, stat, 1, 0);
    }
}

GameplayData::~GameplayData() = default;

template <class Visit>
void GameplayData::ForEachContainer(Visit&& visit) {
    // A fixed container has to be listed here as well as declared in the class. One left out would
    // get neither Initialize nor Release, so its value would never be computed at start-up.
    for (BaseValueContainer* single : std::initializer_list<BaseValueContainer*>{
             &_health,
             &_attackCriticalChance,
             &_healthRestore,
             &_axe,
             &_pickaxe,
             &_newAxe,
             &_newPickaxe,
             &_sickle,
             &_shovel,
             &_fishingRod,
             &_huntTool,
             &_seedTool,
             &_swimmingTool,
             &_trident,
             &_xmasAxe,
             &_xmasPickaxe,
             &_drillTool,
             &_drop,
             &_playerBag,
             &_playerContainer,
             &_attackPower,
             &_pipeWrenchTool,
             &_bathyscaphePlayerBag,
             &_workerPower,
             &_workerBagCapacity,
             &_stoneWorkerPower,
             &_stoneWorkerBagCapacity,
             &_ironWorkerPower,
             &_ironWorkerBagCapacity,
             &_dodgeChance,
             &_abilityChargeBonus,
             &_vampirismChance,
             &_abilityAttackPower,
             &_abilityAttackTime,
             &_abilityAttackLightningCount,
             &_abilityAttackDeathTurnCount,
             &_abilityDebufTime,
             &_rareItemDropChance,
             &_ktulhuCoinDropChance,
             &_tradePortDeliveryTimeReduce,
             &_vacuumCleanerToolCapacity,
         }) {
        visit(*single);
    }
    for (auto& [type, container] : _storageCapacityValues) {
        visit(*container);
    }
    for (auto& [key, container] : _upgradeValues) {
        visit(*container);
    }
    for (auto& [type, container] : _storages) {
        visit(*container);
    }
    // The tables are taken by pointer because their rows hold unique_ptr and cannot be copied into
    // the list.
    for (auto* rows : {&_emitterResourceCollectBonusValues, &_bedResourceCollectBonusValues,
                       &_factoryProduceBonusValues, &_resourceProduceTimeBonusValues}) {
        for (auto& [type, container] : *rows) {
            visit(*container);
        }
    }
    for (auto& [type, container] : _attackPowerBonusValues) {
        visit(*container);
    }
    for (auto& [type, container] : _growBonusValues) {
        visit(*container);
    }
}

// The boosts are rebuilt first because the containers read them while computing. A repeated call
// is allowed: it announces the values again but leaves one subscription per container. Containers
// already made on demand are recomputed too.
void GameplayData::Initialize() {
    GameplayDataServices& services = GameplayDataServices::Current();
    services.RecalculateBoosts();
    ForEachContainer([](BaseValueContainer& container) { container.Initialize(); });
    services.ValidateSave();
    // The storage totals are recalculated after the capacities have their values and the save has
    // been validated; without a storage area the step is skipped.
    if (auto save = CurrentSaveArea<ResourceStorageArea>()) {
        save->RecalculateStorageResources("PlayerStorage");
    }
    services.InitializeUpgradeController();
}

// The containers drop their handlers before the base class finishes, so later changes to levels,
// boosts or experience no longer reach this table.
void GameplayData::OnDestroy() {
    ForEachContainer([](BaseValueContainer& container) { container.Release(); });
    Singleton::OnDestroy();
}

// Looks in the map first, so a resource keeps the same container and callers may hold the pointer
// while the table lives. Two resources with the same upgrade type still get a container each.
BaseValueContainer* GameplayData::GetCapacityValue(ResourceType type) {
    auto found = _storageCapacityValues.find(type);
    if (found != _storageCapacityValues.end()) {
        return found->second.get();
    }
    const auto* descriptor = GameSettings::Get().TryGetCapacityUpgradeDescriptor(type);
    if (descriptor == nullptr) {
        return nullptr;
    }
    std::unique_ptr<BaseValueContainer> container;
    // A stat of None means the capacity follows the upgrade level alone. With a stat, a level
    // value of 50 and a multiplier of 1 give (1 + 1) x 50 = 100.
    if (descriptor->StatType() == StatType::None) {
        container = std::make_unique<UpgradeValueContainer>("", descriptor->UpgradeType());
    } else {
        container = std::make_unique<BoostAndUpgradeValueContainer>("", descriptor->UpgradeType(),
                                                                    descriptor->StatType());
    }
    // The container is initialised here because the start-up walk may already have passed; without
    // this it would stay at 0 until the next Initialize.
    BaseValueContainer& made =
        *_storageCapacityValues.emplace(type, std::move(container)).first->second;
    made.Initialize();
    return &made;
}

UpgradeValueContainer& GameplayData::GetUpgradeValue(const std::string& id,
                                                     UpgradeType upgradeType) {
    // One lookup serves both cases: try_emplace leaves an existing entry alone, or adds an empty
    // pointer that is filled just below.
    auto [entry, added] = _upgradeValues.try_emplace({id, upgradeType});
    if (added) {
        entry->second = std::make_unique<UpgradeValueContainer>(id, upgradeType);
        entry->second->Initialize();
    }
    return *entry->second;
}

BoostAndUpgradeValueContainer& GameplayData::GetSrorageUpgradeValue(UpgradeType upgradeType,
                                                                    StatType bonusStatType) {
    // The key is the upgrade type alone, so the stat counts only on the request that creates the
    // container; later requests get that same container whatever stat they pass.
    auto [entry, added] = _storages.try_emplace(upgradeType);
    if (added) {
        entry->second =
            std::make_unique<BoostAndUpgradeValueContainer>("", upgradeType, bonusStatType);
        entry->second->Initialize();
    }
    return *entry->second;
}

template <class Key>
const BaseValueContainer* GameplayData::FindRow(const BonusRows<Key>& rows, Key key) {
    // A linear search over a short table that is filled only in the constructor. Null means the
    // key has no row, and each getter picks its own neutral answer for that.
    auto found =
        std::find_if(rows.begin(), rows.end(), [key](const auto& row) { return row.first == key; });
    return found == rows.end() ? nullptr : found->second.get();
}

namespace {

int Truncated(const BaseValueContainer* row) {
    // The conversion saturates: 2.9 gives 2, NaN gives 0, and values beyond the int range give its
    // nearest end.
    return row != nullptr ? Tarn::Extensions::NumericExtensions::TruncateToInt(row->Value()) : 0;
}

}  // namespace

int GameplayData::GetEmitterResourceCollectBonus(ResourceType type) const {
    return Truncated(FindRow(_emitterResourceCollectBonusValues, type));
}

int GameplayData::GetBedResourceCollectBonus(ResourceType type) const {
    return Truncated(FindRow(_bedResourceCollectBonusValues, type));
}

int GameplayData::GetFactoryProduceBonus(ResourceType type) const {
    return Truncated(FindRow(_factoryProduceBonusValues, type));
}

float GameplayData::GetGrowBonusValue(ResourceType type) const {
    const BaseValueContainer* row = FindRow(_growBonusValues, type);
    // A bonus of 0.4 makes the row 1.4 and the share 0.4; a bonus of 3 makes it 4, and the share
    // stops at 1.
    return row != nullptr ? std::clamp(row->Value() - 1, 0.0f, 1.0f) : 0;
}

float GameplayData::GetResourceProduceTimeDeduceMultyplier(ResourceType type) const {
    const BaseValueContainer* row = FindRow(_resourceProduceTimeBonusValues, type);
    if (row == nullptr) {
        return 1;
    }
    // The lower bound of 1 rules out division by zero and keeps a negative boost from lengthening
    // production: 0.5 becomes 1, while 2 halves the time. The upper bound turns an infinite value
    // into the largest float.
    float divisor = std::clamp(row->Value(), 1.0f, std::numeric_limits<float>::max());
    return std::clamp(1 / divisor, 0.0f, 1.0f);
}

float GameplayData::GetAttackPowerBonus(WeaponType type) const {
    const BaseValueContainer* row = FindRow(_attackPowerBonusValues, type);
    // The 1 covers only weapons without a row. A row that exists but has not been initialised
    // still reads 0.
    return row != nullptr ? row->Value() : 1;
}

}  // namespace Game
