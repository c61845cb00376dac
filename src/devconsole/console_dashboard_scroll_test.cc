/*
 * Checks the paging through a small scene: how long glides take, where thrown drags come to rest,
 * and how cells are counted and rounded. Build wires a scroll view, grid and content together,
 * Drag sends a whole gesture without a frame in between, and Glide then steps frames until the
 * content rests. Expected positions are multiples of kPage, negative towards later pages.
 */
#include "devconsole/console_dashboard_scroll.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/ui/grid_layout_group.h"
#include "platform/engine/ui/pointer_events.h"
#include "platform/engine/ui/scroll_rect.h"

namespace Halden::DevConsole {
namespace {

// Build sets neither padding nor spacing, so the viewport's width is also the expected step from
// cell to cell.
constexpr float kPage = 400;

// A viewport one page wide over a content of `pages` pages side by side.
class ConsoleDashboardScrollTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    void Build(int pages) {
        auto view = Engine::SceneObject::Create("Pages");
        auto rect = view->AddComponent<Engine::UI::RectTransform>();
        rect->SetSizeDelta({kPage, 300});
        auto scrollView = view->AddComponent<Engine::UI::ScrollRect>();
        auto content = Engine::SceneObject::Create("Content", view->Transform())
                           ->AddComponent<Engine::UI::RectTransform>();
        // With both anchors on the same corner the size delta is the content's actual size.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 1});
        scrollView->SetContent(content);
        auto grid = content->SceneObject()->AddComponent<Engine::UI::GridLayoutGroup>();
        _scroll = view->AddComponent<ConsoleDashboardScroll>();
        _scroll->Configure(scrollView, grid);
        content->SceneObject()->AddComponent<ConsoleDashboardScrollContent>()->SetScroll(_scroll);
        _content = content;
        // The size comes last, once the listener on the content knows its scroll, so that this
        // change recounts the grid.
        _content->SetSizeDelta({kPage * static_cast<float>(pages), pages > 0 ? 300.0f : 0.0f});
    }

    // Frames of a 60th of a second until the glide rests; the seconds it took.
    float Glide() {
        float seconds = 0;
        // The limit of 5 seconds ends the loop if a glide never comes to rest.
        while (_scroll->IsGliding() && seconds < 5) {
            StepFrame(1.0f / 60);
            seconds += 1.0f / 60;
        }
        return seconds;
    }

    // The release position is sent only with the end of the drag, so the distance from lastStepX
    // to releaseX is what the scroll multiplies by its inertia.
    void Drag(float fromX, float lastStepX, float releaseX) {
        Engine::UI::PointerEventData data;
        data.position = {fromX, 150};
        Engine::UI::PointerEvents::SendBeginDrag(*_scroll->SceneObject(), data);
        data.position.x = lastStepX;
        Engine::UI::PointerEvents::SendDrag(*_scroll->SceneObject(), data);
        data.position.x = releaseX;
        Engine::UI::PointerEvents::SendEndDrag(*_scroll->SceneObject(), data);
    }

    Engine::Ref<ConsoleDashboardScroll> _scroll;
    Engine::Ref<Engine::UI::RectTransform> _content;
};

TEST_F(ConsoleDashboardScrollTest, GlidesTakeHalfASecondAndOvershootingSnapsASixth) {
    Build(3);
    StepFrame();
    EXPECT_EQ(_scroll->GridDimensions(), Engine::Vector2Int(3, 1));
    EXPECT_EQ(_scroll->SnapToCell({2, 0}, true), Engine::Vector2Int(2, 0));
    // At speed 2 a glide lasts 1 / 2 second. The tolerance is a little more than one frame of 1 /
    // 60, which leaves room for a rounding error costing an extra frame.
    EXPECT_NEAR(Glide(), 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(_scroll->ContentPosition().x, -2 * kPage);

    EXPECT_EQ(_scroll->SnapToCell({-3, 0}, true), Engine::Vector2Int(0, 0));
    // Passing the end triples the speed to 6, hence 1 / 6 second.
    EXPECT_NEAR(Glide(), 1.0f / 6, 0.02f);
    EXPECT_FLOAT_EQ(_scroll->ContentPosition().x, ConsoleDashboardScroll::Overshoot);

    // Without animation the position is there at once, so no frame is stepped before the check.
    EXPECT_EQ(_scroll->SnapToCell({7, 0}, false), Engine::Vector2Int(2, 0));
    EXPECT_FLOAT_EQ(_scroll->ContentPosition().x, -2 * kPage - ConsoleDashboardScroll::Overshoot);
}

TEST_F(ConsoleDashboardScrollTest, AThrowRestsOnTheNearestCellInsideTheContent) {
    struct Case {
        const char* name;
        float lastStep;
        float release;
        float rest;
    };

    // The drag leaves the content at -430. The aims are then -430, -630, -430 - 650 * 5 = -3680
    // and -430 + 650 * 5 = 2820; rounding gives -400, -800, -3600 and 2800, and the last two are
    // clamped to -800 and 0.
    const Case cases[] = {
        {"no last movement", 150, 150, -kPage},
        {"a short push to the next page", 150, 110, -2 * kPage},
        {"a throw past the last page", 150, -500, -2 * kPage},
        {"a throw before the first page", 150, 800, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Build(3);
        StepFrame();
        static_cast<void>(_scroll->SnapToCell({1, 0}, false));
        // The drag itself moves the content by 30 units to the left.
        Drag(c.lastStep + 30, c.lastStep, c.release);
        Glide();
        EXPECT_FLOAT_EQ(_scroll->ContentPosition().x, c.rest);
    }
}

TEST_F(ConsoleDashboardScrollTest, CellsRoundHalvesToEvenAndNeedAContentSize) {
    Build(0);
    EXPECT_EQ(_scroll->GridDimensions(), Engine::Vector2Int(0, 0));
    EXPECT_EQ(_scroll->SnapToCell({1, 0}, true), Engine::Vector2Int(-1, -1));
    // The refusal comes before any glide is set up, even though animation was asked for.
    EXPECT_FALSE(_scroll->IsGliding());

    // The cells get their size from the viewport, so rounding works even with empty content: 1.5
    // goes up to 2, 2.5 down to 2 and -0.5 to 0.
    EXPECT_EQ(_scroll->GetCellIndex({-1.5f * kPage, 0}).x, 2);
    EXPECT_EQ(_scroll->GetCellIndex({-2.5f * kPage, 0}).x, 2);
    EXPECT_EQ(_scroll->GetNearestContentPosition({-0.5f * kPage, 0}).x, 0);
}

}  // namespace
}  // namespace Halden::DevConsole
