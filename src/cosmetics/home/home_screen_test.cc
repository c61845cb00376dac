#include "cosmetics/home/home_screen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "cosmetics/home/home_component_types.h"
#include "cosmetics/home/home_room_set.h"
#include "cosmetics/home/room_object_select.h"
#include "hud/hud_test_support.h"
#include "island_screens/island_screens_test_support.h"
#include "platform/engine/component_types.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_component_types.h"
#include "save/current_save.h"
#include "save/home_area.h"
#include "save/missions_area.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace home_screen_test {

class RoomObjectSelectTabTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    RoomObjectSelectTabTest() {
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        RegisterHomeComponentTypes();
        auto factoryObject = Engine::SceneObject::Create("Factory");
        auto templates = Engine::SceneObject::Create("Templates");
        templates->SetActive(false);
        auto original =
            Engine::SceneObject::Create("RoomObjectSelectButton", templates->Transform());
        auto press = Engine::SceneObject::Create("ItemButton", original->Transform());
        auto mark = Engine::SceneObject::Create("CheckMark", press->Transform());
        auto button = original->AddComponent<RoomObjectSelectButton>();
        button->SetParts(press->AddComponent<Loomwork::UI::LoomButton>(),
                         mark->AddComponent<Engine::UI::Image>());
        factoryObject->AddComponent<RoomObjectSelectButtonFactory>()->SetTemplate(button);
        // The pages only hand the screen on to their buttons: it need not open.
        auto screenObject = Engine::SceneObject::Create("HomeScreen");
        screenObject->SetActive(false);
        screen = screenObject->AddComponent<HomeScreen>();
        auto page = Engine::SceneObject::Create("FloorPage");
        auto items = Engine::SceneObject::Create("Items", page->Transform());
        tab = page->AddComponent<RoomObjectSelectTab>();
        tab->SetParts(items, HomeScreenType::Floor);
    }

    Engine::Ref<HomeScreen> screen;
    Engine::Ref<RoomObjectSelectTab> tab;
};

// 25 ids come as buttons 0, 1-10, 11-20 and 21-24 in four frames, in order under the page's
// root; the check marks follow the placed test one frame later and again after every press.
TEST_F(RoomObjectSelectTabTest, APageBuildsTenButtonsAFrameAndTicksThePlacedOnes) {
    std::vector<std::string> ids;
    for (int i = 0; i < 25; ++i) {
        ids.push_back("part_" + std::to_string(i));
    }
    std::vector<std::string> placed{"part_3"};
    std::vector<std::string> pressed;
    tab->StartRoutine(tab->Initialize(
        *screen, ids,
        [&placed](const std::string& id) {
            return std::find(placed.begin(), placed.end(), id) != placed.end();
        },
        [&pressed, &placed](const std::string& id) {
            pressed.push_back(id);
            placed.push_back(id);
        }));
    std::vector<std::size_t> built{tab->Buttons().size()};
    for (int frame = 0; frame < 3; ++frame) {
        StepFrame();
        built.push_back(tab->Buttons().size());
    }
    EXPECT_EQ(built, (std::vector<std::size_t>{1, 11, 21, 25}));
    EXPECT_FALSE(tab->Buttons()[3]->Selected()) << "no marks before the last frame";
    StepFrame();
    for (std::size_t i = 0; i < tab->Buttons().size(); ++i) {
        EXPECT_EQ(tab->Buttons()[i]->Id(), ids[i]);
        EXPECT_EQ(tab->Buttons()[i]->Transform().GetSiblingIndex(), static_cast<int>(i));
        EXPECT_EQ(tab->Buttons()[i]->Selected(), i == 3) << ids[i];
    }
    tab->Buttons()[7]
        ->SceneObject()
        ->GetComponentsInChildren<Loomwork::UI::LoomButton>()
        .front()
        ->OnClick.Raise();
    EXPECT_EQ(pressed, (std::vector<std::string>{"part_7"}));
    EXPECT_TRUE(tab->Buttons()[7]->Selected()) << "ticked right after the press";
}

// A bed for the interior tab, a carpet and a floor covering for the floor tab; the carpet is
// the first tutorial's product, the bed the bought one's.
constexpr const char* kSettings = R"({"_homeSettings": {
  "_homePartContentDescriptors": [
    {"_id": "Bed", "_screenType": "Interior", "_tag": "Floor"},
    {"_id": "Table", "_screenType": "Interior", "_tag": "Floor"},
    {"_id": "Round_Carpet", "_screenType": "Floor", "_tag": "Floor"},
    {"_id": "Wooden_Floor", "_screenType": "Floor"}],
  "_homePartEconomyDescriptors": [{"_id": "Bed", "_price": 400}, {"_id": "Round_Carpet", "_price": 150}],
  "_firstTutorialHomeProductPurchaseId": "Round_Carpet",
  "_firstPurchaseTutorialHomeProductPurchaseId": "Bed"}})";

// The shipped editor, opened outside the home (no rooms: nothing is placed).
class HomeScreenTest : public Testing::BuildingScreensTest {
protected:
    HomeScreenTest() {
        StartScreens(kSettings);
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        RegisterHomeComponentTypes();
        Testing::AddShippedScreenScene<HomeScreen>("HomeScreen");
    }

    static HomeArea& Home() { return *CurrentSaveArea<HomeArea>(); }

    static std::vector<std::string> Listed(const HomeScreen& screen, HomeScreenType type) {
        std::vector<std::string> ids;
        for (const Engine::Ref<RoomObjectSelectTab>& page : screen.Pages()) {
            if (page->Type() == type) {
                for (const Engine::Ref<RoomObjectSelectButton>& button : page->Buttons()) {
                    ids.push_back(button->Id());
                }
            }
        }
        return ids;
    }
};

// The editor opens on the interior tab with its bought parts only; leaving a tab clears the new
// marks of that tab, not of the one entered; the first close wins and a second does nothing
// (F15), and the opener hears once.
TEST_F(HomeScreenTest, TheEditorOpensOnTheInteriorTabAndClosesOnce) {
    for (const char* id : {"Bed", "Round_Carpet", "Wooden_Floor"}) {
        Home().PurchaseHomeProduct(id);
        Home().AddNewPurchasedHomeProduct(id);
    }
    int closed = 0;
    HomeScreen::Show([&closed](const Loomwork::UI::UntypedScreenValue&) { ++closed; });
    StepFrames(6, 0.1f);
    auto screen = Loomwork::UI::UIScreenLayout::FindScreen<HomeScreen>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->CurrentType(), HomeScreenType::Interior);
    EXPECT_EQ(Listed(*screen, HomeScreenType::Interior), (std::vector<std::string>{"Bed"}));
    EXPECT_EQ(Listed(*screen, HomeScreenType::Floor),
              (std::vector<std::string>{"Round_Carpet", "Wooden_Floor"}));
    for (const Engine::Ref<RoomObjectSelectTab>& page : screen->Pages()) {
        EXPECT_EQ(page->SceneObject()->ActiveSelf(), page->Type() == HomeScreenType::Interior);
    }
    EXPECT_EQ(Home().GetNewPurchasedHomeProducts(HomeScreenType::Interior), 1);

    Tap("FloorTab");
    EXPECT_EQ(screen->CurrentType(), HomeScreenType::Floor);
    EXPECT_EQ(Home().GetNewPurchasedHomeProducts(HomeScreenType::Interior), 0);
    EXPECT_EQ(Home().GetNewPurchasedHomeProducts(HomeScreenType::Floor), 2);

    screen->Close();
    screen->Close();
    StepFrames(6, 0.1f);
    EXPECT_FALSE(Loomwork::UI::UIScreenLayout::FindScreen<HomeScreen>());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Home().GetNewPurchasedHomeProducts(HomeScreenType::Floor), 0)
        << "closing clears the current tab's marks";
}

// A selected piece swaps the walkable ground for its guide planes; once the editor is closed
// only the ground stands, so the hero walks again.
TEST_F(HomeScreenTest, ClosingTheEditorBringsBackTheWalkableGround) {
    std::vector<Engine::Ref<Engine::SceneObject>> planes;
    for (const char* tag : {"Floor", "Tabletop", "Wall", "Wall", "Wall", "NavMesh"}) {
        auto plane = Engine::SceneObject::Create(std::string(tag) + "Plane");
        plane->SetTag(tag);
        planes.push_back(plane);
    }
    auto object = Engine::SceneObject::Create("HomeRoomSet");
    object->SetActive(false);
    auto set = object->AddComponent<HomeRoomSet>();
    set->SetParts(planes, {}, Engine::SceneObject::Create("HomeExit"));
    object->SetActive(true);
    HomeScreen::Show([](const Loomwork::UI::UntypedScreenValue&) {});
    StepFrames(6, 0.1f);
    auto screen = Loomwork::UI::UIScreenLayout::FindScreen<HomeScreen>();
    ASSERT_TRUE(screen);
    set->ShowColliders("Floor");
    ASSERT_FALSE(planes.back()->ActiveSelf());

    screen->Close();
    StepFrames(6, 0.1f);
    EXPECT_FALSE(Loomwork::UI::UIScreenLayout::FindScreen<HomeScreen>());
    for (const Engine::Ref<Engine::SceneObject>& plane : planes) {
        EXPECT_EQ(plane->ActiveSelf(), plane->CompareTag("NavMesh")) << plane->Name();
    }
}

// While a tutorial's mission is current and its product bought but not placed, the hand points
// at the product's tab, and at the product's button once that tab's page shows (never at a
// button of a page still hidden); pressing the button takes it away. The bed's page is the one
// the editor opens on. Another mission shows no hand.
TEST_F(HomeScreenTest, TheTutorialsHandLeadsThroughTheProductsTabToItsButton) {
    struct Case {
        const char* mission;
        const char* product;
        const char* tab;
        std::vector<std::string> atOpening;
        std::vector<std::string> atTheTab;
    };

    const std::vector<Case> cases{
        {"PurchaseHome", "Round_Carpet", "FloorTab", {"FloorTab"}, {"RoomObjectSelectButton"}},
        {"Place_HomeProduct_Bed", "Bed", "InteriorTab", {"RoomObjectSelectButton"}, {}},
        {"Level_Sell_Wood", "Round_Carpet", "FloorTab", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        Testing::RecordedTutorialPointer pointer;
        CurrentSaveArea<MissionsArea>()->SetCurrentMission(c.mission);
        Home().PurchaseHomeProduct(c.product);
        HomeScreen::Show([](const Loomwork::UI::UntypedScreenValue&) {});
        StepFrames(6, 0.1f);
        auto screen = Loomwork::UI::UIScreenLayout::FindScreen<HomeScreen>();
        ASSERT_TRUE(screen);
        const auto shown = [&pointer] {
            std::vector<std::string> targets = pointer.pointers;
            std::erase(targets, "hidden");
            pointer.pointers.clear();
            return targets;
        };
        EXPECT_EQ(shown(), c.atOpening);
        Tap(c.tab);
        StepFrames(2, 0.1f);
        EXPECT_EQ(shown(), c.atTheTab);
        for (const Engine::Ref<RoomObjectSelectTab>& page : screen->Pages()) {
            for (const Engine::Ref<RoomObjectSelectButton>& button : page->Buttons()) {
                if (button->Id() == c.product && !c.atOpening.empty()) {
                    button->SceneObject()
                        ->GetComponentsInChildren<Loomwork::UI::LoomButton>()
                        .front()
                        ->OnClick.Raise();
                    ASSERT_FALSE(pointer.pointers.empty());
                    EXPECT_EQ(pointer.pointers.back(), "hidden") << "the press takes the hand";
                }
            }
        }
        screen->Close();
        StepFrames(6, 0.1f);
    }
}

// While the downloadable icons are out of reach the parts' images spin without a sprite.
TEST_F(HomeScreenTest, IconsOnTheirWaySpinWithoutASprite) {
    for (const char* id : {"Bed", "Table"}) {
        Home().PurchaseHomeProduct(id);
    }
    HomeScreen::Show();
    StepFrames(16, 0.1f);
    auto screen = Loomwork::UI::UIScreenLayout::FindScreen<HomeScreen>();
    ASSERT_TRUE(screen);
    ASSERT_EQ(Listed(*screen, HomeScreenType::Interior),
              (std::vector<std::string>{"Bed", "Table"}));
    for (const Engine::Ref<RoomObjectSelectTab>& page : screen->Pages()) {
        for (const Engine::Ref<RoomObjectSelectButton>& button : page->Buttons()) {
            EXPECT_FALSE(button->Icon()->Sprite()) << button->Id();
            EXPECT_NE(button->Icon()->Transform().LocalRotation(), Engine::Quaternion::Identity())
                << button->Id();
        }
    }
}

// The place button's pulse swings between 1 and 1.25, four times every π seconds.
TEST(HomeScreenPlaceButtonTutorialBounceTest, ThePulseSwingsBetweenOneAndAQuarterMore) {
    const double pi = std::acos(-1.0);

    const struct {
        double seconds;
        float scale;
    } cases[] = {{0, 1.125f}, {pi / 16, 1.25f}, {3 * pi / 16, 1}, {pi / 4, 1.125f}, {pi, 1.125f}};

    for (const auto& each : cases) {
        EXPECT_NEAR(HomeScreenPlaceButtonTutorialBounce::PulseAt(each.seconds), each.scale, 1e-5f)
            << each.seconds;
    }
}

}  // namespace home_screen_test
}  // namespace Game
