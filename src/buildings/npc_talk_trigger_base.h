#pragma once

// A character's one-time talk as the buildings' zones see it: whether it has been held. The talk
// itself (its dialog, its record in the save, its actions) belongs to the missions, which build on
// this library.

#include "platform/runtime/type_info.h"
#include "world/player_triggers.h"

namespace Game {

class NPCTalkTriggerBase : public PlayerTrigger {
public:
    [[nodiscard]] virtual bool IsTalked() const = 0;
};

RUNTIME_TYPE_NAME(NPCTalkTriggerBase, "Game.NPCTalkTriggerBase");

}  // namespace Game
