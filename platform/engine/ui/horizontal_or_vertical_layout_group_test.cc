/*
 * Builds small trees of layout groups, lays them out and compares the resulting positions, sizes
 * and totals with values worked out by hand. Most tests force the layout at once through Rebuild;
 * one marks it and waits for a frame's canvas update. Vertical positions are negative because they
 * run down from the group's top edge, and they refer to the child's pivot, here its centre.
 */
#include "platform/engine/ui/horizontal_or_vertical_layout_group.h"

#include <gtest/gtest.h>

#include "platform/engine/font.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/ui/canvas_update_registry.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/layout_utility.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"

namespace Engine::UI {
namespace {

class LayoutPassTest : public Testing::SceneTest, public ::testing::Test {
protected:
    template <class Group>
    Ref<Group> MakeGroup(Vector2 size, Transform* parent = nullptr) {
        // A nested group can be made with size {0, 0}, since the outer group sizes it during the
        // rebuild.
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

    // Starts at the given group's rectangle, so tests with nested groups pass the outermost one.
    static void Rebuild(LayoutGroup& group) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(
            *group.SceneObject()->GetComponent<RectTransform>());
    }

    // Left edge and width from the group's upper-left corner.
    static Vector2 Span(const RectTransform& child) {
        // The anchored position is that of the pivot, so the part of the width left of it is taken
        // off: a child at 270 that is 310 wide with pivot 0.5 starts at 270 - 155 = 115.
        return {child.AnchoredPosition().x - child.SizeDelta().x * child.Pivot().x,
                child.SizeDelta().x};
    }
};

TEST_F(LayoutPassTest, ARowGivesTheSurplusToItsFlexibleChild) {
    auto row = MakeGroup<HorizontalLayoutGroup>({500, 40});
    row->SetPadding({10, 10, 0, 0});
    row->SetSpacing(5);
    // Force expand would give every child a weight of at least 1 and split the surplus between all
    // three.
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    auto fixed = Child(*row, -1, 100, -1);
    auto flexible = Child(*row, 50, 100, 1);
    auto low = Child(*row, -1, 60, -1, 30);
    Rebuild(*row);
    // Padding 20, children 100 + 100 + 60 and two gaps of 5 make 290.
    EXPECT_EQ(row->TotalPreferredSize(0), 290);
    EXPECT_EQ(row->TotalFlexibleSize(0), 1);
    EXPECT_EQ(Span(*fixed), Vector2(10, 100));
    // The surplus of 500 - 290 = 210 goes wholly to the one child with a weight: 100 + 210 = 310.
    // It starts at 10 + 100 + 5 = 115, and the next child at 115 + 310 + 5 = 430.
    EXPECT_EQ(Span(*flexible), Vector2(115, 310));
    EXPECT_EQ(Span(*low), Vector2(430, 60));
    // Across the row: as high as preferred, from the top.
    EXPECT_EQ(low->SizeDelta().y, 30);
    // A 30 high child touching the top has its centre 15 below it.
    EXPECT_EQ(low->AnchoredPosition().y, -15);
}

TEST_F(LayoutPassTest, AShortRowLerpsFromLeastToPreferred) {
    auto row = MakeGroup<HorizontalLayoutGroup>({150, 40});
    row->SetChildForceExpandWidth(false);
    auto a = Child(*row, 50, 100, -1);
    auto b = Child(*row, 50, 100, -1);
    Rebuild(*row);
    // The row's 150 lies halfway between the least total of 100 and the preferred total of 200, so
    // both children get 50 + 0.5 * 50 = 75.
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
    // The second child starts where the first ends, 27 + 20 = 47, as there is no spacing; 10 and
    // 15 are the half heights down to the centres.
    EXPECT_EQ(second->AnchoredPosition().y, -(47 + 15));
    EXPECT_EQ(first->SizeDelta().x, 80);
    EXPECT_EQ(first->AnchoredPosition().x, 100);  // centred across
}

TEST_F(LayoutPassTest, AGroupInsideAGroupStatesItsChildrensSizes) {
    auto column = MakeGroup<VerticalLayoutGroup>({300, 400});
    column->SetChildForceExpandHeight(false);
    auto row = MakeGroup<HorizontalLayoutGroup>({0, 0}, &column->Transform());
    row->SetChildForceExpandHeight(false);
    row->SetSpacing(10);
    row->SetChildForceExpandHeight(false);  // else the row takes the column's surplus
    Child(*row, -1, 40, -1, 25);
    Child(*row, -1, 60, -1, 35);
    auto below = Child(*column, -1, -1, -1, 20);
    Rebuild(*column);
    // Along the row the sizes add up, 40 + 60 + 10 of spacing; across it the taller child decides,
    // 35.
    EXPECT_EQ(row->TotalPreferredSize(0), 110);
    EXPECT_EQ(row->TotalPreferredSize(1), 35);
    const auto rowRect = row->SceneObject()->GetComponent<RectTransform>();
    // The column still force expands widths, so the row is stretched to the full 300 although it
    // prefers only 110. Its height stays at the preferred 35.
    EXPECT_EQ(rowRect->SizeDelta(), Vector2(300, 35));
    // The child below starts under the 35 high row, and half its own height of 20 adds 10.
    EXPECT_EQ(below->AnchoredPosition().y, -(35 + 10));
}

TEST_F(LayoutPassTest, AMarkedLayoutIsPlacedFromItsRootAtTheNextCanvasUpdate) {
    // Needed for the marked layouts: stepping a frame must run the canvas update that carries them
    // out. The tests that force their rebuild do without it.
    CanvasUpdateRegistry::Install();
    auto column = MakeGroup<VerticalLayoutGroup>({200, 300});
    column->SetChildForceExpandHeight(false);
    auto row = MakeGroup<HorizontalLayoutGroup>({0, 0}, &column->Transform());
    row->SetChildForceExpandHeight(false);
    auto first = Child(*row, -1, 80, -1, 40);
    auto below = Child(*column, -1, 50, -1, 20);
    Rebuild(*column);
    ASSERT_EQ(below->AnchoredPosition().y, -50);  // under the 40-high row

    // A child of the inner row grows: marking it lays out the whole column, once the frame's
    // canvas update comes, and not before.
    first->SceneObject()->GetComponent<LayoutElement>()->SetPreferredHeight(100);
    LayoutRebuilder::MarkLayoutForRebuild(*first);
    LayoutRebuilder::MarkLayoutForRebuild(*first);
    EXPECT_EQ(below->AnchoredPosition().y, -50);
    StepFrame();
    EXPECT_EQ(row->TotalPreferredSize(1), 100);
    // The row is now 100 high, and half the lower child's height adds 10.
    EXPECT_EQ(below->AnchoredPosition().y, -110);
    EXPECT_EQ(LayoutRebuilder::MarkedRebuilds().size(), 2u);

    // Nothing lays out a rectangle outside any group, nor a root that was switched off.
    auto loose = SceneObject::Create("Loose")->AddComponent<RectTransform>();
    LayoutRebuilder::MarkLayoutForRebuild(*loose);
    first->SceneObject()->GetComponent<LayoutElement>()->SetPreferredHeight(10);
    LayoutRebuilder::MarkLayoutForRebuild(*below);
    // The column is switched off after the mark but before the frame, and on again only after it.
    // Had the layout run, the row would have shrunk to 10 and the lower child moved to -20, so the
    // old -110 shows that it was skipped.
    column->SceneObject()->SetActive(false);
    StepFrame();
    column->SceneObject()->SetActive(true);
    EXPECT_EQ(below->AnchoredPosition().y, -110);
}

TEST_F(LayoutPassTest, ATextPrefersTheHeightOfItsLinesWrappedAtItsWidth) {
    // Glyphs ten wide; lines 1.25 times the size high.
    auto font = Ref<Font>(std::make_shared<Font>());
    font->SetMetrics(16, 16, 20);
    CharacterInfo glyph;
    glyph.advance = 10;
    // The space gets a glyph too, as it counts towards the width of a line.
    for (const char32_t c : std::u32string_view(U"abcd ")) {
        font->SetCharacterInfo(c, glyph);
    }
    auto column = MakeGroup<VerticalLayoutGroup>({75, 300});
    // Otherwise the text would take the column's surplus height, and its size would say nothing
    // about its lines.
    column->SetChildForceExpandHeight(false);
    auto node = SceneObject::Create("Text", column->Transform());
    auto rect = node->AddComponent<RectTransform>();
    auto text = node->AddComponent<UIText>();
    text->SetFont(font);
    // A line is 32 * 1.25 = 40 high, so the heights below are multiples of 40, while the widths
    // count 10 for each character.
    text->SetFontSize(32);

    struct Case {
        const char* text;
        float width;
        float height;
    };

    const Case cases[] = {
        {"abcd", 40, 40},                // one line
        {"ab cd\nab", 50, 80},           // its own two lines
        {"abcd abcd", 90, 80},           // wrapped at the space
        {"ab cd ab cd abcd", 160, 120},  // "ab cd" / "ab cd" / "abcd"
        {"abcdabcdabcd", 120, 40},       // a word wider than the column stays on one line
        {"", 0, 0},
    };
    // All cases reuse one text object, so a size left over from the previous text would show up as
    // a failure.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        text->SetText(c.text);
        Rebuild(*column);
        EXPECT_EQ(LayoutUtility::GetPreferredSize(*rect, 0), c.width);
        EXPECT_EQ(LayoutUtility::GetPreferredSize(*rect, 1), c.height);
        EXPECT_EQ(rect->SizeDelta().y, c.height);
    }
    // A layout element's own height wins.
    node->AddComponent<LayoutElement>()->SetPreferredHeight(30);
    // The text is still the empty one of the last case, which prefers 0, so the 30 can only come
    // from the layout element.
    Rebuild(*column);
    EXPECT_EQ(rect->SizeDelta().y, 30);
}

}  // namespace
}  // namespace Engine::UI
