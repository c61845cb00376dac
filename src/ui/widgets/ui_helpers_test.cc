// The small helpers of the screens' templates: the content switcher and the loading-dots button
// over it, the sibling keeper, the fitter with a ceiling and the swipe detector.

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/rect_transform.h"
#include "ui/widgets/content_size_fitter_extended.h"
#include "ui/widgets/content_switcher.h"
#include "ui/widgets/loading_dots_button.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/sibling_index_keeper.h"
#include "ui/widgets/ui_element_swipe.h"
#include "ui/widgets/widgets_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// Gathers the faces in one list that Switcher only appends to, so a test calls it once; after a
// second call Shown would report six faces and the three-value expectations would fail.
class UiHelpersTest : public Loomwork::UI::Testing::WidgetTest {
protected:
    // A switcher over three faces; which are active.
    Engine::Ref<ContentSwitcher> Switcher(Engine::SceneObject* parent = nullptr) {
        auto switcher = Add<ContentSwitcher>("Switcher", parent);
        // The faces are made as children of the switcher's own object, then handed over in order,
        // so the index given to SwitchContent is also the position in Shown.
        for (int face = 0; face < 3; ++face) {
            _faces.push_back(Element("Face" + std::to_string(face), switcher->SceneObject().Get()));
        }
        switcher->SetContent(_faces);
        return switcher;
    }

    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& face : _faces) {
            shown.push_back(face->ActiveSelf());
        }
        return shown;
    }

    std::vector<Engine::Ref<Engine::SceneObject>> _faces;
};

TEST_F(UiHelpersTest, TheSwitcherShowsOneFaceOrNone) {
    auto switcher = Switcher();
    switcher->SwitchContent(1);
    EXPECT_THAT(Shown(), ElementsAre(false, true, false));
    // 3 is the first index past the three faces, 5 lies further out and -1 lies before the first.
    // Face 0 is switched on before each one, so the all-off result has to come from the outside
    // index and not from the round before.
    for (int outside : {5, 3, -1}) {
        switcher->SwitchContent(0);
        switcher->SwitchContent(outside);
        EXPECT_THAT(Shown(), ElementsAre(false, false, false)) << outside;
    }
}

TEST_F(UiHelpersTest, TheLoadingDotsShowWhileTheButtonCannotBePressed) {
    auto button = Add<Loomwork::UI::LoomButton>("Buy");
    auto dots = button->SceneObject()->AddComponent<LoadingDotsButton>();
    // Face 0 stands for the waiting state and face 1 for the pressable one; face 2 stays off in
    // both.
    dots->SetParts(button, Switcher(button->SceneObject().Get()));
    int clicks = 0;
    const auto listener = dots->AddOnClick([&clicks] { ++clicks; });
    dots->SetInteractable(false);
    EXPECT_FALSE(dots->Interactable());
    EXPECT_FALSE(button->Interactable());
    EXPECT_THAT(Shown(), ElementsAre(true, false, false));
    dots->SetInteractable(true);
    EXPECT_TRUE(button->Interactable());
    EXPECT_THAT(Shown(), ElementsAre(false, true, false));
    // The click is raised once with the listener in place and once after its removal, so a count
    // of 1 shows both that it was heard and that the removal worked.
    button->OnClick.Raise();
    dots->RemoveOnClick(listener);
    button->OnClick.Raise();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiHelpersTest, TheSiblingKeeperHoldsItsChildsPlace) {
    struct Case {
        int index;
        int children;
        int expected;
    };

    // A negative index counts from the end: with three children -1 gives 2 and -3 gives 0. Results
    // outside the row are held to its ends, so 10 becomes 2, -10 becomes 0, and 1 in a row of one
    // becomes 0.
    for (const Case& each : {Case{-1, 3, 2}, Case{10, 3, 2}, Case{0, 3, 0}, Case{-3, 3, 0},
                             Case{-10, 3, 0}, Case{1, 1, 0}}) {
        auto row = Element("Row");
        auto keeper = row->AddComponent<SiblingIndexKeeper>();
        auto kept = Element("Kept", row.Get())->GetComponent<Engine::UI::RectTransform>();
        keeper->SetChild(kept, each.index);
        // Counting starts at 1 because the kept child is already in the row. It was added first,
        // so the cases that expect 2 pass only if the keeper moves it.
        for (int child = 1; child < each.children; ++child) {
            Element("Child", row.Get());
        }
        StepFrame();
        EXPECT_EQ(kept->SceneObject()->Transform().GetSiblingIndex(), each.expected)
            << each.index << " of " << each.children;
        Engine::Object::Destroy(row.Get());
        StepFrame();
    }
    // Last it stays as children come.
    auto row = Element("Row");
    auto keeper = row->AddComponent<SiblingIndexKeeper>();
    auto kept = Element("Kept", row.Get())->GetComponent<Engine::UI::RectTransform>();
    keeper->SetChild(kept, -1);
    for (int child = 0; child < 3; ++child) {
        // The child is made outside the row and moved in afterwards, so the keeper has to notice a
        // change of parent. The last place grows with each one: 1, then 2, then 3.
        auto added = Element("Child");
        added->Transform().SetParent(&row->Transform());
        StepFrame();
        EXPECT_EQ(kept->SceneObject()->Transform().GetSiblingIndex(), child + 1);
    }
}

TEST_F(UiHelpersTest, TheFitterKeepsItsContentUnderTheCeiling) {
    struct Case {
        float preferred;
        float maximum;
        Engine::UI::ContentSizeFitter::FitMode mode;
        float expected;
    };

    using Mode = Engine::UI::ContentSizeFitter::FitMode;
    // 450 is cut to the ceiling of 300, while 200 fits and stays. A ceiling of 0 or below means no
    // ceiling, so 450 passes whole. Unconstrained leaves the size alone, ceiling or not.
    for (const Case& each :
         {Case{450, 300, Mode::PreferredSize, 300}, Case{200, 300, Mode::PreferredSize, 200},
          Case{450, 0, Mode::PreferredSize, 450}, Case{450, -1, Mode::PreferredSize, 450},
          Case{450, 300, Mode::Unconstrained, 100}}) {
        auto rect = Element("Caption")->GetComponent<Engine::UI::RectTransform>();
        // The starting size of 100 equals no preferred size or ceiling in the cases, so a result
        // of 100 can only mean that the fitter left the rect untouched.
        rect->SetSizeDelta({100, 100});
        auto element = rect->SceneObject()->AddComponent<Engine::UI::LayoutElement>();
        element->SetPreferredWidth(each.preferred);
        element->SetPreferredHeight(each.preferred);
        auto fitter = rect->SceneObject()->AddComponent<ContentSizeFitterExtended>();
        fitter->SetHorizontalFit(each.mode);
        fitter->SetVerticalFit(each.mode);
        fitter->SetMaxWidth(each.maximum);
        fitter->SetMaxHeight(each.maximum);
        // The layout passes are called by hand, width before height, so the check needs no frame.
        fitter->SetLayoutHorizontal();
        fitter->SetLayoutVertical();
        EXPECT_EQ(rect->SizeDelta(), Engine::Vector2(each.expected, each.expected))
            << each.preferred << " under " << each.maximum;
    }
}

TEST_F(UiHelpersTest, ASwipeIsRaisedOncePerDragPastTheThreshold) {
    auto swipe = Add<UiElementSwipe>("Card");
    std::vector<Engine::Vector2> swipes;
    swipe->OnSwipeDetected.Add([&swipes](Engine::Vector2 delta) { swipes.push_back(delta); });
    // Pointer positions are offsets from x = 100 with y fixed, so the expected deltas are the
    // offsets themselves.
    auto at = [](float x) {
        Engine::UI::PointerEventData pointer;
        pointer.position = {100 + x, 50};
        return pointer;
    };
    swipe->OnBeginDrag(at(0));
    // A move of 9 is too short and 12 is enough. The delta raised is 12, measured from the start
    // of the drag, not the 3 since the last move; going on to 40 raises nothing more.
    swipe->OnDrag(at(9));
    EXPECT_TRUE(swipes.empty());
    swipe->OnDrag(at(12));
    swipe->OnDrag(at(40));
    swipe->OnEndDrag(at(40));
    // A new drag arms the detector again, and -11 shows that the distance counts in either
    // direction while the delta keeps its sign.
    swipe->OnBeginDrag(at(0));
    swipe->OnDrag(at(-11));
    EXPECT_THAT(swipes, ElementsAre(Engine::Vector2(12, 0), Engine::Vector2(-11, 0)));
}

}  // namespace
}  // namespace Game
