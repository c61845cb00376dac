/*
 * Checks the tier colour rule by itself, with no view or game settings, running a table of tiers
 * against a three-colour scheme and then one tier against an empty scheme.
 */
#include "clans/screens/requested_resource_view.h"

#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "extensions/core/color_scheme.h"

namespace Game::Clans {
namespace requested_resource_view_test {

TEST(RequestedResourceViewTest, ATiersColourIsTheSchemesAtTheTierBeforeItAndWhiteBelowTheFirst) {
    const Engine::Color first{1, 0, 0, 1};
    const Engine::Color second{0, 1, 0, 1};
    const Engine::Color third{0, 0, 1, 1};
    const Tarn::ColorScheme scheme({first, second, third});

    struct Case {
        int tier;
        Engine::Color color;
    };

    // The table covers each colour, tiers past the last and tiers below the first; the int
    // extremes would show an overflow in the index arithmetic.
    for (const Case& c : std::vector<Case>{{1, first},
                                           {2, second},
                                           {3, third},
                                           {4, third},
                                           {INT_MAX, third},
                                           {0, Engine::Color::White()},
                                           {-2, Engine::Color::White()},
                                           {INT_MIN, Engine::Color::White()}}) {
        // The tier is printed on failure to tell which row broke.
        EXPECT_EQ(ResourceColorByTier(scheme, c.tier), c.color) << c.tier;
    }
    // Tier 2 is held to a length of 0, so the scheme is asked for index -1 and white is expected.
    EXPECT_EQ(ResourceColorByTier(Tarn::ColorScheme(std::vector<Engine::Color>{}), 2),
              Engine::Color::White());
}

}  // namespace requested_resource_view_test
}  // namespace Game::Clans
