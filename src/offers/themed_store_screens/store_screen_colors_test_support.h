#pragma once

// A store's screen scheme that colours one group's first main colour, for the themed store
// screens' colour tests.

#include <string>

#include <gtest/gtest.h>

#include "events/game_event_screen_colors.h"
#include "platform/engine/color.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/json_codec.h"

namespace Game {

inline constexpr Engine::Color kStoreSchemeColor{0.5f, 0.25f, 0.75f, 1};

inline GameEventScreenColorSchemeData StoreSchemeColouring(const std::string& group) {
    GameEventScreenColorSchemeData data;
    EXPECT_TRUE(Runtime::PopulateFromJsonText(
        R"({"_coloredElementGroups": [{"_groupType": ")" + group
            + R"(", "_coloredElements": [{"colorType": "MainColor0", )"
            + R"("color": {"r": 0.5, "g": 0.25, "b": 0.75, "a": 1}}]}]})",
        Runtime::RecordRef(data)));
    return data;
}

}  // namespace Game
