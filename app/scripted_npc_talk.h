#pragma once

// The first island's villager in the headless run (--npc-talk): the hero walks up to the
// villager, whose one-time talk shows its lines in the story dialog (the island game logs their
// keys) and is recorded in the save; the hero walks back. A later run on the same save walks up
// again and the talk does not replay.

namespace Game {

// On the started island "Level"; false (logged) without a hero or the villager, or when the talk
// is not recorded after the meeting.
bool PlayScriptedNpcTalk();

}  // namespace Game
