#include "save/current_save.h"

#include <utility>

#include "save/game_save_data.h"

namespace Game {
namespace {

// The area within the save, sharing the save's ownership.
template <class Area>
std::shared_ptr<Area> SharedAreaOf(std::shared_ptr<GameSaveData> save) {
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
        return SharedAreaOf<Area>(GameSaveData::Instance());                                       \
    }                                                                                              \
    template <>                                                                                    \
    std::shared_ptr<Area> SaveArea<Area>(const std::shared_ptr<GameSaveData>& save) {              \
        return SharedAreaOf<Area>(save);                                                           \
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

#define GAME_DETAIL_SAVE_AREA_OF(Area)                                                             \
    template <>                                                                                    \
    Area& AreaOf<Area>(GameSaveData & save) {                                                      \
        return save;                                                                               \
    }                                                                                              \
    template <>                                                                                    \
    const Area& AreaOf<Area>(const GameSaveData& save) {                                           \
        return save;                                                                               \
    }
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
    GameSaveData& OwningSave<Area>(Area & area) {                                                  \
        return static_cast<GameSaveData&>(area);                                                   \
    }                                                                                              \
    template <>                                                                                    \
    const GameSaveData& OwningSave<Area>(const Area& area) {                                       \
        return static_cast<const GameSaveData&>(area);                                             \
    }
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

Runtime::Event<>& SavingOf(GameSaveData& save) {
    return save.Saving;
}

bool SaveCurrentSafely(bool ignoreLastTimestamp) {
    return GameSaveData::SaveSafely(ignoreLastTimestamp);
}

template <>
std::shared_ptr<Loomwork::LoomGameSaveData>
SaveArea<Loomwork::LoomGameSaveData>(const std::shared_ptr<GameSaveData>& save) {
    return SharedAreaOf<Loomwork::LoomGameSaveData>(save);
}

}  // namespace Game
