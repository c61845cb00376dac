#pragma once

// The island's workers in the headless run: the wood worker of the settlement's house walks to a
// tree beside the yard, harvests it until its bag is full and carries the wood to the island's
// storage while frames step. Its bag and the storage live in the save, so a later run (with
// --away, the time away) finds what the level's offline workers credited meanwhile
// ("offline_mining"), which the run prints.

#include <string>

namespace Game {

// Listens, from now on, to what "offline_mining" credits to the level's common storage and to
// its house workers' bags; the runner calls it just before the level's first offline credit.
void WatchOfflineMining(const std::string& level);

// On the started island "Level": prints what the offline credit gave, places three trees, the
// worker and the yard, and, unless the island's storage is full, runs frames until the worker
// delivered a bag or a minute went by, printing what it delivered. False on another level, and
// (logged) without a save or when nothing was delivered.
bool PlayScriptedWorkers();

}  // namespace Game
