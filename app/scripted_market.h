#pragma once

// The market in the headless run (--market): the hero walks into the island's own market zone,
// which opens the market on the player's whole batches of sellable resources; the run sells
// them all, logs the money gained, and the hero walks back to where it stood.

namespace Game {

// On the started island "Level"; false (logged) without a hero or a market, or when the market
// does not open, sell or close.
bool PlayScriptedMarket();

}  // namespace Game
