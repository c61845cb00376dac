/*
 * Finds the active slot and edits the slot list. The lookup goes by the index each slot carries,
 * while replacement goes by position in the list.
 */
#include "save/game_event_leaderboard_challenge_data.h"

#include <algorithm>
#include <utility>

namespace Game {

GameEventLeaderboardChallengeData::Slot
GameEventLeaderboardChallengeData::ActiveMissionSlot() const {
    // A negative id means no active mission, as in HasActiveMission.
    if (_activeMissionSlot < 0) {
        return nullptr;
    }
    auto found = std::find_if(_currentActiveMissions.begin(), _currentActiveMissions.end(),
                              [this](const Slot& slot) {
                                  return slot != nullptr && slot->SlotIndex() == _activeMissionSlot;
                              });
    return found == _currentActiveMissions.end() ? nullptr : *found;
}

void GameEventLeaderboardChallengeData::ReplaceSlot(Slot slot, std::int32_t index) {
    // The sign is tested before the cast, which would turn -1 into a huge number. With three
    // slots, 0 to 2 replace, 3 appends and 4 is ignored.
    if (index < 0 || static_cast<std::size_t>(index) > _currentActiveMissions.size()) {
        return;
    }
    if (static_cast<std::size_t>(index) == _currentActiveMissions.size()) {
        _currentActiveMissions.push_back(std::move(slot));
        return;
    }
    _currentActiveMissions[static_cast<std::size_t>(index)] = std::move(slot);
}

void GameEventLeaderboardChallengeData::Clear() {
    _currentActiveMissions.clear();
    _leaderboardHistory.clear();
}

}  // namespace Game
