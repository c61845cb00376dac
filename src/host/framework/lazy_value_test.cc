/*
 * Checks when LazyValue calls its factory, then checks a few values of the small set, colour and
 * finite-number helpers. Both lazy values in the first test share one counter, so each number they
 * return tells how many factory calls had been made by then.
 */
#include "host/framework/lazy_value.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "host/framework/bound_extensions.h"
#include "host/framework/colors.h"
#include "host/framework/hash_set_ex.h"

namespace Loomwork {
namespace {

TEST(LazyValueTest, TheFactoryRunsOnceUnlessReCreationIsAllowed) {
    int calls = 0;
    const auto factory = [&calls] {
        return ++calls;
    };

    auto once = LazyValue<int>::Create(factory);
    EXPECT_FALSE(once.IsValueCreated());
    EXPECT_EQ(once.Value(), 1);
    EXPECT_EQ(once.Value(), 1);
    // Does nothing: the first Value() dropped the factory, so the value and the counter both stay
    // at 1.
    once.Reinitialize();
    EXPECT_EQ(once.Value(), 1);
    EXPECT_EQ(calls, 1);

    auto again = LazyValue<int>::Create(factory, true);
    // The counter goes on from 1: this call makes 2, Reinitialize makes 3, and Value() then
    // returns 3 without another call.
    again.InitializeIfRequired();
    again.Reinitialize();
    EXPECT_EQ(again.Value(), 3);

    // A null factory leaves the default string in place and the created flag unset; only SetValue
    // raises it.
    auto none = LazyValue<std::string>::Create(nullptr);
    EXPECT_EQ(none.Value(), "");
    EXPECT_FALSE(none.IsValueCreated());
    none.SetValue("set");
    EXPECT_TRUE(none.IsValueCreated());
    EXPECT_EQ(none.Value(), "set");
}

TEST(SmallContainersTest, ReadOnlySetsColoursAndFiniteChecks) {
    enum class Part {
        Top,
        Side,
        Bottom
    };
    const HashSetEx<Part> parts{Part::Top, Part::Side};
    const IReadOnlySet<Part>& view = parts;
    EXPECT_TRUE(view.Contains(Part::Side));
    EXPECT_FALSE(view.Contains(Part::Bottom));

    EXPECT_EQ(Colors::TransparentWhite, (Engine::Color{1, 1, 1, 0}));
    EXPECT_EQ(Colors::TransparentBlack, (Engine::Color{0, 0, 0, 0}));

    // Finite itself, but twice this is 1.5 times the largest float, which becomes infinity.
    const float big = std::numeric_limits<float>::max() * 0.75f;
    EXPECT_TRUE(BoundExtensions::IsFinite({{1, 2, 3}, {1, 1, 1}}));
    EXPECT_FALSE(BoundExtensions::IsFinite({{0, 0, 0}, {big, 0, 0}}));  // the size overflows
    EXPECT_FALSE(VectorExtensions::IsFinite(Engine::Vector3{0, std::nanf(""), 0}));
    EXPECT_FALSE(VectorExtensions::IsFinite(Engine::Vector2{1, std::nanf("")}));
    EXPECT_TRUE(VectorExtensions::IsFinite(Engine::Vector2{0, -0.0f}));
    EXPECT_FALSE(VectorExtensions::IsFinite(
        Engine::Vector4{1, 2, 3, std::numeric_limits<float>::infinity()}));
}

}  // namespace
}  // namespace Loomwork
