/*
 * Turns the time on a mine's timer into resources in a storage of the current save. The early
 * return leaves the timer as it was; otherwise the time not yet paid out is written back.
 */
#include "save/resource_mine_container.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "save/current_save.h"
#include "save/resource_storage_area.h"

namespace Game {

void ResourceMineContainer::ProcessMineResources(const std::string& storage,
                                                 ResourceType resourceType,
                                                 const std::string& placement) {
    auto save = CurrentSave();
    // Saved or configured values may be non-finite: such a timer produces nothing.
    if (save == nullptr || !std::isfinite(Interval()) || !std::isfinite(_multiplier)
        || Interval() <= 0 || _multiplier <= 0
        || AreaOf<ResourceStorageArea>(*save).GetAvailablePlace(resourceType, storage) <= 0) {
        return;
    }
    double elapsed = Timer();
    double interval = Interval();
    if (elapsed < interval) {
        UpdateLastIterationTime(elapsed);
        return;
    }
    // With interval 10, elapsed 35 and multiplier 1.5, three intervals give 4.5, cut to 4, and 5
    // stays on the timer.
    double intervals = std::floor(elapsed / interval);
    double count = std::trunc(static_cast<double>(_multiplier) * intervals);
    constexpr double kLargest = std::numeric_limits<int>::max();
    AreaOf<ResourceStorageArea>(*save).AddResource(
        storage, resourceType, static_cast<int>(std::min(count, kLargest)), placement, false);
    // The floor of zero absorbs a rounding error in the subtraction.
    UpdateLastIterationTime(std::max(0.0, elapsed - interval * intervals));
}

}  // namespace Game
