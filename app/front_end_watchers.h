#pragma once

// The front end's watchers, one area each; the front end starts them in this order.

namespace Game {

class FrontEnd;

// Screens as they open and close.
void WatchScreens(FrontEnd& frontEnd);
// The events the game reports to the publisher SDK, as it reports them.
void WatchAnalytics(FrontEnd& frontEnd);
// The story's missions as they start and complete, upgrades applied and paid, the island level.
void WatchMissions(FrontEnd& frontEnd);

}  // namespace Game
