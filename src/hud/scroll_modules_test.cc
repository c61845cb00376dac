/*
 * Runs each scroll module on a small scene whose sizes make the expected numbers easy to work out
 * by hand. The fixture builds a canvas, a page, a view and its content; a test adds its module
 * beside the view, activates it, moves the view or the followed item, and reads back world
 * positions, alpha and raised events. Modules that follow the view are updated by setting its
 * normalised position, and tweens advance only through StepFrame, so the timings are exact.
 */
#include "hud/scroll_modules.h"

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"

namespace Game {
namespace {

// A canvas of scale 0.5 holding, at P = (100, 0, 0), a view 400 wide over a content 2,000 wide.
class ScrollModulesTest : public ::testing::Test, public Engine::Testing::TweenTest {
protected:
    ScrollModulesTest() {
        canvas = Engine::SceneObject::Create("Canvas");
        canvas->AddComponent<Engine::UI::RectTransform>();
        canvas->AddComponent<Engine::UI::Canvas>();
        canvas->Transform().SetLocalScale({0.5f, 0.5f, 1});
        auto parent = Engine::SceneObject::Create("Page", canvas->Transform());
        parent->AddComponent<Engine::UI::RectTransform>();
        // SetPosition takes a world position, so it comes after the canvas is scaled; scaling
        // afterwards would move the page away from P.
        parent->Transform().SetPosition({100, 0, 0});
        auto viewObject = Engine::SceneObject::Create("View", parent->Transform());
        viewObject->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({400, 200});
        view = viewObject->AddComponent<Engine::UI::ScrollRect>();
        auto content = Engine::SceneObject::Create("Content", viewObject->Transform())
                           ->AddComponent<Engine::UI::RectTransform>();
        content->SetSizeDelta({2000, 200});
        view->SetContent(content);
        // With vertical off, a test only has to switch horizontal off to get a view that scrolls
        // on neither axis.
        view->SetVertical(false);
    }

    // A module object under the page, made inactive so that its fields are set before it wakes.
    template <class T>
    Engine::Ref<T> Module(const char* name) {
        // The module becomes a sibling of the view, outside the content, so scrolling alone does
        // not move it.
        auto object = Engine::SceneObject::Create(name, *view->Transform().Parent());
        object->SetActive(false);
        object->AddComponent<Engine::UI::RectTransform>();
        auto module = object->AddComponent<T>();
        module->SetScrollRect(view);
        return module;
    }

    Engine::Ref<Engine::SceneObject> canvas;
    Engine::Ref<Engine::UI::ScrollRect> view;
};

TEST_F(ScrollModulesTest, ALockedElementStaysAtItsScaledOffsetFromTheViewsParent) {
    auto locker = Module<ScrollPositionLocker>("Label");
    locker->SceneObject()->SetActive(true);
    // 100 layout units times the scale 0.5 is 50 world units, and P.x = 100 makes 150 at every
    // scroll position.
    locker->SetLockedX(100);
    locker->SetIsLockedHorizontal(true);
    for (const float at : {0.0f, 0.5f, 1.0f}) {
        view->SetHorizontalNormalizedPosition(at);
        EXPECT_FLOAT_EQ(locker->Transform().Position().x, 150);
    }
}

TEST_F(ScrollModulesTest, ACompassSticksToTheEdgeItsItemLeftAndTellsOncePerLeaving) {
    // The zone is given in world units here: a canvas of scale 1.
    canvas->Transform().SetLocalScale({1, 1, 1});
    // The new scale moves the page in world space (its x of 100 becomes 200), so P is set again.
    view->Transform().Parent()->SetPosition({100, 0, 0});
    // The item's world place is what counts; the test sets it directly.
    auto item = Engine::SceneObject::Create("Boat", *view->Transform().Parent())
                    ->AddComponent<Engine::UI::RectTransform>();
    auto compass = Module<ScrollZoneCompass>("Compass");
    auto group = compass->SceneObject()->AddComponent<Engine::UI::CanvasGroup>();
    CompassAxisData x;
    x._lockData = {{-300, 300}, {-20, 20}};
    x._lockedMaxTransform._scale = {-1, 1, 1};
    std::vector<std::pair<bool, bool>> crossed;
    const auto subscription = compass->EdgeCrossed.Subscribe(
        [&crossed](bool isTop, bool isRight) { crossed.emplace_back(isTop, isRight); });
    compass->Set(item, group, ScrollDirection::Horizontal, x, {}, 10);
    compass->SceneObject()->SetActive(true);  // the item stands at P, inside
    // Moving the item does not update the compass; setting the view's position does. The value is
    // 0.5 on every call, so the later checks count on an unchanged value still reaching the
    // compass.
    const auto place = [&](float rel) {
        item->Transform().SetPosition({100 + rel, 0, 0});
        view->SetHorizontalNormalizedPosition(0.5f);
    };

    // The item's extent widens the zone: it is out only beyond 300 + 20 = 320, and 400 - 320 = 80.
    // The compass itself stops at 100 + 300.
    place(400);  // 80 past the upper edge
    EXPECT_FLOAT_EQ(compass->Transform().Position().x, 400);
    EXPECT_EQ(compass->Transform().LocalScale(), (Engine::Vector3{-1, 1, 1}));
    EXPECT_EQ(group->Alpha(), 1);
    // Still out on the same side, so no second event is raised.
    place(600);
    EXPECT_EQ(crossed, (std::vector<std::pair<bool, bool>>{{false, true}}));
    place(0);
    EXPECT_EQ(group->Alpha(), 0);
    // The lower limit is -300 - 20 = -320; 5 past it over an opaque distance of 10 gives 0.5.
    // Having been inside in between, the item raises a new event.
    place(-325);  // 5 past the lower edge: half faded in
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    EXPECT_EQ(crossed, (std::vector<std::pair<bool, bool>>{{false, true}, {false, false}}));

    // With an opaque distance of 0, being 1 past the limit is already fully opaque.
    compass->Set(item, group, ScrollDirection::Horizontal, x, {}, 0);
    place(-321);
    EXPECT_EQ(group->Alpha(), 1);
    place(0);
    EXPECT_EQ(group->Alpha(), 0);
}

TEST_F(ScrollModulesTest, AZoneLockerClampsItsFollowerAndReportsWhereTheItemIs) {
    auto item = Engine::SceneObject::Create("Boat", *view->Transform().Parent())
                    ->AddComponent<Engine::UI::RectTransform>();
    auto locker = Module<ScrollFollowerZoneLocker>("Label");
    locker->SetFollowed(item, {10, 0});
    locker->SceneObject()->SetActive(true);
    std::vector<float> places;
    const auto subscription = locker->OnPositionChanged.Subscribe(
        [&places](Engine::Vector2 at) { places.push_back(at.x); });
    locker->SetLockedX({-100, 100});  // -50..50 world units under the canvas of scale 0.5
    locker->SetIsLockedHorizontal(true);
    // The offset is not scaled by the canvas: 90 + 10 = 100, and (100 + 50) / 100 = 1.5. The
    // element is held at the zone's end, 100 + 50.
    item->Transform().SetPosition({100 + 90, 0, 0});  // 100 past P with the offset
    view->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(locker->Transform().Position().x, 150);
    EXPECT_FLOAT_EQ(places.back(), 1.5f);

    // Nothing scrolls here, so the reported 0 comes from the setter's own update.
    locker->SetLockedX({5, 5});  // a zone of no width reports 0
    EXPECT_EQ(places.back(), 0);
}

TEST_F(ScrollModulesTest, ASmoothScrollTakesItsDistanceOverTheSpeedAndANewOneTakesOver) {
    auto scroller = Module<ScrollSmoothScroller>("Scroller");
    scroller->SceneObject()->SetActive(true);
    // None resolves to horizontal. The distance is a share of the content's full width: 0.5 * 2000
    // = 1000 units, 1 s at the default speed.
    EXPECT_FLOAT_EQ(scroller->SmoothScrollTo(0.5f, 0, ScrollDirection::None), 1);
    // The distance alone would take 1 s, so the minimal duration of 3 wins.
    EXPECT_FLOAT_EQ(scroller->SmoothScrollTo(0.5f, 3, ScrollDirection::Horizontal), 3);
    StepFrame(1.5f);
    const float halfway = view->HorizontalNormalizedPosition();
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 0.5f);
    bool done = false;
    scroller->SmoothScrollTo(0, 0, ScrollDirection::Horizontal, 0, [&done] { done = true; });
    EXPECT_EQ(view->HorizontalNormalizedPosition(), halfway);  // no jump
    // Halfway is below 0.5, so the way back is under 1000 units and ends within this second.
    StepFrame(1);
    EXPECT_EQ(view->HorizontalNormalizedPosition(), 0);
    EXPECT_TRUE(done);

    // A view that scrolls neither way: nothing, and the running scroll goes on.
    scroller->SmoothScrollTo(1, 0, ScrollDirection::Horizontal);
    view->SetHorizontal(false);
    EXPECT_EQ(scroller->SmoothScrollTo(0, 0, ScrollDirection::None), 0);
    StepFrame(2);
    EXPECT_EQ(view->HorizontalNormalizedPosition(), 1);
}

TEST_F(ScrollModulesTest, BothDirectionsAtOnceAreRefusedWithTheirTexts) {
    SmoothScrollDynamic dynamic;
    // The dynamic answers Both with an empty optional, while the tween helper beneath throws.
    EXPECT_FALSE(dynamic.ScrollTo(*view, 0.5f, ScrollDirection::Both, 0));
    try {
        static_cast<void>(
            TweeningScrollExtensions::SmoothScrollTo(*view, 0.5f, 1, ScrollDirection::Both, true));
        ADD_FAILURE() << "Both was taken";
    } catch (const Runtime::ArgumentException& error) {
        EXPECT_STREQ(error.what(),
                     "SmoothScrollTo: ScrollDirection.Both is not supported, using this method, "
                     "use Vector2 implementation instead, or scroll axes separately if you need "
                     "to!");
    }
}

TEST_F(ScrollModulesTest, TheDragForwarderPassesItsDragsOn) {
    auto overlay = Engine::SceneObject::Create("Overlay")->AddComponent<ScrollDragForwarder>();
    Engine::UI::PointerEventData drag;
    drag.delta = {-400, 0};
    overlay->OnBeginDrag(drag);  // no target yet: ignored
    overlay->SetForwardTo(view);
    overlay->OnBeginDrag(drag);
    overlay->OnDrag(drag);
    overlay->OnEndDrag(drag);
    // 400 units of the 2000 - 400 = 1600 the content can travel make 0.25.
    EXPECT_FLOAT_EQ(view->HorizontalNormalizedPosition(), 0.25f);
    EXPECT_FALSE(view->Dragging());
}

}  // namespace
}  // namespace Game
