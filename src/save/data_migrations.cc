// GameSaveData::DoMigrations: brings a document of an older data version up to the current one
// in one pass. Each step is named by the first version that no longer needs it.

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/random.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/string_utils.h"
#include "save/game_save_data.h"
#include "save/legacy_storage_ids.h"
#include "save/missions_migration_helper.h"
#include "save/player_storage.h"
#include "save/unlocked_premium_migration.h"
#include "settings/daily_missions_settings.h"
#include "settings/engine_random_source.h"
#include "settings/game_settings.h"
#include "settings/havenloft_types.h"
#include "settings/pass_settings.h"

namespace Game {

namespace {

constexpr std::int32_t kMoneyRepairValue = 2147483647;

// The water-well products that had the shared well capacity before it moved to each well.
constexpr std::array<std::string_view, 49> kWaterWellProducts = {
    "d102c79a-a936-46d1-adae-04bd9900b06e",
    "bf0ccc2c-a289-4887-b9c1-ddc9b382761b",
    "655ebaba-4ad8-4c68-9c4a-33f04780697b",
    "c3a1cbc3-6d93-456e-bf81-0e48e9de5505",
    "282698ac-409b-4572-8a12-c0365a8eca42",
    "eb07d2ce-c206-46ef-bd1b-0197e86ec849",
    "f2a6bbde-45b5-4000-84c2-dc4cb1f7a814",
    "47417acf-8fb4-4236-8edc-e442333a3da2",
    "9b8514e2-5802-49fd-98dd-5d004fb6ddd5",
    "e9907f1c-ea11-4165-a89c-0025377252e2",
    "f64755de-935d-460d-8996-3676f3f27f2e",
    "86ca2ef2-5c76-4ea5-a0fd-e873c1db208d",
    "1bbe787a-40b4-4f36-b421-004247cf942b",
    "ff5b4263-e7b2-4f36-b18d-f54f1b6d4c2c",
    "3fbf696b-0811-4c26-89e0-13bdd726ce5a",
    "4ede3d9b-632a-44f9-a6a7-f6c0316a9132",
    "c1adb2ea-21af-4e73-9e71-26e66a5f2677",
    "030fa079-536a-4ea0-8c94-dd504f63272e",
    "873f95c8-ec68-45e3-8a3d-890f28798194",
    "b2d53f2e-ff10-4fa7-8a5f-1e7a3271f234",
    "ece6f807-66f5-4b49-9157-af31cec5bdfe",
    "05420a97-96f1-4cfb-80d6-3291b0f37e4d",
    "a8c767de-3624-41a3-869e-bce60b205684",
    "7de8c2b1-7547-4568-ae58-ddc7e8a15e56",
    "97df2843-cb1e-4923-a1c1-d38e3892b186",
    "3c1b6092-940a-4234-ac71-afc52cd0ff82",
    "07a13e74-5a4d-4838-a6d9-b813a5139a4d",
    "WaterWell2Purchase",
    "WaterWell1Purchase",
    "DI50_WaterWell1Purchase",
    "DI50_WaterWell2Purchase",
    "7dd2990d-18e8-4b95-84f7-6f72e0150986",
    "281c5c97-029c-4ca6-90bd-1ae30d7aa776",
    "4771e208-61a8-4d71-a962-5d2993d83f1b",
    "06d8204b-cf68-45bf-bc22-40bc48bb6633",
    "2427fa56-caca-402e-b1fc-0419a9be46b4",
    "DI53_WaterWell1Purchase",
    "DI53_WaterWell2Purchase",
    "3e620866-6e92-48b0-ad1d-db0d31e6e669",
    "0fa28e5b-d60a-4550-be51-80c91b27c07d",
    "dfcb816b-c480-49ad-87a6-fcac5d162d2a",
    "f3c84d31-3433-4817-ad60-c0320a4a55b2",
    "d3f18499-08b6-4242-92b4-9b9259f51959",
    "53003cea-d0d9-424c-881d-d3ccd4a420c4",
    "cee73361-746d-4762-93bd-95e7b5f98b02",
    "aa80fbdb-13d8-4d49-93b3-d1089feb7169",
    "f974a17d-9512-4710-9b1c-eba571d95631",
    "d0362690-7c6f-4dc8-933c-33e40846018d",
    "DI60_WaterWell1Purchase",
};

struct WorkersHouse {
    std::string_view oldProduct;
    std::string_view house;
};

// The worker houses that took over the shared worker upgrades, by the product that built them.
constexpr std::array<WorkersHouse, 15> kWorkersHouses = {{
    {"fde960c8-163b-4369-85f4-f4a00c2b991a", "WorkersHouse_6"},
    {"5f0450c0-afd7-40a3-acab-46082c0a64bf", "WorkersHouse_5"},
    {"235fcb77-30ed-4219-a406-707220dd9f09", "WorkersHouse_3"},
    {"SettlementHousePurchase", "WorkersHouse_4"},
    {"42e3304b-12d4-44f8-9ac0-bc9198139e9e", "WorkersHouse_2"},
    {"SettlementHouseZ1_1_Purchase", "WorkersHouse_1"},
    {"4540e892-1c5d-4bde-91e7-b158597de253", "WorkersHouse_8"},
    {"e7c35700-7ce8-42a1-8777-a800a61041f8", "WorkersHouse_7"},
    {"c921b1ea-96ca-417d-a55b-0a0a859eb7f1", "WorkersHouse_9"},
    {"SettlementHouse_Under_01_Purchase", "UndergroundWorkersHouse_1"},
    {"SettlementHouse_Under_02_Purchase", "UndergroundWorkersHouse_2"},
    {"SettlementHouse_Under_03_Purchase", "UndergroundWorkersHouse_3"},
    {"SettlementHouse_Under_04_Purchase", "UndergroundWorkersHouse_4"},
    {"SettlementHouse_Under_06_Purchase", "UndergroundWorkersHouse_6"},
    {"SettlementHouse_Under_05_Purchase", "UndergroundWorkersHouse_5"},
}};

// The backpack skins of the legacy order, in which older builds handed them out.
constexpr std::array<BackpackType, 16> kLegacyBackpackOrder = {
    BackpackType::Unicorn, BackpackType::Panda,    BackpackType::Heart,    BackpackType::NASA,
    BackpackType::Avacado, BackpackType::MadMax,   BackpackType::Kitty_02, BackpackType::Forester,
    BackpackType::Fox,     BackpackType::Aqualang, BackpackType::Shark,    BackpackType::Chacker,
    BackpackType::Kitty,   BackpackType::Modern,   BackpackType::Tourist,  BackpackType::Hipster,
};

// The backpack id that replaced a legacy skin.
std::string GetNewBackpackName(BackpackType type) {
    switch (type) {
    case BackpackType::Aqualang:
        return "bag_aqualang";
    case BackpackType::Unicorn:
        return "bag_unicorn";
    case BackpackType::Chacker:
        return "bag_checker";
    case BackpackType::Forester:
        return "bag_forester";
    case BackpackType::Heart:
        return "bag_heart";
    case BackpackType::Hipster:
        return "bag_hipster";
    case BackpackType::MadMax:
        return "bag_madmax";
    case BackpackType::NASA:
        return "bag_nasa";
    case BackpackType::Panda:
        return "bag_panda";
    case BackpackType::Tourist:
        return "bag_tourist";
    case BackpackType::Avacado:
        return "bag_avocado";
    case BackpackType::Fox:
        return "bag_fox";
    case BackpackType::Kitty:
        return "bag_kitty";
    case BackpackType::Kitty_02:
        return "bag_kitty_02";
    case BackpackType::Modern:
        return "bag_modern";
    case BackpackType::Shark:
        return "bag_shark";
    default:
        return "bag_default";
    }
}

// The pass mission types that replaced the tiered and per-tool ones.
DailyMission::MissionType CurrentMissionType(DailyMission::MissionType type) {
    using Type = DailyMission::MissionType;
    switch (type) {
    case Type::CollectResourcesT1:
    case Type::CollectResourcesT2:
    case Type::CollectResourcesT3:
    case Type::CollectResourcesT4:
    case Type::CollectShells:
        return Type::CollectResources;
    case Type::SellResourcesT1:
    case Type::SellResourcesT2:
    case Type::SellResourcesT3:
    case Type::SellResourcesT4:
        return Type::SellResources;
    case Type::UpgradeSickle:
    case Type::UpgradeBackpack:
    case Type::UpgradeAxe:
    case Type::UpgradePickaxe:
    case Type::UpgradeFishingRod:
    case Type::UpgradeSwimmingMask:
    case Type::UpgradeStorage:
        return Type::UpgradeTool;
    default:
        return type;
    }
}

constexpr std::array<ResourceType, 4> kGemMines = {ResourceType::Crystal, ResourceType::Ruby,
                                                   ResourceType::Emerald, ResourceType::Sapphire};

std::int32_t LevelOr0(const TolerantEnumMap<UpgradeType, std::int32_t>& levels, UpgradeType type) {
    auto found = levels.find(type);
    return found == levels.end() ? 0 : found->second;
}

ItemRarity RaisedRarity(ItemRarity rarity) {
    switch (rarity) {
    case ItemRarity::Epic:
        return ItemRarity::Legendary;
    case ItemRarity::Rare:
        return ItemRarity::Epic;
    case ItemRarity::Uncommon:
        return ItemRarity::Rare;
    default:
        return rarity;
    }
}

// Items change rarity nowhere else, so they have no setter: the item's own record takes the new
// value, as a document would give it.
void SetItemRarity(EquipmentItem& item, ItemRarity rarity) {
    Runtime::PopulateFromJson(
        nlohmann::ordered_json{{"_rarity", static_cast<std::int32_t>(rarity)}}, item);
}

// Runs one step; a failure names the step and the loaded version, so the start-up can tell
// which document could not be brought up to date.
void RunStep(std::string_view step, std::int32_t version, const std::function<void()>& run) {
    try {
        run();
    } catch (...) {
        throw Runtime::InvalidDataException(
            "The data migration step " + std::string(step) + " of a save at data version "
                + std::to_string(version)
                + " failed: " + Runtime::ExceptionMessage(std::current_exception()),
            std::current_exception());
    }
}

}  // namespace

void GameSaveData::DoMigrations() {
    const std::int32_t v = DataVersion();
    if (v == StructureVersion) {
        return;
    }
    if (v > StructureVersion) {
        Runtime::Console::LogWarning(
            "Version of saved data is more than version of class. It may cause unexpected "
            "behaviour.");
        return;
    }
    RunStep("version", v, [&] { MigrateVersionBookkeeping(v); });
    const auto step = [&](std::string_view name, bool applies, const std::function<void()>& run) {
        if (applies) {
            RunStep(name, v, run);
        }
    };
    step("2", v < 2, [&] { MigrateLegacyItems(); });
    step("3", v < 3, [&] {
        SetPrepurchasedTrees(true);
        ClearEmitterReviveTimes();
    });
    step("4", v < 4, [&] {
        if (ResourceStorageContainer* player = StoredPlayerStorage()) {
            player->MigrateResourceToCurrency(ResourceType::Gold, *this);
            player->MigrateResourceToCurrency(ResourceType::Scroll, *this);
        }
    });
    step("5", v < 5, [&] {
        if (ResourceStorageContainer* player = StoredPlayerStorage()) {
            player->RecalculateResources();
        }
    });
    step("6", v < 6, [&] { MigrateWorkersAndIslandXP(); });
    step("7", v <= 6, [&] {
        if (CurrentMission() == "DI_48_Collect_Corn12") {
            MissionsForMigration()["DI_48_Collect_Corn12"].SetCompleted(true);
        }
    });
    step("9", v < 9, [&] { MigrateRaritiesAndPlayerLevel(); });
    step("10", v < 10, [&] { ClearLocationPositions(); });
    step("fish", !FishMigrationCompleted(), [&] {
        for (const auto& [id, storage] : EditStoredStorages()) {
            storage->ConvertResource(ResourceType::Fish2, ResourceType::Fish, "save_migration");
            storage->ConvertResource(ResourceType::Fish3, ResourceType::Fish, "save_migration");
        }
        SetFishMigrationCompleted(true);
    });
    step("mine grades", ResourceMinesGradesLevel() >= 1, [&] { MigrateMineGrades(); });
    step("11", v < 11, [&] { MigrateLegacyTutorials(); });
    step("12", v < 12, [&] { MigrateLegacyBackpacks(); });
    step("13", v < 13, [&] { MissionsMigrationHelper::MergeTrackingData(MissionsForMigration()); });
    step("14", v <= 13, [&] { MigrateDedicatedUpgrades(); });
    step("16", v < 16, [&] { SetShowNew55IslandVersionMigrationScreen(true); });
    step("17", v <= 16, [&] {
        if (ResourceStorageContainer* player = StoredPlayerStorage()) {
            player->ExchangeHalloweenHats(*this);
        }
        NormalizeLegacyStorageIds();
    });
    step("18", v <= 17, [&] { MigrateFarmPassMissions(); });
    step("20", v < 20, [&] {
        RemoveLegacyUpgradeLevel(UpgradeType::XmasAxe);
        RemoveLegacyUpgradeLevel(UpgradeType::XmasPickaxe);
    });
    step("21", v < 21, [&] {
        if (ResourceStorageContainer* player = StoredPlayerStorage()) {
            EngineRandomSource random;
            player->ExchangeFossilCommon(random);
        }
    });
    step("22", v < 22, [&] {
        const std::string key = Runtime::EnumName(HavenloftSettingsDataType::Island);
        UnlockedPremiumMigration::FillDataSet(key, LegacyUnlockedPremiumColors(),
                                              UnlockedPremiumColorsSet(),
                                              "_unlockedPremiumColorsSet");
        UnlockedPremiumMigration::FillDataSet(key, LegacyUnlockedPremiumEmblems(),
                                              UnlockedPremiumEmblemsSet(),
                                              "_unlockedPremiumEmblemsSet");
        UnlockedPremiumMigration::FillDataSet(key, LegacyUnlockedPremiumPatterns(),
                                              UnlockedPremiumPatternsSet(),
                                              "_unlockedPremiumPatternsSet");
    });
    step("23", v < 23, [&] {
        for (const auto& [type, level] : LegacyUpgradeLevels()) {
            GetUpgradeLevelContainer("", type).SetLevelIndex(level - 1);
        }
    });
    step("24", v < 24, [&] {
        constexpr std::array<std::array<ResourceType, 2>, 4> kLeaves = {{
            {ResourceType::FossilLeaf1, ResourceType::FossilBamboo1},
            {ResourceType::FossilLeaf2, ResourceType::FossilBamboo2},
            {ResourceType::FossilLeaf3, ResourceType::FossilBamboo3},
            {ResourceType::FossilLeaf4, ResourceType::FossilBamboo4},
        }};
        for (const auto& [id, storage] : EditStoredStorages()) {
            for (const auto& [from, to] : kLeaves) {
                storage->ConvertResource(from, to, "fossile_save_migration");
            }
        }
    });
    step("25", v < 25, [&] {
        ResourceStorageContainer* player = StoredPlayerStorage();
        if (player != nullptr && player->GetResources().contains(ResourceType::MagicBean)) {
            player->RemoveResource(ResourceType::MagicBean,
                                   player->GetResource(ResourceType::MagicBean),
                                   "magic_beans_clearing_after_xmas24_save_migration");
        }
    });
    step("26", v <= 25, [&] {
        const std::string house = "LavaCollectorHouse";
        const std::int32_t level =
            GetUpgradeLevelContainer(house, UpgradeType::LavaCollectorBagCapacity).LevelIndex();
        RemoveUpgradeLevelContainer(house, UpgradeType::LavaCollectorBagCapacity);
        GetUpgradeLevelContainer(house, UpgradeType::DedicatedWorkerBagCapacity)
            .SetLevelIndex(level);
    });
    RunStep("repairs", v, [&] {
        if (GetMoney() < 0) {
            SetMoney(kMoneyRepairValue, "negative_money_fix");
        }
        if (Runtime::IsNullOrWhiteSpace(PlayerName())) {
            SetPlayerName("Player" + std::to_string(Engine::Random::Range(1000, 9999)));
        }
    });
    SetDataVersion(StructureVersion);
}

void GameSaveData::MigrateVersionBookkeeping(std::int32_t loaded) {
    if (OriginalDataVersion() == StructureVersion) {
        std::int32_t original = loaded;
        if (IsUserWithOldSpecialMineSettings()) {
            original = std::min(loaded, 8);
        } else if (IsUserWithOldSpecialMineSettings2()) {
            original = std::min(loaded, 11);
        }
        SetOriginalDataVersion(original);
    }
    if (SpecialMineDataVersion() == StructureVersion) {
        SetSpecialMineDataVersion(OriginalDataVersion());
    }
}

ResourceStorageContainer* GameSaveData::StoredPlayerStorage() {
    auto found = EditStoredStorages().find(std::string(PlayerStorage::kPlayerStorageId));
    return found == EditStoredStorages().end() ? nullptr : found->second.get();
}

void GameSaveData::MigrateLegacyItems() {
    if (!GetInventory().empty()) {
        return;
    }
    for (const auto& [id, count] : LegacyCollectedItems()) {
        CollectItem(std::make_shared<EquipmentItem>(id, ItemRarity::Common, 1), "migration", false);
    }
    for (const auto& [kind, id] : LegacyEquippedItems()) {
        if (EquipmentArea::ItemPtr item = GetItemFromInventory(id, ItemRarity::Common)) {
            EquipItem(item);
        }
    }
}

void GameSaveData::MigrateWorkersAndIslandXP() {
    SetLegacyUpgradeLevel(UpgradeType::HuntTool, 0);
    if (ResourceStorageContainer* player = StoredPlayerStorage()) {
        player->RecalculateResources();
    }
    SettlementWorkerContainer& workers = GetSettlementWorkerContainer("Level");
    if (!LegacySettlementWorkers().empty()) {
        workers.SetWorkers(LegacySettlementWorkers());
        ClearLegacySettlementWorkers();
    }
    if (!LegacyCollectorToHouseLinks().empty()) {
        workers.SetHouseLinks(LegacyCollectorToHouseLinks());
        ClearLegacyCollectorToHouseLinks();
    }
    const GameSettings& settings = GameSettings::Get();
    const int level = GameSettings::GetIslandLevelForXP_Legacy(XP());
    MigrateXP(XP() + settings.GetXPForIslandLevel(level - 1)
              - GameSettings::GetXPForIslandLevel_Legacy(level - 1));
}

void GameSaveData::MigrateRaritiesAndPlayerLevel() {
    for (const EquipmentArea::ItemPtr& item : GetInventory()) {
        if (item != nullptr) {
            SetItemRarity(*item, RaisedRarity(item->Rarity()));
        }
    }
    const GameSettings& settings = GameSettings::Get();
    const int level = GameSettings::GetPlayerLevelForXP_1_0_20(PlayerXP());
    const int migrated = settings.MigratePlayerLevel_1_0_21(level);
    if (migrated != level) {
        MigratePlayerXP(settings.GetXPForPlayerLevel(migrated));
    }
    SetIsUserWithOldSpecialMineSettings(true);
    if (IsCloudSaveActivated()) {
        SetIsCloudSaveFirstSyncRequired(false);
        SetIsCloudSaveChangedManually(true);
    }
}

void GameSaveData::MigrateMineGrades() {
    constexpr std::int32_t kMaxGrade = 36;
    constexpr std::int32_t kGradesPerMine = 9;
    ResourceLevelContainer* tracks[] = {&SpecialMineProduction(), &SpecialMineSpeed(),
                                        &SpecialMineCapacity()};
    for (ResourceType gem : kGemMines) {
        for (ResourceLevelContainer* track : tracks) {
            track->SetLevelIndex(gem, 0);
        }
    }
    const std::int32_t grade = std::min(ResourceMinesGradesLevel(), kMaxGrade);
    SetResourceMinesGradesLevel(grade);
    for (std::int32_t i = 0; i < grade; ++i) {
        ResourceLevelContainer& track = *tracks[i % 3];
        const ResourceType gem = kGemMines[static_cast<std::size_t>(i / kGradesPerMine)];
        track.SetLevelIndex(gem, track.GetLevelIndex(gem) + 1);
    }
    SetResourceMinesGradesLevel(-1);
}

void GameSaveData::MigrateLegacyTutorials() {
    auto& missions = MissionsForMigration();
    for (const std::string& id : LegacyCompletedTutorials()) {
        missions[id].SetCompleted(true);
    }
    for (const std::string& id : LegacyTrackedTutorials()) {
        missions[id].SetTracked(true);
    }
    for (const auto& [id, state] : LegacyTutorialStates()) {
        missions[id].SetState(state);
    }
    for (const auto& [id, state] : LegacyTutorialAdditionalStates()) {
        missions[id].SetAdditionalState(state);
    }
    ClearLegacyTutorials();
}

void GameSaveData::MigrateLegacyBackpacks() {
    constexpr std::int32_t kOrderSize = static_cast<std::int32_t>(kLegacyBackpackOrder.size());
    const BackpackType legacy = LegacyPlayerCharacterBackpack();
    const std::string active = GetNewBackpackName(legacy);
    TryCollectBackpack(active, false);
    SetActivePlayerBackpack(active);

    const std::int32_t count = PlayerBackpackCapacityBonusAdsCount();
    const std::int32_t legacyCount = LegacyPlayerBackpackGetSkinCount();
    if (count < kOrderSize && legacyCount < kOrderSize) {
        // The skins handed out before the worn one, going back from it.
        const auto found = std::ranges::find(kLegacyBackpackOrder, legacy);
        const std::int32_t position =
            found == kLegacyBackpackOrder.end()
                ? -1
                : static_cast<std::int32_t>(found - kLegacyBackpackOrder.begin());
        const std::int32_t wanted = std::max(count, legacyCount) - 1;
        std::int32_t collected = 0;
        for (std::int32_t i = position - 1; collected < wanted && i >= 0; --i, ++collected) {
            TryCollectBackpack(GetNewBackpackName(kLegacyBackpackOrder[i]), false);
        }
    } else {
        for (BackpackType type : kLegacyBackpackOrder) {
            TryCollectBackpack(GetNewBackpackName(type), false);
        }
    }
    OfferAdsBackpackAfter(GetActivePlayerBackpack());
    SetForceWardrobeOffers(true);
    for (const EquipmentArea::ItemPtr& item : GetInventory()) {
        if (item != nullptr) {
            item->Validate();
        }
    }
    SetIsUserWithOldSpecialMineSettings2(true);
}

void GameSaveData::MigrateFarmPassMissions() {
    const GameSettings& settings = GameSettings::Get();
    const DailyMissionsLibrary& library = settings.DailyMissions();
    const auto libraryMatch = [&](const DailyMission& saved) -> const DailyMission* {
        for (const DailyMissionGroup& group : library.MissionGroups()) {
            for (const auto& mission : group.Missions()) {
                if (mission != nullptr && mission->IsTheSameAs(saved)) {
                    return mission.get();
                }
            }
        }
        return nullptr;
    };
    const auto passTarget = [&](const std::string& id) {
        for (const FarmPassSet& pass : settings.GetFarmPassSettings().GetActualFarmPasses()) {
            if (const TargetDailyMission* target = pass.GetMission(id)) {
                return target->Target();
            }
        }
        return 1;
    };
    for (const std::shared_ptr<ActivePassMission>& mission : ActiveFarmPassMissions()) {
        if (mission == nullptr) {
            continue;
        }
        DailyMission record = mission->Mission();
        record.SetType(CurrentMissionType(record.Type()));
        if (mission->Target() != 0) {
            mission->InjectMission(std::move(record));
            continue;
        }
        if (const DailyMission* match = libraryMatch(record)) {
            record.SetID(match->Id());
            mission->InjectMission(std::move(record));
        } else {
            const DailyMissionGroup* collect =
                library.GetMissionGroup(DailyMission::MissionGroup::CollectResources);
            if (collect != nullptr && !collect->Missions().empty()
                && collect->Missions().front() != nullptr) {
                mission->InjectMission(*collect->Missions().front());
            } else {
                mission->InjectMission(std::move(record));
            }
        }
        mission->SetTarget(passTarget(mission->Id()));
        if (mission->RewardWasTaken()) {
            mission->SetRawProgress(mission->Target());
        }
    }
}

void GameSaveData::MigrateDedicatedUpgrades() {
    struct Factory {
        std::string_view name;
        UpgradeType capacity;
    };

    constexpr Factory kFactories[] = {{"EnergyFactory", UpgradeType::EnergyFactoryCapacity},
                                      {"HoneyFactory", UpgradeType::HoneyFactoryCapacity},
                                      {"MilkFactory", UpgradeType::MilkFactoryCapacity}};
    for (const auto& [id, record] : LegacyDedicatedFactoryLevels()) {
        for (const Factory& factory : kFactories) {
            if (record != nullptr && id.find(factory.name) != std::string::npos) {
                GetUpgradeLevelContainer(id, factory.capacity).SetLevelIndex(record->LevelIndex());
                break;
            }
        }
    }
    ClearLegacyDedicatedFactoryLevels();

    const auto& levels = LegacyUpgradeLevels();
    const std::int32_t well = LevelOr0(levels, UpgradeType::WaterWellCapacity);
    if (well > 0) {
        for (std::string_view product : kWaterWellProducts) {
            if (IsProductPurchased(std::string(product))) {
                GetUpgradeLevelContainer(std::string(product), UpgradeType::WaterWellCapacity)
                    .SetLevelIndex(well - 1);
            }
        }
    }
    const std::int32_t bag = LevelOr0(levels, UpgradeType::WorkerBagCapacity);
    const std::int32_t power = LevelOr0(levels, UpgradeType::WorkerPower);
    if (bag <= 0 && power <= 0) {
        return;
    }
    for (const WorkersHouse& pair : kWorkersHouses) {
        if (!IsProductPurchased(std::string(pair.oldProduct))) {
            continue;
        }
        const std::string house(pair.house);
        if (bag > 0) {
            GetUpgradeLevelContainer(house, UpgradeType::DedicatedWorkerBagCapacity)
                .SetLevelIndex(bag - 1);
        }
        if (power > 0) {
            GetUpgradeLevelContainer(house, UpgradeType::DedicatedWorkerPower)
                .SetLevelIndex(power - 1);
        }
    }
}

void GameSaveData::NormalizeLegacyStorageIds() {
    std::vector<std::string> ids;
    for (std::string_view id : LegacyStorageIds()) {
        ids.emplace_back(id);
    }
    for (std::string_view id : LegacyStorageIds()) {
        std::string comma(id);
        std::replace(comma.begin(), comma.end(), '.', ',');
        ids.push_back(std::move(comma));
    }
    auto& storages = EditStoredStorages();
    auto& mines = ResourceMineContainers();
    for (const std::string& id : ids) {
        std::string target = id;
        std::erase_if(target, [](char c) { return c == '.' || c == ','; });
        if (auto found = storages.find(id); found != storages.end()) {
            std::shared_ptr<ResourceStorageContainer> chosen = found->second;
            auto existing = storages.find(target);
            if (existing != storages.end()
                && existing->second->ResourcesTotal() > chosen->ResourcesTotal()) {
                chosen = existing->second;
            }
            storages.erase(id);
            storages.insert_or_assign(target, std::move(chosen));
        }
        if (auto found = mines.find(id); found != mines.end()) {
            ResourceMineContainer chosen = found->second;
            auto existing = mines.find(target);
            if (existing != mines.end()
                && existing->second.LastIterationTime() < chosen.LastIterationTime()) {
                chosen = existing->second;
            }
            mines.erase(id);
            mines.insert_or_assign(target, std::move(chosen));
        }
    }
}

}  // namespace Game
