#pragma once

#include "platform/engine/scriptable_object.h"

namespace Loomwork {

// The base of every settings section that lives in an asset of its own, linked from the game's
// settings.
class GameSettingsExternalSection : public Engine::ScriptableObject {
protected:
    GameSettingsExternalSection() = default;
};

}  // namespace Loomwork
