/*
 * Checks box geometry with worked numbers: growing a box, asking it about points and other boxes,
 * and casting rays at it. The first test changes one box step by step, so its later expectations
 * depend on the earlier growth.
 */
#include "platform/engine/bounds.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(BoundsTest, GrowsAndAnswersPointAndBoxQueries) {
    Bounds bounds = Bounds::FromCenterAndSize({0, 0, 0}, {2, 2, 2});
    bounds.Encapsulate(Vector3{3, 0, 0});
    EXPECT_EQ(bounds.Min(), (Vector3{-1, -1, -1}));
    EXPECT_EQ(bounds.Max(), (Vector3{3, 1, 1}));
    EXPECT_TRUE(bounds.Contains({3, 1, -1}));
    EXPECT_FALSE(bounds.Contains({3.1f, 0, 0}));
    EXPECT_TRUE(bounds.Intersects(Bounds::FromMinMax({3, 1, 1}, {4, 4, 4})));
    EXPECT_FALSE(bounds.Intersects(Bounds::FromMinMax({3.5f, 0, 0}, {4, 1, 1})));
    EXPECT_EQ(bounds.ClosestPoint({10, 0, -5}), (Vector3{3, 0, -1}));
    EXPECT_FLOAT_EQ(bounds.SqrDistance({5, 0, 0}), 4.0f);
    // Expand adds to the whole size, not to each side: 4 by 2 by 2 becomes 6 by 4 by 4.
    bounds.Expand(2);
    EXPECT_EQ(bounds.Size(), (Vector3{6, 4, 4}));
}

TEST(BoundsTest, IntersectsRays) {
    const Bounds box = Bounds::FromMinMax({1, -1, -1}, {3, 1, 1});
    EXPECT_FLOAT_EQ(box.IntersectRay({0, 0, 0}, Vector3::Right()).value(), 1.0f);
    // A ray that starts inside the box hits at distance 0.
    EXPECT_FLOAT_EQ(box.IntersectRay({2, 0, 0}, Vector3::Right()).value(), 0.0f);
    EXPECT_FALSE(box.IntersectRay({0, 0, 0}, Vector3::Left()).has_value());
    EXPECT_FALSE(box.IntersectRay({0, 2, 0}, Vector3::Right()).has_value());
}

}  // namespace
}  // namespace Engine
