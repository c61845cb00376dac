#pragma once

// The settings sections whose features are not built yet: records that declare no members
// (their authored values are not read, and remote blocks addressed to them change nothing).
// Each moves to a header of its own when its feature fills it.

#include <tuple>

#include "host/framework/game_settings_external_section.h"
#include "platform/runtime/type_info.h"

namespace Game {

class SpecialBossZoneSettings : public Loomwork::GameSettingsExternalSection {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

RUNTIME_TYPE_NAME(SpecialBossZoneSettings, "Game.SpecialBossZoneSettings");

}  // namespace Game
