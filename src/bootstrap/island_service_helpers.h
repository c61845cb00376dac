#pragma once

// What several of the island game's services do alike: an interstitial through the ads service
// (closed at once without one), a short alert through the alerts service (nothing without one),
// an island action queued on the island session's queue (run as it is queued without a session)
// and the loaded level's quest priority.

#include <functional>
#include <memory>
#include <string>

namespace Game {

class GameSessionAction;

// `closed` runs once the ad flow ended, whatever its result; at once without an ads service.
void ShowIslandInterstitial(const std::string& placement, std::function<void()> closed);

// The alert of the localization key `key`, its text empty, for `seconds`.
void ShowIslandAlert(const std::string& key, float seconds);

void QueueIslandAction(std::shared_ptr<GameSessionAction> action);

// Whether the loaded level gives priority to the quests of `owner`; false while no level is
// loaded.
bool IsIslandQuestOwnerInPriority(const std::string& owner);

}  // namespace Game
