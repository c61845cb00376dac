#pragma once

// The first island's quest in the headless run: the settler's quest giver stands on the island,
// the scripted hero takes the quest it offers (the quest screen accepted, the dialog read),
// collects or brings what the quest asks for and hands it in, and the run prints the quest's
// states and the reward credited. A later run goes on with the settler's next quest.

namespace Game {

// On the started island "Level": plays the settler's current or next quest to its reward; false
// on another level, and (logged) when the settler has nothing to offer or the quest did not
// complete.
bool PlayScriptedQuests();

}  // namespace Game
