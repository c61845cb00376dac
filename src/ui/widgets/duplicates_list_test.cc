/*
 * Runs the list under a real parent element, with a template row that has an icon child. The
 * fixture's Init wraps the list's own and returns the indices in call order, which shows both the
 * order and that no item was handed over twice. Surplus copies leave the list at once but the
 * hierarchy only at the frame step, so after a shrink the tests check Count() directly and
 * ChildCount() after StepFrame().
 */
#include "ui/widgets/duplicates_list.h"

#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/component_types.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "ui/widgets/widgets_test_support.h"

namespace Loomwork::UI {
namespace {

class Row : public Engine::Behaviour {
public:
    // -1 is no valid index, so a row the function has not reached differs from row 0.
    int shown = -1;

    static constexpr auto Fields() { return std::tuple{Runtime::Field("shown", &Row::shown)}; }
};
RUNTIME_TYPE_NAME(Row, "Tests.Row")

class RowList : public DuplicatesList<Row> {};

class DuplicatesListTest : public Testing::WidgetTest {
protected:
    DuplicatesListTest() {
        // Configured before it loads, as a scene is.
        Engine::ComponentTypes::Register<Row>();
        auto owner = Element("List");
        // On an active owner the list would wake inside AddComponent, before SetItems, and log the
        // empty-list error.
        owner->SetActive(false);
        _template = Add<Row>("Row", owner.Get());
        auto icon = Add<Engine::UI::Image>("Icon", _template->SceneObject().Get());
        icon->SetSprite(_sprite);
        icon->SceneObject()->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({40, 30});
        _list = owner->AddComponent<RowList>();
        _list->SetItems({_template});
        owner->SetActive(true);
    }

    // Init with a function that records the indices it is handed and marks each row.
    std::vector<int> Init(int total, bool firstLast = false) {
        std::vector<int> calls;
        // The lambda may hold `calls` by reference because the list runs it before Init returns
        // and does not keep it.
        _list->Init(
            total,
            [&calls](const Engine::Ref<Row>& row, int index) {
                row->shown = index;
                calls.push_back(index);
            },
            firstLast);
        return calls;
    }

    // Counts objects in the hierarchy, so destroyed copies are included until the frame ends.
    int ChildCount() const { return _list->Transform().ChildCount(); }

    Engine::Ref<Engine::Sprite> _sprite = Engine::Sprite::Create("Icon", {0, 0, 8, 8});
    Engine::Ref<Row> _template;
    Engine::Ref<RowList> _list;
};

TEST_F(DuplicatesListTest, InitCopiesTheTemplateAndHandsEveryItemToTheFunctionOnce) {
    EXPECT_EQ(Init(3), (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(_list->Count(), 3);
    EXPECT_EQ((*_list)[0], _template);
    EXPECT_EQ(ChildCount(), 3);
    EXPECT_EQ((*_list)[2]->shown, 2);
    EXPECT_EQ((*_list)[2]->SceneObject()->Transform().Parent(), &_list->Transform());
    // The copy has the template's children, their settings and the same sprite.
    const Engine::Transform* icon = (*_list)[2]->Transform().Find("Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->SceneObject()->GetComponent<Engine::UI::Image>()->Sprite(), _sprite);
    EXPECT_EQ(icon->SceneObject()->GetComponent<Engine::UI::RectTransform>()->SizeDelta(),
              (Engine::Vector2{40, 30}));
    // The list already has three items, so nothing is copied; only the order changes, with the
    // template after copies 1 and 2.
    EXPECT_EQ(Init(3, true), (std::vector<int>{1, 2, 0}));

    // Held across the next Init to show that growing from 3 to 5 keeps items 1 and 2 and adds only
    // 3 and 4.
    const Engine::Ref<Row> first = (*_list)[1];
    const Engine::Ref<Row> second = (*_list)[2];
    EXPECT_EQ(Init(5), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ((*_list)[1], first);
    EXPECT_EQ((*_list)[2], second);
    EXPECT_EQ(ChildCount(), 5);

    EXPECT_EQ(Init(1), (std::vector<int>{0}));
    EXPECT_EQ(_list->Count(), 1);
    // The list has dropped this copy, but its object lives until the frame step below.
    EXPECT_TRUE(first->SceneObject());
    StepFrame();
    EXPECT_FALSE(first->SceneObject());
    EXPECT_EQ(ChildCount(), 1);
}

TEST_F(DuplicatesListTest, ATotalBelowOneHidesTheTemplateUntilTheNextInit) {
    Init(3);
    EXPECT_TRUE(Init(0).empty());
    EXPECT_EQ(_list->Count(), 1);
    EXPECT_FALSE(_template->SceneObject()->ActiveSelf());
    StepFrame();
    EXPECT_EQ(ChildCount(), 1);

    EXPECT_EQ(Init(2), (std::vector<int>{0, 1}));
    EXPECT_TRUE(_template->SceneObject()->ActiveSelf());
    // The template is activated before it is copied, so the new copy is active too.
    EXPECT_TRUE((*_list)[1]->SceneObject()->ActiveSelf());
    _list->Init(3);
    EXPECT_EQ(_list->Count(), 3);
}

TEST_F(DuplicatesListTest, AnEmptyListLogsOnLoadAndFailsOnInit) {
    Runtime::ConsoleCapture console;
    auto empty = Element("Empty")->AddComponent<RowList>();
    ASSERT_EQ(console.Entries().size(), 1U);
    EXPECT_EQ(console.Entries()[0].message,
              "Empty: Set at least 1 item for Duplicates List to clone from!");
    // Init reads the template through Checked(0) before it looks at the total, so it throws here
    // for any total.
    EXPECT_THROW(empty->Init(2), Runtime::ArgumentOutOfRangeException);
    // The fixture's list holds only the template, so index 1 equals Count() and is the first one
    // out of range.
    EXPECT_THROW((*_list)[1], Runtime::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Loomwork::UI
