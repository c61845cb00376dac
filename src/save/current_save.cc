#include "save/current_save.h"

#include <utility>

#include "save/game_save_data.h"

namespace Game {
namespace {

// The area within the save, sharing the save's ownership.
template <class Area>
std::shared_ptr<Area> AreaOf(std::shared_ptr<GameSaveData> save) {
    if (save == nullptr) {
        return nullptr;
    }
    Area* area = save.get();
    return std::shared_ptr<Area>(std::move(save), area);
}

}  // namespace

std::shared_ptr<GameSaveData> CurrentSave() {
    return GameSaveData::Instance();
}

#define GAME_DETAIL_CURRENT_SAVE_AREA(Area)                                                        \
    template <>                                                                                    \
    std::shared_ptr<Area> CurrentSaveArea<Area>() {                                                \
        return AreaOf<Area>(GameSaveData::Instance());                                             \
    }                                                                                              \
    template <>                                                                                    \
    std::shared_ptr<Area> SaveArea<Area>(const std::shared_ptr<GameSaveData>& save) {              \
        return AreaOf<Area>(save);                                                                 \
    }
GAME_DETAIL_CURRENT_SAVE_AREA(CoreSaveArea)
GAME_DETAIL_CURRENT_SAVE_AREA(ResourceStorageArea)
GAME_DETAIL_CURRENT_SAVE_AREA(LegacySaveArea)
GAME_DETAIL_CURRENT_SAVE_AREA(PurchasesArea)
GAME_DETAIL_CURRENT_SAVE_AREA(MissionsArea)
GAME_DETAIL_CURRENT_SAVE_AREA(ExperienceArea)
GAME_DETAIL_CURRENT_SAVE_AREA(HomeArea)
GAME_DETAIL_CURRENT_SAVE_AREA(ProductionArea)
GAME_DETAIL_CURRENT_SAVE_AREA(LiveFeaturesArea)
GAME_DETAIL_CURRENT_SAVE_AREA(CavesArea)
GAME_DETAIL_CURRENT_SAVE_AREA(IslandsArea)
GAME_DETAIL_CURRENT_SAVE_AREA(LocationArea)
GAME_DETAIL_CURRENT_SAVE_AREA(EquipmentArea)
GAME_DETAIL_CURRENT_SAVE_AREA(BoostsArea)
GAME_DETAIL_CURRENT_SAVE_AREA(QuestsArea)
GAME_DETAIL_CURRENT_SAVE_AREA(TradePortArea)
GAME_DETAIL_CURRENT_SAVE_AREA(LotteryAndMedalsArea)
GAME_DETAIL_CURRENT_SAVE_AREA(TimersAndOffersArea)
GAME_DETAIL_CURRENT_SAVE_AREA(ArenaHubArea)
GAME_DETAIL_CURRENT_SAVE_AREA(AnalyticsContextsArea)
GAME_DETAIL_CURRENT_SAVE_AREA(OffersArea)
GAME_DETAIL_CURRENT_SAVE_AREA(StoreArea)
GAME_DETAIL_CURRENT_SAVE_AREA(PetsAndBackpacksArea)
GAME_DETAIL_CURRENT_SAVE_AREA(PassSeasonsArea)
GAME_DETAIL_CURRENT_SAVE_AREA(MineAndFreePaidOffersArea)
#undef GAME_DETAIL_CURRENT_SAVE_AREA

template <>
std::shared_ptr<Loomwork::LoomGameSaveData>
SaveArea<Loomwork::LoomGameSaveData>(const std::shared_ptr<GameSaveData>& save) {
    return AreaOf<Loomwork::LoomGameSaveData>(save);
}

}  // namespace Game
