/*
 * Pins the vector helpers to small inputs whose results can be checked by hand, with the weight on
 * limits: bounds, empty spans, segments without length and degenerate polygons. Rectangle scaling
 * is covered here too. The random test replaces the generator with a script, so it can check both
 * the values returned and the bounds asked for.
 */
#include "extensions/core/vector_extensions.h"

#include <vector>

#include <gtest/gtest.h>

#include "extensions/core/rect_extensions.h"
#include "platform/engine/random_test_support.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"

namespace Tarn::Extensions {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using V = VectorExtensions;

TEST(VectorExtensionsTest, ComponentHelpersChangeOneThingEach) {
    // With a 2D vector and three numbers, the last one becomes z itself: there is no old z to add
    // it to.
    EXPECT_EQ(V::Translate(Vector2{1, 2}, 1, 1, 5), (Vector3{2, 3, 5}));
    EXPECT_EQ(V::Translate(Vector3{1, 2, 3}, Vector2{1, 1}), (Vector3{2, 3, 3}));
    EXPECT_EQ(V::TranslateZ(Vector3{1, 2, 3}, -3), (Vector3{1, 2, 0}));
    EXPECT_EQ(V::SetY(Vector3{1, 2, 3}, 9), (Vector3{1, 9, 3}));
    EXPECT_EQ(V::FlipX(Vector2{1, 2}), (Vector2{-1, 2}));
    EXPECT_EQ(V::AddZ(Vector2{1, 2}), (Vector3{1, 2, 0}));
    EXPECT_EQ(V::Clamp(Vector3{-5, 0.5f, 9}, 0, 1), (Vector3{0, 0.5f, 1}));
    EXPECT_EQ(V::Clamp(Vector2{-5, 9}, 0, 1), (Vector2{0, 1}));
    EXPECT_EQ(V::Project(Vector2{3, 4}, Vector2{2, 0}), (Vector2{3, 0}));
    EXPECT_EQ(V::Project(Vector2{3, 4}, Vector2{0, 0}), Vector2::Zero());
    EXPECT_EQ(V::Volume({2, 3, 4}), 24);
    EXPECT_EQ(V::Divide(Vector2{1, 4}, Vector2{2, 8}), (Vector2{0.5f, 0.5f}));
}

TEST(VectorExtensionsTest, TheClosestPointOfASegmentStaysOnIt) {
    const Vector3 a{0, 0, 0};
    const Vector3 b{10, 0, 0};
    EXPECT_EQ(V::ClosestPointOnLine({4, 3, 0}, a, b), (Vector3{4, 0, 0}));
    EXPECT_EQ(V::ClosestPointOnLine({-4, 3, 0}, a, b), a);
    EXPECT_EQ(V::ClosestPointOnLine({14, 3, 0}, a, b), b);
    // Both ends coincide, so there is no direction to follow and the start is the answer.
    EXPECT_EQ(V::ClosestPointOnLine({4, 3, 0}, a, a), a);
}

TEST(VectorExtensionsTest, PointsInRectanglesAndPolygons) {
    const Engine::Rect rect{0, 0, 4, 2};
    EXPECT_TRUE(V::IsInsideRectangle({4, 2}, rect));  // bounds included
    EXPECT_FALSE(V::IsInsideRectangle({4.1f, 1}, rect));
    // A square turned by 45 degrees around (0, 0).
    const std::vector<Vector2> diamond{{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
    // Along the edge from (0, -1) to (1, 0), whose squared length is 2, (0.4, 0.4) projects to 1.8
    // and is inside; (0.6, 0.6) projects to 2.2 and is outside.
    EXPECT_TRUE(V::IsInsideRectangle({0.4f, 0.4f}, diamond));
    EXPECT_FALSE(V::IsInsideRectangle({0.6f, 0.6f}, diamond));
    EXPECT_THROW(V::IsInsideRectangle({0, 0}, std::vector<Vector2>(3)),
                 Runtime::ArgumentOutOfRangeException);

    const std::vector<Vector3> square{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    // The z of 7 has no effect, as the test uses only x and y.
    EXPECT_TRUE(V::IsInPolygon({1, 1, 7}, square));
    EXPECT_FALSE(V::IsInPolygon({3, 1, 0}, square));
    EXPECT_TRUE(V::IsInPolygon({3, 0, 0}, square));  // on the prolongation of an edge
    EXPECT_TRUE(V::IsInPolygon({9, 9, 0}, std::vector<Vector3>{{0, 0, 0}}));
    EXPECT_TRUE(V::IsInPolygon({9, 9, 0}, std::vector<Vector3>{}));
}

TEST(VectorExtensionsTest, AveragesAndRectangleScaling) {
    EXPECT_EQ(V::Average(std::vector<Vector3>{}), Vector3::Zero());
    EXPECT_EQ(V::Average(std::vector<Vector2>{{1, 2}, {3, 6}}), (Vector2{2, 4}));
    // By default the centre (5, 5) stays put while the size doubles. With the pivot (0, 0) in the
    // next check, the position is scaled as well: 2 * 3 = 6.
    EXPECT_EQ(RectExtensions::ScaleSizeBy({0, 0, 10, 10}, 2), (Engine::Rect{-5, -5, 20, 20}));
    EXPECT_EQ(RectExtensions::ScaleSizeBy({2, 2, 2, 2}, 3, {0, 0}), (Engine::Rect{6, 6, 6, 6}));
}

TEST(VectorExtensionsTest, RandomPicksBetweenTheTwoComponents) {
    // Declared first, so it is destroyed last, after the scripted generator's handle.
    Runtime::ScopedProcessReset reset;
    auto random = Engine::Testing::ScriptedRandom::Install();
    random->Floats({2}).Ints({3, 4});
    EXPECT_EQ(V::RandomBetween(Vector2{1, 3}), 2);
    EXPECT_EQ(V::RandomBetween(Engine::Vector2Int{1, 4}), 3);
    EXPECT_EQ(V::RandomBetween(Engine::Vector2Int{1, 4}, true), 4);
    using Draw = Engine::Testing::ScriptedRandom::Draw;
    // The flag is true for integer draws. The last entry shows that inclusiveMax raises the bound
    // from 4 to 5.
    EXPECT_EQ(random->Draws(), (std::vector<Draw>{{false, 1, 3}, {true, 1, 4}, {true, 1, 5}}));
}

}  // namespace
}  // namespace Tarn::Extensions
