#pragma once

// A store's screen scheme that colours one group's first main colour, for the themed store
// screens' colour tests.

#include <optional>
#include <string>
#include <vector>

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

// One case of a screen's colour test: the scheme given, whether the screen reports its colour
// element and whether the element takes the scheme's colour.
struct StoreSchemeCase {
    std::optional<GameEventScreenColorSchemeData> scheme;
    bool reported = false;
    bool coloured = false;
};

// No scheme: nothing reported; another group's scheme: the element keeps its colour; the
// screen's own group: the scheme's colour.
inline std::vector<StoreSchemeCase> StoreSchemeCases(const std::string& otherGroup,
                                                     const std::string& screenGroup) {
    return {{std::nullopt, false, false},
            {StoreSchemeColouring(otherGroup), true, false},
            {StoreSchemeColouring(screenGroup), true, true}};
}

// The screen's one colour element as `each` expects it.
inline void ExpectStoreSchemeColours(const std::vector<Engine::Color>& reported,
                                     const StoreSchemeCase& each) {
    ASSERT_EQ(reported.size(), each.reported ? 1u : 0u);
    if (each.reported) {
        EXPECT_EQ(reported.front() == kStoreSchemeColor, each.coloured);
    }
}

}  // namespace Game
