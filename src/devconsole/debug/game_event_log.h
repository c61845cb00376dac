#pragma once

// The development log of the player's progression (missions, purchases, upgrades, placements):
// while the settings' GameAnalyticsLog switch is on, Log appends one record to the list read
// back from "AppData/GameEventLog.json", and the whole list is written back, oldest first, when
// the log's scene object is destroyed (at the latest when the application quits). Its callers
// are save and purchase paths, so nothing here ever throws into them: an unreadable file is set
// aside and a new list begins, a failed write is logged. Main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/framework/polymorphic_component_singleton.h"
#include "platform/runtime/type_info.h"
#include "save/game_save_services.h"

namespace Game {

// One record of the log; an absent text is written as null.
struct GameEventDescriptor {
    GameEventType eventType = GameEventType::MissionStart;
    // The level of the mission that was current; none without a mission.
    std::optional<std::string> level;
    std::optional<std::string> eventId;
    std::optional<std::string> eventData;

    bool operator==(const GameEventDescriptor&) const = default;
};

class GameEventLog : public Loomwork::PolymorphicComponentSingleton<GameEventLog> {
public:
    // Relative to the process's working directory.
    static constexpr std::string_view Folder = "AppData";

    static std::string FileName();

    // Records one event; nothing (no object created) while the switch is off.
    static void Log(GameEventType type, const std::string& id, const std::string& data);

    // The list, read from FileName() on first use.
    const std::vector<GameEventDescriptor>& GetLog();

    // The records of `fileName`; none when it is missing. A file that cannot be read as a list
    // of records is moved aside as unreadable, with a warning.
    [[nodiscard]] static std::vector<GameEventDescriptor> LoadLog(const std::string& fileName);

    // The file's text: a UTF-8 byte-order mark, then an indented JSON array.
    [[nodiscard]] static std::string ToFileText(const std::vector<GameEventDescriptor>& log);

protected:
    void OnDestroy() override;

private:
    std::vector<GameEventDescriptor>& List();

    std::optional<std::vector<GameEventDescriptor>> _log;
};

RUNTIME_TYPE_NAME(GameEventLog, "Game.GameEventLog")

}  // namespace Game
