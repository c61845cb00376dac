/*
 * Checks the rectangle arithmetic on a parent of 200 by 100 with one child, and the mapping of
 * screen points onto a rectangle's plane. Expected values are worked out by hand from the parent's
 * corners, so a change to the fixture's sizes alters most of them.
 */
#include "platform/engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/ui/rect_transform_utility.h"

namespace Engine::UI {
namespace {

// Each test gets a fresh pair; the child keeps its default centred anchors and pivot unless the
// test sets them.
class RectTransformTest : public Testing::SceneTest, public ::testing::Test {
protected:
    RectTransformTest() {
        _parent = SceneObject::Create("Parent")->AddComponent<RectTransform>();
        _parent->SetSizeDelta({200, 100});  // a rectangle from (-100, -50) to (100, 50)
        auto child = SceneObject::Create("Child");
        child->Transform().SetParent(&_parent->Transform());
        _child = child->AddComponent<RectTransform>();
    }

    Ref<RectTransform> _parent;
    Ref<RectTransform> _child;
};

TEST_F(RectTransformTest, TheAnchoredPositionIsThePivotsOffsetFromTheAnchors) {
    struct Case {
        const char* name;
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 pivot;
        Vector2 localPosition;  // of the anchored position (10, 20)
        Rect rect;              // with a size delta of (20, 10)
    };

    // Lower left: the reference is the parent's corner (-100, -50), so (10, 20) lands at (-90,
    // -30). Stretched: the size is the parent's 200 by 100 plus the delta, 220 by 110, and a
    // centred pivot puts its low corner at (-110, -55).
    const Case cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {-10, -5, 20, 10}},
        {"lower left", {0, 0}, {0, 0}, {0, 0}, {-90, -30}, {0, 0, 20, 10}},
        {"top right, pivot top right", {1, 1}, {1, 1}, {1, 1}, {110, 70}, {-20, -10, 20, 10}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 20}, {-110, -55, 220, 110}},
        {"stretched across", {0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {-90, 20}, {0, -5, 220, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one child, so each sets every value that the expectations depend on.
        _child->SetAnchorMin(c.anchorMin);
        _child->SetAnchorMax(c.anchorMax);
        _child->SetPivot(c.pivot);
        _child->SetSizeDelta({20, 10});
        _child->SetAnchoredPosition({10, 20});
        EXPECT_EQ(_child->Transform().LocalPosition().XY(), c.localPosition);
        EXPECT_EQ(_child->Rect(), c.rect);
        EXPECT_EQ(_child->AnchoredPosition(), (Vector2{10, 20}));
    }
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerAndKeepTheOther) {
    _child->SetAnchorMin({0, 0});
    _child->SetAnchorMax({1, 1});
    _child->SetSizeDelta({0, 0});
    // Takes the size delta to (-10, -5) and the position to (5, 2.5). The next call adds -30 to
    // the width and moves the pivot by half of that, to (-10, 2.5).
    _child->SetOffsetMin({10, 5});
    _child->SetOffsetMax({-30, 0});

    EXPECT_EQ(_child->OffsetMin(), (Vector2{10, 5}));
    EXPECT_EQ(_child->OffsetMax(), (Vector2{-30, 0}));
    EXPECT_EQ(_child->SizeDelta(), (Vector2{-40, -5}));
    EXPECT_EQ(_child->AnchoredPosition(), (Vector2{-10, 2.5f}));
}

TEST_F(RectTransformTest, WorldCornersFollowTheTransformsAbove) {
    _parent->Transform().SetPosition({100, 0, 0});
    _parent->Transform().SetLocalScale({2, 2, 1});
    _child->SetSizeDelta({20, 10});
    _child->SetAnchoredPosition({10, 0});

    // In the parent's space the child spans 0 to 20 across and -5 to 5 up; doubled and moved by
    // 100 that gives 100 to 140 and -10 to 10.
    const auto corners = _child->WorldCorners();
    EXPECT_EQ(corners[0], (Vector3{100, -10, 0}));
    EXPECT_EQ(corners[1], (Vector3{100, 10, 0}));
    EXPECT_EQ(corners[2], (Vector3{140, 10, 0}));
    EXPECT_EQ(corners[3], (Vector3{140, -10, 0}));
}

TEST_F(RectTransformTest, ARootRectangleHangsFromItsOrigin) {
    // Without a parent the reference is the origin whatever the anchors, so the local position
    // equals the anchored one.
    _parent->SetAnchoredPosition({3, 4});
    EXPECT_EQ(_parent->Transform().LocalPosition(), (Vector3{3, 4, 0}));
}

TEST_F(RectTransformTest, AScreenPointIsSeenFromTheRectanglesPlaneUnlessThePressRayMissesIt) {
    _parent->Transform().SetPosition({500, 300, 0});
    _parent->Transform().SetLocalScale({2, 2, 1});
    // The point is (40, -10) from the pivot, halved by the scale of 2.
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*_parent, {540, 290});
    ASSERT_TRUE(local.has_value());
    EXPECT_EQ(*local, (Vector2{20, -5}));

    // Tilted back, the plane is met further in: the same point lies further up in its space.
    _parent->Transform().SetLocalScale(Vector3::One());
    _parent->Transform().SetEulerAngles({60, 0, 0});
    // The point is 10 above the pivot, and a tilt of 60 degrees shows lengths up the plane at half
    // size, hence 20.
    local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*_parent, {500, 310});
    ASSERT_TRUE(local.has_value());
    EXPECT_NEAR(local->y, 20, 1e-3f);

    _parent->Transform().SetEulerAngles({90, 0, 0});  // seen edge-on
    EXPECT_FALSE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*_parent, {500, 310}).has_value());
}

}  // namespace
}  // namespace Engine::UI
