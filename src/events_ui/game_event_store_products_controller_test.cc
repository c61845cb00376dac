#include "events_ui/game_event_store_products_controller.h"

#include <climits>
#include <vector>

#include <gtest/gtest.h>

namespace Game {
namespace {

using Place = GameEventStoreGridPlace;
using Size = Engine::Vector2Int;

// Each product takes the first free place of its size, rows first; one that fits nowhere gets
// none and uses no layer, and the next is still tried. Hostile sizes and grids read as the
// smallest sound ones.
TEST(GameEventStoreGridTest, ProductsTakeTheFirstFreePlaceOfTheirSize) {
    struct Case {
        const char* name;
        std::vector<Size> sizes;
        int rows;
        int columns;
        std::vector<Place> places;
    };

    const Case cases[] = {
        {"the big card first, two small ones beside it, the wide one under it",
         {{2, 2}, {1, 1}, {1, 1}, {2, 1}},
         3,
         3,
         {{0, {0, 0}, {2, 2}, 26},
          {1, {2, 0}, {1, 1}, 27},
          {2, {2, 1}, {1, 1}, 28},
          {3, {0, 2}, {2, 1}, 29}}},
        {"a card wider than every free row is left out",
         {{2, 1}, {2, 1}, {2, 1}, {4, 1}, {1, 1}},
         3,
         3,
         {{0, {0, 0}, {2, 1}, 26},
          {1, {0, 1}, {2, 1}, 27},
          {2, {0, 2}, {2, 1}, 28},
          {4, {2, 0}, {1, 1}, 29}}},
        {"a full grid places nothing more", {{3, 3}, {1, 1}}, 3, 3, {{0, {0, 0}, {3, 3}, 26}}},
        {"sizes below one cell read as one",
         {{0, 0}, {-4, 1}},
         1,
         2,
         {{0, {0, 0}, {1, 1}, 26}, {1, {1, 0}, {1, 1}, 27}}},
        {"a grid without columns gets one, without rows none",
         {{1, 1}, {1, 1}},
         2,
         0,
         {{0, {0, 0}, {1, 1}, 26}, {1, {0, 1}, {1, 1}, 27}}},
        {"no rows", {{1, 1}}, -3, 3, {}},
        {"a huge grid and a huge card",
         {{INT_MAX, 1}, {1, INT_MAX}, {1, 1}},
         INT_MAX,
         INT_MAX,
         {{2, {0, 0}, {1, 1}, 26}}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        EXPECT_EQ(PlaceGameEventStoreProducts(one.sizes, one.rows, one.columns), one.places);
    }
}

// The cards' layers run from 26; from the sixth card on they share the renderer's last one and
// never wrap onto the world's.
TEST(GameEventStoreGridTest, CardsFromTheSixthOnShareTheLastLayer) {
    const std::vector<Size> sizes(8, Size{1, 1});
    std::vector<int> layers;
    for (const Place& place : PlaceGameEventStoreProducts(sizes, 3, 3)) {
        layers.push_back(place.layer);
    }
    EXPECT_EQ(layers, (std::vector<int>{26, 27, 28, 29, 30, 31, 31, 31}));
}

}  // namespace
}  // namespace Game
