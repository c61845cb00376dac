#pragma once

// The player's save: every piece of progress the game keeps between runs, as one object stored
// as one flat BSON document "gamesave.json" in the persistent data folder, through the save
// base's provider registered with the storage service as "lw-gamesave" (autosaved when the
// application goes to the background).
//
// The fields are split into one area type per feature area; each declares its own keys, and
// GameSaveData joins the declarations into the one root document. Features reach the save only
// through Instance(), never keeping it: a save that is replaced is seen at once.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include <nlohmann/json_fwd.hpp>

#include "host/framework/loom_game_save_data.h"
#include "host/storage/json_file_provider.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/data_value.h"
#include "save/analytics_contexts_area.h"
#include "save/arena_hub_area.h"
#include "save/boosts_area.h"
#include "save/caves_area.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "save/experience_area.h"
#include "save/home_area.h"
#include "save/islands_area.h"
#include "save/legacy_save_area.h"
#include "save/live_features_area.h"
#include "save/location_area.h"
#include "save/lottery_and_medals_area.h"
#include "save/mine_and_free_paid_offers_area.h"
#include "save/missions_area.h"
#include "save/offers_area.h"
#include "save/pass_seasons_area.h"
#include "save/pets_and_backpacks_area.h"
#include "save/production_area.h"
#include "save/purchases_area.h"
#include "save/quests_area.h"
#include "save/resource_storage_area.h"
#include "save/store_area.h"
#include "save/timers_and_offers_area.h"
#include "save/trade_port_area.h"

namespace Game {

class GameSaveData : public Loomwork::LoomGameSaveData,
                     public CoreSaveArea,
                     public ResourceStorageArea,
                     public LegacySaveArea,
                     public PurchasesArea,
                     public MissionsArea,
                     public ExperienceArea,
                     public HomeArea,
                     public ProductionArea,
                     public LiveFeaturesArea,
                     public CavesArea,
                     public IslandsArea,
                     public LocationArea,
                     public EquipmentArea,
                     public BoostsArea,
                     public QuestsArea,
                     public TradePortArea,
                     public LotteryAndMedalsArea,
                     public TimersAndOffersArea,
                     public ArenaHubArea,
                     public AnalyticsContextsArea,
                     public OffersArea,
                     public StoreArea,
                     public PetsAndBackpacksArea,
                     public PassSeasonsArea,
                     public MineAndFreePaidOffersArea {
public:
    // The names of the levels (HomeName, LevelName, ...) are LocationArea's.
    static constexpr std::string_view ObsoleteMessage = "Use for saves migration only";
    static constexpr std::string_view kFileName = "gamesave.json";

    // A new save with every field at its first-launch value.
    GameSaveData();
    // Defined where the areas' members are destroyed once, not in every file that drops a save.
    ~GameSaveData() override;

    // The save of the current save provider, or nothing without one (or when its data is not a
    // GameSaveData). Asked anew on every call.
    static std::shared_ptr<GameSaveData> Instance();

    static bool IsReady() { return Instance() != nullptr; }

    // The provider of "gamesave.json" in the persistent data folder: one BSON document, no gzip.
    // From now on the coverage tests of prices and the settings lookups read the current save.
    static std::shared_ptr<Halden::Storage::JsonFileProvider<GameSaveData>> CreateDataProvider();

    // Saves through the save base (throttled to one save a second unless `ignoreLastTimestamp`)
    // and returns whether a save was started. Never throws: a failure is logged and, when the
    // publisher SDK is initialised, reported as "save_failed" with its message and full text.
    static bool SaveSafely(bool ignoreLastTimestamp = false);

    // Fire-and-forget: waits `delay` seconds when above zero (truncated to milliseconds) on
    // `token`, then SaveSafely. A cancelled wait ends without saving.
    static void DeferredSaveSafely(float delay, bool ignoreLastTimestamp = false);
    static void DeferredSaveSafely(float delay, bool ignoreLastTimestamp,
                                   Runtime::CancellationToken token);

    // The save as the data codecs take it. The conversions of the whole document are compiled
    // once, with these, instead of in every file that reads or writes the save.
    Runtime::RecordRef AsRecord();
    Runtime::ConstRecordRef AsRecord() const;

    // After a load: the save base's hook, the data migrations, then the run-time storage map is
    // built from the stored storages.
    void OnAfterLoad() override;

    // Brings a document of an older data version up to StructureVersion in one pass (see
    // data_migrations.cc); a document of the current version, or of a newer one (with a
    // warning), stays as it is. A failing step throws an error naming the step and the version.
    void DoMigrations();

    // The analytics snapshot of the player's progress, keys in their fixed order, built anew on
    // each call (game_context.cc); it changes nothing. GetGameContext is its compact JSON text.
    nlohmann::ordered_json GetGameContextData();
    std::string GetGameContext();
    // Worker power and bag levels (level index + 1) by worker id; the shared upgrades of the
    // empty id are named after their worker ("sawmill", "stonemine", "ironmine").
    void GetWorkerUpgradeLevelMaps(Runtime::OrderedMap<std::string, int>& workerPowerMap,
                                   Runtime::OrderedMap<std::string, int>& workerBagCapacityMap);

    // Raised before every write of the save, while its data may still change.
    Runtime::Event<> Saving;

    // Before a write: Saving is raised, then the stored storages become the non-empty run-time
    // storages.
    void OnBeforeSave() override;

private:
    // The steps of DoMigrations that take more than a line (data_migrations.cc).
    void MigrateVersionBookkeeping(std::int32_t loaded);
    ResourceStorageContainer* StoredPlayerStorage();
    void MigrateLegacyItems();
    void MigrateWorkersAndIslandXP();
    void MigrateRaritiesAndPlayerLevel();
    void MigrateMineGrades();
    void MigrateLegacyTutorials();
    void MigrateLegacyBackpacks();
    void MigrateDedicatedUpgrades();
    void NormalizeLegacyStorageIds();
    void MigrateFarmPassMissions();

public:
    // The areas in the order their keys are written. Each area's fields compile in its own .cc
    // file (RUNTIME_RECORD_PART_ELSEWHERE next to its type); the save joins their compiled tables.
    static constexpr auto Fields() {
        using Runtime::InlineBase;
        return std::tuple{InlineBase<LoomGameSaveData>(),
                          InlineBase<CoreSaveArea>(),
                          InlineBase<ResourceStorageArea>(),
                          InlineBase<LegacySaveArea>(),
                          InlineBase<PurchasesArea>(),
                          InlineBase<MissionsArea>(),
                          InlineBase<ExperienceArea>(),
                          InlineBase<HomeArea>(),
                          InlineBase<ProductionArea>(),
                          InlineBase<LiveFeaturesArea>(),
                          InlineBase<CavesArea>(),
                          InlineBase<IslandsArea>(),
                          InlineBase<LocationArea>(),
                          InlineBase<EquipmentArea>(),
                          InlineBase<BoostsArea>(),
                          InlineBase<QuestsArea>(),
                          InlineBase<TradePortArea>(),
                          InlineBase<LotteryAndMedalsArea>(),
                          InlineBase<TimersAndOffersArea>(),
                          InlineBase<ArenaHubArea>(),
                          InlineBase<AnalyticsContextsArea>(),
                          InlineBase<OffersArea>(),
                          InlineBase<StoreArea>(),
                          InlineBase<PetsAndBackpacksArea>(),
                          InlineBase<PassSeasonsArea>(),
                          InlineBase<MineAndFreePaidOffersArea>()};
    }
};

// The whole save's conversions compile once, in game_save_data.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameSaveData);

}  // namespace Game
