/*
 * Gives code that knows GameSaveData only by name access to the save and its areas. Shared
 * pointers to an area are made by SharedAreaOf, which ties the area's lifetime to the whole save,
 * while the reference accessors just convert between the save and its base classes. Two macros
 * write these accessors out for each area type, as specializations of templates that the header
 * otherwise deletes.
 */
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
    // Read before the move below, which leaves save empty. The conversion to a base pointer also
    // adjusts the address to where the area lies inside the save.
    Area* area = save.get();
    // The aliasing constructor: the result points at the area but counts as an owner of the whole
    // save, so holding an area keeps every other area alive too.
    return std::shared_ptr<Area>(std::move(save), area);
}

}  // namespace

std::shared_ptr<GameSaveData> CurrentSave() {
    return GameSaveData::Instance();
}

// These definitions must match the declarations that the header makes with its macro of the same
// name; one that is declared but not defined here fails at link time when used. Returning the save
// as an Area compiles only while Area is an accessible, unambiguous base.
#define GAME_DETAIL_SAVE_AREA_ACCESSORS(Area)                                                      \
    template <>                                                                                    \
    std::shared_ptr<Area> SaveArea<Area>(const std::shared_ptr<GameSaveData>& save) {              \
        return SharedAreaOf<Area>(save);                                                           \
    }                                                                                              \
    template <>                                                                                    \
    Area& AreaOf<Area>(GameSaveData & save) {                                                      \
        return save;                                                                               \
    }                                                                                              \
    template <>                                                                                    \
    const Area& AreaOf<Area>(const GameSaveData& save) {                                           \
        return save;                                                                               \
    }
// The casts down to GameSaveData are not checked at run time. They hold only for an area that is
// part of a save; an area object created on its own must not be passed to OwningSave.
#define GAME_DETAIL_AREA_ACCESSORS(Area)                                                           \
    GAME_DETAIL_SAVE_AREA_ACCESSORS(Area)                                                          \
    template <>                                                                                    \
    std::shared_ptr<Area> CurrentSaveArea<Area>() {                                                \
        return SharedAreaOf<Area>(GameSaveData::Instance());                                       \
    }                                                                                              \
    template <>                                                                                    \
    GameSaveData& OwningSave<Area>(Area & area) {                                                  \
        return static_cast<GameSaveData&>(area);                                                   \
    }                                                                                              \
    template <>                                                                                    \
    const GameSaveData& OwningSave<Area>(const Area& area) {                                       \
        return static_cast<const GameSaveData&>(area);                                             \
    }
// The save base is expanded apart with the smaller macro, so asking for it through CurrentSaveArea
// or OwningSave picks the deleted template and does not compile.
GAME_SAVE_AREAS(GAME_DETAIL_AREA_ACCESSORS)
GAME_DETAIL_SAVE_AREA_ACCESSORS(Loomwork::LoomGameSaveData)
#undef GAME_DETAIL_AREA_ACCESSORS
#undef GAME_DETAIL_SAVE_AREA_ACCESSORS

Runtime::Event<>& SavingOf(GameSaveData& save) {
    return save.Saving;
}

bool SaveCurrentSafely(bool ignoreLastTimestamp) {
    return GameSaveData::SaveSafely(ignoreLastTimestamp);
}

}  // namespace Game
