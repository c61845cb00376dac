#include "save/legacy_storage_ids.h"

#include <array>

namespace Game {

std::span<const std::string_view> LegacyStorageIds() {
    // The storages of the level content placed by position; a building added to this list
    // joins the migration by its id alone.
    static constexpr std::array<std::string_view, 3> kIds = {
        "From_WinterTreeProcessingFactory_DistantIsland_6_(24.4, 0.7, 44.5)",
        "Buffer_MedicineFactory_Level_(-47.6, 0.0, 98.0)",
        "To10_Chicken_Level_(58.3, 3.1, 92.4)",
    };
    return kIds;
}

}  // namespace Game
