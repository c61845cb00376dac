#include "meta_screens/fast_travel/fast_travel_player_view.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace Game {
namespace fast_travel_player_view_test {

struct CrossingCase {
    const char* name;
    std::vector<Engine::Vector3> points;
    std::vector<Engine::Vector3> bearings;
    Engine::Vector3 expected;
};

// Three landmarks at (0, 0), (10, 0) and (0, 10) of a map; their bearings to a hero at (4, 3)
// cross there, pair after pair.
TEST(CrossBearingsTest, ConsecutiveBearingsCrossWhereTheHeroStands) {
    const Engine::Vector3 hero{4, 3, 0};
    const std::vector<Engine::Vector3> landmarks{{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
    std::vector<Engine::Vector3> bearings;
    for (const Engine::Vector3& landmark : landmarks) {
        bearings.push_back((hero - landmark).Normalized());
    }
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<CrossingCase> cases{
        {"three landmarks", landmarks, bearings, hero},
        {"two landmarks", {landmarks[0], landmarks[1]}, {bearings[0], bearings[1]}, hero},
        // Parallel bearings give nothing; the second pair crosses at (8, 1) alone.
        {"a parallel pair",
         {{0, 0, 0}, {0, -5, 0}, {10, 0, 0}},
         {{0.8f, 0.6f, 0}, {0.8f, 0.6f, 0}, bearings[1]},
         {8, 1, 0}},
        // Two crossings are averaged: (4, 3) and (8, 1).
        {"two crossings averaged",
         {{10, 0, 0}, {0, 0, 0}, {0, -5, 0}, {10, 0, 0}},
         {bearings[1], bearings[0], {0.8f, 0.6f, 0}, bearings[1]},
         {6, 2, 0}},
        {"all parallel", {{0, 0, 0}, {0, -5, 0}}, {{1, 0, 0}, {1, 0, 0}}, {0, 0, 0}},
        {"one landmark", {landmarks[0]}, {bearings[0]}, {0, 0, 0}},
        // A hero on a landmark has no bearing from it.
        {"a zero bearing", {landmarks[0], landmarks[1]}, {{0, 0, 0}, bearings[1]}, {0, 0, 0}},
        {"a bearing of NaN", {landmarks[0], landmarks[1]}, {{nan, nan, 0}, bearings[1]}, {0, 0, 0}},
        {"more points than bearings", landmarks, {bearings[0], bearings[1]}, hero},
    };
    for (const CrossingCase& each : cases) {
        const Engine::Vector3 at = CrossBearings(each.points, each.bearings);
        EXPECT_NEAR(at.x, each.expected.x, 1e-3f) << each.name;
        EXPECT_NEAR(at.y, each.expected.y, 1e-3f) << each.name;
        EXPECT_FALSE(std::isnan(at.x) || std::isnan(at.y)) << each.name;
    }
}

// The world's x and z become the map's x and y; a hero on the tracker has no bearing.
TEST(CrossBearingsTest, TheBearingReadsTheWorldFromAbove) {
    const Engine::Vector3 bearing = MapBearing({1, 5, 1}, {4, 5, 5});
    EXPECT_NEAR(bearing.x, 0.6f, 1e-5f);
    EXPECT_NEAR(bearing.y, 0.8f, 1e-5f);
    EXPECT_EQ(bearing.z, 0);
    const Engine::Vector3 none = MapBearing({1, 5, 1}, {1, 5, 1.000001f});
    EXPECT_EQ(none.SqrMagnitude(), 0);
}

}  // namespace fast_travel_player_view_test
}  // namespace Game
