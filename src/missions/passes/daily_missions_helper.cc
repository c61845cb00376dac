/*
 * Turns a mission's type into a counting logic through one switch, and into a yes or no through a
 * second switch that reads the settings and the current save. ConnectMission wraps a holder in
 * getters, passes them to GetMissionLogic and binds what comes back. Both switches go through the
 * same conversions (ToFactoryUpgrade, ToUpgradeType, ToAnimalType), so a change to a conversion
 * alters what is counted as well as what is offered. Their defaults differ: an unlisted type gets
 * no logic, yet counts as available. The checks that reach for the save answer false when there is
 * none.
 */
#include "missions/passes/daily_missions_helper.h"

#include <algorithm>

#include "ai/character/combat_bus_events.h"
#include "missions/conditions/play_lottery_mission_condition.h"
#include "missions/passes/daily_mission_logics.h"
#include "missions/passes/daily_mission_services.h"
#include "platform/runtime/enum_traits.h"
#include "production/resource_events.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/offers_area.h"
#include "save/player_storage.h"
#include "save/production_area.h"
#include "save/purchases_area.h"
#include "save/quests_area.h"
#include "save/resource_storage_area.h"
#include "save/timers_and_offers_area.h"
#include "save/trade_port_area.h"
#include "save/upgrade_level_container.h"
#include "settings/farm_settings.h"
#include "settings/game_settings.h"
#include "settings/mission_settings.h"
#include "settings/random_source.h"
#include "settings/resource_factory_and_mine_settings.h"
#include "settings/upgrade_settings.h"

namespace Game {
namespace {

using Type = DailyMission::MissionType;

const std::string kHelperPlayerStorage(PlayerStorage::kPlayerStorageId);

// Calling an empty std::function throws, so a missing getter becomes an empty list here.
std::vector<ResourceType> ResourcesOf(const DailyMissionsHelper::ResourcesGetter& getter) {
    return getter ? getter() : std::vector<ResourceType>{};
}

// Args are deduced from the event type that the function pointer returns. Deduction does not
// convert a lambda to a function pointer, hence the unary plus at the calls; `-> auto&` makes each
// lambda return the save's own event rather than a copy. The logic gets the function, not the
// event, because no save is at hand here.
template <class... Args>
std::shared_ptr<DailyMissionLogic>
CountSaveEvent(Runtime::Event<Args...>& (*eventOf)(GameSaveData&)) {
    return std::make_shared<SaveEventCounterDailyMissionLogic<Args...>>(eventOf);
}

// No argument mentions T, so the caller has to name the event type.
template <class T>
std::shared_ptr<DailyMissionLogic> CountBusEvent() {
    return std::make_shared<GlobalEventCounterDailyMissionLogic<T>>();
}

// The upgrade's current level index on the shared (owner-less) record, without making a record.
int SharedUpgradeLevelIndex(GameSaveData& save, UpgradeType upgrade, int initialLevel) {
    // The containers are searched with find, at both levels, because a lookup by operator[] would
    // insert the missing entry and change the save just by asking.
    const auto& containers = AreaOf<PurchasesArea>(save).DedicatedUpgradeLevelContainers();
    if (const auto shared = containers.find(std::string()); shared != containers.end()) {
        if (const auto found = shared->second.find(upgrade); found != shared->second.end()) {
            return found->second->LevelIndex();
        }
    }
    // No level is recorded yet. Levels count from 1 and indexes from 0, so an initial level of 1
    // gives index 0.
    return initialLevel - 1;
}

}  // namespace

// The result is null for the types in the default branch, for KillEnemy and MineDestroyBlocks
// without their getter, and for the mine kinds when the registered services build none. Callers
// have to test it.
std::shared_ptr<DailyMissionLogic>
DailyMissionsHelper::GetMissionLogic(DailyMission::MissionType missionType,
                                     const std::string& parameter, const ResourcesGetter& resources,
                                     const EnemyGetter& enemy, const MineBlockGetter& mineCellBlock,
                                     int progress) {
    switch (missionType) {
    case Type::UpgradeFactory: {
        // Without a getter the upgrade stays None, and the logic is still built.
        UpgradeType upgrade = UpgradeType::None;
        if (resources) {
            const std::vector<ResourceType> list = resources();
            // Only the first resource names the factory. An empty list is looked up as Money,
            // since front() on an empty vector is undefined.
            upgrade = ToFactoryUpgrade(list.empty() ? ResourceType::Money : list.front());
        }
        return std::make_shared<ApplyUpgradeDailyMissionLogic>(upgrade);
    }
    case Type::BuyFarmAnimals: {
        std::vector<AIAnimalType> animals;
        // An empty list stays empty. Resources that are not animals come out as Chicken, so Egg
        // and Wool together give Chicken twice.
        for (ResourceType resource : ResourcesOf(resources)) {
            animals.push_back(ToAnimalType(resource));
        }
        auto logic = std::make_shared<BuyAnimalsDailyMissionLogic>();
        logic->BindAnimals(std::move(animals));
        return logic;
    }
    case Type::SpendResources:
        // Spending and collecting share one class. The flag picks the direction: true here counts
        // what leaves the player's storage, false under CollectResources counts what comes in.
        return std::make_shared<PlayerResourceDailyMissionLogic>(ResourcesOf(resources), true,
                                                                 parameter);
    case Type::BuyAdCart:
        return CountSaveEvent(+[](GameSaveData & save) -> auto& {
            return AreaOf<OffersArea>(save).ResourcePackOffer().ResourcePackLevelChanged;
        });
    case Type::CollectCoins:
        return std::make_shared<CurrencyDailyMissionLogic>(0, parameter, true);
    case Type::ExchangeShells:
        return std::make_shared<ExchangeShellsDailyMissionLogic>();
    case Type::DigHole:
        return CountSaveEvent(
            +[](GameSaveData & save) -> auto& { return AreaOf<MissionsArea>(save).HoleCollected; });
    case Type::UseFastTravel:
        return CountSaveEvent(+[](GameSaveData & save) -> auto& {
            return AreaOf<TimersAndOffersArea>(save).FastTravelUsed;
        });
    case Type::TravelToIsland:
        return std::make_shared<TravelToIslandDailyMissionLogic>(parameter);
    case Type::UseMountAnimal:
        return CountSaveEvent(+[](GameSaveData & save) -> auto& {
            return AreaOf<TimersAndOffersArea>(save).MountWasReceived;
        });
    case Type::CollectResources:
        return std::make_shared<PlayerResourceDailyMissionLogic>(ResourcesOf(resources), false,
                                                                 parameter);
    case Type::SellResources:
        return std::make_shared<SellResourceDailyMissionLogic>(ResourcesOf(resources));
    case Type::UpgradeTool:
        // A parameter that names no upgrade still builds a logic, for PlayerBagCapacity.
        return std::make_shared<ApplyUpgradeDailyMissionLogic>(ToUpgradeType(parameter));
    case Type::CompleteMissions:
        return std::make_shared<CompleteMissionDailyMissionLogic>(parameter);
    case Type::CompleteQuests:
        return CountSaveEvent(
            +[](GameSaveData & save) -> auto& { return AreaOf<QuestsArea>(save).QuestCompleted; });
    case Type::CompletePortRequests:
        return CountSaveEvent(+[](GameSaveData & save) -> auto& {
            return AreaOf<TradePortArea>(save).TradePortOrderCompleted;
        });
    case Type::ReceivePatrolRewards:
        return CountSaveEvent(+[](GameSaveData & save) -> auto& {
            return AreaOf<MissionsArea>(save).AfkPatrol().RewardsWasReceived;
        });
    case Type::KillBosses:
        return CountBusEvent<BossKilledEvent>();
    case Type::BrakeLootCrates:
        return CountBusEvent<LootCrateBrokeEvent>();
    case Type::OpenCaveChests:
        return CountBusEvent<CaveChestOpenedEvent>();
    case Type::CollectGoldenEmitters:
        // The bus event carries a resource, so this kind filters by the mission's list where the
        // other bus kinds count each event of their type.
        return std::make_shared<
            GlobalEventResourcePassMissionLogic<GoldenEmitterExhaustedByPlayerEvent>>(
            ResourcesOf(resources));
    case Type::WaterCrops:
        return CountBusEvent<CropsWateredEvent>();
    case Type::UseFastTravelMapTeleport:
        return CountSaveEvent(+[](GameSaveData & save) -> auto& {
            return AreaOf<TimersAndOffersArea>(save).FastTravelMapTeleportationUsed;
        });
    case Type::PlayEventLottery:
        // This event is static and belongs to no save, so the function that returns it is passed
        // directly, without a lambda over the save.
        return std::make_shared<StaticEventCounterDailyMissionLogic>(
            &LotteryPlays::OnLotteryPlayClicked);
    case Type::KillEnemy:
        // Without a getter there is no enemy to compare kills with, so no logic is built.
        return enemy ? std::make_shared<KillEnemyDailyMissionLogic>(enemy()) : nullptr;
    case Type::MineDestroyBlocks:
        if (!mineCellBlock) {
            return nullptr;
        }
        // The services are asked at this moment. The base answer is null, so a holder connected
        // before the mine's services are registered stays without a logic until it is connected
        // again.
        return DailyMissionServices::Current().CreateMineMissionLogic(missionType, parameter,
                                                                      mineCellBlock(), progress);
    case Type::MineDigDepth:
    case Type::MineOpenChests:
        // The block getter is not consulted for these two kinds; Empty fills the argument.
        return DailyMissionServices::Current().CreateMineMissionLogic(
            missionType, parameter, MineCellType::Empty, progress);
    case Type::MinePassLevel:
        // The progress tells the logic how many levels the mission has counted already. With 2
        // counted, reaching level 6 means 5 levels passed and so 3 new ones.
        return std::make_shared<MinePassLevelDailyMissionLogic>(parameter, progress);
    case Type::ConsumeResources:
        return std::make_shared<ConsumeResourceDailyMissionLogic>(ResourcesOf(resources),
                                                                  parameter);
    default:
        // The obsolete types and the tool and storage upgrades count nothing by themselves.
        return nullptr;
    }
}

// The lambdas capture the holder by reference, which holds because GetMissionLogic calls the
// getters before it returns and none of its branches stores them. If a logic were to keep a
// getter, it would have to make sure that the holder outlives it.
void DailyMissionsHelper::ConnectMission(IPassMission& mission) {
    const DailyMission& record = mission.Mission();
    std::shared_ptr<DailyMissionLogic> logic = GetMissionLogic(
        record.Type(), record.Parameter(), [&mission] { return mission.GetActiveResources(); },
        [&mission] { return mission.GetActiveEnemy(); },
        [&mission] { return mission.GetActiveMineBlockType(); }, mission.Progress());
    // A logic built for a completed holder is not bound and goes away with the local pointer.
    if (logic && !mission.IsCompleted()) {
        mission.BindLogic(std::move(logic));
    }
}

bool DailyMissionsHelper::IsTheSameTarget(const DailyMission& mission, const DailyMission& other) {
    if (mission.Type() != other.Type() || mission.Parameter() != other.Parameter()
        || mission.Enemy() != other.Enemy()
        || mission.Resources().size() != other.Resources().size()) {
        return false;
    }
    // Sorting needs copies, as the records are const. Duplicates matter after the sort: Wood,
    // Wood, Stone differs from Wood, Stone, Stone although both hold the same kinds and the same
    // number.
    std::vector<ResourceType> own = mission.Resources();
    std::vector<ResourceType> theirs = other.Resources();
    std::ranges::sort(own);
    std::ranges::sort(theirs);
    return own == theirs;
}

// With Wood and Stone as candidates, used Wood leaves Stone, while used Wood and Stone leave both,
// so a repeated resource is preferred to having nothing to pick. The remaining candidates keep
// their order. An empty candidate list stays empty.
void DailyMissionsHelper::DropUsedResources(std::vector<ResourceType>& candidates,
                                            std::span<const ResourceType> used) {
    auto isUsed = [&used](ResourceType resource) {
        return std::ranges::find(used, resource) != used.end();
    };
    if (!used.empty() && !std::ranges::all_of(candidates, isUsed)) {
        std::erase_if(candidates, isUsed);
    }
}

ResourceType DailyMissionsHelper::PickResource(std::span<const ResourceType> candidates,
                                               RandomSource& random) {
    if (candidates.empty()) {
        return ResourceType::Money;
    }
    // The index is valid only because Next leaves out its upper bound: three candidates need 0 to
    // 2. The empty case must return first, as it has no valid index at all.
    return candidates[static_cast<std::size_t>(
        random.Next(0, static_cast<int>(candidates.size())))];
}

// A type without a case here is available, even one for which GetMissionLogic builds nothing. A
// new type that depends on the player's state therefore needs its own case.
bool DailyMissionsHelper::IsMissionAvailable(const IDailyMission& mission) {
    switch (static_cast<Type>(mission.LogicType())) {
    case Type::UpgradeFactory:
        // One affordable factory upgrade is enough. A mission that lists no resources is not
        // available, since any_of over nothing is false.
        return std::ranges::any_of(mission.Resources(), [](ResourceType resource) {
            return IsUpgradeMissionAvailable(ToFactoryUpgrade(resource));
        });
    case Type::BuyFarmAnimals:
        return IsFarmAnimalPurchaseAvailable(mission.Resources());
    case Type::ExchangeShells:
    case Type::CollectResources:
    case Type::SellResources:
    case Type::ConsumeResources:
        return IsAnyResourceAvailable(mission);
    case Type::UpgradeTool:
        return IsUpgradeMissionAvailable(ToUpgradeType(mission.Parameter()));
    case Type::CompleteMissions:
        return IsAnyMissionAvailable();
    case Type::CompletePortRequests: {
        const auto save = CurrentSave();
        // The port's orders count as reachable once its starting quest is completed. The save is
        // tested first because the right side dereferences it.
        return save
               && AreaOf<QuestsArea>(*save).IsQuestCompleted(
                   GameSettings::Get().TradePortStartingQuest());
    }
    case Type::ReceivePatrolRewards: {
        const auto save = CurrentSave();
        return save && AreaOf<MissionsArea>(*save).AfkPatrol().IsAfkPatrolAvailable();
    }
    case Type::MineDestroyBlocks:
    case Type::MineDigDepth:
    case Type::MineOpenChests:
        // These kinds may be played outside an event, so they pass when the mission names no mine
        // pass. MinePassLevel below cannot do without one and passes true.
        return IsMineMissionAvailable(mission.Parameter(), false);
    case Type::MinePassLevel:
        return IsMineMissionAvailable(mission.Parameter(), true);
    default:
        return true;
    }
}

// The player must hold the next level's price times the farm pass multiplier, for every resource
// in the price. With initial level 1 and no record, the index is 0 and GetPrice gets level 2; if
// that costs 100 wood and the multiplier is 1.5, then 149 wood is refused and 150 accepted. A None
// upgrade, a missing descriptor and a missing save all answer false.
bool DailyMissionsHelper::IsUpgradeMissionAvailable(UpgradeType upgrade) {
    if (upgrade == UpgradeType::None) {
        return false;
    }
    const GameSettings& settings = GameSettings::Get();
    const auto* descriptor =
        settings.GetUpgradeSettings().GetUpgradeEconomyDescriptor(upgrade, "", true);
    const auto save = CurrentSave();
    if (descriptor == nullptr || !save) {
        return false;
    }
    const int levelIndex = SharedUpgradeLevelIndex(*save, upgrade, descriptor->InitialLevel());
    // The next level's price: the price list at index levelIndex + 1, clamped.
    const std::vector<ResourceSet>& price = descriptor->GetPrice(levelIndex + 2);
    const float multiplier = settings.FarmPassMissionUpgradeCostMultiplier();
    // The comparison is inclusive, and one resource that falls short is enough to refuse. An empty
    // price passes, as all_of over nothing is true.
    return std::ranges::all_of(price, [&](const ResourceSet& set) {
        return multiplier * static_cast<float>(set.Count())
               <= static_cast<float>(AreaOf<ResourceStorageArea>(*save).GetResource(
                   kHelperPlayerStorage, set.Type()));
    });
}

// One affordable upgrade makes the group available; an empty group is not.
bool DailyMissionsHelper::IsUpgradeMissionAvailable(std::span<const UpgradeType> upgrades) {
    return std::ranges::any_of(
        upgrades, [](UpgradeType upgrade) { return IsUpgradeMissionAvailable(upgrade); });
}

bool DailyMissionsHelper::IsFarmAnimalPurchaseAvailable(std::span<const ResourceType> resources) {
    const auto save = CurrentSave();
    if (!save) {
        return false;
    }
    const GameSettings& settings = GameSettings::Get();
    // The test is strict: with a maximum of 2, one hen leaves room and two do not. The sum over
    // all farms of the kind is compared, so a single full farm does not matter while another has
    // room. No resources means false.
    return std::ranges::any_of(resources, [&](ResourceType resource) {
        const AIAnimalType animal = ToAnimalType(resource);
        return AreaOf<ProductionArea>(*save).GetAnimalCountFromAllFarms(animal)
               < settings.GetMaxAnimalCountFromAllFarms(animal);
    });
}

bool DailyMissionsHelper::IsAnyMissionAvailable() {
    const auto save = CurrentSave();
    if (!save) {
        return false;
    }
    // Only the last mission of each level is looked at, so a level counts as finished once that
    // one is completed, whatever the state of the earlier ones. Levels without missions yield a
    // missing or empty key and are skipped; otherwise they would look unfinished forever.
    for (const std::optional<std::string>& key :
         GameSettings::Get().MissionSettingsInternal().GetLevelsLastMissionsKeys()) {
        if (key && !key->empty() && !AreaOf<MissionsArea>(*save).IsMissionCompleted(*key)) {
            return true;
        }
    }
    return false;
}

bool DailyMissionsHelper::IsAnyResourceAvailable(const IDailyMission& mission) {
    // A mission that names no resource is open to any, so it passes before the save is even asked
    // for.
    if (mission.Resources().empty()) {
        return true;
    }
    const auto save = CurrentSave();
    if (!save) {
        return false;
    }
    // The known resources are fetched once and shared by the lambda below. One known resource out
    // of the mission's list is enough.
    const std::vector<ResourceType> known = AreaOf<ResourceStorageArea>(*save).GetKnownResources();
    return std::ranges::any_of(mission.Resources(), [&known](ResourceType resource) {
        return std::ranges::find(known, resource) != known.end();
    });
}

bool DailyMissionsHelper::IsMineMissionAvailable(const std::string& targetMinePassId,
                                                 bool shouldRequireMinePass) {
    // Neither a pass in the mission nor a demand for one: available whether or not an event runs.
    if (!shouldRequireMinePass && targetMinePassId.empty()) {
        return true;
    }
    const std::optional<std::string> minePass =
        DailyMissionServices::Current().ActiveEventMinePassId();
    // From here the mission needs the pass of the running event itself. With no event the optional
    // is empty and the answer is false; another event's pass fails the comparison.
    return minePass && *minePass == targetMinePassId;
}

UpgradeType DailyMissionsHelper::ToUpgradeType(std::string_view parameter) {
    // The name has to match exactly, case included: "Pickaxe" parses, while "pickaxe" and "Axes"
    // fall back.
    return Runtime::TryParseEnum<UpgradeType>(parameter).value_or(UpgradeType::PlayerBagCapacity);
}

UpgradeType DailyMissionsHelper::ToFactoryUpgrade(ResourceType resource) {
    const auto* descriptor = GameSettings::Get().TryGetCapacityUpgradeDescriptor(resource);
    // IsUpgradeMissionAvailable refuses None at once, so a factory mission is not offered for a
    // resource without a capacity descriptor.
    return descriptor != nullptr ? descriptor->UpgradeType() : UpgradeType::None;
}

// Not the inverse of ToDerivedResourceType: a Sheep gives Wool there, but Wool comes back as
// Chicken here. Farm missions therefore have to list the animal, not its product; only chickens
// may be listed by product.
AIAnimalType DailyMissionsHelper::ToAnimalType(ResourceType resource) {
    switch (resource) {
    case ResourceType::Sheep:
        return AIAnimalType::Sheep;
    case ResourceType::BlackChicken:
        return AIAnimalType::BlackChicken;
    case ResourceType::Alpaca:
        return AIAnimalType::Alpaca;
    default:
        return AIAnimalType::Chicken;
    }
}

// WildBoar has a product here although no resource converts to it in ToAnimalType. Kinds without a
// case answer None, which callers must expect.
ResourceType DailyMissionsHelper::ToDerivedResourceType(AIAnimalType animal) {
    switch (animal) {
    case AIAnimalType::Sheep:
        return ResourceType::Wool;
    case AIAnimalType::Chicken:
        return ResourceType::Egg;
    case AIAnimalType::Alpaca:
        return ResourceType::AlpacaWool;
    case AIAnimalType::BlackChicken:
        return ResourceType::BlackChickenEgg;
    case AIAnimalType::WildBoar:
        return ResourceType::Meat;
    default:
        return ResourceType::None;
    }
}

}  // namespace Game
