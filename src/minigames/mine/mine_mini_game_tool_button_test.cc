/*
 * Checks the tool button against a real resource storage, with its events written to a list so
 * that their order can be compared. The fixture builds the button and its parts by hand; the first
 * StepFrame then runs the button's Start, so what a test gives before that frame is the starting
 * amount and what it gives later is a change. Pointer handlers are called directly with empty
 * event data.
 */
#include "minigames/mine/mine_mini_game_tool_button.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/mine/mine_mini_game_component_types.h"
#include "minigames/mine/mine_mini_game_mode.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "ui/widgets/button_state_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

constexpr ResourceType kPickaxe = ResourceType::MineMiniGameToolPickaxe;
constexpr ResourceType kEventPickaxe = ResourceType::MinePickaxeEvent;

// A pickaxe button, with the event pickaxe as its similar type, over a save of its own; the
// button starts unselected.
class MineToolButtonTest : public Engine::Testing::TweenTest, public ::testing::Test {
protected:
    MineToolButtonTest() {
        Engine::UI::RegisterComponentTypes();
        RegisterMineMiniGameComponentTypes();
        Testing::InstallSettings("{}");
        Testing::InstallSaveProvider(provider);
        auto object = Engine::SceneObject::Create("PickaxeButton");
        button = object->AddComponent<MineMiniGameToolButton>();
        counter = Engine::SceneObject::Create("Count", object->Transform())
                      ->AddComponent<Engine::UI::UIText>();
        movable = Engine::SceneObject::Create("Movable", object->Transform())
                      ->AddComponent<Engine::UI::Image>();
        object->AddComponent<Loomwork::UI::LoomButton>();
        state = object->AddComponent<Loomwork::UI::ButtonStateModule>();
        state->SetIsButtonActive(false);
        inner = Engine::SceneObject::Create("Inner", object->Transform());
        layout = object->AddComponent<Engine::UI::LayoutElement>();
        // Matches the inactive state set above, so the first real selection has a width to grow
        // from.
        layout->SetMinWidth(MineMiniGameToolButton::UnselectedWidth);
        // Tool and parts are set before the first frame, because Start reads the type and fills
        // the parts.
        button->SetTool(kPickaxe, {kEventPickaxe});
        button->SetParts({.counter = counter,
                          .movableIcon = movable,
                          .icon = object->AddComponent<Engine::UI::Image>(),
                          .buttonStateModule = state,
                          .innerRect = inner,
                          .layoutElement = layout});
        _subscriptions.push_back(
            button->Selected.Subscribe([this](ResourceType) { events.push_back("selected"); }));
        _subscriptions.push_back(button->OnNotEnough.Subscribe(
            [this](ResourceType) { events.push_back("not enough"); }));
        _subscriptions.push_back(
            button->PointerDown.Subscribe([this](const auto&) { events.push_back("down"); }));
        _subscriptions.push_back(button->StateChanged.Subscribe(
            [this](ResourceType, bool held) { events.push_back(held ? "held" : "let go"); }));
    }

    // Adds to the same player storage the button subscribes to, so after Start the counter changes
    // within this call, with no frame needed.
    void Give(ResourceType type, int count) {
        AreaOf<ResourceStorageArea>(*provider->Data())
            .AddResource(std::string(PlayerStorage::kPlayerStorageId), type, count, "test", true);
    }

    // The bounce is found under the transform's id, while the width tween runs under the button's
    // own id, so the two can be checked apart.
    bool Bouncing() const {
        return Engine::Tweens::IsTweening(Engine::TweenId(&button->Transform()));
    }

    std::shared_ptr<Testing::RecordingProvider> provider =
        std::make_shared<Testing::RecordingProvider>();
    Engine::Ref<MineMiniGameToolButton> button;
    Engine::Ref<Engine::UI::UIText> counter;
    Engine::Ref<Engine::UI::Image> movable;
    Engine::Ref<Loomwork::UI::ButtonStateModule> state;
    Engine::Ref<Engine::SceneObject> inner;
    Engine::Ref<Engine::UI::LayoutElement> layout;
    std::vector<std::string> events;
    // Declared last and so destroyed first: the handlers capture the fixture and write to its
    // event list.
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

TEST_F(MineToolButtonTest, WithoutToolsATapReportsNotEnoughAndADragDoesNothing) {
    StepFrame(0.01f);
    EXPECT_EQ(counter->Text(), "0");
    button->OnPointerDown({});
    button->OnBeginDrag({});
    button->OnDrag({});
    // The tap gives both entries. The two drag calls return early at a count of 0 and add nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"not enough", "held"}));
    EXPECT_FALSE(movable->SceneObject()->ActiveSelf());

    Give(kPickaxe, 2);
    events.clear();
    button->OnPointerDown({});
    button->OnBeginDrag({});
    // The press gives the first two entries and the start of the drag the last two, so one drag
    // reports the selection twice.
    EXPECT_EQ(events, (std::vector<std::string>{"selected", "held", "down", "selected"}));
    EXPECT_TRUE(movable->SceneObject()->ActiveSelf());
    button->OnPointerUp({});
    EXPECT_FALSE(movable->SceneObject()->ActiveSelf());
    EXPECT_EQ(events.back(), "let go");
}

TEST_F(MineToolButtonTest, ARisingCountBouncesAndAFallingOneDoesNot) {
    // Given before the first frame, so Start takes 3 as its baseline.
    Give(kPickaxe, 3);
    StepFrame(0.01f);
    EXPECT_EQ(counter->Text(), "3");
    AreaOf<ResourceStorageArea>(*provider->Data())
        .RemoveResource(std::string(PlayerStorage::kPlayerStorageId), kPickaxe, 1, "test");
    EXPECT_EQ(counter->Text(), "2");
    EXPECT_FALSE(Bouncing());
    // The removal lowered the baseline to 2, so coming back to 3 counts as a rise.
    Give(kPickaxe, 1);
    EXPECT_EQ(counter->Text(), "3");
    EXPECT_TRUE(Bouncing());
    Give(kEventPickaxe, 5);
    EXPECT_EQ(counter->Text(), "3") << "outside event mode the event pickaxes are not this tool";
}

TEST_F(MineToolButtonTest, InEventModeTheButtonCountsItsSimilarTypes) {
    // Set before the first frame, so that Start already counts in event mode.
    MineMiniGameModeState::Set(MineMiniGameMode::Event);
    Give(kPickaxe, 1);
    StepFrame(0.01f);
    // The update concerns the similar type alone, yet the counter has to show the sum, 1 + 4 = 5.
    Give(kEventPickaxe, 4);
    EXPECT_EQ(counter->Text(), "5");
    EXPECT_EQ(button->GetToolCount(), 5);
    EXPECT_TRUE(Bouncing());
}

TEST_F(MineToolButtonTest, OnlyAChangedSelectionTweensTheWidth) {
    StepFrame(0.01f);
    // Another tool is chosen while this button is already inactive, so OnSelected returns before
    // it reaches the tween.
    button->OnSelected(ResourceType::MineMiniGameToolDrill);
    EXPECT_FALSE(Engine::Tweens::IsTweening(Engine::TweenId(button.Get()))) << "already unselected";
    button->OnSelected(kPickaxe);
    EXPECT_TRUE(state->IsButtonActive());
    EXPECT_TRUE(inner->ActiveSelf());
    // Twenty frames of 0.01 s make 0.2 s, enough for the 0.15 s tween to settle at its exact end
    // width.
    for (int i = 0; i < 20; ++i) {
        StepFrame(0.01f);
    }
    EXPECT_FLOAT_EQ(layout->MinWidth(), MineMiniGameToolButton::SelectedWidth);
    // The width tween has ended by now, so one found here could come only from this repeated
    // selection.
    button->OnSelected(kPickaxe);
    EXPECT_FALSE(Engine::Tweens::IsTweening(Engine::TweenId(button.Get())));
    button->OnSelected(ResourceType::MineMiniGameToolDynamite);
    EXPECT_FALSE(inner->ActiveSelf());
    for (int i = 0; i < 20; ++i) {
        StepFrame(0.01f);
    }
    EXPECT_FLOAT_EQ(layout->MinWidth(), MineMiniGameToolButton::UnselectedWidth);
}

}  // namespace
}  // namespace Game
