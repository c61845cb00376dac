/*
 * Drives the text, chest and target-following bubbles through simulated frames and taps, and reads
 * the outcome from the canvas group's alpha, the tail's position and the labels. NewBubble builds
 * the common body and leaves it inactive, so a test must set the remaining parts and then activate
 * the object before showing it. The fixture's group, tail and label belong to the bubble built
 * last, and calls is a running total over a whole test.
 */
#include "hud/game/preview_bubbles.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/play/game_input_actions.h"
#include "game/play/game_manager.h"
#include "game/play/play_test_support.h"
#include "hud/game/bubble_test_support.h"
#include "platform/engine/input/input_system.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/horizontal_or_vertical_layout_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/engine/ui/ui_component_types.h"
#include "resources/rewards.h"

namespace Game {
namespace {

// A game manager with the game's input, and bubbles whose body is 400 wide.
class PreviewBubblesTest : public ::testing::Test,
                           public Engine::Testing::TweenTest,
                           protected Testing::GameInput {
protected:
    PreviewBubblesTest() {
        Engine::UI::RegisterComponentTypes();
        RegisterPreviewBubbleComponentTypes();
    }

    // The time scale is global, so the 0 set by the first test is put back here; otherwise later
    // tests in the same process would start with scaled time stopped.
    ~PreviewBubblesTest() override { Engine::Time::SetTimeScale(1); }

    // Made inactive so that the parts are set before it is enabled.
    template <class T>
    Engine::Ref<T> NewBubble(const char* name) {
        auto object = Engine::SceneObject::Create(name);
        object->SetActive(false);
        auto root = object->AddComponent<Engine::UI::RectTransform>();
        // The tail's travel derives from this width: the text test expects a zone of 350, which is
        // 50 less, and so offsets from -175 to 175.
        root->SetSizeDelta({400, 100});
        group = object->AddComponent<Engine::UI::CanvasGroup>();
        tail = Engine::SceneObject::Create("Tail", object->Transform())
                   ->AddComponent<Engine::UI::RectTransform>();
        auto bubble = object->AddComponent<T>();
        // One canvas group serves as both group parts, so a single alpha tells whether the bubble
        // is visible.
        bubble->SetParts(group, root, group, tail);
        return bubble;
    }

    Engine::Ref<TextPreviewBubble> NewTextBubble() {
        auto bubble = NewBubble<TextPreviewBubble>("Hint");
        label = bubble->SceneObject()->AddComponent<Engine::UI::RichTextLabel>();
        bubble->SetTextParts(
            bubble->ViewRoot()->SceneObject()->GetComponent<Engine::UI::RectTransform>(), label,
            nullptr);
        bubble->SceneObject()->SetActive(true);
        return bubble;
    }

    Engine::Ref<Engine::UI::CanvasGroup> group;
    Engine::Ref<Engine::UI::RectTransform> tail;
    Engine::Ref<Engine::UI::RichTextLabel> label;
    int calls = 0;
};

TEST_F(PreviewBubblesTest, ATextBubbleStaysItsTimeOrUntilATap) {
    const auto bubble = NewTextBubble();
    Engine::Time::SetTimeScale(0);  // the bubbles run on unscaled time
    // A placement past the end: 1.7 lands at 175, the same spot as 1, while the 0 further down
    // gives -175.
    bubble->Show("Tap to build", TextPreviewBubble::Mode::Text, 1.7f, [this] { ++calls; });
    EXPECT_EQ(label->Text(), "Tap to build");
    EXPECT_EQ(tail->AnchoredPosition().x, 175);  // placement 1 on a zone of 350
    // After 3.1 s the bubble is still fully opaque; the next three frames carry it past both its
    // stay and its fade.
    StepFrames(31, 0.1f);
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_EQ(calls, 0);
    StepFrames(3, 0.1f);  // 3.4 s: hidden and called back
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_EQ(calls, 1);

    bubble->Show("", TextPreviewBubble::Mode::Text, 0, [this] { ++calls; });
    EXPECT_EQ(label->Text(), "Tap to build");  // an empty text keeps the last one
    EXPECT_EQ(tail->AnchoredPosition().x, -175);
    // One second is well short of the stay measured above, so the tap and not the clock ends this
    // show. No frame is stepped afterwards: the callback and the zero alpha must come within the
    // tap itself.
    StepFrames(10, 0.1f);
    Tap();
    EXPECT_EQ(calls, 2);  // at the tap
    EXPECT_EQ(group->Alpha(), 0);

    // A negative time means no timeout: 100 frames of 0.1 s make 10 s, and the bubble stays opaque
    // until the tap. The total stays at 2, as this show's callback has not run when the tap hides
    // it.
    bubble->SetOnScreenTime(-1);
    bubble->Show("", TextPreviewBubble::Mode::Text, 0.5f, [this] { ++calls; });
    StepFrames(100, 0.1f);
    EXPECT_EQ(group->Alpha(), 1);
    Tap();
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_EQ(calls, 2);
}

TEST_F(PreviewBubblesTest, ADisabledBubbleLeavesNoHandlerEvenWithoutTheGameManager) {
    const auto bubble = NewTextBubble();
    // The manager goes first, so the bubble has to drop its input handler without it. The frame
    // after each Destroy lets the destruction take effect before the next step.
    Engine::Object::Destroy(manager.Get());
    StepFrame();
    Engine::Object::Destroy(bubble->SceneObject().Get());
    StepFrame();
    Tap();  // would reach the destroyed bubble
    EXPECT_TRUE(input->General().AnyClick()->Started.Empty());
}

TEST_F(PreviewBubblesTest, AChestTailPointsAtItsCentreCellAndMedalsComeFirst) {
    const auto bubble = NewBubble<ChestPreviewBubble>("Chest");
    auto row = Engine::SceneObject::Create("Row", bubble->Transform());
    auto spawnRoot = row->AddComponent<Engine::UI::RectTransform>();
    auto layout = row->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    layout->SetSpacing(10);
    // The template stands outside the row here, so the row's children are just the made cells and
    // can be counted exactly.
    auto cellObject = Engine::SceneObject::Create("Cell");
    cellObject->SetActive(false);
    auto count = Engine::SceneObject::Create("Count", cellObject->Transform())
                     ->AddComponent<Engine::UI::RichTextLabel>();
    auto cell = cellObject->AddComponent<ChestItemPreview>();
    cell->SetParts(nullptr, count);
    bubble->SetRow(spawnRoot, layout, cell);
    bubble->SceneObject()->SetActive(true);

    const Rewards rewards =
        Rewards::Construct()
            .AddMedals(std::vector<MedalReward>{{"a", 1}, {"b", 2}})
            .AddResources(std::vector<ResourceIntPair>{{ResourceType::Wood, 25}})
            .Create();
    bubble->Show(rewards, 1, nullptr, true);
    EXPECT_EQ(tail->AnchoredPosition().x, 110);
    const Engine::Transform& cells = spawnRoot->Transform();
    // An ASSERT, because the lookups below index children 0 to 2 and would run past the end of a
    // shorter row.
    ASSERT_EQ(cells.ChildCount(), 3);
    // Reaches the count through the cell's first child, which works because Count is the
    // template's sole child; a label on an inactive object is found too, as the medal checks need.
    const auto shown = [&](int i) {
        return cells.GetChild(i)
            .GetChild(0)
            .SceneObject()
            ->GetComponent<Engine::UI::RichTextLabel>();
    };
    EXPECT_FALSE(shown(0)->SceneObject()->ActiveSelf());
    EXPECT_FALSE(shown(1)->SceneObject()->ActiveSelf());
    EXPECT_TRUE(shown(2)->SceneObject()->ActiveSelf());
    EXPECT_EQ(shown(2)->Text(), "25");

    bubble->Show(rewards, -1, nullptr, false);
    EXPECT_EQ(tail->AnchoredPosition().x, -110);
}

// As the shipped scenes lay it out, the cell template waits inactive among the cells; each show
// makes the cells afresh from it and draws the icons the settings name, a name without a
// built-in sprite as no picture.
TEST_F(PreviewBubblesTest, AChestBubbleShownAgainMakesItsCellsFromTheTemplateWithTheirIcons) {
    Testing::TestGameSettings settings;
    settings.Author(R"({"_resourceViewSettings": {"_resourceIcons": [
        {"_type": "Gold", "_sprite": "Icons/Resources/Gold"},
        {"_type": "Wood", "_sprite": "Icons/Resources/Wood"}]}})");
    settings.Install();
    // Gold alone gets a sprite behind its path. Wood is named in the settings with nothing
    // registered, so its cell must come out as a dash.
    Engine::Resources::Register("Icons/Resources/Gold", [] {
        return Engine::Sprite::Create("Gold", {0, 0, 64, 64}).Shared();
    });
    const auto bubble = NewBubble<ChestPreviewBubble>("Chest");
    auto row = Engine::SceneObject::Create("Row", bubble->Transform());
    auto spawnRoot = row->AddComponent<Engine::UI::RectTransform>();
    // A child of the row itself, so clearing the old cells must spare it; the IsDestroyed check in
    // each round guards that.
    auto cellObject = Engine::SceneObject::Create("CellTemplate", row->Transform());
    cellObject->SetActive(false);
    auto icon = Engine::SceneObject::Create("Icon", cellObject->Transform())
                    ->AddComponent<Engine::UI::Image>();
    auto count = Engine::SceneObject::Create("Count", cellObject->Transform())
                     ->AddComponent<Engine::UI::RichTextLabel>();
    auto cell = cellObject->AddComponent<ChestItemPreview>();
    cell->SetParts(icon, count);
    bubble->SetRow(spawnRoot, row->AddComponent<Engine::UI::HorizontalLayoutGroup>(), cell);
    bubble->SceneObject()->SetActive(true);

    const Rewards rewards = Rewards::Construct()
                                .AddResources(std::vector<ResourceIntPair>{
                                    {ResourceType::Gold, 34}, {ResourceType::Wood, 25}})
                                .Create();
    // The second round is the one that can reveal leftovers: cells kept from the first show would
    // make four entries instead of two.
    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE(show);
        bubble->Show(rewards, 0, nullptr, true);
        StepFrame();  // the cells of the last show are gone
        std::vector<std::string> shown;
        // The template carries a ChestItemPreview under this bubble as well, but it is inactive
        // and the search passes over it.
        for (const auto& made :
             bubble->SceneObject()->GetComponentsInChildren<ChestItemPreview>()) {
            const auto& parts = *made->SceneObject();
            const auto sprite =
                parts.GetComponentsInChildren<Engine::UI::Image>().front()->Sprite();
            shown.push_back(
                (sprite ? sprite->Name() : "-") + " "
                + parts.GetComponentsInChildren<Engine::UI::RichTextLabel>().front()->Text());
        }
        EXPECT_EQ(shown, (std::vector<std::string>{"Gold 34", "- 25"}));
        EXPECT_FALSE(cellObject->IsDestroyed());
    }
}

TEST_F(PreviewBubblesTest, ABubbleFollowsItsTargetAndHidesAfterTwoSeconds) {
    auto target = Engine::SceneObject::Create("Medal");
    target->Transform().SetPosition({30, 40, 0});
    auto object = Engine::SceneObject::Create("Bubble");
    object->AddComponent<Engine::UI::RectTransform>();
    auto visual = object->AddComponent<Engine::UI::CanvasGroup>();
    auto bubble = object->AddComponent<Bubble>();
    bubble->SetCanvasGroup(visual);
    bubble->SetOffset(15);
    StepFrame();
    // The offset is added to the target's height: y 40 plus 15 gives 55, while x stays 30.
    bubble->ShowAt(&target->Transform(), true);
    StepFrame(0.5f);
    EXPECT_EQ(visual->Alpha(), 1);
    EXPECT_EQ(object->Transform().Position(), (Engine::Vector3{30, 55, 0}));
    // Moved while the bubble is showing, to prove that the position is taken anew in later frames
    // and not just once in ShowAt.
    target->Transform().SetPosition({0, 0, 0});
    StepFrame(1);
    EXPECT_EQ(object->Transform().Position(), (Engine::Vector3{0, 15, 0}));
    // With the 1.5 s already stepped, these frames end at 3.5 s, a full second later than needed.
    StepFrames(4, 0.5f);  // 2 s shown, then half a second to hide
    EXPECT_FALSE(object->ActiveSelf());
}

}  // namespace
}  // namespace Game
