/*
 * Checks snapping and the edge offsets of rectangles on a small scene built anew for each test.
 * The fixture links view, content and item, so that moving the content carries the item along. The
 * tests then compare the content's anchored position or rectangle with values worked out by hand.
 */
#include "extensions/core/ui_extensions.h"

#include <gtest/gtest.h>

#include "extensions/core/rect_transform_extensions.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/ui/canvas.h"

namespace Tarn::Extensions {
namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::UI::RectTransform;

class UiExtensionsTest : public Engine::Testing::SceneTest, public ::testing::Test {
protected:
    // A view at the origin, its content, and an item at (30, -40) inside the content.
    UiExtensionsTest() {
        auto view = SceneObject::Create("view");
        _scroll = view->AddComponent<Engine::UI::ScrollRect>();
        auto content = SceneObject::Create("content");
        content->Transform().SetParent(&view->Transform());
        _content = content->AddComponent<RectTransform>();
        // The snaps reach the content through the scroll view, so it must be set before any of
        // them runs.
        _scroll->SetContent(_content);
        _item = SceneObject::Create("item");
        _item->Transform().SetParent(&content->Transform());
        _item->Transform().SetLocalPosition({30, -40, 0});
    }

    Ref<Engine::UI::ScrollRect> _scroll;
    Ref<RectTransform> _content;
    Ref<SceneObject> _item;
};

TEST_F(UiExtensionsTest, SnappingMovesTheContentSoTheItemSitsAtTheOrigin) {
    struct Case {
        const char* name;
        bool horizontal;
        bool vertical;
        Engine::Vector2 content;
    };

    const Case cases[] = {
        {"both axes", true, true, {-25, 45}},
        {"vertical only", false, true, {5, 45}},
        {"horizontal only", true, false, {-25, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to zero before each case, because an axis that isn't scrolled builds on the current
        // position: after the first case, "vertical only" would start at x = -25 and end at -20,
        // not 5.
        _content->SetAnchoredPosition({0, 0});
        _scroll->SetHorizontal(c.horizontal);
        _scroll->SetVertical(c.vertical);
        UiExtensions::SnapTo(*_scroll, _item->Transform(), {5, 5});
        EXPECT_EQ(_content->AnchoredPosition(), c.content);
    }
    // One forced layout per SnapTo. The count is a running total, so it is read before the snaps
    // below add to it.
    EXPECT_EQ(Engine::UI::Canvas::ForcedUpdateCount(), 3);

    _content->SetAnchoredPosition({0, 0});
    UiExtensions::SnapXTo(*_scroll, _item->Transform(), 1);
    EXPECT_EQ(_content->AnchoredPosition(), (Engine::Vector2{-29, 0}));
    // The item now stands at (1, -40) in the view, so y becomes 0 + 40, while x is written back as
    // the measured -29.
    UiExtensions::SnapYTo(*_scroll, _item->Transform());
    EXPECT_EQ(_content->AnchoredPosition(), (Engine::Vector2{-29, 40}));
}

TEST_F(UiExtensionsTest, OffsetsByEdgeAndTheWorldRectangle) {
    _content->SetSizeDelta({100, 50});
    RectTransformExtensions::SetLeftOffset(*_content, -40);
    // Top and right offsets count inwards from their edge, hence the flipped sign: -30 gives a
    // maximum y of 30, and the right offset of 10 below gives a maximum x of -10.
    RectTransformExtensions::SetTopOffset(*_content, -30);
    EXPECT_EQ(_content->OffsetMin(), (Engine::Vector2{-40, -25}));
    EXPECT_EQ(_content->OffsetMax(), (Engine::Vector2{50, 30}));
    RectTransformExtensions::SetRightOffset(*_content, 10);
    RectTransformExtensions::SetBottomOffset(*_content, 0);
    // From x = -40 to -10 and from y = 0 to 30, so both sides are 30.
    EXPECT_EQ(RectTransformExtensions::GetWorldCoordinates(_content.Get()),
              (Engine::Rect{-40, 0, 30, 30}));
    EXPECT_EQ(RectTransformExtensions::GetWorldCoordinates(nullptr), Engine::Rect());
}

}  // namespace
}  // namespace Tarn::Extensions
