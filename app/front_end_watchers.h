#pragma once

// The front end's watchers, one area each; the front end starts them in this order.

namespace Game {

class FrontEnd;

// Screens as they open and close.
void WatchScreens(FrontEnd& frontEnd);
// The events the game reports to the publisher SDK, as it reports them.
void WatchAnalytics(FrontEnd& frontEnd);
// The player's progress between levels and sessions: the levels loaded and the trips between
// them, the hero's arrival, the time away credited, the passes' days, missions, claims and points
// and their screens' tracks.
void WatchProgress(FrontEnd& frontEnd);

}  // namespace Game
