/*
 * Opens the backpack offer in a scene built in code and checks what it shows, how it is taken and
 * which answer the opener gets. The fixture registers a builder under the screen's scene name, so
 * showing the screen runs that builder and then steps frames until the window stands. The builder
 * leaves its views in the fixture, where the tests press buttons and read texts directly. The
 * answer callback keeps the last result and a running count, which together reveal a second answer
 * that a result alone would hide.
 */
#include "hero_screens/backpacks/backpack_screen.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "hero_screens/backpacks/backpack_screens_component_types.h"
#include "hud/ticket_rewarded_video_test_support.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_component_types.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

// Two backpacks cover both descriptions: "pouch" is known from the start and so counts as owned,
// while "sack" is not owned and can be offered for a video.
constexpr const char* kSettings = R"({"_backpackSettings": {
    "_backpacks": [{"_id": "pouch", "_knownFromStart": true},
                   {"_id": "sack", "_capacityBonus": 5, "_availableForVideo": true}],
    "_defaultBackpack": "pouch", "_adsOrder": ["sack"]}})";

// The previews the screen reports.
class RecordingEquipmentServices final : public EquipmentServices {
public:
    // Joins id and count into one string, so the second preview of the sack is recorded as "sack
    // 2".
    void TrackBackpackPreview(const std::string& id, int count) override {
        previews.push_back(id + " " + std::to_string(count));
    }

    std::vector<std::string> previews;
};

class BackpackScreenTest : public Testing::BuildingsTest {
protected:
    // The component types, the equipment services and the screen manager are in place before a
    // test shows the screen, since building and loading it uses them. The scene is only registered
    // here; Build runs when the screen is opened.
    BackpackScreenTest() {
        Start(kSettings);
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        RegisterBackpackScreensComponentTypes();
        EquipmentServices::SetCurrent(equipment);
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Engine::SceneManager::AddSceneToApplication("BackpackScreen",
                                                    [this](Engine::Scene scene) { Build(scene); });
    }

    // The current equipment services are global, so they are cleared to keep this recorder from
    // staying installed for the next test.
    ~BackpackScreenTest() override { EquipmentServices::SetCurrent(nullptr); }

    void Build(Engine::Scene scene) {
        auto root = Loomwork::UI::NewScreenRoot("BackpackScreen", scene);
        Engine::Transform& under = root->Transform();
        // Build runs again for each opening, so the references to the previous screen's objects
        // are dropped first.
        views = {};
        views.canvasGroup = Element("Window", under)->AddComponent<Engine::UI::CanvasGroup>();
        views.closeButton = Element("CloseButton", under)->AddComponent<Engine::UI::Button>();
        views.getButton = Element("GetButton", under)->AddComponent<Engine::UI::Button>();
        views.touchBlocker = Element("TouchBlocker", under)->AddComponent<Engine::UI::Button>();
        views.placesRoot = Element("Places", under);
        // The text component goes on before the localization module that shares its object.
        auto text = [&under](const char* name) {
            auto object = Element(name, under);
            object->AddComponent<Engine::UI::UIText>();
            return object->AddComponent<Loomwork::Localization::LocalizedTextModule>();
        };
        views.descriptionText = text("Description");
        views.placesText = text("PlacesText");
        views.ticketRewardedVideoButtonModule =
            Element("TakeOffer", under)->AddComponent<TicketRewardedVideoButtonModule>();
        Testing::AddTicketAndAdButtons(*views.ticketRewardedVideoButtonModule);
        auto screen = root->AddComponent<BackpackScreen>();
        screen->SetParts(Loomwork::UI::QuietScreenParts());
        screen->SetViews(views);
        // Activated last: the views must be set before the screen wakes, because waking subscribes
        // to the buttons found in them.
        root->SetActive(true);
    }

    // Opens the offer and, unless told otherwise, lets it pop in.
    Engine::Ref<BackpackScreen> Offer(BackpackScreen::Input input, bool popIn = true) {
        // The count tells one answer from two equal ones, which the stored result can't.
        BackpackScreen::Show(std::move(input), [this](const PurchaseScreenResult& result) {
            answer = result;
            ++answers;
        });
        // Four frames of 0.2 s give the window 0.8 s to pop in. The single frame of 0.01 s loads
        // the screen but leaves the window still moving.
        StepFrames(popIn ? 4 : 1, popIn ? 0.2f : 0.01f);
        return UIScreenLayout::FindScreen<BackpackScreen>();
    }

    // Closes without naming a result, which the opener receives as None, then steps 0.8 s so that
    // the screen is gone before the next one opens.
    void CloseAndSettle(BackpackScreen& screen) {
        screen.Close();
        StepFrames(4, 0.2f);
    }

    std::shared_ptr<RecordingEquipmentServices> equipment =
        std::make_shared<RecordingEquipmentServices>();
    BackpackScreen::Views views;
    std::optional<PurchaseScreenResult> answer;
    int answers = 0;
};

// What the offer shows: the description by ownership, the places line only above 0, the module
// or the get button; each opening counts one more preview of the backpack.
TEST_F(BackpackScreenTest, TheOfferShowsItsTextsPlacesAndButtonAndCountsThePreview) {
    struct Case {
        const char* id;
        int places;
        bool isFree;
        const char* description;
        bool placesShown;
    };

    // The second row differs from the first only in its 0 places, the third only in its owned id.
    // The last is the free offer, which swaps the module for the get button.
    const Case cases[] = {
        {"sack", 5, false, "backpack_screen_description_text", true},
        {"sack", 0, false, "backpack_screen_description_text", false},
        {"pouch", 5, false, "buy_backpack_no_skin_key", true},
        {"sack", 10, true, "backpack_screen_description_text", true},
    };
    // Seen counts stay in the save across the cases although the recorder is cleared for each. The
    // sack therefore reports 1, 2 and, after the pouch's own 1, 3.
    int sackPreviews = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.places));
        equipment->previews.clear();
        Engine::Ref<BackpackScreen> screen =
            Offer({.ID = c.id, .Places = c.places, .IsFree = c.isFree});
        ASSERT_TRUE(screen);
        EXPECT_EQ(views.descriptionText->Key(), c.description);
        EXPECT_EQ(views.placesRoot->ActiveSelf(), c.placesShown);
        EXPECT_EQ(views.placesText->Key(), "backpack_places_key");
        EXPECT_EQ(views.getButton->SceneObject()->ActiveSelf(), c.isFree);
        EXPECT_EQ(views.ticketRewardedVideoButtonModule->SceneObject()->ActiveSelf(), !c.isFree);
        EXPECT_EQ(views.ticketRewardedVideoButtonModule->AdsPlacement(),
                  "ad_rewarded_get_backpack");
        EXPECT_EQ(views.ticketRewardedVideoButtonModule->TicketPlacement(), "GetBackpack");
        const int expected = std::string(c.id) == "sack" ? ++sackPreviews : 1;
        EXPECT_EQ(equipment->previews,
                  (std::vector<std::string>{std::string(c.id) + " " + std::to_string(expected)}));
        CloseAndSettle(*screen);
        EXPECT_EQ(answer, PurchaseScreenResult::None);
    }
}

// A skipped ad leaves the offer open; a ticket takes it. The stand's close as the hero walks out
// during that close keeps the answer, given once; the ticket leaves the save.
TEST_F(BackpackScreenTest, ATicketTakesTheOfferAndTheFirstCloseWins) {
    // With tickets in the save the module offers the ticket before the video, which the state
    // check below confirms.
    AreaOf<ResourceStorageArea>(*save).ChangeTickets(2, "test");
    Engine::Ref<BackpackScreen> screen = Offer({.ID = "sack", .Places = 5});
    ASSERT_TRUE(screen);
    ASSERT_EQ(views.ticketRewardedVideoButtonModule->State(), TicketAdState::Ticket);
    // Reports an unsuccessful ad. The screen must still be found 0.8 s later, with no answer
    // given.
    Testing::EndAd(*views.ticketRewardedVideoButtonModule, false);
    StepFrames(4, 0.2f);
    EXPECT_TRUE(UIScreenLayout::FindScreen<BackpackScreen>());
    EXPECT_EQ(answers, 0);

    // Read just before the click, so the later check measures this one ticket whatever the balance
    // was.
    const int tickets = AreaOf<ResourceStorageArea>(*save).GetTickets();
    Testing::ClickTicket(*views.ticketRewardedVideoButtonModule);
    // Comes while the take is already closing the screen. If it won, the answer would be None
    // instead of Purchased.
    screen->Close();
    StepFrames(4, 0.2f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<BackpackScreen>());
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(answer, PurchaseScreenResult::Purchased);
    EXPECT_EQ(AreaOf<ResourceStorageArea>(*save).GetTickets(), tickets - 1);
    EXPECT_NE(std::find(trace->begin(), trace->end(), "spend feedback Money"), trace->end());
}

// A watched ad and the free get button take the offer as the ticket does.
TEST_F(BackpackScreenTest, AWatchedAdOrTheGetButtonTakesTheOffer) {
    Engine::Ref<BackpackScreen> screen = Offer({.ID = "sack", .Places = 5});
    ASSERT_TRUE(screen);
    Testing::EndAd(*views.ticketRewardedVideoButtonModule, true);
    StepFrames(4, 0.2f);
    EXPECT_EQ(answer, PurchaseScreenResult::Purchased);

    // Emptied so that the second half can't pass on the first offer's answer.
    answer.reset();
    screen = Offer({.ID = "sack", .Places = 5, .IsFree = true});
    ASSERT_TRUE(screen);
    views.getButton->OnPointerClick({});
    // The second click lands before any frame has passed and must add nothing: one answer for the
    // ad and one for the get button make 2.
    views.getButton->OnPointerClick({});
    StepFrames(4, 0.2f);
    EXPECT_EQ(answer, PurchaseScreenResult::Purchased);
    EXPECT_EQ(answers, 2);
}

// The back button while the window pops in is swallowed; once it stands, back closes untaken.
TEST_F(BackpackScreenTest, TheBackButtonWaitsForTheWindowToStand) {
    // Opened without the pop-in, so the first back press arrives while the window is still moving.
    Engine::Ref<BackpackScreen> screen = Offer({.ID = "sack", .Places = 5}, false);
    ASSERT_TRUE(screen);
    Loomwork::BackButtonPressedEventArgs early;
    screen->OnBackButtonPressed(early);
    EXPECT_EQ(early.Result(), Loomwork::BackButtonPressedEventResult::Suppress);
    StepFrames(4, 0.2f);
    // The suppressed press must not be remembered: the screen is still open after the window has
    // settled.
    ASSERT_TRUE(UIScreenLayout::FindScreen<BackpackScreen>());

    Loomwork::BackButtonPressedEventArgs back;
    screen->OnBackButtonPressed(back);
    StepFrames(4, 0.2f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<BackpackScreen>());
    EXPECT_EQ(answer, PurchaseScreenResult::None);
}

}  // namespace
}  // namespace Game
