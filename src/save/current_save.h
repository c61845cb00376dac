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

// Every area of the save, each a base of GameSaveData: GAME_SAVE_AREAS(X) names X(Area) for each.
// The save base's part (Loomwork::LoomGameSaveData) has only SaveArea and AreaOf.
#define GAME_SAVE_AREAS(X)                                                                         \
    X(CoreSaveArea)                                                                                \
    X(ResourceStorageArea)                                                                         \
    X(LegacySaveArea)                                                                              \
    X(PurchasesArea)                                                                               \
    X(MissionsArea)                                                                                \
    X(ExperienceArea)                                                                              \
    X(HomeArea)                                                                                    \
    X(ProductionArea)                                                                              \
    X(LiveFeaturesArea)                                                                            \
    X(CavesArea)                                                                                   \
    X(IslandsArea)                                                                                 \
    X(LocationArea)                                                                                \
    X(EquipmentArea)                                                                               \
    X(BoostsArea)                                                                                  \
    X(QuestsArea)                                                                                  \
    X(TradePortArea)                                                                               \
    X(LotteryAndMedalsArea)                                                                        \
    X(TimersAndOffersArea)                                                                         \
    X(ArenaHubArea)                                                                                \
    X(AnalyticsContextsArea)                                                                       \
    X(OffersArea)                                                                                  \
    X(StoreArea)                                                                                   \
    X(PetsAndBackpacksArea)                                                                        \
    X(PassSeasonsArea)                                                                             \
    X(MineAndFreePaidOffersArea)

// The save of the current save provider, or null (GameSaveData::Instance()).
std::shared_ptr<GameSaveData> CurrentSave();

// One area of the current save, or null without a save. Only the save's areas have one.
template <class Area>
std::shared_ptr<Area> CurrentSaveArea() = delete;

// One area of `save` (null with a null save), sharing the save's ownership: for code that holds
// a save of its own (a test's, a reloaded one) and uses one of its areas.
template <class Area>
std::shared_ptr<Area> SaveArea(const std::shared_ptr<GameSaveData>& save) = delete;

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

#define GAME_DETAIL_SAVE_AREA_ACCESSORS(Area)                                                      \
    template <>                                                                                    \
    std::shared_ptr<Area> SaveArea<Area>(const std::shared_ptr<GameSaveData>& save);               \
    template <>                                                                                    \
    Area& AreaOf<Area>(GameSaveData & save);                                                       \
    template <>                                                                                    \
    const Area& AreaOf<Area>(const GameSaveData& save);
#define GAME_DETAIL_AREA_ACCESSORS(Area)                                                           \
    GAME_DETAIL_SAVE_AREA_ACCESSORS(Area)                                                          \
    template <>                                                                                    \
    std::shared_ptr<Area> CurrentSaveArea<Area>();                                                 \
    template <>                                                                                    \
    GameSaveData& OwningSave<Area>(Area & area);                                                   \
    template <>                                                                                    \
    const GameSaveData& OwningSave<Area>(const Area& area);
GAME_SAVE_AREAS(GAME_DETAIL_AREA_ACCESSORS)
// The save base's part: the player's switches and the integer currencies.
GAME_DETAIL_SAVE_AREA_ACCESSORS(Loomwork::LoomGameSaveData)
#undef GAME_DETAIL_AREA_ACCESSORS
#undef GAME_DETAIL_SAVE_AREA_ACCESSORS

// Raised before every write of `save`, while its data may still change (GameSaveData::Saving).
Runtime::Event<>& SavingOf(GameSaveData& save);

// Saves the current save now (GameSaveData::SaveSafely): whether a save was started. Never
// throws.
bool SaveCurrentSafely(bool ignoreLastTimestamp = false);

}  // namespace Game
