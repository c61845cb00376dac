/*
 * Builds a vertical list inside a sideways pager and checks which of the two gets a drag. The
 * fixture's constructor sets up the scene, Drag plays a whole gesture at the list's object through
 * PointerEvents, and PagerDrags writes down what the list hands on. The tests compare that record,
 * the content's position and the captured console messages. A separate list with no parent covers
 * the case where no receiver can be found.
 */
#include "devconsole/nested_scroll_rect.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/runtime/console.h"

namespace Halden::DevConsole {
namespace {

using Engine::UI::PointerEventData;
using Engine::UI::PointerEvents;

// The outer pager's drag receiver: counts what reaches it.
class PagerDrags final : public Engine::Behaviour,
                         public Engine::UI::IInitializePotentialDragHandler,
                         public Engine::UI::IBeginDragHandler,
                         public Engine::UI::IDragHandler,
                         public Engine::UI::IEndDragHandler {
public:
    // One word per call in order of arrival, so one comparison checks both the number and the
    // order of a gesture's events.
    std::vector<std::string> heard;

    void OnInitializePotentialDrag(const PointerEventData&) override { heard.push_back("press"); }

    void OnBeginDrag(const PointerEventData&) override { heard.push_back("begin"); }

    void OnDrag(const PointerEventData&) override { heard.push_back("drag"); }

    void OnEndDrag(const PointerEventData&) override { heard.push_back("end"); }
};

RUNTIME_TYPE_NAME(PagerDrags, "Tests.PagerDrags")

class NestedScrollRectTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    NestedScrollRectTest() {
        _pager = Engine::SceneObject::Create("Pager");
        _pager->AddComponent<Engine::UI::RectTransform>();
        // The scroll view makes this object the ancestor the list searches for; PagerDrags on the
        // same object is then found without a call to SetLinkedComponents.
        _pager->AddComponent<Engine::UI::ScrollRect>();
        _pagerDrags = _pager->AddComponent<PagerDrags>();
        Engine::Ref<Engine::SceneObject> list =
            Engine::SceneObject::Create("List", _pager->Transform());
        list->AddComponent<Engine::UI::RectTransform>();
        _list = list->AddComponent<NestedScrollRect>();
        _list->SetHorizontal(false);
        auto viewport = Engine::SceneObject::Create("Viewport", list->Transform());
        _list->SetViewport(viewport->AddComponent<Engine::UI::RectTransform>());
        auto content = Engine::SceneObject::Create("Content", viewport->Transform());
        _list->SetContent(content->AddComponent<Engine::UI::RectTransform>());
    }

    void Drag(std::vector<Engine::Vector2> steps) {
        Engine::SceneObject& object = *_list->SceneObject();
        PointerEvents::SendInitializePotentialDrag(object, {});
        // The direction is judged from the first step alone. The loop below sends that step again
        // as a drag, so it also counts towards the movement.
        PointerEvents::SendBeginDrag(object, {{}, {}, steps.front()});
        for (const Engine::Vector2& step : steps) {
            PointerEvents::SendDrag(object, {{}, {}, step});
        }
        PointerEvents::SendEndDrag(object, {});
    }

    Runtime::ConsoleCapture _capture;
    Engine::Ref<Engine::SceneObject> _pager;
    Engine::Ref<PagerDrags> _pagerDrags;
    Engine::Ref<NestedScrollRect> _list;
};

TEST_F(NestedScrollRectTest, ASidewaysStartMovesThePagerForTheWholeDrag) {
    // Starts as true so that the check at the end also fails if EndDrag is never raised.
    bool draggingAtEnd = true;
    _list->EndDrag.Add([&](const PointerEventData&) { draggingAtEnd = _list->IsDragging(); });
    Drag({{10, 2}, {0, 30}, {0, 30}});  // turns vertical later: still the pager's
    EXPECT_EQ(_pagerDrags->heard,
              (std::vector<std::string>{"press", "begin", "drag", "drag", "drag", "end"}));
    EXPECT_EQ(_list->Content()->AnchoredPosition(), (Engine::Vector2{0, 0}));
    EXPECT_FALSE(draggingAtEnd);

    _pagerDrags->heard.clear();
    Drag({{5, 5}, {0, 20}});  // dx = dy: the list's own
    EXPECT_EQ(_pagerDrags->heard, std::vector<std::string>{"press"});
    // Both steps move the content: 5 + 20 = 25. The 5 sideways is dropped because horizontal
    // scrolling is off.
    EXPECT_EQ(_list->Content()->AnchoredPosition(), (Engine::Vector2{0, 25}));
    EXPECT_TRUE(_capture.Entries().empty());
}

TEST_F(NestedScrollRectTest, WithNothingToLinkEachPassOnWarnsAndMovesNothing) {
    Engine::Ref<Engine::SceneObject> lonely = Engine::SceneObject::Create("Lonely");
    lonely->AddComponent<Engine::UI::RectTransform>();
    auto list = lonely->AddComponent<NestedScrollRect>();
    // Leaves only the horizontal axis, so a start of (0, 10), with |dx| = 0 < |dy| = 10, has to be
    // handed on.
    list->SetVertical(false);
    PointerEvents::SendBeginDrag(*lonely, {{}, {}, {0, 10}});
    // Repeated because a failed search is not remembered: the second start searches again and logs
    // both messages again, four in all.
    PointerEvents::SendBeginDrag(*lonely, {{}, {}, {0, 10}});
    EXPECT_EQ(_capture.Messages(), (std::vector<std::string>{"No parent object has a scroll view.",
                                                             "Failed to get LinkedComponents",
                                                             "No parent object has a scroll view.",
                                                             "Failed to get LinkedComponents"}));
}

}  // namespace
}  // namespace Halden::DevConsole
