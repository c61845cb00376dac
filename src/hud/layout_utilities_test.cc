/*
 * Tests the layout helpers of the HUD: the grid that fits square cells, the scroll offset that
 * brings an item into view, the placement above the keyboard and the popup animation. One base
 * fixture builds rectangles and steps frames; the scroll and keyboard tests derive fixtures that
 * build their own small scene. Pure calculations are checked by direct calls, while components are
 * put into a scene, activated and checked after a forced layout or some stepped frames.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hud/auto_fit_grid_layout_group.h"
#include "hud/basic_popup_animation.h"
#include "hud/keyboard_placement.h"
#include "hud/mobile_keyboard.h"
#include "hud/ui_utils.h"
#include "platform/engine/android_java.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scroll_rect.h"

namespace Sunmeadow {
namespace {

using Constraint = AutoFitGridLayoutGroup::Constraint;
using Utils::MobileKeyboard;
using Utils::UiUtils;

class LayoutUtilitiesTest : public ::testing::Test, public Engine::Testing::TweenTest {
protected:
    // A null parent makes a root object. The size goes in as the size delta, and the returned
    // rectangle leads back to its object, under which a test can nest more.
    static Engine::Ref<Engine::UI::RectTransform>
    Rect(const std::string& name, Engine::SceneObject* parent, Engine::Vector2 size) {
        auto object = parent != nullptr ? Engine::SceneObject::Create(name, parent->Transform())
                                        : Engine::SceneObject::Create(name);
        auto rect = object->AddComponent<Engine::UI::RectTransform>();
        rect->SetSizeDelta(size);
        return rect;
    }
};

TEST_F(LayoutUtilitiesTest, TheGridFitsSquareCellsByItsConstraint) {
    struct Case {
        const char* name;
        int count;
        float width, height;
        Constraint constraint;
        int constraintCount;
        Engine::Vector2 spacing;
        int columns, rows;
        float side;
    };

    // The side is the smaller of what the width and the height allow once the gaps are taken off.
    // For "2 rows", 5 children need 3 columns: the width allows (300 - 2 * 10) / 3 = 93.3 and the
    // height (100 - 10) / 2 = 45, so 45 is expected. For "spacing", the one gap of 200 leaves (100
    // - 200) / 2 = -50, which must come out as 0.
    const Case cases[] = {
        {"3 columns", 7, 320, 200, Constraint::FixedColumnCount, 3, {0, 0}, 3, 3, 200.0f / 3},
        {"2 rows", 5, 300, 100, Constraint::FixedRowCount, 2, {10, 10}, 3, 2, 45},
        {"flexible square", 4, 100, 100, Constraint::Flexible, 2, {0, 0}, 2, 2, 50},
        {"a count of 0 is 1", 3, 300, 300, Constraint::FixedColumnCount, 0, {0, 0}, 1, 3, 100},
        // Nothing to fit, no room, more spacing than room: cells of no size.
        {"no children", 0, 100, 100, Constraint::Flexible, 2, {0, 0}, 1, 1, 0},
        {"no room", 4, 0, 100, Constraint::Flexible, 2, {0, 0}, 1, 1, 0},
        {"spacing", 4, 100, 100, Constraint::FixedColumnCount, 2, {200, 0}, 2, 2, 0},
    };
    for (const Case& each : cases) {
        // Names the row in a failure message, since all the rows share the expectations below.
        SCOPED_TRACE(each.name);
        const auto grid =
            AutoFitGridLayoutGroup::Fit(each.count, each.width, each.height, each.constraint,
                                        each.constraintCount, each.spacing);
        EXPECT_EQ(grid.columns, each.columns);
        EXPECT_EQ(grid.rows, each.rows);
        EXPECT_NEAR(grid.side, each.side, 1e-3);
    }
}

TEST_F(LayoutUtilitiesTest, TheGridCentresItsBlockOfCellsAndStoresACountOfAtLeastOne) {
    const auto root = Rect("Grid", nullptr, {320, 200});
    // The grid is set up and filled while inactive, so that it first becomes active with its
    // constraint and its seven cells in place.
    root->SceneObject()->SetActive(false);
    auto grid = root->SceneObject()->AddComponent<AutoFitGridLayoutGroup>();
    grid->SetConstraint(Constraint::FixedColumnCount);
    grid->SetConstraintCount(0);
    EXPECT_EQ(grid->ConstraintCount(), 1);
    grid->SetConstraintCount(3);
    std::vector<Engine::Ref<Engine::UI::RectTransform>> cells;
    for (int i = 0; i < 7; ++i) {
        cells.push_back(Rect("Cell", root->SceneObject().Get(), {10, 10}));
    }
    root->SceneObject()->SetActive(true);
    // No frame is stepped in this test, so the layout is run by hand before the sizes and
    // positions are read.
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
    // Seven cells in 3 columns need 3 rows, and the height is the tighter limit: 200 / 3 = 66.7
    // against 320 / 3 = 106.7.
    const float side = 200.0f / 3;
    EXPECT_NEAR(cells[0]->SizeDelta().x, side, 1e-3);
    EXPECT_NEAR(cells[0]->SizeDelta().y, side, 1e-3);
    // The preferred width is the full 320 of the grid, not the 200 that the block of cells covers.
    EXPECT_FLOAT_EQ(grid->TotalPreferredSize(0), 320);
    // The block of 200 wide starts 60 in; cell 4 is the second of the second row.
    const float start = (320 - 3 * side) / 2;
    // Cell 4 is the middle one of the 3 x 3 block, so its centre is expected at 60 + 66.7 + 33.3 =
    // 160 across and 100 down, the middle of the 320 x 200 grid. Down is negative y.
    EXPECT_NEAR(cells[4]->AnchoredPosition().x, start + side + side / 2, 1e-3);
    EXPECT_NEAR(cells[4]->AnchoredPosition().y, -(side + side / 2), 1e-3);
}

// A viewport 200 wide at the origin over content that scrolls along x; items 40 wide.
class EdgeTest : public LayoutUtilitiesTest {
protected:
    EdgeTest() {
        auto root = Engine::SceneObject::Create("Scroll");
        _scroll = root->AddComponent<Engine::UI::ScrollRect>();
        _viewport = Rect("Viewport", root.Get(), {200, 100});
        _content = Rect("Content", _viewport->SceneObject().Get(), {1000, 100});
        _scroll->SetViewport(_viewport);
        _scroll->SetContent(_content);
    }

    // Each call adds a new item, centred at itemX, and asks for the content position that would
    // bring it into view with a margin of 10. The content itself is not moved, so calls in one
    // test do not affect each other.
    bool ToEdge(float itemX, Engine::Vector3& result, float width = 40) {
        auto item = Rect("Item", _content->SceneObject().Get(), {width, 40});
        item->Transform().SetPosition({itemX, 0, 0});
        return UiUtils::TryGetXToEdge(*_scroll, *item, result, 10);
    }

    Engine::Ref<Engine::UI::ScrollRect> _scroll;
    Engine::Ref<Engine::UI::RectTransform> _viewport;
    Engine::Ref<Engine::UI::RectTransform> _content;
};

TEST_F(EdgeTest, AVisibleItemStaysAndACutOneComesInsideTheNearerEdge) {
    Engine::Vector3 result;
    // An item 40 wide at 80 spans 60 to 100: it touches the right edge without being cut, which
    // still counts as visible.
    EXPECT_FALSE(ToEdge(80, result));
    // The result is filled in even when the answer is false, with the position the content already
    // has.
    EXPECT_FLOAT_EQ(result.x, _content->AnchoredPosition().x);
    // Cut at the right: its centre goes 10 inside the right edge.
    ASSERT_TRUE(ToEdge(95, result));
    // At 95 the item spans 75 to 115. The content shifts by 100 - 95 - 10 = -5, which takes the
    // item's centre to 90.
    EXPECT_FLOAT_EQ(result.x, _content->AnchoredPosition().x + (100 - 95) - 10);
    // The mirror case: a shift of +5 takes the centre from -95 to -90.
    ASSERT_TRUE(ToEdge(-95, result));
    EXPECT_FLOAT_EQ(result.x, _content->AnchoredPosition().x + (-100 + 95) + 10);
    // Wider than the viewport and in its middle: as near to both edges, it goes to the left.
    ASSERT_TRUE(ToEdge(0, result, 300));
    // The item spans -150 to 150 and is cut on both sides; a shift of -90 puts its centre 10
    // inside the left edge.
    EXPECT_FLOAT_EQ(result.x, _content->AnchoredPosition().x - 100 + 10);
}

class KeyboardTest : public LayoutUtilitiesTest {
protected:
    KeyboardTest() {
        // The screen is as high as the reference resolution set below, so the rate is 1 and the
        // tests can compare pixels with canvas units directly.
        Engine::Screen::SetSize(1080, 1920);
        auto object = Engine::SceneObject::Create("Content");
        // Inactive until a test switches it on, because Start reads the scaler and the group's
        // padding: both must be set before it runs.
        object->SetActive(false);
        _scaler = object->AddComponent<Engine::UI::CanvasScaler>();
        _scaler->SetReferenceResolution({1080, 1920});
        _spacer = object->AddComponent<Engine::UI::LayoutElement>();
        _group = object->AddComponent<Engine::UI::VerticalLayoutGroup>();
        _group->EditPadding().top = 40;
        _placement = object->AddComponent<KeyboardPlacement>();
        _placement->SetParts(_scaler, _spacer, _group);
    }

    // Stands in for the Java method that reports the keyboard's height; the number is captured by
    // value, so it outlives this call.
    void KeyboardOf(int pixels) {
        Engine::AndroidJavaBridge::DefineStaticMethod(
            MobileKeyboard::JavaClassName, MobileKeyboard::HeightMethod,
            [pixels](const std::vector<Engine::JavaValue>&) { return Engine::JavaValue(pixels); });
    }

    Engine::Ref<Engine::UI::CanvasScaler> _scaler;
    Engine::Ref<Engine::UI::LayoutElement> _spacer;
    Engine::Ref<Engine::UI::VerticalLayoutGroup> _group;
    Engine::Ref<KeyboardPlacement> _placement;
};

TEST_F(KeyboardTest, WithoutTheJavaSideTheKeyboardIsNoHigh) {
    EXPECT_EQ(MobileKeyboard::GetHeight(false), 0);
    // A Java method that throws must also read as a height of 0, with the exception kept from the
    // caller.
    Engine::AndroidJavaBridge::DefineStaticMethod(
        MobileKeyboard::JavaClassName, MobileKeyboard::HeightMethod,
        [](const std::vector<Engine::JavaValue>&) -> Engine::JavaValue {
            throw Engine::AndroidJavaException("no view");
        });
    EXPECT_EQ(MobileKeyboard::GetHeight(true), 0);
}

TEST_F(KeyboardTest, TheSpacerTakesTheKeyboardsHeightAndADisableForgetsIt) {
    KeyboardOf(600);
    _placement->SceneObject()->SetActive(true);
    StepFrame();
    EXPECT_FLOAT_EQ(_spacer->PreferredHeight(), 600);
    EXPECT_EQ(_group->Padding().top, 40 - 600);
    // An unchanged height sets nothing.
    _spacer->SetPreferredHeight(5);
    StepFrame();
    EXPECT_FLOAT_EQ(_spacer->PreferredHeight(), 5);

    _placement->SceneObject()->SetActive(false);
    EXPECT_FLOAT_EQ(_spacer->PreferredHeight(), 0);
    // OnDisable resets the spacer alone, so the padding stays at -560.
    EXPECT_EQ(_group->Padding().top, 40 - 600);
    // Enabled again with the keyboard still up, the content goes above it again.
    _placement->SceneObject()->SetActive(true);
    StepFrame();
    // This rests on OnDisable forgetting the height: with 600 still remembered, Update would see
    // no change and leave the spacer at 0.
    EXPECT_FLOAT_EQ(_spacer->PreferredHeight(), 600);
}

TEST_F(LayoutUtilitiesTest, APopupGrowsInOverItsShadeAndShrinksOut) {
    auto object = Engine::SceneObject::Create("Popup");
    auto body = Engine::SceneObject::Create("Body", object->Transform());
    auto group = body->AddComponent<Engine::UI::CanvasGroup>();
    // The group starts transparent and not interactable, so the later checks prove that AnimateIn
    // turned both around.
    group->SetInteractable(false);
    group->SetAlpha(0);
    auto shade = object->AddComponent<Engine::UI::Image>();
    // The shade's own alpha of 0.6 is the value that the fade must end at, rather than full
    // opacity.
    shade->SetColor({0, 0, 0, 0.6f});
    auto button = object->AddComponent<Engine::UI::Button>();
    auto popup = object->AddComponent<BasicPopupAnimation>();
    popup->SetParts(group, shade, button);
    int done = 0;
    popup->AnimateIn([&] { ++done; });
    // Checked before any frame is stepped: AnimateIn must apply its starting state at once, or the
    // popup would flash at full size.
    EXPECT_FLOAT_EQ(body->Transform().LocalScale().x, 0);
    EXPECT_FLOAT_EQ(shade->Color().a, 0);
    // Three steps of 0.1 s are enough for the animation to finish and call back.
    StepFrames(3, 0.1f);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(body->Transform().LocalScale().x, 1);
    EXPECT_NEAR(shade->Color().a, 0.6f, 1e-5);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_TRUE(group->Interactable());

    popup->AnimateOut([&] { ++done; });
    // Input is cut off as soon as the way out begins, not when it ends.
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(button->Interactable());
    StepFrames(3, 0.1f);
    // Both callbacks raise the same counter, so 2 means that each animation reported its end once.
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(body->Transform().LocalScale().x, 0);
    EXPECT_FLOAT_EQ(shade->Color().a, 0);
}

}  // namespace
}  // namespace Sunmeadow
