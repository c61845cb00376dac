#include "hero_screens/container_screen.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "hero_screens/shipped_screen_test_support.h"
#include "missions/story/mission_services.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kPlayer = "PlayerStorage";
constexpr const char* kChest = "ContainerStorage";

// The shipped container scene over a save whose storages the tests fill.
class ContainerScreenTest : public Testing::BuildingsTest {
protected:
    ContainerScreenTest() {
        Start("{}");
        MissionServices::SetCurrent(messages);
        Testing::StartShippedScreens();
        Testing::AddShippedScreenScene<ContainerScreen>("ContainerScreen");
        Storages().SetResourcesLimit(kPlayer, 100);
        Storages().SetResourcesLimit(kChest, 10);
    }

    ~ContainerScreenTest() override { MissionServices::SetCurrent(nullptr); }

    static ResourceStorageArea& Storages() { return *CurrentSaveArea<ResourceStorageArea>(); }

    static void Put(const char* storage, ResourceType type, int count) {
        Storages().SetResourceAmount(storage, type, count, "test");
    }

    Engine::Ref<ContainerScreen> Open() {
        ContainerScreen::Show();
        StepFrames(4, 0.2f);
        return UIScreenLayout::FindScreen<ContainerScreen>();
    }

    // Clicks the shown button of that name, then lets the screen move.
    void Press(const std::string& name) {
        for (const auto& button : Engine::FindObjectsByType<Engine::UI::Button>()) {
            if (button->SceneObject()->Name() == name
                && button->SceneObject()->ActiveInHierarchy()) {
                button->OnClick.Raise();
                break;
            }
        }
        StepFrames(2, 0.1f);
    }

    // The shown page's cells: "Wood 8*" for a chosen one, "-" for a locked one.
    static std::vector<std::string> Cells(const ContainerScreen& screen) {
        std::vector<std::string> cells;
        for (const auto& page : screen.Pages()) {
            if (!page->SceneObject()->ActiveInHierarchy()) {
                continue;
            }
            for (const auto& cell : page->Elements()) {
                cells.push_back(cell->IsLocked()
                                    ? std::string("-")
                                    : std::string(Runtime::EnumName(cell->GetResourceType())) + " "
                                          + cell->CounterText() + (cell->IsChosen() ? "*" : ""));
            }
        }
        return cells;
    }

    std::shared_ptr<Testing::RecordedToasts> messages = std::make_shared<Testing::RecordedToasts>();
};

// Every held kind but money gets a cell in value order; the page grows past its sixteen cells
// for twenty kinds and keeps them, locked, when the kinds run out.
TEST_F(ContainerScreenTest, ThePageGrowsForEveryKindHeldButMoneyAndKeepsItsCells) {
    Put(kPlayer, ResourceType::Money, 50);
    std::vector<ResourceType> kinds;
    for (const auto& member : Runtime::EnumMembers<ResourceType>()) {
        if (member.value != ResourceType::Money && member.value != ResourceType::None
            && kinds.size() < 20 && std::ranges::find(kinds, member.value) == kinds.end()) {
            Put(kPlayer, member.value, 1);
            // Some kinds are kept in storages of their own; some names spell one kind twice.
            if (Storages().GetResource(kPlayer, member.value) == 1) {
                kinds.push_back(member.value);
            }
        }
    }
    const Engine::Ref<ContainerScreen> screen = Open();
    ASSERT_TRUE(screen);
    std::vector<std::string> cells = Cells(*screen);
    ASSERT_EQ(cells.size(), 20U);
    for (const std::string& cell : cells) {
        EXPECT_EQ(cell.find("Money"), std::string::npos) << cell;
        EXPECT_NE(cell, "-");
    }

    for (std::size_t i = 1; i < kinds.size(); ++i) {
        Put(kPlayer, kinds[i], 0);
    }
    StepFrames(1, 0.1f);
    cells = Cells(*screen);
    ASSERT_EQ(cells.size(), 20U);
    EXPECT_EQ(cells.front(), std::string(Runtime::EnumName(kinds.front())) + " 1");
    EXPECT_EQ(std::count(cells.begin(), cells.end(), "-"), 19);
}

// With ten free places in the chest, eight wood can be chosen and five stone then cannot (the
// toast says so); once the wood is unchosen, the stone can.
TEST_F(ContainerScreenTest, AChoiceIsRefusedWhileTheOtherStorageLacksRoomForItsWholeAmount) {
    Put(kPlayer, ResourceType::Wood, 8);
    Put(kPlayer, ResourceType::Stone, 5);
    const Engine::Ref<ContainerScreen> screen = Open();
    ASSERT_TRUE(screen);

    Press("Wood");
    Press("Stone");
    EXPECT_THAT(Cells(*screen), ::testing::Contains("Wood 8*"));
    EXPECT_THAT(Cells(*screen), ::testing::Contains("Stone 5"));
    EXPECT_THAT(messages->shown, ElementsAre("not_enough_storage_key"));

    Press("Wood");
    Press("Stone");
    EXPECT_THAT(Cells(*screen), ::testing::Contains("Wood 8"));
    EXPECT_THAT(Cells(*screen), ::testing::Contains("Stone 5*"));
    EXPECT_THAT(messages->shown, ElementsAre("not_enough_storage_key"));
}

// Moving with nothing chosen asks for a choice; a move takes each chosen kind whole into the
// other storage, even past its limit, and the page starts afresh. The other tab's page then
// lists it, and moving back returns it.
TEST_F(ContainerScreenTest, TheMoveTakesTheChosenKindsWholeAndEachTabFollowsItsStorage) {
    Put(kPlayer, ResourceType::Wood, 8);
    Put(kPlayer, ResourceType::Stone, 2);
    Put(kChest, ResourceType::IronOre, 1);
    const Engine::Ref<ContainerScreen> screen = Open();
    ASSERT_TRUE(screen);
    Press("MoveToContainer");
    EXPECT_THAT(messages->shown, ElementsAre("select_resources_to_move_key"));

    Press("Wood");
    // The chest shrinks after the choice: the move still takes the whole amount.
    Storages().SetResourcesLimit(kChest, 5);
    Press("MoveToContainer");
    EXPECT_EQ(Storages().GetResource(kPlayer, ResourceType::Wood), 0);
    EXPECT_EQ(Storages().GetResource(kChest, ResourceType::Wood), 8);
    EXPECT_EQ(Cells(*screen).front(), "Stone 2");

    Press("ContainerTab");
    EXPECT_EQ(screen->GetContainerPageType(), ContainerPageType::Container);
    ASSERT_GE(Cells(*screen).size(), 2U);
    EXPECT_EQ(Cells(*screen)[0], "Wood 8");
    EXPECT_EQ(Cells(*screen)[1], "IronOre 1");
    EXPECT_EQ(screen->Tabs()[1]->CounterText(), "9 / 5");

    // The hidden bag page catches up when shown again.
    Put(kPlayer, ResourceType::Stone, 7);
    Press("IronOre");
    Press("MoveToInventory");
    Press("InventoryTab");
    EXPECT_EQ(Cells(*screen)[0], "Stone 7");
    EXPECT_EQ(Cells(*screen)[1], "IronOre 1");
    EXPECT_EQ(screen->Tabs()[0]->CounterText(), "8 / 100");
}

// The back button is swallowed while the window pops in, and closes the screen once it stands.
TEST_F(ContainerScreenTest, TheBackButtonWaitsForTheOpening) {
    ContainerScreen::Show();
    StepFrames(1, 0.05f);
    const Engine::Ref<ContainerScreen> screen = UIScreenLayout::FindScreen<ContainerScreen>();
    ASSERT_TRUE(screen);
    Loomwork::BackButtonPressedEventArgs early;
    screen->OnBackButtonPressed(early);
    EXPECT_EQ(early.Result(), Loomwork::BackButtonPressedEventResult::Suppress);
    StepFrames(4, 0.2f);
    Loomwork::BackButtonPressedEventArgs later;
    screen->OnBackButtonPressed(later);
    EXPECT_NE(later.Result(), Loomwork::BackButtonPressedEventResult::Suppress);
    StepFrames(4, 0.2f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<ContainerScreen>());
}

// A cell shows no number for a negative count, only its lock while locked, and without a handler
// a press flips it.
TEST_F(ContainerScreenTest, ACellShowsItsCountOrItsLock) {
    auto root = Element("Cell", Engine::SceneObject::Create("Grid")->Transform());
    auto button = Element("Button", root->Transform())->AddComponent<Loomwork::UI::LoomButton>();
    auto counter = Element("Counter", root->Transform())->AddComponent<Engine::UI::UIText>();
    auto lock = Element("Lock", root->Transform());
    auto cell = root->AddComponent<InventoryElement>();
    cell->SetParts(
        {.icon = {}, .selection = {}, .counter = counter, .lock = lock, .button = button});

    cell->UpdateElement(false, InventoryElement::ClickAction::Select, ResourceType::Wood, -1,
                        nullptr);
    EXPECT_EQ(cell->CounterText(), "");
    EXPECT_FALSE(cell->IsLocked());
    cell->Click();
    EXPECT_TRUE(cell->IsChosen());

    cell->UpdateElement(true, InventoryElement::ClickAction::None, ResourceType::None, 0, nullptr);
    EXPECT_TRUE(cell->IsLocked());
    EXPECT_FALSE(cell->IsChosen());
    EXPECT_FALSE(button->SceneObject()->ActiveSelf());
    EXPECT_FALSE(counter->SceneObject()->ActiveSelf());
    cell->Click();
    EXPECT_FALSE(cell->IsChosen());
    EXPECT_THAT(messages->shown, IsEmpty());
}

}  // namespace
}  // namespace Game
