#pragma once

// What a screen asks of a flag view: show a designer's custom flag, or a flag the player saved.
// Screens of any layer draw island flags through it, whatever component draws them.

#include <string>

#include "settings/game_settings_fwd.h"

namespace Game {

class FlagDataContainer;

class FlagView {
public:
    virtual void Initialize(const SettingsRecords::CustomFlagData& flag) = 0;
    virtual void Initialize(const FlagDataContainer& flag) = 0;

protected:
    ~FlagView() = default;
};

// Draws the island's flag: the designer's flag of the island when there is one, else its saved
// flag (nothing without a save).
void DrawIslandFlag(FlagView& view, const std::string& islandId);

}  // namespace Game
