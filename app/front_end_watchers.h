#pragma once

// The front end's watchers, one area each; the front end starts them in this order.

namespace Game {

class FrontEnd;

// The loaded scenes other than screens, as they change.
void WatchScenes(FrontEnd& frontEnd);
// Screens as they open and close.
void WatchScreens(FrontEnd& frontEnd);
// The HUD: the player's counters (island level, XP, the bag's resources) and the session's
// buttons as they show and hide.
void WatchHud(FrontEnd& frontEnd);
// The buttons that float over world objects, as they show and go.
void WatchWorldButtons(FrontEnd& frontEnd);
// The game camera: its fit to the screen, what it follows, its focus on points of interest.
void WatchCamera(FrontEnd& frontEnd);
// Particle effects and sounds as they play.
void WatchEffects(FrontEnd& frontEnd);
// Alerts and messages as they show and close.
void WatchAlerts(FrontEnd& frontEnd);
// The events the game reports to the publisher SDK, as it reports them.
void WatchAnalytics(FrontEnd& frontEnd);

}  // namespace Game
