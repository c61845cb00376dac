// GameSaveData::GetGameContextData: the snapshot of the player's progress that analytics events
// carry as their context. It reads the save, the settings and the derived gameplay values, and
// changes nothing but the records its lookups create.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/runtime/enum_traits.h"
#include "save/game_save_data.h"
#include "save/game_save_services.h"
#include "save/player_storage.h"
#include "save/trade_port_ship_container.h"
#include "settings/game_settings.h"
#include "settings/resource_factory_and_mine_settings.h"
#include "settings/trade_port_settings.h"
#include "settings/upgrade_settings.h"
#include "settings/upgrade_type_groups.h"

namespace Game {

namespace {

// Starts from an object so that an empty map gives {} and not null. The keys keep the map's own
// order, because ordered_json preserves insertion order.
nlohmann::ordered_json CountsJson(const Runtime::OrderedMap<std::string, int>& map) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : map) {
        json[key] = value;
    }
    return json;
}

// The list of name and value pairs becomes a JSON object, since each inner list has two elements
// and begins with a string.
nlohmann::ordered_json CountsJson(const MedalAnalyticsData& medal) {
    return {{"medal_id", medal.Id}, {"medal_name", medal.Name}, {"medal_grade", medal.Grade}};
}

// Upgrades that are not one shared skill or construction: the dedicated factories' own and the
// gem mines'.
bool IsCountedUpgrade(const GameSettings& settings, UpgradeType type) {
    // The gem mines are named one by one here, while the factories come from the settings. A new
    // gem mine upgrade has to be added to this test to stay out of the totals; a new dedicated
    // factory is left out by its settings entry.
    if (type == UpgradeType::CrystalMines || type == UpgradeType::RubyMines
        || type == UpgradeType::EmeraldMines || type == UpgradeType::SapphireMines) {
        return false;
    }
    for (const GameSettings::DedicatedFactoryDescriptor& factory : settings.DedicatedFactories()) {
        if (factory.UpgradeType() == type) {
            return false;
        }
    }
    return true;
}

// The name of the worker whose shared upgrade the empty id holds.
std::string WorkerKey(const std::string& id, UpgradeType type) {
    // A real id wins whatever the type is. Only the empty id is renamed, and for a type outside
    // the switch it stays empty.
    if (!id.empty()) {
        return id;
    }
    switch (type) {
    case UpgradeType::WorkerPower:
    case UpgradeType::WorkerBagCapacity:
        return "sawmill";
    case UpgradeType::StoneWorkerPower:
    case UpgradeType::StoneWorkerBagCapacity:
        return "stonemine";
    case UpgradeType::IronWorkerPower:
    case UpgradeType::IronWorkerBagCapacity:
        return "ironmine";
    default:
        return id;
    }
}

}  // namespace

// Adds to the two maps without clearing them, so callers pass empty ones for a fresh result. When
// two records lead to the same name in one map, the later one replaces the earlier.
void GameSaveData::GetWorkerUpgradeLevelMaps(
    Runtime::OrderedMap<std::string, int>& workerPowerMap,
    Runtime::OrderedMap<std::string, int>& workerBagCapacityMap) {
    using namespace UpgradeTypeGroups;
    for (const auto& [id, upgrades] : DedicatedUpgradeLevelContainers()) {
        for (const auto& [type, record] : upgrades) {
            // The null test comes first because the branches below dereference the record.
            if (record == nullptr || !Contains(WorkerUpgradesTypes, type)) {
                continue;
            }
            if (Contains(WorkerPowerTypes, type)) {
                // Level indexes count from 0 and the reported levels from 1, so index 1 is written
                // as 2.
                workerPowerMap.insert_or_assign(WorkerKey(id, type), record->LevelIndex() + 1);
            } else if (Contains(WorkerBagCapacityTypes, type)) {
                workerBagCapacityMap.insert_or_assign(WorkerKey(id, type),
                                                      record->LevelIndex() + 1);
            }
        }
    }
}

// The keys appear in the order in which the blocks below write them, so moving a block changes the
// resulting text. Some keys are always present, with null or 0 for a missing value, while others
// are left out when there is nothing to report.
nlohmann::ordered_json GameSaveData::GetGameContextData() {
    const GameSettings& settings = GameSettings::Get();
    nlohmann::ordered_json context = nlohmann::ordered_json::object();
    context["level"] = LevelIndex() + 1;
    context["island_level"] = settings.GetIslandLevelForXP(XP());
    context["player_level"] = PlayerXPLevel();
    context["home_level"] = HomeXPLevel();
    context["soft_currency"] = GetMoney();
    context["hard_currency"] = GetTickets();
    // The keys stay in place while the gameplay values do not exist yet; their stats count 0.
    const GameplayPowerValues power =
        GameSaveServices::Current().GameplayPower().value_or(GameplayPowerValues{});
    context["backpack_size"] = power.playerBag + static_cast<float>(CalculateFullBackpackBonus());
    context["health"] = power.health;
    context["attack"] = power.attackPower;
    context["equipment_levels"] = CountsJson(GetEquipmentLevelMap());
    const std::optional<MedalAnalyticsData> main = GetFirstMedal();
    // A default-built JSON value is null, so the key stays even without a medal.
    context["main_medal"] = main ? CountsJson(*main) : nlohmann::ordered_json();
    // Stays null unless the lookup returns a list. A list with no medals gives [], so the two
    // cases can be told apart.
    nlohmann::ordered_json equipped;
    if (std::optional<std::vector<MedalAnalyticsData>> medals = GetEquippedMedals()) {
        equipped = nlohmann::ordered_json::array();
        for (const MedalAnalyticsData& medal : *medals) {
            equipped.push_back(CountsJson(medal));
        }
    }
    context["equipped_medals"] = std::move(equipped);
    nlohmann::ordered_json types = nlohmann::ordered_json::object();
    for (const auto& [kind, id] : GetEquipmentTypeMap()) {
        types[kind] = id;
    }
    context["equipment_type"] = std::move(types);
    Runtime::OrderedMap<std::string, int> workerPower;
    Runtime::OrderedMap<std::string, int> workerBag;
    GetWorkerUpgradeLevelMaps(workerPower, workerBag);
    context["worker_power"] = CountsJson(workerPower);
    context["worker_bag_capacity"] = CountsJson(workerBag);

    const std::string player(PlayerStorage::kPlayerStorageId);
    for (const auto& member : Runtime::EnumMembers<ResourceType>()) {
        if (member.value == ResourceType::None) {
            continue;
        }
        // Resources the player has none of get no key. The key uses the enum member's name, as in
        // "ra_Wood", so renaming a member renames the key.
        if (const int amount = GetResource(player, member.value); amount > 0) {
            context["ra_" + std::string(member.name)] = amount;
        }
    }

    int skillUpgrades = 0;
    int constructionUpgrades = 0;
    for (const auto& member : Runtime::EnumMembers<UpgradeType>()) {
        const UpgradeType type = member.value;
        if (!IsCountedUpgrade(settings, type)) {
            continue;
        }
        // A type without a descriptor has no starting level to measure from, so it is skipped
        // before its level record is looked up and adds neither a key nor a count.
        const UpgradeEconomyDescriptor* descriptor =
            settings.GetUpgradeSettings().GetUpgradeEconomyDescriptor(type, "", true);
        if (descriptor == nullptr) {
            continue;
        }
        const int levelIndex = GetUpgradeLevelContainer("", type).LevelIndex();
        // An index of -1 writes no key, yet the type still takes part in the sums below.
        if (levelIndex >= 0) {
            context["ul_" + std::string(member.name)] = levelIndex + 1;
        }
        // Counts the levels gained since the start. Starting at level 2, index 3 is level 4 and
        // gives 3 - 2 + 1 = 2, while index -1 gives -1 - 2 + 1 = -2. The result is not held at 0,
        // so a total can be negative.
        const int upgrades = levelIndex - descriptor->InitialLevel() + 1;
        // There are only two totals: whatever is not listed as a skill counts as a construction.
        if (UpgradeTypeGroups::Contains(UpgradeTypeGroups::SkillUpgradesTypes, type)) {
            skillUpgrades += upgrades;
        } else {
            constructionUpgrades += upgrades;
        }
    }
    context["skill_upgrades_count"] = skillUpgrades;
    context["construction_upgrades_count"] = constructionUpgrades;

    for (const GameSettings::DedicatedFactoryDescriptor& factory : settings.DedicatedFactories()) {
        // The purchase and the level are stored under the receiver's id, but the key is named
        // after the product: index 2 for "honey_r" is reported as "ul_honey_p_capacity" with 3.
        if (IsProductPurchased(factory.RecieverId())) {
            context["ul_" + factory.ProductId() + "_capacity"] =
                GetUpgradeLevelContainer(factory.RecieverId(), factory.UpgradeType()).LevelIndex()
                + 1;
        }
    }
    for (const auto& [farmId, farm] : Farms()) {
        if (farm.Count() >= 1) {
            context["ul_" + farmId + "_animals_count"] = farm.Count();
        }
    }
    const int portLevel = PortProduction().LevelIndex();
    // Written as the plain index, without the 1 added to the other upgrade levels, because the
    // loop below uses the same number as a count of ships.
    context["ul_trade_port_production"] = portLevel;
    const auto& ships = settings.GetTradePortShipSettings();
    // Port level 2 covers ships 0 and 1, in settings order. The index is cast to int because an
    // unsigned comparison would turn a negative level into a huge limit.
    for (std::size_t i = 0; i < ships.size() && static_cast<int>(i) < portLevel; ++i) {
        // A ship without a container yet is passed over, so its key is missing.
        if (TradePortShipContainer* ship = FindTradePortShipContainer(ships[i].Id())) {
            context["ul_" + ships[i].Id() + "_capacity"] = ship->Capacity().LevelIndex() + 1;
        }
    }

    // Collects the gem types in the order they are first listed. Several mines of one gem share
    // their upgrade levels, so two Ruby entries lead to one set of three keys.
    std::vector<ResourceType> gems;
    for (const GameSettings::ResourceMineDescriptor& mine :
         settings.GetResourceFactoryAndMineSettings().SpecialMineFactories()) {
        if (std::ranges::find(gems, mine.ResourceType()) == gems.end()) {
            gems.push_back(mine.ResourceType());
        }
    }
    for (ResourceType gem : gems) {
        for (UpgradeMineType upgrade :
             {UpgradeMineType::Production, UpgradeMineType::Speed, UpgradeMineType::Capacity}) {
            // The level is written just as GetUpgradeLevel returns it, with no 1 added here.
            context["gem_mine_" + std::string(Runtime::EnumName(gem)) + "_"
                    + std::string(Runtime::EnumName(upgrade))] = GetUpgradeLevel(gem, upgrade);
        }
    }

    if (std::optional<std::optional<std::string>> clan =
            GameSaveServices::Current().CurrentClanName()) {
        // The outer optional tells whether the clan is known and the inner whether there is a
        // name: an empty outer one writes no key, and an empty inner one writes null.
        context["clan_name"] = *clan ? nlohmann::ordered_json(**clan) : nlohmann::ordered_json();
    }
    return context;
}

// Builds the context anew on each call and returns it as compact text on one line.
std::string GameSaveData::GetGameContext() {
    return GetGameContextData().dump();
}

}  // namespace Game
