#pragma once

// The scripted player: plays a script (script_file.h) on the running island through the game's
// input only, as a player would: the gamepad's left stick steers the hero to each waypoint, a
// control is pressed and released, a screen button is tapped by its name. It prints each goal as
// it begins and ends (the front end prints what the player sees meanwhile: missions, screens,
// upgrades), and a summary at the end: the missions completed, the hero's bag, every storage of
// the save with what it holds, the island level and the time played.

#include <cstdint>
#include <optional>
#include <string>

namespace Game {

struct ScriptPlayOptions {
    // Set: the process ends at this frame of the script without the quit path, as a kill would.
    std::optional<std::int64_t> killAtFrame;
};

// False (logged) when the script cannot be read, the island is not there, a goal was not reached
// within its frames, or a screen it opened was left open.
[[nodiscard]] bool PlayScript(const std::string& path, const ScriptPlayOptions& options);

}  // namespace Game
