#pragma once

// The front end's watchers, one area each; the front end starts them in this order.

namespace Game {

class FrontEnd;

// Screens as they open and close.
void WatchScreens(FrontEnd& frontEnd);
// The events the game reports to the publisher SDK, as it reports them.
void WatchAnalytics(FrontEnd& frontEnd);
// What holes give as they are dug, the building sites, waiting and bought, and the quests.
void WatchFight(FrontEnd& frontEnd);

}  // namespace Game
