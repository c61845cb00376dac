#pragma once

// The current save for code that uses one or a few of its areas: such a file includes this and
// the areas' own headers instead of the save's header (save/game_save_data.h), whose areas make
// it one of the heaviest headers of the project to compile.
//
//     #include "save/current_save.h"
//     #include "save/missions_area.h"
//
//     if (std::shared_ptr<MissionsArea> missions = CurrentSaveArea<MissionsArea>()) {
//         missions->SetMissionCompleted(id);
//     }
//
// The area shares the save's ownership, like GameSaveData::Instance(): asked anew on each call,
// never kept, so that a save that is replaced is seen at once.

#include <memory>

namespace Loomwork {
class LoomGameSaveData;
}

namespace Runtime {
template <class... Args>
class Event;
}

namespace Game {

class GameSaveData;
class CoreSaveArea;
class ResourceStorageArea;
class LegacySaveArea;
class PurchasesArea;
class MissionsArea;
class ExperienceArea;
class HomeArea;
class ProductionArea;
class LiveFeaturesArea;
class CavesArea;
class IslandsArea;
class LocationArea;
class EquipmentArea;
class BoostsArea;
class QuestsArea;
class TradePortArea;
class LotteryAndMedalsArea;
class TimersAndOffersArea;
class ArenaHubArea;
class AnalyticsContextsArea;
class OffersArea;
class StoreArea;
class PetsAndBackpacksArea;
class PassSeasonsArea;
class MineAndFreePaidOffersArea;

// The save of the current save provider, or null (GameSaveData::Instance()).
std::shared_ptr<GameSaveData> CurrentSave();

// One area of the current save, or null without a save. Only the save's areas have one.
template <class Area>
std::shared_ptr<Area> CurrentSaveArea() = delete;

template <>
std::shared_ptr<CoreSaveArea> CurrentSaveArea<CoreSaveArea>();
template <>
std::shared_ptr<ResourceStorageArea> CurrentSaveArea<ResourceStorageArea>();
template <>
std::shared_ptr<LegacySaveArea> CurrentSaveArea<LegacySaveArea>();
template <>
std::shared_ptr<PurchasesArea> CurrentSaveArea<PurchasesArea>();
template <>
std::shared_ptr<MissionsArea> CurrentSaveArea<MissionsArea>();
template <>
std::shared_ptr<ExperienceArea> CurrentSaveArea<ExperienceArea>();
template <>
std::shared_ptr<HomeArea> CurrentSaveArea<HomeArea>();
template <>
std::shared_ptr<ProductionArea> CurrentSaveArea<ProductionArea>();
template <>
std::shared_ptr<LiveFeaturesArea> CurrentSaveArea<LiveFeaturesArea>();
template <>
std::shared_ptr<CavesArea> CurrentSaveArea<CavesArea>();
template <>
std::shared_ptr<IslandsArea> CurrentSaveArea<IslandsArea>();
template <>
std::shared_ptr<LocationArea> CurrentSaveArea<LocationArea>();
template <>
std::shared_ptr<EquipmentArea> CurrentSaveArea<EquipmentArea>();
template <>
std::shared_ptr<BoostsArea> CurrentSaveArea<BoostsArea>();
template <>
std::shared_ptr<QuestsArea> CurrentSaveArea<QuestsArea>();
template <>
std::shared_ptr<TradePortArea> CurrentSaveArea<TradePortArea>();
template <>
std::shared_ptr<LotteryAndMedalsArea> CurrentSaveArea<LotteryAndMedalsArea>();
template <>
std::shared_ptr<TimersAndOffersArea> CurrentSaveArea<TimersAndOffersArea>();
template <>
std::shared_ptr<ArenaHubArea> CurrentSaveArea<ArenaHubArea>();
template <>
std::shared_ptr<AnalyticsContextsArea> CurrentSaveArea<AnalyticsContextsArea>();
template <>
std::shared_ptr<OffersArea> CurrentSaveArea<OffersArea>();
template <>
std::shared_ptr<StoreArea> CurrentSaveArea<StoreArea>();
template <>
std::shared_ptr<PetsAndBackpacksArea> CurrentSaveArea<PetsAndBackpacksArea>();
template <>
std::shared_ptr<PassSeasonsArea> CurrentSaveArea<PassSeasonsArea>();
template <>
std::shared_ptr<MineAndFreePaidOffersArea> CurrentSaveArea<MineAndFreePaidOffersArea>();

// One area of `save` (null with a null save), sharing the save's ownership: for code that holds
// a save of its own (a test's, a reloaded one) and uses one of its areas.
template <class Area>
std::shared_ptr<Area> SaveArea(const std::shared_ptr<GameSaveData>& save) = delete;

template <>
std::shared_ptr<CoreSaveArea> SaveArea<CoreSaveArea>(const std::shared_ptr<GameSaveData>& save);
template <>
std::shared_ptr<ResourceStorageArea>
SaveArea<ResourceStorageArea>(const std::shared_ptr<GameSaveData>& save);
template <>
std::shared_ptr<LegacySaveArea> SaveArea<LegacySaveArea>(const std::shared_ptr<GameSaveData>& save);
template <>
std::shared_ptr<PurchasesArea> SaveArea<PurchasesArea>(const std::shared_ptr<GameSaveData>& save);
template <>
std::shared_ptr<MissionsArea> SaveArea<MissionsArea>(const std::shared_ptr<GameSaveData>& save);
template <>
std::shared_ptr<ExperienceArea> SaveArea<ExperienceArea>(const std::shared_ptr<GameSaveData>& save);
template <>
std::shared_ptr<HomeArea> SaveArea<HomeArea>(const std::shared_ptr<GameSaveData>& save);
template <>
std::shared_ptr<ProductionArea> SaveArea<ProductionArea>(const std::shared_ptr<GameSaveData>& save);
template <>
std::shared_ptr<LiveFeaturesArea>
SaveArea<LiveFeaturesArea>(const std::shared_ptr<GameSaveData>& save);
template <>
std::shared_ptr<CavesArea> SaveArea<CavesArea>(const std::shared_ptr<GameSaveData>& save);
template <>
std::shared_ptr<IslandsArea> SaveArea<IslandsArea>(const std::shared_ptr<GameSaveData>& save);
template <>
std::shared_ptr<LocationArea> SaveArea<LocationArea>(const std::shared_ptr<GameSaveData>& save);
template <>
std::shared_ptr<EquipmentArea> SaveArea<EquipmentArea>(const std::shared_ptr<GameSaveData>& save);
template <>
std::shared_ptr<BoostsArea> SaveArea<BoostsArea>(const std::shared_ptr<GameSaveData>& save);
template <>
std::shared_ptr<QuestsArea> SaveArea<QuestsArea>(const std::shared_ptr<GameSaveData>& save);
template <>
std::shared_ptr<TradePortArea> SaveArea<TradePortArea>(const std::shared_ptr<GameSaveData>& save);
template <>
std::shared_ptr<LotteryAndMedalsArea>
SaveArea<LotteryAndMedalsArea>(const std::shared_ptr<GameSaveData>& save);
template <>
std::shared_ptr<TimersAndOffersArea>
SaveArea<TimersAndOffersArea>(const std::shared_ptr<GameSaveData>& save);
template <>
std::shared_ptr<ArenaHubArea> SaveArea<ArenaHubArea>(const std::shared_ptr<GameSaveData>& save);
template <>
std::shared_ptr<AnalyticsContextsArea>
SaveArea<AnalyticsContextsArea>(const std::shared_ptr<GameSaveData>& save);
template <>
std::shared_ptr<OffersArea> SaveArea<OffersArea>(const std::shared_ptr<GameSaveData>& save);
template <>
std::shared_ptr<StoreArea> SaveArea<StoreArea>(const std::shared_ptr<GameSaveData>& save);
template <>
std::shared_ptr<PetsAndBackpacksArea>
SaveArea<PetsAndBackpacksArea>(const std::shared_ptr<GameSaveData>& save);
template <>
std::shared_ptr<PassSeasonsArea>
SaveArea<PassSeasonsArea>(const std::shared_ptr<GameSaveData>& save);
template <>
std::shared_ptr<MineAndFreePaidOffersArea>
SaveArea<MineAndFreePaidOffersArea>(const std::shared_ptr<GameSaveData>& save);

// The save base's part: the player's switches and the integer currencies.
template <>
std::shared_ptr<Loomwork::LoomGameSaveData>
SaveArea<Loomwork::LoomGameSaveData>(const std::shared_ptr<GameSaveData>& save);

// One area of a save that code is handed by reference (a migration's, a repair's, an offer
// controller's): the areas are bases of the save, and the conversion compiles where the save is
// whole, in current_save.cc.
template <class Area>
Area& AreaOf(GameSaveData& save) = delete;
template <class Area>
const Area& AreaOf(const GameSaveData& save) = delete;

// The save that `area` is part of: every area type is a base of GameSaveData and of nothing
// else, so an area's operation reaches the other areas through it
// (AreaOf<Other>(OwningSave(*this))).
template <class Area>
GameSaveData& OwningSave(Area& area) = delete;
template <class Area>
const GameSaveData& OwningSave(const Area& area) = delete;

#define GAME_DETAIL_SAVE_AREA_OF(Area)                                                             \
    template <>                                                                                    \
    Area& AreaOf<Area>(GameSaveData & save);                                                       \
    template <>                                                                                    \
    const Area& AreaOf<Area>(const GameSaveData& save);
GAME_DETAIL_SAVE_AREA_OF(Loomwork::LoomGameSaveData)
GAME_DETAIL_SAVE_AREA_OF(CoreSaveArea)
GAME_DETAIL_SAVE_AREA_OF(ResourceStorageArea)
GAME_DETAIL_SAVE_AREA_OF(LegacySaveArea)
GAME_DETAIL_SAVE_AREA_OF(PurchasesArea)
GAME_DETAIL_SAVE_AREA_OF(MissionsArea)
GAME_DETAIL_SAVE_AREA_OF(ExperienceArea)
GAME_DETAIL_SAVE_AREA_OF(HomeArea)
GAME_DETAIL_SAVE_AREA_OF(ProductionArea)
GAME_DETAIL_SAVE_AREA_OF(LiveFeaturesArea)
GAME_DETAIL_SAVE_AREA_OF(CavesArea)
GAME_DETAIL_SAVE_AREA_OF(IslandsArea)
GAME_DETAIL_SAVE_AREA_OF(LocationArea)
GAME_DETAIL_SAVE_AREA_OF(EquipmentArea)
GAME_DETAIL_SAVE_AREA_OF(BoostsArea)
GAME_DETAIL_SAVE_AREA_OF(QuestsArea)
GAME_DETAIL_SAVE_AREA_OF(TradePortArea)
GAME_DETAIL_SAVE_AREA_OF(LotteryAndMedalsArea)
GAME_DETAIL_SAVE_AREA_OF(TimersAndOffersArea)
GAME_DETAIL_SAVE_AREA_OF(ArenaHubArea)
GAME_DETAIL_SAVE_AREA_OF(AnalyticsContextsArea)
GAME_DETAIL_SAVE_AREA_OF(OffersArea)
GAME_DETAIL_SAVE_AREA_OF(StoreArea)
GAME_DETAIL_SAVE_AREA_OF(PetsAndBackpacksArea)
GAME_DETAIL_SAVE_AREA_OF(PassSeasonsArea)
GAME_DETAIL_SAVE_AREA_OF(MineAndFreePaidOffersArea)
#undef GAME_DETAIL_SAVE_AREA_OF

#define GAME_DETAIL_OWNING_SAVE(Area)                                                              \
    template <>                                                                                    \
    GameSaveData& OwningSave<Area>(Area & area);                                                   \
    template <>                                                                                    \
    const GameSaveData& OwningSave<Area>(const Area& area);
GAME_DETAIL_OWNING_SAVE(CoreSaveArea)
GAME_DETAIL_OWNING_SAVE(ResourceStorageArea)
GAME_DETAIL_OWNING_SAVE(LegacySaveArea)
GAME_DETAIL_OWNING_SAVE(PurchasesArea)
GAME_DETAIL_OWNING_SAVE(MissionsArea)
GAME_DETAIL_OWNING_SAVE(ExperienceArea)
GAME_DETAIL_OWNING_SAVE(HomeArea)
GAME_DETAIL_OWNING_SAVE(ProductionArea)
GAME_DETAIL_OWNING_SAVE(LiveFeaturesArea)
GAME_DETAIL_OWNING_SAVE(CavesArea)
GAME_DETAIL_OWNING_SAVE(IslandsArea)
GAME_DETAIL_OWNING_SAVE(LocationArea)
GAME_DETAIL_OWNING_SAVE(EquipmentArea)
GAME_DETAIL_OWNING_SAVE(BoostsArea)
GAME_DETAIL_OWNING_SAVE(QuestsArea)
GAME_DETAIL_OWNING_SAVE(TradePortArea)
GAME_DETAIL_OWNING_SAVE(LotteryAndMedalsArea)
GAME_DETAIL_OWNING_SAVE(TimersAndOffersArea)
GAME_DETAIL_OWNING_SAVE(ArenaHubArea)
GAME_DETAIL_OWNING_SAVE(AnalyticsContextsArea)
GAME_DETAIL_OWNING_SAVE(OffersArea)
GAME_DETAIL_OWNING_SAVE(StoreArea)
GAME_DETAIL_OWNING_SAVE(PetsAndBackpacksArea)
GAME_DETAIL_OWNING_SAVE(PassSeasonsArea)
GAME_DETAIL_OWNING_SAVE(MineAndFreePaidOffersArea)
#undef GAME_DETAIL_OWNING_SAVE

// Raised before every write of `save`, while its data may still change (GameSaveData::Saving).
Runtime::Event<>& SavingOf(GameSaveData& save);

// Saves the current save now (GameSaveData::SaveSafely): whether a save was started. Never
// throws.
bool SaveCurrentSafely(bool ignoreLastTimestamp = false);

}  // namespace Game
