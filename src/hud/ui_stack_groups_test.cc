/*
 * Checks how a stack handler folds a column's buttons into one group button per kind when they
 * don't fit, and unfolds them when they do. Make() builds the column and steps one frame, so each
 * test begins with the first layout pass done. Resize() then changes the height and steps another
 * pass, and Order() and Find() read the outcome. The tests follow folding by priority, presses on
 * a group button, the group's badge, the loss of an element and a change made during a pass.
 */
#include "hud/ui_stack_groups.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hud/notification_badge.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/horizontal_or_vertical_layout_group.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/rect_transform.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/widgets_test_support.h"

namespace Game {
namespace {

// Single buttons and group buttons share this height, so folding a group of two frees exactly 100:
// 200 becomes 100.
constexpr float kButtonHeight = 100;

// A HUD column: an Offers group (priority 2) and a Passes group (priority 1), two buttons of
// each kind 100 high, a spacer taking the rest; the column's height is the test's.
class UIStackGroupsTest : public Loomwork::UI::Testing::WidgetTest {
protected:
    // The column stays inactive until SetParts has handed the handler its layout, groups and
    // spacer, so the frame stepped at the end lays out a complete column.
    void Make(float columnHeight, bool secondOfferActive = true) {
        _column = Element("Column");
        _column->SetActive(false);
        _column->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({200, columnHeight});
        const auto layout = _column->AddComponent<Engine::UI::VerticalLayoutGroup>();
        _handler = _column->AddComponent<UIElementsStackHandler>();
        _offers = Group("OffersGroup", StackGroupType::Offers, 2);
        _passes = Group("PassesGroup", StackGroupType::Passes, 1);
        // The passes are created before the offers, so an order with the offers in front comes
        // from unfolding and not from creation.
        for (const char* name : {"Pass1", "Pass2"}) {
            Button(name, StackGroupType::Passes);
        }
        _offerBadge = Button("Offer1", StackGroupType::Offers, true);
        // Without the third argument this is the overload that returns the button's object, which
        // is what has to be switched off here.
        Button("Offer2", StackGroupType::Offers)->SetActive(secondOfferActive);
        const auto spacer = Add<Engine::UI::LayoutElement>("Spacer", _column.Get());
        spacer->SetMinHeight(0);
        spacer->SetFlexibleHeight(1);
        _handler->SetParts(layout, {_offers, _passes}, {spacer});
        _column->SetActive(true);
        StepFrame();
    }

    Engine::Ref<UIStackGroup> Group(const std::string& name, StackGroupType type, int priority) {
        const auto object = Element(name, _column.Get());
        object->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(kButtonHeight);
        const auto button = object->AddComponent<Loomwork::UI::LoomButton>();
        const auto badgeObject = Element(name + "Badge", object.Get());
        const auto badge = badgeObject->AddComponent<NotificationBadge>();
        badge->SetParts(badgeObject->AddComponent<Engine::UI::CanvasGroup>(), false);
        const auto parent = Element(name + "Elements", object.Get());
        const auto group = object->AddComponent<UIStackGroup>();
        group->SetParts(type, priority, button, badge,
                        parent->GetComponent<Engine::UI::RectTransform>());
        return group;
    }

    // The button's object; with a badge, the badge.
    Engine::Ref<Engine::SceneObject> Button(const std::string& name, StackGroupType type) {
        // The explicit false picks the overload that builds the button; its empty badge is dropped
        // and the object is looked up by name.
        Button(name, type, false);
        return Find(name);
    }

    Engine::Ref<NotificationBadge> Button(const std::string& name, StackGroupType type,
                                          bool withBadge) {
        const auto object = Element(name, _column.Get());
        object->SetActive(false);
        const auto layoutElement = object->AddComponent<Engine::UI::LayoutElement>();
        layoutElement->SetMinHeight(0);
        // Four such buttons prefer 4 x 100 = 400, the figure that the column heights in the tests
        // are chosen around.
        layoutElement->SetPreferredHeight(kButtonHeight);
        Engine::Ref<NotificationBadge> badge;
        if (withBadge) {
            const auto badgeObject = Element(name + "Badge", object.Get());
            badge = badgeObject->AddComponent<NotificationBadge>();
            badge->SetParts(badgeObject->AddComponent<Engine::UI::CanvasGroup>(), false);
        }
        object->AddComponent<UIStackElement>()->SetParts(type, layoutElement, badge);
        object->SetActive(true);
        _buttons.push_back(object);
        return badge;
    }

    // Searches the fixture's own list and not the column's children, so a button is found while
    // folded too. The first match wins, so names must be unique among the live buttons.
    Engine::Ref<Engine::SceneObject> Find(const std::string& name) const {
        for (const auto& each : _buttons) {
            if (each && each->Name() == name) {
                return each;
            }
        }
        return {};
    }

    // The new size is written before Pass1 is toggled, so the pass that the toggle asks for sees
    // it. Pass1 ends up active, as the tests have it before the call, and must still exist.
    void Resize(float columnHeight) {
        _column->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({200, columnHeight});
        Find("Pass1")->SetActive(false);  // any change asks for a pass
        Find("Pass1")->SetActive(true);
        StepFrame();
    }

    // Lists the active direct children of the column that are stack elements, in sibling order and
    // separated by spaces. Group buttons and the spacer carry no UIStackElement and are left out,
    // and so are elements folded away under a group.
    std::string Order() const {
        std::string names;
        const Engine::Transform& column = _column->Transform();
        for (int i = 0; i < column.ChildCount(); ++i) {
            const auto child = column.GetChild(i).SceneObject();
            if (child->ActiveSelf() && child->GetComponent<UIStackElement>()) {
                names += (names.empty() ? "" : " ") + child->Name();
            }
        }
        return names;
    }

    Engine::Ref<Engine::SceneObject> _column;
    Engine::Ref<UIElementsStackHandler> _handler;
    Engine::Ref<UIStackGroup> _offers;
    Engine::Ref<UIStackGroup> _passes;
    Engine::Ref<NotificationBadge> _offerBadge;
    std::vector<Engine::Ref<Engine::SceneObject>> _buttons;
};

// Each case builds its own column and checks both groups after a single frame. A group's own
// object is expected to be active exactly while the group is folded.
TEST_F(UIStackGroupsTest, TheHighestPriorityFoldsFirstUntilTheColumnHasRoom) {
    struct Case {
        float height;
        bool secondOfferActive;
        bool offersFolded;
        bool passesFolded;
    };

    // Every button or folded group counts 100. At 250, folding the offers leaves 100 + 200 = 300,
    // still too much, so the passes fold as well and 200 fit. In the last case the three buttons
    // need 300, and folding the passes brings that to 200. The 400 case shows that an exact fit
    // doesn't count as room.
    const Case cases[] = {
        {450, true, false, false},                           // 400 of buttons: room left
        {400, true, true, false},                            // no room: the offers fold, 300 fit
        {350, true, true, false},  {250, true, true, true},  // then the passes
        {150, true, true, true},                             // still short, nothing more to fold
        {250, false, false, true},                           // one offer alone never folds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        Make(c.height, c.secondOfferActive);
        EXPECT_EQ(_offers->IsGrouped(), c.offersFolded);
        EXPECT_EQ(_passes->IsGrouped(), c.passesFolded);
        EXPECT_EQ(_offers->SceneObject()->ActiveSelf(), c.offersFolded);
        EXPECT_EQ(_passes->SceneObject()->ActiveSelf(), c.passesFolded);
        // One pass must settle the column: folding switches objects itself, and that must not
        // leave another pass pending.
        EXPECT_FALSE(_handler->UpdateLayoutRequired());
        Engine::Object::Destroy(_column.Get());
        // The next case reuses the same names, so the old entries have to go before Find() is used
        // again.
        _buttons.clear();
        StepFrame();
    }
}

TEST_F(UIStackGroupsTest, AFoldedGroupTogglesItsElementsAndUnfoldsInReverseOrder) {
    Make(350);
    ASSERT_TRUE(_offers->IsGrouped());
    // A folded group starts closed, with its elements scaled to 0. Offer1 is still active but no
    // longer a direct child of the column, hence its absence from Order().
    EXPECT_EQ(Find("Offer1")->Transform().LocalScale().x, 0);
    EXPECT_EQ(Order(), "Pass1 Pass2");

    // Each press is told once its elements have changed, so the opened flag is already the new one.
    std::vector<bool> told;
    // Declared after `told`, so it is destroyed first and the callback can't write to a dead
    // vector.
    Runtime::ScopedSubscription toggled = UIStackGroup::Toggled().Subscribe(
        [&told](const UIStackGroup& group) { told.push_back(group.IsOpened()); });
    _offers->OnClick();
    EXPECT_EQ(Find("Offer1")->Transform().LocalScale().x, 1);
    _offers->OnClick();
    EXPECT_EQ(Find("Offer2")->Transform().LocalScale().x, 0);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));

    // 600 is more than the 400 needed, so the offers return to the column, the last one first.
    // Offer1 must get its scale of 1 back although the group was closed.
    Resize(600);
    EXPECT_FALSE(_offers->IsGrouped());
    EXPECT_EQ(Order(), "Offer2 Offer1 Pass1 Pass2");
    EXPECT_EQ(Find("Offer1")->Transform().LocalScale().x, 1);

    // Folding again leaves the button's flag as it was: the first press collapses.
    _offers->OnClick();
    Resize(350);
    ASSERT_TRUE(_offers->IsGrouped());
    // The two earlier presses left the flag false and the press while unfolded made it true. This
    // press therefore turns it false and scales Offer1 to 0, and the next one reverses that.
    _offers->OnClick();
    EXPECT_EQ(Find("Offer1")->Transform().LocalScale().x, 0);
    _offers->OnClick();
    EXPECT_EQ(Find("Offer1")->Transform().LocalScale().x, 1);
}

TEST_F(UIStackGroupsTest, TheGroupBadgeFollowsItsElementsBadges) {
    Make(350);
    Engine::Ref<NotificationBadge> groupBadge;
    // The folded offer's own badge can lie below the group too, so the group's badge is picked by
    // the name Group() gave it.
    for (const auto& badge : _offers->SceneObject()->GetComponentsInChildren<NotificationBadge>()) {
        if (badge->SceneObject()->Name() == "OffersGroupBadge") {
            groupBadge = badge;
        }
    }
    ASSERT_TRUE(groupBadge);
    EXPECT_TRUE(groupBadge->IsVisible());  // the offer's badge starts shown

    // No frame is stepped between the switch and the check: the group's badge has to follow at
    // once, without waiting for a layout pass.
    _offerBadge->SetActive(false, false);
    EXPECT_FALSE(groupBadge->IsVisible());
    _offerBadge->SetActive(true, false);
    EXPECT_TRUE(groupBadge->IsVisible());
}

// With Offer2 gone, three buttons need 300 of the 350, and a group of one has nothing to gain from
// folding. The result is checked after two frames, not one.
TEST_F(UIStackGroupsTest, ADestroyedElementIsDroppedAndALoneElementUnfolds) {
    Make(350);
    ASSERT_TRUE(_offers->IsGrouped());
    Engine::Object::Destroy(Find("Offer2").Get());
    StepFrame();
    StepFrame();
    EXPECT_EQ(_offers->ElementsCount(), 1);
    EXPECT_FALSE(_offers->IsGrouped());
    EXPECT_EQ(Order(), "Offer1 Pass1 Pass2");
}

TEST_F(UIStackGroupsTest, AnElementSwitchedByThePassAsksForTheNextPass) {
    Make(450);
    // Subscribed after Make(), so the callback first runs when the offers fold at 350, in the
    // middle of the pass. Switching Pass2 off there must leave a request standing for the next
    // frame instead of being lost when the pass ends. Later calls find Pass2 already off, so the
    // column settles.
    const auto subscription = UIStackGroup::GroupingChanged().Subscribe(
        [this](const UIStackGroup&) { Find("Pass2")->SetActive(false); });
    Resize(350);
    EXPECT_TRUE(_offers->IsGrouped());
    EXPECT_TRUE(_handler->UpdateLayoutRequired());
    StepFrame();
    EXPECT_FALSE(_handler->UpdateLayoutRequired());
}

}  // namespace
}  // namespace Game
