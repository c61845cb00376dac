#include "settings/daily_mission.h"

#include <algorithm>

namespace Game {

bool DailyMission::IsTheSameAs(const DailyMission& other) const {
    if (_type != other._type || _allAtOnce != other._allAtOnce
        || _hideResourceIcons != other._hideResourceIcons
        || _unlockProgressionMission != other._unlockProgressionMission || _enemy != other._enemy
        || _resources.size() != other._resources.size()) {
        return false;
    }
    std::vector<ResourceType> own = _resources;
    std::vector<ResourceType> theirs = other._resources;
    std::ranges::sort(own);
    std::ranges::sort(theirs);
    return own == theirs;
}

}  // namespace Game
