/*
 * Reads the gate's target level from the settings on each call, keeping it in the member that the
 * returned reference points to.
 */
#include "world/travel/intro_castle_gate.h"

#include "settings/game_settings.h"

namespace Game {

const std::string& IntroCastleGate::TargetLevel() const {
    _targetLevel = GameSettings::Get().GetIntroLevel(_index);
    return _targetLevel;
}

}  // namespace Game
