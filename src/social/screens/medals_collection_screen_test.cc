/*
 * Drives the medal collection, the medal preview and the inventory slot against a real medal
 * manager, with settings parsed from generated JSON and a new save for each test. The fixture
 * registers the scenes and the model prefab first and starts the manager last; a test then grants
 * medals, opens a screen and steps frames before looking the screen up. Clicks go straight to the
 * buttons' handlers. The checks read the screens' views, the manager's medals and the save area's
 * counters, so an action can be followed from the button to the saved state.
 */
#include "social/screens/medals_collection_screen.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hud/notification_badge.h"
#include "hud/ui_drag_rotate.h"
#include "platform/engine/prefab.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/json_codec.h"
#include "save/current_save.h"
#include "save/lottery_and_medals_area.h"
#include "save/save_test_support.h"
#include "settings/medals_settings.h"
#include "social/medal.h"
#include "social/medal_inventory_slot.h"
#include "social/medals_manager.h"
#include "social/medals_services.h"
#include "social/screens/medal_preview_screen.h"
#include "social/screens/medal_screen_scenes.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screens_test_support.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using ::testing::ElementsAre;

constexpr float kCollectionFrame = 0.1f;

// Thirty one-grade medals m0..m29.
std::string CollectionSettings() {
    // The descriptors and the art are built side by side because they are joined by id: "m3" gets
    // one grade named "m3", and art with the template "T" and the icon "Icons/m3". The comma goes
    // before each entry but the first, so neither array ends in one.
    std::string sets;
    std::string art;
    for (int i = 0; i < 30; ++i) {
        const std::string id = "m" + std::to_string(i);
        sets += std::string(i == 0 ? "" : ",") + R"({"_id": ")" + id
                + R"(", "_gradeDescriptors": [{"_nameKey": ")" + id + R"("}]})";
        art += std::string(i == 0 ? "" : ",") + R"({"Id": ")" + id
               + R"(", "MedalTemplates": [{"Template": "T", "Icon": "Icons/)" + id + R"("}]})";
    }
    return R"({"_maxPendingMedals": 2, "_medalDescriptors": [)" + sets
           + R"(], "_medalArtDescriptors": [)" + art + "]}";
}

// The shipped collection scene over a medal manager of its own save.
class MedalsCollectionScreenTest : public Loomwork::UI::Testing::ScreensTest {
protected:
    // The order matters: the component types, the screen manager, the scenes and the prefab are in
    // place before a test can show a screen, and the settings are filled before the manager is
    // given them.
    MedalsCollectionScreenTest() {
        Engine::UI::RegisterComponentTypes();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Engine::SceneManager::AddSceneToApplication("MedalsCollectionScreen",
                                                    &BuildMedalsCollectionScreenScene);
        Engine::SceneManager::AddSceneToApplication("MedalPreviewScreen",
                                                    &BuildMedalPreviewScreenScene);
        // The one template that the art of all thirty medals names, so medals can share a prefab
        // and still be told apart by their model objects.
        Engine::Prefab::Register("T",
                                 std::make_shared<const Engine::Prefab>(Engine::SceneFile::Parse(
                                     "T", R"({"objects": [{"id": 1, "name": "MedalModel"}]})")));
        // An EXPECT, since googletest's fatal assertions cannot be used in a constructor; settings
        // that fail to parse still mark the test as failed.
        EXPECT_TRUE(
            Runtime::PopulateFromJsonText(CollectionSettings(), Runtime::RecordRef(settings)));
        manager = Engine::SceneObject::Create("MedalsManager")->AddComponent<MedalsManager>();
        // The aliasing constructor of shared_ptr: the pointer leads to the area but shares
        // ownership of the whole save, so the area cannot be freed while the manager holds it.
        manager->Init(std::shared_ptr<LotteryAndMedalsArea>(save, area), settings);
    }

    // Grants m0 up to m(count-1) at grade 0, starting from m0 on each call. A test that calls it
    // again therefore grants the earlier medals a second time. Keep the count at 30 or below, the
    // number of medals the settings describe.
    void Grant(int count) {
        for (int i = 0; i < count; ++i) {
            manager->GrantMedal("m" + std::to_string(i), 0);
        }
    }

    // Showing is not enough for the lookup: two frames are stepped before the screen is searched
    // for. The result is empty if it did not open, so callers assert it before use.
    Engine::Ref<MedalsCollectionScreen> Open() {
        MedalsCollectionScreen::Show();
        StepFrames(2, kCollectionFrame);
        return UIScreenLayout::FindScreen<MedalsCollectionScreen>();
    }

    // Writes the row as medal ids in slot order, with "-" for an empty slot, so that one
    // comparison checks both which medals are featured and where.
    static std::vector<std::string> FeaturedRow(const MedalsCollectionScreen& screen) {
        std::vector<std::string> row;
        for (const auto& slot : screen.GetViews().featuredMedalSlots) {
            row.push_back(slot->ShownMedal() ? slot->ShownMedal()->Id() : "-");
        }
        return row;
    }

    MedalsSettings settings;
    // Declared before `area`, whose initializer dereferences it; members are initialized in the
    // order of declaration.
    std::shared_ptr<GameSaveData> save = Testing::NewSave();
    LotteryAndMedalsArea* area = &AreaOf<LotteryAndMedalsArea>(*save);
    Engine::Ref<MedalsManager> manager;
};

// Twenty is the least number of cells: 3 medals leave 17 padding cells, while 25 medals get 25
// cells and no padding.
TEST_F(MedalsCollectionScreenTest, TheGridPadsToTwentyCellsAndGrowsPastThem) {
    struct Case {
        int owned;
        std::size_t cells;
        bool noMedalsShown;
    };

    // The cases share one save and build on each other. Granting 25 after 3 repeats m0 to m2, and
    // the count of 25 filled cells shows that a repeated grant adds no second medal.
    for (const Case& c : {Case{0, 20, true}, Case{3, 20, false}, Case{25, 25, false}}) {
        SCOPED_TRACE(c.owned);
        Grant(c.owned);
        const auto screen = Open();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->Grid().Cells().size(), c.cells);
        // Padding cells have a model too, but one without a medal, so the filled cells are counted
        // apart from the total.
        int withMedal = 0;
        for (const auto& cell : screen->Grid().Cells()) {
            withMedal += cell->Model()->Medal ? 1 : 0;
        }
        EXPECT_EQ(withMedal, c.owned);
        EXPECT_EQ(screen->GetViews().noMedals->ActiveSelf(), c.noMedalsShown);
        EXPECT_EQ(screen->GetViews().selectYourMedals->ActiveSelf(), !c.noMedalsShown);
        // Closed and stepped before the next case, so that its lookup finds a newly opened screen
        // rather than this one.
        screen->Close();
        StepFrames(2, kCollectionFrame);
    }
    EXPECT_EQ(area->MedalCollectionOpenCount(), 3);
    // Opening it with a medal owned completes the first-medal tutorial.
    EXPECT_TRUE(manager->TutorialCompleted());
}

// Granting features a medal by itself while slots are free: two grants fill slots 0 and 1 of the
// nine. The screen stays open throughout, so the later checks see it follow the manager's changes
// without being reopened.
TEST_F(MedalsCollectionScreenTest, TheFeaturedRowFollowsTheSlotsAndTheBadgesTheSeenState) {
    Grant(2);
    const auto screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_THAT(FeaturedRow(*screen), ElementsAre("m0", "m1", "-", "-", "-", "-", "-", "-", "-"));
    const auto& first = screen->Grid().Cells()[0];
    EXPECT_TRUE(first->BadgeShown());
    // Marking one medal as seen must clear only its own cell's badge; the second cell keeps its
    // badge.
    manager->MarkMedalAsSeen(manager->PlayerMedals()[0]);
    EXPECT_FALSE(first->BadgeShown());
    EXPECT_TRUE(screen->Grid().Cells()[1]->BadgeShown());
    // Unfeaturing changes the row at once; the grid keeps its cells.
    manager->UnEquipMedal(manager->PlayerMedals()[0]);
    EXPECT_THAT(FeaturedRow(*screen), ElementsAre("-", "m1", "-", "-", "-", "-", "-", "-", "-"));
    EXPECT_EQ(screen->Grid().Cells()[0], first);
}

TEST_F(MedalsCollectionScreenTest, OnlyCellsAndSlotsWithAMedalAskForItsPreview) {
    Grant(1);
    const auto screen = Open();
    ASSERT_TRUE(screen);
    // Declared before the subscription, and so destroyed after it, because the handler writes to
    // this list by reference.
    std::vector<std::string> asked;
    auto subscription = screen->PreviewRequested.Subscribe(
        [&](const std::shared_ptr<Medal>& medal) { asked.push_back(medal->Id()); });
    const auto& cells = screen->Grid().Cells();
    // Cell 1 is padding and slot 1 is empty, so of the four clicks only those on cell 0 and slot 0
    // may ask, each for m0.
    cells[0]->GetViews().previewButton->OnPointerClick({});
    cells[1]->GetViews().previewButton->OnPointerClick({});
    const auto& slots = screen->GetViews().featuredMedalSlots;
    slots[0]->SceneObject()->GetComponent<Engine::UI::Button>()->OnPointerClick({});
    slots[1]->SceneObject()->GetComponent<Engine::UI::Button>()->OnPointerClick({});
    EXPECT_THAT(asked, ElementsAre("m0", "m0"));
    StepFrames(2, kCollectionFrame);
    // The preview opens above the collection, which stays.
    EXPECT_TRUE(UIScreenLayout::FindScreen<MedalPreviewScreen>());
    EXPECT_TRUE(UIScreenLayout::FindScreen<MedalsCollectionScreen>());
}

// Starting at index 2 of five, three steps forward give m3, m4 and, past the end, m0; one step
// back from m0 wraps to m4.
TEST_F(MedalsCollectionScreenTest, ThePreviewWrapsRoundMarkingEachShownMedalSeen) {
    Grant(5);
    MedalPreviewScreen::Show(
        MedalPreviewScreen::Input{.SelectedMedal = manager->PlayerMedals()[2]});
    StepFrames(2, kCollectionFrame);
    const auto screen = UIScreenLayout::FindScreen<MedalPreviewScreen>();
    ASSERT_TRUE(screen);
    std::vector<std::string> shown{screen->GetSelectedMedal()->Id()};
    for (int i = 0; i < 3; ++i) {
        screen->GetViews().nextButton->OnPointerClick({});
        shown.push_back(screen->GetSelectedMedal()->Id());
    }
    screen->GetViews().previousButton->OnPointerClick({});
    shown.push_back(screen->GetSelectedMedal()->Id());
    EXPECT_THAT(shown, ElementsAre("m2", "m3", "m4", "m0", "m4"));
    // m1 is the one medal the walk never reaches, so it alone stays unseen. This also shows that
    // opening the preview does not mark the whole collection.
    std::vector<bool> seen;
    for (const auto& medal : manager->PlayerMedals()) {
        seen.push_back(medal->WasSeen());
    }
    EXPECT_THAT(seen, ElementsAre(true, false, true, true, true));
    // Stepping between medals stays within one opening, so the count does not rise with each medal
    // shown.
    EXPECT_EQ(area->MedalPreviewOpenCount(), 1);
}

// Two medals are enough for the whole round: the first press of next leaves the first medal and
// the second press comes back to it, which shows whether its model is kept or built anew.
TEST_F(MedalsCollectionScreenTest, ThePreviewShowsEachMedalsOwnModelWhichADragTurns) {
    Grant(2);
    const std::shared_ptr<Medal> first = manager->PlayerMedals()[0];
    MedalPreviewScreen::Show(MedalPreviewScreen::Input{.SelectedMedal = first});
    StepFrames(2, kCollectionFrame);
    const auto screen = UIScreenLayout::FindScreen<MedalPreviewScreen>();
    ASSERT_TRUE(screen);
    const MedalPreviewScreen::Views& views = screen->GetViews();
    const Engine::Ref<Engine::SceneObject> firstModel = screen->ShownModel();
    ASSERT_TRUE(firstModel);
    EXPECT_EQ(firstModel, first->MedalSceneObject()) << "the model every screen shares";
    // The tilt belongs to the model and the drag's turn to the holder above it, so the turn can be
    // reset without losing the tilt.
    EXPECT_EQ(firstModel->Transform().Parent(), &views.previewRoot->Transform());
    EXPECT_NEAR(firstModel->Transform().LocalEulerAngles().x, 15, 1e-3f) << "tilted forward";
    EXPECT_TRUE(views.rotateHint->ActiveSelf());
    // A drag turns the page's holder and the hint goes for good.
    Engine::UI::PointerEventData drag;
    // A purely horizontal drag, checked by the holder's y angle. Only a change is expected, not an
    // amount, so the test does not depend on the turning speed.
    drag.delta = {-20, 0};
    views.dragRotate->OnBeginDrag(drag);
    views.dragRotate->OnDrag(drag);
    views.dragRotate->OnEndDrag(drag);
    EXPECT_FALSE(views.rotateHint->ActiveSelf());
    EXPECT_NE(views.previewRoot->Transform().LocalEulerAngles().y, 0);
    // The next medal: the first's model hidden, the holder untwisted, the hint still gone.
    views.nextButton->OnPointerClick({});
    EXPECT_FALSE(firstModel->ActiveSelf());
    EXPECT_NE(screen->ShownModel(), firstModel);
    // Checked in the hierarchy rather than on the object alone, so an inactive holder would fail
    // here too.
    EXPECT_TRUE(screen->ShownModel()->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(views.previewRoot->Transform().LocalEulerAngles().y, 0);
    EXPECT_FALSE(views.rotateHint->ActiveSelf());
    views.nextButton->OnPointerClick({});
    EXPECT_EQ(screen->ShownModel(), firstModel) << "the same model again";
    EXPECT_TRUE(firstModel->ActiveSelf());
}

// A free slot lets the medal in and closes the preview; with all nine slots taken, the preview
// stays open and the medal keeps slot -1.
TEST_F(MedalsCollectionScreenTest, ThePreviewFeaturesInTheLowestFreeSlotOrShowsItsBubble) {
    struct Case {
        int owned;
        bool closes;
        std::int32_t slot;
    };

    // Ten medals: the tenth is not featured and every slot is taken; with one freed it goes in.
    for (const Case& c : {Case{10, false, -1}, Case{11, true, 3}}) {
        SCOPED_TRACE(c.owned);
        Grant(c.owned);
        if (c.closes) {
            // Freed only after the grant: m10 arrives while the slots are full and so stays
            // unfeatured. Were slot 3 free earlier, the grant itself could fill it and the equip
            // button would have nothing to do.
            manager->UnEquipMedal(manager->GetMedalAtSlot(3));
        }
        const std::shared_ptr<Medal> last = manager->PlayerMedals()[c.owned - 1];
        MedalPreviewScreen::Show(MedalPreviewScreen::Input{.SelectedMedal = last});
        StepFrames(2, kCollectionFrame);
        const auto screen = UIScreenLayout::FindScreen<MedalPreviewScreen>();
        ASSERT_TRUE(screen);
        // An unfeatured medal offers only the equip button, even when no slot is free for it.
        EXPECT_TRUE(screen->GetViews().equipButton->SceneObject()->ActiveSelf());
        EXPECT_FALSE(screen->GetViews().unequipButton->SceneObject()->ActiveSelf());
        screen->GetViews().equipButton->OnPointerClick({});
        StepFrames(2, kCollectionFrame);
        EXPECT_EQ(static_cast<bool>(UIScreenLayout::FindScreen<MedalPreviewScreen>()), !c.closes);
        EXPECT_EQ(last->SlotId(), c.slot);
        // The refused equip leaves the preview open, so it is closed here; otherwise the second
        // case could find this screen instead of its own.
        if (!c.closes) {
            screen->Close();
            StepFrames(2, kCollectionFrame);
        }
    }
}

// Goes through both screens: the cell's click opens the preview, showing the medal clears its
// badge in the grid behind, and taking it off closes the preview and empties slot 0 of the
// collection still open below.
TEST_F(MedalsCollectionScreenTest, TakingAMedalOffInThePreviewClosesItAndEmptiesTheRow) {
    Grant(1);
    const auto collection = Open();
    ASSERT_TRUE(collection);
    collection->Grid().Cells()[0]->GetViews().previewButton->OnPointerClick({});
    StepFrames(2, kCollectionFrame);
    const auto preview = UIScreenLayout::FindScreen<MedalPreviewScreen>();
    ASSERT_TRUE(preview);
    EXPECT_FALSE(collection->Grid().Cells()[0]->BadgeShown());
    preview->GetViews().unequipButton->OnPointerClick({});
    StepFrames(2, kCollectionFrame);
    EXPECT_FALSE(UIScreenLayout::FindScreen<MedalPreviewScreen>());
    EXPECT_THAT(FeaturedRow(*collection), ElementsAre("-", "-", "-", "-", "-", "-", "-", "-", "-"));
}

TEST_F(MedalsCollectionScreenTest, TheInventorySlotShowsTheLowestFeaturedMedalAndItsBadge) {
    auto object = Engine::SceneObject::Create("Slot");
    // Kept inactive until its parts are set, so that the slot does not become active without its
    // icons and button.
    object->SetActive(false);
    auto medalIcon = Engine::SceneObject::Create("MedalIcon")->AddComponent<Engine::UI::Image>();
    auto baseIcon = Engine::SceneObject::Create("BaseIcon")->AddComponent<Engine::UI::Image>();
    auto slot = object->AddComponent<MedalInventorySlot>();
    slot->SetParts(medalIcon, object->AddComponent<Engine::UI::Button>(), baseIcon, {}, {});
    object->SetActive(true);
    StepFrames(1, kCollectionFrame);
    EXPECT_FALSE(slot->ShowsFeaturedMedal());
    EXPECT_TRUE(baseIcon->SceneObject()->ActiveSelf());
    EXPECT_FALSE(slot->BadgeShown());
    // The medals' sprites, of which only the second is loaded.
    const Engine::Ref<Engine::Sprite> second = Engine::Sprite::Create("m1", {0, 0, 64, 64});
    // Only "Icons/m1" is registered. The lambda holds its own reference to the sprite and hands
    // out the same one, so it can be compared by identity below.
    Engine::Resources::Register("Icons/m1", [second] { return second.Shared(); });
    Grant(2);
    // Having a featured medal and having its sprite are separate: m0 is featured in slot 0, so the
    // base icon gives way although there is no sprite to show yet.
    EXPECT_TRUE(slot->ShowsFeaturedMedal());
    EXPECT_FALSE(slot->FeaturedMedalSprite()) << "the first medal's sprite is not loaded";
    EXPECT_FALSE(baseIcon->SceneObject()->ActiveSelf());
    EXPECT_TRUE(slot->BadgeShown());
    for (const auto& medal : manager->PlayerMedals()) {
        manager->MarkMedalAsSeen(medal);
    }
    EXPECT_FALSE(slot->BadgeShown());
    // With slot 0 emptied the second medal is the lowest featured one; with none the base icon.
    manager->UnEquipMedal(manager->PlayerMedals()[0]);
    EXPECT_TRUE(slot->ShowsFeaturedMedal());
    EXPECT_EQ(slot->FeaturedMedalSprite(), second);
    manager->UnEquipMedal(manager->PlayerMedals()[1]);
    EXPECT_FALSE(slot->ShowsFeaturedMedal());
    EXPECT_TRUE(baseIcon->SceneObject()->ActiveSelf());

    // Its button opens the collection through the medals' services, as the composition answers.
    class CollectionOpener : public MedalsServices {
    public:
        void ShowCollectionScreen() override { MedalsCollectionScreen::Show(); }
    };

    // Set only around the click and cleared at once, so the process-wide service does not stay
    // behind for other tests. The opener is needed just during the click; the frames stepped
    // afterwards do without it.
    MedalsServices::SetCurrent(std::make_shared<CollectionOpener>());
    slot->SceneObject()->GetComponent<Engine::UI::Button>()->OnPointerClick({});
    MedalsServices::SetCurrent(nullptr);
    StepFrames(2, kCollectionFrame);
    EXPECT_TRUE(UIScreenLayout::FindScreen<MedalsCollectionScreen>());
}

}  // namespace
}  // namespace Game
