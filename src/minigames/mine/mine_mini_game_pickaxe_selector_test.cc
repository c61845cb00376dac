#include "minigames/mine/mine_mini_game_pickaxe_selector.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "minigames/mine/mine_mini_game_component_types.h"
#include "minigames/mine/mine_mini_game_field.h"
#include "minigames/mine/mine_mini_game_tool_button.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"

namespace Game {
namespace MinePickaxeSelectorTest {

constexpr ResourceType kPickaxe = ResourceType::MineMiniGameToolPickaxe;
constexpr ResourceType kEventPickaxe = ResourceType::MinePickaxeEvent;
constexpr ResourceType kDrill = ResourceType::MineMiniGameToolDrill;

// The two pickaxe buttons and a field over a save of their own; the selector enabled.
class PickaxeSelectorTest : public Engine::Testing::TweenTest, public ::testing::Test {
protected:
    PickaxeSelectorTest() {
        Engine::UI::RegisterComponentTypes();
        RegisterMineMiniGameComponentTypes();
        Testing::InstallSettings("{}");
        Testing::InstallSaveProvider(provider);
        pickaxe =
            Engine::SceneObject::Create("PickaxeButton")->AddComponent<MineMiniGameToolButton>();
        eventPickaxe = Engine::SceneObject::Create("EventPickaxeButton")
                           ->AddComponent<MineMiniGameToolButton>();
        field = Engine::SceneObject::Create("Field")->AddComponent<MineMiniGameField>();
        const auto object = Engine::SceneObject::Create("ToolBar");
        object->SetActive(false);
        selector = object->AddComponent<MineMiniGamePickaxeSelector>();
        selector->SetParts(pickaxe, eventPickaxe, field);
        object->SetActive(true);
    }

    static void SetEventPickaxes(int count) {
        CurrentSaveArea<ResourceStorageArea>()->SetResourceAmountForPlayer(kEventPickaxe, count,
                                                                           "test");
    }

    // "pickaxe" / "event pickaxe" / "both" for the shown buttons.
    std::string Shown() const {
        const bool normal = pickaxe->SceneObject()->ActiveSelf();
        const bool event = eventPickaxe->SceneObject()->ActiveSelf();
        return normal && event ? "both" : normal ? "pickaxe" : event ? "event pickaxe" : "none";
    }

    std::shared_ptr<Testing::RecordingProvider> provider =
        std::make_shared<Testing::RecordingProvider>();
    Engine::Ref<MineMiniGameToolButton> pickaxe;
    Engine::Ref<MineMiniGameToolButton> eventPickaxe;
    Engine::Ref<MineMiniGameField> field;
    Engine::Ref<MineMiniGamePickaxeSelector> selector;
};

// The event pickaxe stands in for the normal one only in an event's mine with a stock of it; a
// selected pickaxe follows, another tool stays selected.
TEST_F(PickaxeSelectorTest, TheEventsPickaxeStandsInWhileThePlayerHasSome) {
    struct Case {
        MineMiniGameMode mode;
        int eventPickaxes;
        ResourceType selected;
        const char* shown;
        ResourceType selectedAfter;
    };

    const Case cases[] = {
        {MineMiniGameMode::Normal, 3, kPickaxe, "pickaxe", kPickaxe},
        {MineMiniGameMode::Normal, 3, kEventPickaxe, "pickaxe", kPickaxe},
        {MineMiniGameMode::Event, 0, kEventPickaxe, "pickaxe", kPickaxe},
        {MineMiniGameMode::Event, 3, kPickaxe, "event pickaxe", kEventPickaxe},
        {MineMiniGameMode::Event, 3, kDrill, "event pickaxe", kDrill},
        // A hostile stock below nothing still leaves a pickaxe to dig with.
        {MineMiniGameMode::Event, -2, kEventPickaxe, "pickaxe", kPickaxe},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(Runtime::EnumName(one.mode) + " " + std::to_string(one.eventPickaxes) + " "
                     + Runtime::EnumName(one.selected));
        SetEventPickaxes(one.eventPickaxes);
        field->SelectTool(one.selected);
        selector->Initialize(one.mode);
        EXPECT_EQ(Shown(), one.shown);
        EXPECT_EQ(field->SelectedTool(), one.selectedAfter);
    }
}

// The last event pickaxe spent brings the normal pickaxe back, selected; new ones bring the
// event pickaxe back.
TEST_F(PickaxeSelectorTest, ItFollowsTheEventPickaxeStock) {
    SetEventPickaxes(3);
    field->SelectTool(kPickaxe);
    selector->Initialize(MineMiniGameMode::Event);
    EXPECT_EQ(field->SelectedTool(), kEventPickaxe);
    SetEventPickaxes(0);
    EXPECT_EQ(Shown(), "pickaxe");
    EXPECT_EQ(field->SelectedTool(), kPickaxe);
    SetEventPickaxes(1);
    EXPECT_EQ(Shown(), "event pickaxe");
    EXPECT_EQ(field->SelectedTool(), kEventPickaxe);
    // Disabled, it stops following.
    selector->SceneObject()->SetActive(false);
    SetEventPickaxes(0);
    EXPECT_EQ(field->SelectedTool(), kEventPickaxe);
}

}  // namespace MinePickaxeSelectorTest
}  // namespace Game
