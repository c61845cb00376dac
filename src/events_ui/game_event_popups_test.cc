/*
 * Drives the live events' popups and the screens that host them through real scenes, with time
 * moved only by stepped frames. The fixture puts the hero on an event's own island, registers the
 * component types and adds the screens' scenes; each test then opens a screen or builds a popup,
 * steps frames through the entrance, acts on it by raising clicks or calling methods, and steps
 * again until the exit has played. Checks made between two steps depend on exact elapsed time, so
 * the frame counts follow from the 0.2 s motions. Input ignored during an entrance, closes
 * reported once and the state left afterwards are the main things checked.
 */
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "events/game_event_view_content.h"
#include "events/game_events_controller.h"
#include "events_ui/challenge_event_golden_ticket_screen.h"
#include "events_ui/game_event_forced_completion_screen.h"
#include "events_ui/game_event_info_screen.h"
#include "events_ui/game_event_info_widgets.h"
#include "events_ui/game_event_message_screen.h"
#include "events_ui/game_event_orders_character_info_panel.h"
#include "events_ui/game_event_popup.h"
#include "events_ui/game_event_screen_test_support.h"
#include "events_ui/gems_mine_loot_screen.h"
#include "game/play/game_manager.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_component_types.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/location_area.h"
#include "save/travel_type.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

using Testing::AddShippedScreenScene;

// The forced-completion scene whose screen holds no popup.
std::string WithoutPopup(std::string text) {
    // The match is literal, id and spacing included: if the scene's text no longer holds it,
    // `find` gives `npos` and `erase` throws `std::out_of_range`. The leading comma goes with the
    // field so that the JSON stays valid, which needs `_popup` to follow another field.
    const std::string field = ", \"_popup\": 132222";
    text.erase(text.find(field), field.size());
    return text;
}

// "fair" is played on its own island; finishing its activity takes the hero home.
constexpr const char* kFairOnItsIsland = R"({"_wildIslandSettings": {"_gameEventIslands": [
    {"_levelName": "FairIsland"}]}})";

// Holds one game manager and one events controller per test, with the hero already on
// "FairIsland". The tests share nothing but this setup, so a test that moves the hero or leaves a
// screen open has to put that right only for its own later cases.
class GameEventPopupsTest : public Testing::BuildingsTest {
protected:
    GameEventPopupsTest() {
        Start(kFairOnItsIsland);
        RegisterCurrentSaveQueries();
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        // The scene texts name their components by type, so the types are registered before a test
        // loads a scene.
        RegisterEventsUiComponentTypes();
        Engine::ComponentTypes::Register<GameEventViewContent>();  // the events' looks
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        AddShippedScreenScene<GameEventInfoScreen>("GameEventInfoScreen", "GameEventInfoScreen");
        AddShippedScreenScene<GameEventForcedCompletionScreen>("GameEventForcedCompletionScreen",
                                                               "GameEventForcedCompletionScreen");
        // The same shipped scene a second time, under a name of its own and with its text passed
        // through `WithoutPopup`; a test picks the variant by this name.
        AddShippedScreenScene<GameEventForcedCompletionScreen>(
            "ForcedCompletionWithoutPopup", "GameEventForcedCompletionScreen", &WithoutPopup);
        AddShippedScreenScene<GameEventMessageScreen>("GameEventMessageScreen",
                                                      "GameEventMessageScreen");
        AddShippedScreenScene<ChallengeEventGoldenTicketScreen>("ChallengeEventGoldenTicketScreen",
                                                                "ChallengeEventGoldenTicketScreen");
        // The manager comes first because the controller is created from it, and is then told of
        // the controller in turn.
        manager = Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
        controller = GameEventsController::Create(*manager, nullptr);
        manager->SetGameEventsController(controller);
        // Being on the event's island is what makes finishing its activity visible: the current
        // level then changes from "FairIsland" to "Level".
        SaveArea<LocationArea>(CurrentSave())
            ->SetCurrentLocation("FairIsland", TravelType::ForceTravel, {});
        // A frame of zero length lets pending work run without moving any tween.
        StepFrame(0);
    }

    ~GameEventPopupsTest() override {
        // Disposed explicitly, since the reset below drops only the fixture's own pointer and
        // would not end a controller that is shared. The closing frame runs while the rest of the
        // fixture still stands.
        controller->Dispose();
        controller.reset();
        StepFrame(0);
    }

    // `path` starts below the screen's own object and names each level of the hierarchy. The
    // result of `Find` is dereferenced unchecked, so a path has to match the scene exactly;
    // renaming an object there means changing the paths here.
    template <class TScreen>
    static Engine::Ref<Loomwork::UI::LoomButton> Button(const TScreen& screen,
                                                        const std::string& path) {
        return screen.SceneObject()
            ->Transform()
            .Find(path)
            ->SceneObject()
            ->template GetComponent<Loomwork::UI::LoomButton>();
    }

    Engine::Ref<GameManager> manager;
    std::shared_ptr<GameEventsController> controller;
};

// The callback comes once the card is in and the last element has started: 0.2 s and one
// interval per element, however long the elements take.
TEST_F(GameEventPopupsTest, ShowCallsBackAfterTheCardAndOneIntervalPerElement) {
    // `seconds` is 0.2 plus `elements` times the default interval of 0.05, which the scene text
    // leaves unset: three elements give 0.2 + 0.15 = 0.35.
    struct Case {
        int elements;
        float seconds;
    };

    for (const Case& c : {Case{0, 0.2f}, Case{3, 0.35f}}) {
        std::string elements;
        std::string objects;
        for (int i = 0; i < c.elements; ++i) {
            // Objects take the even ids from 10 and their RectTransforms the odd ones from 11,
            // clear of the popup's own 1 to 4. With three elements the objects are 10, 12 and 14,
            // and the animated list reads "11, 13, 15".
            const std::string id = std::to_string(11 + 2 * i);
            elements += (i == 0 ? "" : ", ") + id;
            objects += R"(, {"id": )" + std::to_string(10 + 2 * i)
                       + R"(, "name": "E", "parent": 1, "components": [{"id": )" + id
                       + R"(, "type": "Engine.UI.RectTransform"}]})";
        }
        // The element duration of 0.5 s is far longer than the interval, so a callback that waited
        // for the elements to finish would come too late for the check below. The text is joined
        // from pieces: the list of ids closes the popup's fields, then the element objects follow
        // as its children.
        const std::string text =
            R"({"objects": [{"id": 1, "name": "Popup", "components": [{"id": 2, "type": "Engine.UI.RectTransform"}, {"id": 3, "type": "Engine.UI.CanvasGroup"}, {"id": 4, "type": "Game.GameEventInfoPopup", "fields": {"_canvasGroup": 3, "_animateElementDuration": 0.5, "_animatedElements": [)"
            + elements + "]}}]}" + objects + "]}";
        const auto roots = Engine::SceneFile::Parse("Popup.json", text)
                               ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
        const auto popup = roots.front()->GetComponent<GameEventInfoPopup>();
        ASSERT_TRUE(popup);
        EXPECT_FLOAT_EQ(popup->ShowSeconds(), c.seconds);
        popup->PrepareElementsBeforeShow();
        // Preparing takes effect at once, with no frame between, so the popup can't flash at full
        // size before its entrance.
        EXPECT_EQ(popup->Transform().LocalScale().x, 0);
        bool shown = false;
        popup->Show([&shown] { shown = true; });
        // The number of whole steps in the wait, less one. Adding 0.5 rounds the quotient, which
        // as a float may fall just under a whole number. For 0.2 s it is 8 - 1 = 7 steps, or 0.175
        // s; for 0.35 s it is 14 - 1 = 13 steps, or 0.325 s.
        const int before = static_cast<int>(c.seconds / 0.025f + 0.5f) - 1;
        StepFrames(before, 0.025f);
        EXPECT_FALSE(shown) << c.elements << " elements";
        // Two steps rather than one carry the time clearly past the mark, to 0.225 s and 0.375 s,
        // so rounding in the summed frame times can't decide the result.
        StepFrames(2, 0.025f);
        EXPECT_TRUE(shown) << c.elements << " elements";
        // The card itself has reached full size, though with three elements the last ones are
        // still growing.
        EXPECT_FLOAT_EQ(popup->Transform().LocalScale().x, 1);
        Engine::Object::Destroy(roots.front().Get());
        StepFrame(0);
    }
}

TEST(ForcedCompletionTextsTest, TheEndScreenTellsOfNothingToExchange) {
    struct Case {
        const char* noExchange;
        const char* forceClose;
        bool endScreen;
        const char* title;
        const char* description;
    };

    // The title depends on the mode alone: it stays the default even where the event brings its
    // own description. The description takes the key of its mode and ignores the other, so
    // "fair_nothing_left" has no effect in the last case, where "fair_sold_out" is used.
    for (const Case& c : {
             Case{"", "", true, "ev_forcecomplete_no_exchange_key",
                  "ev_forcecomplete_no_exchange_description_key"},
             Case{"fair_nothing_left", "", true, "ev_forcecomplete_no_exchange_key",
                  "fair_nothing_left"},
             Case{"", "", false, "ev_forcecomplete_title_key", "ev_forcecomplete_description_key"},
             Case{"fair_nothing_left", "fair_sold_out", false, "ev_forcecomplete_title_key",
                  "fair_sold_out"},
         }) {
        const ForcedCompletionTexts texts =
            ChooseForcedCompletionTexts(c.noExchange, c.forceClose, c.endScreen);
        EXPECT_EQ(texts.titleKey, c.title);
        EXPECT_EQ(texts.descriptionKey, c.description);
    }
}

// The shipped info card pages through its three pages: the popup's own got-it stays off, the
// tutorial's shows on the last page; going back fades to the page before, and the first page
// switches at once; the step stays within the pages. The tutorial's got-it closes the screen,
// not through focus.
TEST_F(GameEventPopupsTest, TheInfoCardPagesToItsGotItAndClosesWithoutFocus) {
    // Empty until the result arrives, which tells a callback that never ran from one that reported
    // false.
    std::optional<bool> focus;
    GameEventInfoScreen::Show(
        [&focus](const GameEventInfoScreen::Result& result) { focus = result.FocusPressed; });
    // Only 0.02 s in, the entrance is still running, so the back button below has to be swallowed
    // rather than close the screen.
    StepFrames(2, 0.01f);
    auto screen = UIScreenLayout::FindScreen<GameEventInfoScreen>();
    ASSERT_TRUE(screen);
    Loomwork::BackButtonPressedEventArgs early;
    screen->OnBackButtonPressed(early);
    EXPECT_EQ(early.Result(), Loomwork::BackButtonPressedEventResult::Suppress);
    StepFrames(4, 0.1f);
    ASSERT_TRUE(screen->IsInteractable());

    const auto tutorial = screen->SceneObject()->GetComponentsInChildren<PagingTutorial>().front();
    const auto& pages = tutorial->Pages();
    ASSERT_EQ(pages.size(), 3u);
    // Two got-it buttons lie on this card: the popup's own, which the tutorial has taken over, and
    // the tutorial's, which is the one that closes it.
    const auto ownGotIt = Button(*screen, "PopupRoot/InfoPopup/InfoGotIt");
    const auto tutorialGotIt = Button(*screen, "PopupRoot/InfoPopup/InfoPaging/InfoTutorialGotIt");
    const auto next = Button(*screen, "PopupRoot/InfoPopup/InfoPaging/InfoControls/InfoNext");
    EXPECT_FALSE(ownGotIt->Interactable());
    EXPECT_FALSE(tutorialGotIt->SceneObject()->ActiveSelf());
    EXPECT_EQ(pages[0]->Alpha(), 1);
    EXPECT_EQ(pages[1]->Alpha(), 0);

    // Both clicks land in one frame. The step and the got-it button follow at once, 0 to 1 to 2,
    // while the pages' alphas need the 0.2 s stepped below.
    next->OnClick.Raise();
    next->OnClick.Raise();
    EXPECT_EQ(tutorial->Step(), 2);
    EXPECT_TRUE(tutorialGotIt->SceneObject()->ActiveSelf());
    EXPECT_FALSE(ownGotIt->Interactable());
    StepFrames(2, 0.1f);
    EXPECT_EQ(pages[2]->Alpha(), 1);

    // With three pages the steps run from 0 to 2, so 7 is held at 2 and, further down, -3 at 0.
    tutorial->SetStep(7);
    EXPECT_EQ(tutorial->Step(), 2);
    tutorial->Previous();
    EXPECT_EQ(tutorial->Step(), 1);
    EXPECT_EQ(pages[2]->Alpha(), 1) << "the page fades out rather than vanishing";
    StepFrames(2, 0.1f);
    EXPECT_EQ(pages[1]->Alpha(), 1);
    EXPECT_EQ(pages[2]->Alpha(), 0);
    tutorial->SetStep(-3);
    EXPECT_EQ(tutorial->Step(), 0);
    // No frame is stepped after `SetStep(-3)`, so these alphas prove the switch happens without a
    // fade, unlike the step from page 2 to page 1 above.
    EXPECT_EQ(pages[0]->Alpha(), 1) << "the first page switches at once";
    EXPECT_EQ(pages[1]->Alpha(), 0);

    // Raising the event directly reaches its listeners without a real tap, so it works here
    // although the step is back at 0 and not on the last page.
    tutorialGotIt->OnClick.Raise();
    StepFrames(4, 0.1f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<GameEventInfoScreen>());
    EXPECT_EQ(focus, std::optional<bool>(false));
}

// The focus buttons need the open main event screen; without one the card stays. A close
// through focus reports it in the result.
// An icon line of the card takes the icon and the text its settings give.
TEST_F(GameEventPopupsTest, AnInfoLineShowsTheIconAndTextItIsGiven) {
    const auto sprite = Engine::Sprite::Create("Icons/Balloon", Engine::Rect{0, 0, 8, 8});
    auto line = Engine::SceneObject::Create("InfoLine");
    auto icon =
        Engine::SceneObject::Create("Icon", line->Transform())->AddComponent<Engine::UI::Image>();
    auto textObject = Engine::SceneObject::Create("Text", line->Transform());
    textObject->AddComponent<Engine::UI::UIText>();
    auto text = textObject->AddComponent<Loomwork::Localization::LocalizedTextModule>();
    auto element = line->AddComponent<GameEventInfoElement>();
    // The parts are handed over first because `Initialize` writes the icon and the key into them.
    // No screen is open and no frame is stepped: the line fills in at once.
    element->SetParts(icon, text);
    element->Initialize({.Icon = sprite, .DescriptionKey = "ev_spring_fair_info_balloons"});
    // Compares the pointers, so the image has to show the very sprite it was given and not an
    // equal one.
    EXPECT_EQ(icon->Sprite().Get(), sprite.Get());
    EXPECT_EQ(text->Key(), "ev_spring_fair_info_balloons");
}

// The orders panel's search closes the card, on the character's island only when the island has
// one of the character's buildings to look at (none here: the card stays), and always elsewhere.
TEST_F(GameEventPopupsTest, TheOrdersPanelsSearchClosesTheCardUnlessTheIslandLacksTheCharacter) {
    // The hero stands on "FairIsland", so the first case names the current island and the second a
    // different one. `what` labels a failure.
    const struct {
        const char* what;
        std::vector<std::string> characterLevels;
        bool closes;
    } cases[] = {
        {"the character's island, no building of it", {"FairIsland"}, false},
        {"another island", {"Level"}, true},
    };

    for (const auto& c : cases) {
        GameEventInfoScreen::Show([](const GameEventInfoScreen::Result&) {});
        StepFrames(6, 0.1f);
        const auto screen = UIScreenLayout::FindScreen<GameEventInfoScreen>();
        ASSERT_TRUE(screen) << c.what;
        const auto panel = Engine::SceneObject::Create("OrdersPanel", screen->Popup()->Transform())
                               ->AddComponent<GameEventOrdersCharacterInfoPanel>();
        // The search needs only the popup to close, the receiver and its levels here; the display
        // parts stay empty.
        panel->SetParts({.parentPopup = screen->Popup(),
                         .receiverId = "fair_stall",
                         .characterLevels = c.characterLevels,
                         .requimentsContainer = {},
                         .resourceItemTemplate = {},
                         .completedState = {},
                         .characterLockedState = {},
                         .infoState = {},
                         .searchButton = {},
                         .noOrdersRoot = {},
                         .noOrdersText = {}});
        panel->SearchCharacter();
        StepFrames(6, 0.1f);
        EXPECT_EQ(!UIScreenLayout::FindScreen<GameEventInfoScreen>(), c.closes) << c.what;
        // The case in which the card stays leaves its screen open. It is closed here, so that the
        // next case's `FindScreen` can't pick up the old one.
        if (const auto open = UIScreenLayout::FindScreen<GameEventInfoScreen>()) {
            open->Popup()->Close();
            StepFrames(6, 0.1f);
        }
    }
}

TEST_F(GameEventPopupsTest, OnlyAFocusCloseReportsFocus) {
    std::optional<bool> focus;
    GameEventInfoScreen::Show(
        [&focus](const GameEventInfoScreen::Result& result) { focus = result.FocusPressed; });
    StepFrames(6, 0.1f);
    const auto screen = UIScreenLayout::FindScreen<GameEventInfoScreen>();
    ASSERT_TRUE(screen);
    // No main event screen is open in this test, so the button finds nothing to focus and the
    // screen must still be there 0.4 s later.
    Button(*screen, "PopupRoot/InfoPopup/InfoPages/InfoPageQuests/InfoFocusQuests")
        ->OnClick.Raise();
    StepFrames(4, 0.1f);
    ASSERT_TRUE(UIScreenLayout::FindScreen<GameEventInfoScreen>());
    // The second call arrives in the same frame, while the first close is under way, and must not
    // disturb the result already on its way.
    screen->Popup()->Close(true);
    screen->Popup()->Close(true);
    StepFrames(4, 0.1f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<GameEventInfoScreen>());
    EXPECT_EQ(focus, std::optional<bool>(true));
}

// Only as end screen does the close finish the event's activity (here: home from the event's
// island), a second after the screen has gone; a screen without its popup closes at once and
// still finishes.
TEST_F(GameEventPopupsTest, OnlyTheEndScreenFinishesTheEventsActivity) {
    struct Case {
        const char* scene;
        bool endScreen;
        const char* levelAfter;
    };

    for (const Case& c : {Case{"GameEventForcedCompletionScreen", false, "FairIsland"},
                          Case{"GameEventForcedCompletionScreen", true, "Level"},
                          Case{"ForcedCompletionWithoutPopup", true, "Level"}}) {
        // Set anew for each case, because an end-screen case leaves the hero on "Level" and the
        // next would otherwise start there.
        SaveArea<LocationArea>(CurrentSave())
            ->SetCurrentLocation("FairIsland", TravelType::ForceTravel, {});
        int closed = 0;
        GameEventForcedCompletionScreen::Show(
            c.scene, GameEventForcedCompletionScreenParameters{.UseAsEndScreen = c.endScreen},
            [&closed](const auto&) { ++closed; });
        StepFrames(6, 0.1f);
        // Skipped for the scene without a popup: its screen has closed by itself within the 0.6 s
        // stepped above, and so there is no button to press.
        if (const auto screen = UIScreenLayout::FindScreen<GameEventForcedCompletionScreen>()) {
            EXPECT_EQ(screen->Popup()->Title()->Key(),
                      c.endScreen ? ForcedCompletionPopup::DefaultNoExchangeTitleKey
                                  : ForcedCompletionPopup::DefaultTitleKey);
            Button(*screen, "PopupRoot/ForcedCompletionPopup/ForcedCompletionGotIt")
                ->OnClick.Raise();
            StepFrames(4, 0.1f);
        }
        EXPECT_FALSE(UIScreenLayout::FindScreen<GameEventForcedCompletionScreen>()) << c.scene;
        EXPECT_EQ(closed, 1) << c.scene;
        // Checked before the one-second delay is over: at most 0.4 s after the click, or 0.6 s
        // after opening where no popup exists. The next eight frames bring those to 1.2 s and 1.4
        // s, past the delay, so the level may only change between the two checks.
        EXPECT_EQ(GameManager::CurrentLevelName(), "FairIsland") << c.scene;
        StepFrames(8, 0.1f);
        EXPECT_EQ(GameManager::CurrentLevelName(), c.levelAfter) << c.scene;
    }
}

// An event's looks with a message card (header, description and a got-it button), or without
// one.
Engine::Ref<GameEventViewContent> MessageLooks(bool withCard) {
    // Both variants contain the card's object; they differ only in whether the looks refer to it.
    // `messagePopup` names the object, id 10, while the card's own fields name components, such as
    // 32 for the button.
    const std::string card = withCard ? R"("fields": {"messagePopup": 10})" : R"("fields": {})";
    const std::string text =
        R"({"objects": [{"id": 1, "name": "FairLooks", "components": [{"id": 2, "type": "Game.GameEventViewContent", )"
        + card + R"(}]},
        {"id": 10, "name": "FairMessagePopup", "parent": 1, "components": [{"id": 11, "type": "Engine.UI.RectTransform"}, {"id": 12, "type": "Engine.UI.CanvasGroup"}, {"id": 13, "type": "Game.GameEventMessagePopup", "fields": {"_canvasGroup": 12, "_gotItButton": 32, "_header": 22, "_description": 27}}]},
        {"id": 20, "name": "MessageHeader", "parent": 10, "components": [{"id": 21, "type": "Engine.UI.RectTransform"}, {"id": 23, "type": "Engine.UI.UIText"}, {"id": 22, "type": "Loomwork.Localization.LocalizedTextModule"}]},
        {"id": 25, "name": "MessageDescription", "parent": 10, "components": [{"id": 26, "type": "Engine.UI.RectTransform"}, {"id": 28, "type": "Engine.UI.UIText"}, {"id": 27, "type": "Loomwork.Localization.LocalizedTextModule"}]},
        {"id": 30, "name": "MessageGotIt", "parent": 10, "components": [{"id": 31, "type": "Engine.UI.RectTransform"}, {"id": 33, "type": "Engine.UI.Image"}, {"id": 32, "type": "Loomwork.UI.LoomButton"}]}]})";
    const auto roots = Engine::SceneFile::Parse("FairLooks.json", text)
                           ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
    // The looks are the root of what was loaded, with the card as its child, so a caller cleans up
    // by destroying the component's scene object.
    return roots.front()->GetComponent<GameEventViewContent>();
}

// The looks' card shows the screen's texts over the shade, which darkens to 0.8 in 0.2 s; input
// comes once the card stands, back being swallowed before. A tap beside the card or the back
// button closes the card, and the screen closes once with no result; a second close changes
// nothing.
TEST_F(GameEventPopupsTest, TheEventsMessageCardShowsItsTextsAndClosesOnceByTheShadeOrBack) {
    // One set of looks serves both rounds, since the screen shows a copy of the card and closing
    // it leaves the original intact.
    const Engine::Ref<GameEventViewContent> looks = MessageLooks(true);
    for (const bool byBack : {false, true}) {
        int closed = 0;
        GameEventMessageScreen::Show({.HeaderKey = "lottery_header_key",
                                      .DescriptionKey = "lottery_description_key",
                                      .ViewContent = looks},
                                     [&closed](const auto&) { ++closed; });
        // Opens the screen without letting time pass, which is why the shade can still be checked
        // at alpha 0 below.
        StepFrame(0);
        const auto screen = UIScreenLayout::FindScreen<GameEventMessageScreen>();
        ASSERT_TRUE(screen);
        ASSERT_TRUE(screen->Popup());
        EXPECT_EQ(screen->Popup()->SceneObject()->Transform().Parent()->SceneObject()->Name(),
                  "PopupRoot");
        EXPECT_EQ(screen->Popup()->Header()->Key(), "lottery_header_key");
        EXPECT_EQ(screen->Popup()->Description()->Key(), "lottery_description_key");
        const auto shade = screen->SceneObject()
                               ->Transform()
                               .Find("MessageShade")
                               ->SceneObject()
                               ->GetComponent<Engine::UI::Image>();
        EXPECT_FLOAT_EQ(shade->Color().a, 0);
        Loomwork::BackButtonPressedEventArgs early;
        screen->OnBackButtonPressed(early);
        EXPECT_EQ(early.Result(), Loomwork::BackButtonPressedEventResult::Suppress);
        // This card lists no animated elements, so its entrance lasts just 0.2 s: three steps
        // reach 0.15 s, with input still off, and two more reach 0.25 s.
        StepFrames(3, 0.05f);
        EXPECT_FALSE(screen->IsInteractable()) << "the card is still coming in";
        StepFrames(2, 0.05f);
        EXPECT_FLOAT_EQ(shade->Color().a, GameEventMessageScreen::kShadeAlpha);
        ASSERT_TRUE(screen->IsInteractable());

        if (byBack) {
            Loomwork::BackButtonPressedEventArgs back;
            screen->OnBackButtonPressed(back);
        } else {
            shade->SceneObject()->GetComponent<Engine::UI::Button>()->OnClick.Raise();
        }
        // Input is off as soon as the close starts, before any frame. The popup's own `Close`
        // would raise its events again on the next line, so the count of 1 below rests on the
        // screen ignoring a repeated close.
        EXPECT_FALSE(screen->IsInteractable());
        screen->Popup()->Close();
        StepFrames(6, 0.1f);
        EXPECT_FALSE(UIScreenLayout::FindScreen<GameEventMessageScreen>()) << byBack;
        EXPECT_EQ(closed, 1) << byBack;
    }
    Engine::Object::Destroy(looks->SceneObject().Get());
}

// Looks without a message card, or no looks at all, leave nothing to show: the screen closes at
// once, its opener told once.
TEST_F(GameEventPopupsTest, AMessageWithoutTheLooksCardClosesAtOnce) {
    const Engine::Ref<GameEventViewContent> looks = MessageLooks(false);
    // The first round has looks whose card is unset, the second an empty reference; both must end
    // the same way, with the opener told exactly once.
    for (const bool withLooks : {true, false}) {
        int closed = 0;
        GameEventMessageScreen::Show(
            {.HeaderKey = "h",
             .DescriptionKey = "d",
             .ViewContent = withLooks ? looks : Engine::Ref<GameEventViewContent>()},
            [&closed](const auto&) { ++closed; });
        StepFrames(2, 0.1f);
        EXPECT_FALSE(UIScreenLayout::FindScreen<GameEventMessageScreen>()) << withLooks;
        EXPECT_EQ(closed, 1) << withLooks;
    }
    Engine::Object::Destroy(looks->SceneObject().Get());
}

// The back button waits for the panel's scale-in; then it closes as the close button does,
// telling the opener once.
TEST_F(GameEventPopupsTest, TheGoldenTicketTakesTheBackButtonOnlyOnceItStands) {
    int closes = 0;
    ChallengeEventGoldenTicketScreen::Show({.onClose = [&closes] {
        ++closes;
    }});
    StepFrames(2, 0.01f);
    const auto screen = UIScreenLayout::FindScreen<ChallengeEventGoldenTicketScreen>();
    ASSERT_TRUE(screen);
    Loomwork::BackButtonPressedEventArgs early;
    screen->OnBackButtonPressed(early);
    EXPECT_EQ(early.Result(), Loomwork::BackButtonPressedEventResult::Suppress);
    // Brings the total to 0.32 s, by which time the panel stands and back is accepted.
    StepFrames(3, 0.1f);
    ASSERT_TRUE(screen->IsInteractable());
    Loomwork::BackButtonPressedEventArgs back;
    screen->OnBackButtonPressed(back);
    // The close button is pressed in the same frame as back, while the screen still exists but is
    // already closing; the count of 1 shows that the two ways out share one close.
    Button(*screen, "GoldenTicketPanel/GoldenTicketClose")->OnClick.Raise();
    StepFrames(6, 0.1f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<ChallengeEventGoldenTicketScreen>());
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace Game
