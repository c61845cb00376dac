#pragma once

// The game's side of the version lock: the record may name a mission ("MissionId") after whose
// completion the lock applies, so a player finishes the story step first; each opening of the
// lock screen is reported ("game_version_look_screen_open").

#include <optional>
#include <string>

#include "game/liveops/default_client_unit.h"

namespace Game {

struct GameClientData : Loomwork::DefaultClientData {
    std::optional<std::string> MissionId;

    // The default record plus "MissionId" (absent or null: none).
    static GameClientData Read(const Runtime::RawValue& record);
};

class GameClientUnit final : public DefaultClientUnit<GameClientData> {
public:
    // Locked by the version rule, and when a mission is named, only once it is completed.
    bool ShouldBeLocked() override;
    void ShowLockScreen() override;
};

RUNTIME_TYPE_NAME(GameClientUnit, "Game.GameClientUnit")

}  // namespace Game
