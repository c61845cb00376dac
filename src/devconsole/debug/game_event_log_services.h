#pragma once

// What the game event log asks of the game around it: the level of the current mission, which
// the missions (far above this library) know. Without an implementation there is no mission.

#include <memory>
#include <optional>
#include <string>

namespace Game {

class GameEventLogServices {
public:
    virtual ~GameEventLogServices() = default;

    // The level name of the current mission; none without one.
    virtual std::optional<std::string> CurrentMissionLevelName() const { return std::nullopt; }

    // The registered services, or the base answers when none are.
    static GameEventLogServices& Current();

    // Registers `services` (nothing: back to the base answers).
    static void SetCurrent(std::shared_ptr<GameEventLogServices> services);
};

}  // namespace Game
