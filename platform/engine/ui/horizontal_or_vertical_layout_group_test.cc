#include "platform/engine/ui/horizontal_or_vertical_layout_group.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/rect_transform.h"

namespace Engine::UI {
namespace {

class LayoutPassTest : public Testing::SceneTest, public ::testing::Test {
protected:
    template <class Group>
    Ref<Group> MakeGroup(Vector2 size, Transform* parent = nullptr) {
        auto node = parent != nullptr ? SceneObject::Create("Group", *parent)
                                      : SceneObject::Create("Group");
        node->AddComponent<RectTransform>()->SetSizeDelta(size);
        return node->AddComponent<Group>();
    }

    // A child with a layout element of these sizes (-1: not set).
    static Ref<RectTransform> Child(LayoutGroup& group, float minWidth, float preferredWidth,
                                    float flexibleWidth, float preferredHeight = -1) {
        auto node = SceneObject::Create("Child", group.Transform());
        auto rect = node->AddComponent<RectTransform>();
        auto element = node->AddComponent<LayoutElement>();
        element->SetMinWidth(minWidth);
        element->SetPreferredWidth(preferredWidth);
        element->SetFlexibleWidth(flexibleWidth);
        element->SetPreferredHeight(preferredHeight);
        return rect;
    }

    static void Rebuild(LayoutGroup& group) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(
            *group.SceneObject()->GetComponent<RectTransform>());
    }

    // Left edge and width from the group's upper-left corner.
    static Vector2 Span(const RectTransform& child) {
        return {child.AnchoredPosition().x - child.SizeDelta().x * child.Pivot().x,
                child.SizeDelta().x};
    }
};

TEST_F(LayoutPassTest, ARowGivesTheSurplusToItsFlexibleChild) {
    auto row = MakeGroup<HorizontalLayoutGroup>({500, 40});
    row->SetPadding({10, 10, 0, 0});
    row->SetSpacing(5);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    auto fixed = Child(*row, -1, 100, -1);
    auto flexible = Child(*row, 50, 100, 1);
    auto low = Child(*row, -1, 60, -1, 30);
    Rebuild(*row);
    EXPECT_EQ(row->TotalPreferredSize(0), 290);
    EXPECT_EQ(row->TotalFlexibleSize(0), 1);
    EXPECT_EQ(Span(*fixed), Vector2(10, 100));
    EXPECT_EQ(Span(*flexible), Vector2(115, 310));
    EXPECT_EQ(Span(*low), Vector2(430, 60));
    // Across the row: as high as preferred, from the top.
    EXPECT_EQ(low->SizeDelta().y, 30);
    EXPECT_EQ(low->AnchoredPosition().y, -15);
}

TEST_F(LayoutPassTest, AShortRowLerpsFromLeastToPreferred) {
    auto row = MakeGroup<HorizontalLayoutGroup>({150, 40});
    row->SetChildForceExpandWidth(false);
    auto a = Child(*row, 50, 100, -1);
    auto b = Child(*row, 50, 100, -1);
    Rebuild(*row);
    EXPECT_EQ(Span(*a), Vector2(0, 75));
    EXPECT_EQ(Span(*b), Vector2(75, 75));
}

TEST_F(LayoutPassTest, AColumnWithoutFlexibleChildrenPlacesItsBlockByTheAlignment) {
    auto column = MakeGroup<VerticalLayoutGroup>({200, 100});
    column->SetChildAlignment(TextAnchor::MiddleCenter);
    column->SetChildForceExpandHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetPadding({0, 0, 4, 0});
    auto first = Child(*column, -1, 80, -1, 20);
    auto second = Child(*column, -1, 80, -1, 30);
    Rebuild(*column);
    // Start = top padding + half the surplus: 4 + 0.5 * (100 - 54).
    EXPECT_EQ(first->AnchoredPosition().y, -(27 + 10));
    EXPECT_EQ(second->AnchoredPosition().y, -(47 + 15));
    EXPECT_EQ(first->SizeDelta().x, 80);
    EXPECT_EQ(first->AnchoredPosition().x, 100);  // centred across
}

TEST_F(LayoutPassTest, AGroupInsideAGroupStatesItsChildrensSizes) {
    auto column = MakeGroup<VerticalLayoutGroup>({300, 400});
    column->SetChildForceExpandHeight(false);
    auto row = MakeGroup<HorizontalLayoutGroup>({0, 0}, &column->Transform());
    row->SetSpacing(10);
    row->SetChildForceExpandHeight(false);  // else the row takes the column's surplus
    Child(*row, -1, 40, -1, 25);
    Child(*row, -1, 60, -1, 35);
    auto below = Child(*column, -1, -1, -1, 20);
    Rebuild(*column);
    EXPECT_EQ(row->TotalPreferredSize(0), 110);
    EXPECT_EQ(row->TotalPreferredSize(1), 35);
    const auto rowRect = row->SceneObject()->GetComponent<RectTransform>();
    EXPECT_EQ(rowRect->SizeDelta(), Vector2(300, 35));
    EXPECT_EQ(below->AnchoredPosition().y, -(35 + 10));
}

}  // namespace
}  // namespace Engine::UI
