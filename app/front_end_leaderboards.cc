/*
 * Turns what the leaderboard screens show into lines of text and hands them to FrontEnd when they
 * change. WatchLeaderboards registers one callback per frame, which runs the LookAt functions in
 * turn over one shared LeaderboardSeen. Most of them find their screen afresh, describe it as a
 * string, compare that with the string of the frame before and store the new one even when it is
 * empty, so a screen that closes and reopens unchanged is told again. Errors and written scores
 * come from LeaderboardsManager's events instead, subscribed to once when the manager first
 * exists. Without a manager the board's page, bubble and info popup are not looked at, while the
 * other screens still are.
 */
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "backend/client/account.h"
#include "events/game_event_screen_colors.h"
#include "events_ui/game_event_leaderboard_club_tab_page.h"
#include "events_ui/game_event_leaderboard_mission_tab.h"
#include "events_ui/game_event_leaderboard_mission_view.h"
#include "events_ui/game_event_leaderboard_page.h"
#include "events_ui/game_event_leaderboard_pedestal_style.h"
#include "events_ui/game_event_leaderboard_screen.h"
#include "events_ui/game_event_leaderboard_screen_footer.h"
#include "events_ui/game_event_leaderboard_selected_mission_view.h"
#include "events_ui/game_event_screen_base.h"
#include "events_ui/game_event_screen_pages.h"
#include "events_ui/game_event_store_product.h"
#include "events_ui/game_event_store_products_controller.h"
#include "events_ui/leaderboard_reward_previews.h"
#include "events_ui/leaderboard_tab_page.h"
#include "events_ui/play_button_message.h"
#include "events_ui/product_view_item.h"
#include "hud/game/flag.h"
#include "hud/game/preview_bubbles.h"
#include "hud/rich_text_values.h"
#include "meta_screens/leaderboard/leaderboard_screen.h"
#include "meta_screens/leaderboard/leaderboard_slot.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/pull_to_refresh.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/gameserver/api_leaderboard.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "save/game_event_active_mission.h"
#include "social/leaderboards/leaderboard_record.h"
#include "social/leaderboards/leaderboard_record_metadata.h"
#include "social/leaderboards_manager.h"
#include "store/rewards/product.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/linear_simple_gradient_image.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/loom_button.h"

namespace Game {

namespace {

// The memory between frames. One object serves all the looks, and the per-frame callback keeps it
// alive through a shared pointer.
struct LeaderboardSeen {
    // Set on the first frame that finds a manager and not cleared afterwards, so the events aren't
    // subscribed to again on each frame.
    bool subscribed = false;
    // The joined state of the last look, so that only the change from not joined to joined is
    // told.
    bool joined = false;
    // What the board's screen showed last, to print only its changes.
    std::string page;
    std::string bubble;
    // Used for comparing identity and not dereferenced, so it may outlive the popup it points to.
    const GameEventLeaderboardInfoScreen* info = nullptr;
    std::string missions;
    std::string club;
    std::string footer;
    // Whether the tournament table was open at the last look; the table is told when this turns
    // from false to true.
    bool tournament = false;
    // The board list's pull gesture heard (held, so that its event outlives the subscription)
    // and the signs of the pulls let go since the last look.
    Engine::Ref<Engine::UI::PullToRefresh> pullGesture;
    // Declared after pullGesture, so it is destroyed first and unsubscribes while the gesture is
    // still held.
    Runtime::ScopedSubscription pullReleased;
    // Shared with the gesture's callback, which holds its own reference to the vector and so needs
    // none to this struct.
    std::shared_ptr<std::vector<float>> pulls = std::make_shared<std::vector<float>>();
};

// Tells each pull let go on the board's list, as the player sees the list move back.
void LookAtBoardListPulls(FrontEnd& frontEnd, LeaderboardSeen& seen,
                          const LeaderboardTabPage* page) {
    // A missing page gives no adapter and no gesture, but the function goes on, so that pulls
    // already gathered are still told below.
    const auto& adapter = page ? page->ScrollAdapter() : nullptr;
    auto gesture =
        adapter ? adapter->SceneObject()->GetComponent<Engine::UI::PullToRefresh>() : nullptr;
    // Subscribes once per gesture object. When no gesture is found the old one is kept, because
    // its name is needed for pulls still waiting.
    if (gesture && gesture.Get() != seen.pullGesture.Get()) {
        // The old subscription is replaced before the old gesture is let go in the lines below.
        // Swapping the two steps could destroy the gesture's event while it is still subscribed
        // to.
        seen.pullReleased = gesture->Released.Subscribe(
            [pulls = seen.pulls](float sign) { pulls->push_back(sign); });
        seen.pullGesture = std::move(gesture);
    }
    // Takes the gathered signs out and leaves an empty vector, so each pull is told once and one
    // arriving during the loop waits for the next look. A sign gets in only through a subscribed
    // gesture, so pullGesture is set whenever the body runs.
    for (const float sign : std::exchange(*seen.pulls, {})) {
        frontEnd.Show("Leaderboard page",
                      PullReleasedText(seen.pullGesture->SceneObject()->Name(), sign));
    }
}

// A missing or switched-off label reads as empty text, so callers don't need to test for it.
std::string LeaderboardLabelText(const Engine::Ref<Engine::UI::UIText>& label) {
    return label && label->SceneObject()->ActiveSelf() ? label->Text() : std::string();
}

// A line of the topic per line of the text.
void ShowLines(FrontEnd& frontEnd, const std::string& topic, const std::string& text) {
    // The search result is capped at the text's size, which handles the last line without a
    // newline. For "a\nb" the steps are 0 to 1, then 2 to 3, and from becomes 4, which ends the
    // loop. An empty text would give one empty line, so the callers test for that first.
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        frontEnd.Show(topic, text.substr(from, end - from));
        from = end + 1;
    }
}

// The page as the player reads it: the podium, the place change and a line per row in sight.
std::string DescribeLeaderboardPage(const LeaderboardTabPage& page) {
    std::string podium;
    for (const Engine::Ref<LeaderboardPedestal>& pedestal : page.Pedestals()) {
        // A missing pedestal and one without a visible name both read as "(empty)", so the
        // podium's positions keep their order in the text.
        const std::string name =
            pedestal ? LeaderboardLabelText(pedestal->PlayerName()) : std::string();
        podium += (podium.empty() ? "" : ", ") + (name.empty() ? "(empty)" : name);
    }
    std::string text = "podium " + podium;
    if (const auto& places = page.PlacesControl()) {
        text += "; place change \"" + LeaderboardLabelText(places->Text()) + "\""
                + (places->ShownIcon() ? " " + places->ShownIcon()->Name() : "");
    }
    const auto& adapter = page.ScrollAdapter();
    // Without a list the podium line alone is the description.
    if (!adapter) {
        return text;
    }
    for (const Engine::UI::ViewsHolder* holder : adapter->List().VisibleHolders()) {
        // The cast is unchecked: it relies on this list's holders being LeaderboardRecordView
        // objects. A list with another kind of row would need its own branch here.
        const auto& row = *static_cast<const LeaderboardRecordView*>(holder);
        // A plain row reads "row place 4 Hero 120 (your row), 96 high". The height is cut to a
        // whole number, so 96.7 also reads as 96, and changes below one unit don't cause the page
        // to be told again.
        text += "\nrow " + (row.IsSpaced() ? "under \"" + row.SpacerText() + "\" " : "") + "place "
                + row.PlaceText() + " " + row.PlayerName() + " " + row.ScoreText()
                + (row.CustomPlaceIcon() ? ", " + row.CustomPlaceIcon()->Name() : "")
                + (row.RewardIcon() ? ", reward " + row.RewardIcon()->Name() : "")
                + (row.IsMine() ? " (your row)" : "") + ", "
                + std::to_string(static_cast<int>(adapter->RowHeight(row))) + " high";
    }
    return text;
}

// The live event screen's leaderboard page while it shows, bound.
Engine::Ref<GameEventLeaderboardPage> EventScreenLeaderboardPage() {
    // Each step passes null on, so a missing screen, controller, selected page or component ends
    // in a null result.
    const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<GameEventScreenBase>();
    const auto& pages = screen ? screen->PagesController() : nullptr;
    const auto& selected = pages ? pages->SelectedPage() : nullptr;
    const auto page =
        selected ? selected->SceneObject()->GetComponent<GameEventLeaderboardPage>() : nullptr;
    // A page that is not yet initialized is reported as absent, so the callers don't describe one
    // before it is bound.
    return page && page->IsInitialized() ? page : nullptr;
}

// The event's looks on the leaderboard info popup: its decoration and the colours its coloured
// graphics took.
std::string DescribeLeaderboardInfoLooks(const GameEventLeaderboardInfoScreen& info) {
    // Each entry starts with its comma because it is appended to the decoration part, as in
    // "decoration none, Title in red".
    std::string colours;
    for (const Engine::Ref<GameEventScreenColorElement>& element :
         info.SceneObject()->GetComponentsInChildren<GameEventScreenColorElement>(true)) {
        // Colour elements without an Image on the same object are left out.
        if (const auto image = element->SceneObject()->GetComponent<Engine::UI::Image>()) {
            colours += ", " + element->SceneObject()->Name() + " in " + ColorName(image->Color());
        }
    }
    return "decoration " + ChildNames(info.DecorRoot()) + colours;
}

// The event's looks on its leaderboard page: the pictures in sight, the patterns' tiling, the
// header gradients and the decoration placed.
std::string DescribeLeaderboardPageLooks(const GameEventLeaderboardPage& page) {
    // A missing image, a switched-off one and one without a sprite all read as "none".
    const auto picture = [](const Engine::Ref<Engine::UI::Image>& image) {
        return image && image->SceneObject()->ActiveSelf() && image->Sprite()
                   ? image->Sprite()->Name()
                   : std::string("none");
    };
    std::string text = "looks header " + picture(page.HeaderImage()) + ", patterns "
                       + picture(page.TopPattern()) + " over and " + picture(page.BottomPattern())
                       + " under";
    // Tiling and multiplier are told only while the top pattern shows. The %g format drops
    // trailing zeros, so 1.5 reads "1.5x" and 2 reads "2x".
    if (const auto& top = page.TopPattern(); top && top->SceneObject()->ActiveSelf()) {
        char multiplier[32];
        std::snprintf(multiplier, sizeof multiplier, "%g", page.PatternMultiplier());
        text += std::string(top->ImageType() == Engine::UI::Image::Type::Tiled ? " tiled" : "")
                + " at " + multiplier + "x";
    }
    // One gradient switched on is enough to call them shown.
    bool gradients = false;
    for (const auto& gradient : page.HeaderGradients()) {
        gradients = gradients || (gradient && gradient->SceneObject()->ActiveSelf());
    }
    text += gradients ? ", header gradients shown" : ", header gradients hidden";
    text += ", decoration " + ChildNames(page.DecorRoot());
    // The podium's places share the looks' colours: the first place's tell them.
    const auto& board = page.Board();
    // The emptiness test must come before front(), which is undefined on an empty container.
    const auto& first = board && !board->Pedestals().empty() ? board->Pedestals().front() : nullptr;
    const auto style =
        first ? first->SceneObject()->GetComponent<GameEventLeaderboarPedestalStyle>() : nullptr;
    // The colours are told only if base, shadow and shine are all set, since each of them is
    // dereferenced below.
    if (style && style->Base() && style->Shadow() && style->Shine()) {
        text += ", podium " + ColorName(style->Base()->Color()) + " over "
                + ColorName(style->Shadow()->Color()) + ", shine "
                + ColorName(style->Shine()->GradientColorOne()) + " to "
                + ColorName(style->Shine()->GradientColorTwo());
    }
    return text;
}

// Looks at the board page, the reward bubble and the info popup, each with its own memory in seen.
// The page may sit on the challenge screen or on the live event's screen.
void LookAtBoardScreen(FrontEnd& frontEnd, LeaderboardSeen& seen) {
    const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<GameEventLeaderboardScreen>();
    // The event screen is searched only if the challenge screen is absent. A set eventPage
    // therefore also says that the event's looks belong in the description.
    const auto eventPage = screen ? nullptr : EventScreenLeaderboardPage();
    const auto page = screen ? screen->LeaderboardPage() : eventPage ? eventPage->Board() : nullptr;
    // Runs before the page is tested for being visible, so a pull is told even while the list is
    // reloading or gone.
    LookAtBoardListPulls(frontEnd, seen, page.Get());
    std::string shown;
    // A hidden or loading page leaves the text empty. That empty text is stored too, so the page
    // is told in full when it comes back, even with the same rows.
    if (page && page->SceneObject()->ActiveInHierarchy() && !page->IsLoading()) {
        shown = page->IsEmpty() ? "empty" : DescribeLeaderboardPage(*page);
        if (eventPage) {
            shown = DescribeLeaderboardPageLooks(*eventPage) + "\n" + shown;
        }
    }
    // The text is compared as a whole, so one changed row shows all the lines again.
    if (shown != seen.page && !shown.empty()) {
        ShowLines(frontEnd, "Leaderboard page", shown);
    }
    seen.page = std::move(shown);
    std::string bubble;
    for (const Engine::Ref<GameEventRewardPreviewProcessor>& processor :
         Engine::FindObjectsByType<GameEventRewardPreviewProcessor>()) {
        const auto shownBubble = processor->GetPreviewBubble(0);
        // An active bubble can still be fully transparent, so its alpha must be above 0 as well.
        // If several bubbles are visible, the last one found is told.
        if (shownBubble && shownBubble->SceneObject()->ActiveInHierarchy()
            && shownBubble->CanvasGroup() && shownBubble->CanvasGroup()->Alpha() > 0) {
            bubble = DescribeChestPreviewBubble(*shownBubble);
        }
    }
    if (bubble != seen.bubble && !bubble.empty()) {
        frontEnd.Show("Leaderboard preview", "the bubble shows " + bubble + ".");
    }
    seen.bubble = std::move(bubble);
    auto info = Loomwork::UI::UIScreenLayout::FindScreen<GameEventLeaderboardInfoScreen>();
    // A popup in any other state is treated as closed, which clears seen.info below and lets the
    // same popup be told when it opens again.
    if (info && info->State() != Loomwork::UI::ScreenState::Active) {
        info = {};
    }
    // Compares the popup object and not its content, so changes inside an open popup are not told.
    if (info.Get() != seen.info && info) {
        std::string cells;
        for (const Engine::Ref<ProductViewItem>& item : info->Items()) {
            cells += (cells.empty() ? "" : ", ")
                     + (item->Product() ? item->Product()->AnalyticsRepresentation() : "none");
        }
        frontEnd.Show("Leaderboard info", "place " + std::to_string(info->Place()) + " wins "
                                              + (cells.empty() ? "nothing" : cells) + ".");
        frontEnd.Show("Leaderboard info", DescribeLeaderboardInfoLooks(*info) + ".");
    }
    seen.info = info.Get();
}

// The selected mission's panel: its text key, icon, progress, rewards, the resources it asks for
// and its countdown (by its colour; the text only while it stands still).
std::string DescribeSelectedMission(const GameEventLeaderboardSelectedMissionView& panel) {
    // With no mission active the rest of the panel is skipped and only the timer's text is added.
    if (!panel.IsActiveShown()) {
        return "no mission selected, " + panel.TimerText();
    }
    std::string resources;
    for (const std::string& icon : panel.RequiredResourceIcons()) {
        // The first icon brings the words ", needs " and later ones a space, so two icons read ",
        // needs wood stone" and none adds nothing.
        resources += (resources.empty() ? ", needs " : " ") + icon;
    }
    // While the countdown runs, its text is left out: it would change the description as it ticks,
    // and the whole tab would be shown again each time.
    return "\"" + panel.DescriptionKey() + "\"" + (panel.IconName().empty() ? "" : ", icon ")
           + panel.IconName() + ", " + panel.ProgressText() + ", "
           + std::to_string(panel.MedalReward()) + " medals, "
           + std::to_string(panel.LaurelReward()) + " laurels" + resources + ", countdown "
           + (panel.IsCountdownRunning() ? "running" : "still at " + panel.TimerText()) + " in "
           + ColorName(panel.TimerColor());
}

// The challenge screen's missions tab as the player reads it: a line per card (its mission's
// icon, progress, medal and laurel points, its state, its pulse and which countdown it shows),
// the selected mission's panel and the buttons below them with the start button's hint.
std::string DescribeMissionsTab(const GameEventLeaderboardScreen& screen) {
    // Returns an empty text for a missing or hidden tab, which the caller takes as nothing to
    // show. A visible tab gives a non-empty text, because the buttons' line is added even without
    // cards.
    const auto& tab = screen.MissionsPage();
    if (!tab || !tab->SceneObject()->ActiveInHierarchy()) {
        return {};
    }
    std::string text;
    for (const Engine::Ref<GameEventLeaderboardMissionView>& card : tab->Cards()) {
        const auto mission = card->CurrentMission();
        // The states are tested separately and not as alternatives, so a card may carry several,
        // such as ", completed, selected". A card without a mission still gets its line.
        text += (text.empty() ? "" : "\n") + card->SceneObject()->Name() + ": "
                + (mission ? mission->Id() : std::string("no mission")) + " " + card->ProgressText()
                + ", " + card->MedalText() + " medals, " + card->LaurelText() + " laurels"
                + (card->IsLockedShown() ? ", locked" : "")
                + (card->IsFailedShown() ? ", failed" : "")
                + (card->IsCompletedShown() ? ", completed" : "")
                + (card->IsSelected() ? ", selected" : "")
                + (card->IsReplaceShown() ? ", replace shown" : "")
                + (card->IsIdlePlaying() ? ", pulsing" : "")
                + (card->IsCompletePlaying() ? ", pulsing as done" : "")
                + (card->IsMissionTimerShown() ? ", its time running" : "")
                + (card->IsUnlockTimerShown() ? ", its unlock counting down" : "")
                + (card->IconName().empty() ? "" : ", icon " + card->IconName());
    }
    if (const auto& panel = tab->SelectedMissionPanel()) {
        text += "\npanel: " + DescribeSelectedMission(*panel);
    }
    std::string buttons;
    // Lists the buttons in this fixed order, so the text doesn't change unless one of them appears
    // or goes.
    for (const Engine::Ref<Loomwork::UI::LoomButton>& button :
         {screen.LbMissionStartButton(), screen.LbMissionCancelButton(),
          screen.LbMissionCompleteButton()}) {
        if (button && button->SceneObject()->ActiveInHierarchy()) {
            buttons += (buttons.empty() ? "" : ", ") + button->SceneObject()->Name();
        }
    }
    const auto& hint = screen.PlayHint();
    const auto& bubble = hint ? hint->Bubble() : nullptr;
    // The limit of half opacity makes a fading bubble change the text when it crosses 0.5 and not
    // at each step of the fade.
    const bool hinted =
        bubble && bubble->SceneObject()->ActiveInHierarchy() && bubble->Alpha() > 0.5f;
    return text + "\nbuttons: " + (buttons.empty() ? "none" : buttons)
           + (hinted ? ", the play hint shows" : "");
}

// Finds the challenge screen again on its own, so it works without a LeaderboardsManager. A screen
// that isn't Active gives an empty text, so the tab is told anew after each opening.
void LookAtMissionsTab(FrontEnd& frontEnd, LeaderboardSeen& seen) {
    const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<GameEventLeaderboardScreen>();
    std::string shown = screen && screen->State() == Loomwork::UI::ScreenState::Active
                            ? DescribeMissionsTab(*screen)
                            : std::string();
    if (shown != seen.missions && !shown.empty()) {
        ShowLines(frontEnd, "Missions tab", shown);
    }
    seen.missions = std::move(shown);
}

// The challenge screen's club page while it shows: its title with the laurels held and a line
// per store card.
void LookAtClubPage(FrontEnd& frontEnd, LeaderboardSeen& seen) {
    const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<GameEventLeaderboardScreen>();
    // A null page stands for both a missing screen and one that isn't Active.
    const auto page = screen && screen->State() == Loomwork::UI::ScreenState::Active
                          ? screen->ClubPage()
                          : Engine::Ref<GameEventLeaderboardClubTabPage>();
    std::string shown;
    if (page && page->SceneObject()->ActiveInHierarchy()) {
        const std::string& key = page->TitleKey();
        // Shows the key next to its localized text, so a title can be traced back to its key.
        shown = "\"" + key + "\" ("
                + Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(key)
                + ")";
        // The counter is found by its object's name. If that object is renamed, or loses its
        // ResourceCounter, the part about the laurels held is left out without an error.
        const Engine::Transform* held = page->SceneObject()->Transform().Find("ClubLaurelCounter");
        const auto counter =
            held ? held->SceneObject()->GetComponent<Sunmeadow::UI::RichText::ResourceCounter>()
                 : Engine::Ref<Sunmeadow::UI::RichText::ResourceCounter>();
        if (counter) {
            shown += ", holding " + Runtime::EnumName(counter->Type()) + " "
                     + std::to_string(counter->Count());
        }
        // The cards become lines of the same text, so a change on one card shows the title and all
        // cards again.
        if (const auto& products = page->ProductsController()) {
            for (const Engine::Ref<GameEventStoreProduct>& card : products->Products()) {
                shown += "\n" + DescribeGameEventStoreCard(*card);
            }
        }
    }
    if (shown != seen.club && !shown.empty()) {
        ShowLines(frontEnd, "Club page", shown);
    }
    seen.club = std::move(shown);
}

// The challenge screen's footer: whether its countdown runs, its look, its plate's colour and its
// hint bubble.
void LookAtFooter(FrontEnd& frontEnd, LeaderboardSeen& seen) {
    const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<GameEventLeaderboardScreen>();
    // The footer is found by its path below the screen, so renaming either object makes it read as
    // not shown.
    const Engine::Transform* strip = screen && screen->State() == Loomwork::UI::ScreenState::Active
                                         ? screen->SceneObject()->Transform().Find("Window/Footer")
                                         : nullptr;
    const auto footer = strip
                            ? strip->SceneObject()->GetComponent<GameEventLeaderboardScreenFooter>()
                            : Engine::Ref<GameEventLeaderboardScreenFooter>();
    std::string shown;
    if (footer && footer->SceneObject()->ActiveInHierarchy()) {
        // Only whether the countdown runs goes into the text. The remaining time itself would
        // change the text as it ticks and have the footer told over and over.
        const std::string countdown = footer->CountdownText();
        shown =
            countdown.empty() || countdown == GameEventLeaderboardSelectedMissionView::kNoTimeText
                ? "no countdown"
                : "the event's countdown runs";
        shown += footer->IsPremiumShown() ? ", the premium look" : ", the normal look";
        // The first counter graphic stands for the plate; without one the colour is left out.
        if (!footer->CounterGraphics().empty() && footer->CounterGraphics().front()) {
            const Engine::Color& plate = footer->CounterGraphics().front()->Color();
            // The premium colour is tested first, so it wins if both colours are equal. A colour
            // that matches neither is taken as one on its way between them.
            shown += plate == footer->PremiumColor()  ? ", its plate in the premium colour"
                     : plate == footer->NormalColor() ? ", its plate in the normal colour"
                                                      : ", its plate changing colour";
        }
        const auto& hint = footer->TimerHint();
        const auto& bubble = hint ? hint->Bubble() : nullptr;
        if (bubble && bubble->SceneObject()->ActiveInHierarchy() && bubble->Alpha() > 0.5f) {
            shown += ", the countdown's hint shows";
        }
    }
    if (shown != seen.footer && !shown.empty()) {
        frontEnd.Show("Leaderboard footer", shown + ".");
    }
    seen.footer = std::move(shown);
}

// The board a player opening it sees: one line per record around the player.
void ShowLeaderboardPage(const FrontEnd& frontEnd, const std::string& board,
                         const LeaderboardsManager::Page& page, const std::string& userId) {
    // The page is dereferenced without a test, so the caller must pass one that is set, as the
    // callback in LookAtLeaderboards does.
    for (const ::Nakama::ApiLeaderboardRecord& server : page->records) {
        const Leaderboards::LeaderboardRecord record(server);
        std::string name = Leaderboards::GetUserDisplayName(record);
        // A record without a display name is told by its owner's id. The same id decides which
        // line is marked as the player's.
        frontEnd.Show("Leaderboard " + board,
                      "place " + record.Rank() + " " + (name.empty() ? record.OwnerId() : name)
                          + " " + record.Score() + (record.OwnerId() == userId ? " (you)" : ""));
    }
}

// A row of the tournament table as it reads: "1. "Hero" 149, flag 1,2,3,4,5,6,
// number 1.00,0.80,0.10 on 1.00,0.85,0.40": its place, name and score texts, its flag's parts, the
// colours of its number and background.
std::string DescribeTournamentRow(const LeaderboardSlot& row) {
    // The texts are read by position, so the row's child order matters: a label added before the
    // place would shift place, name and score by one.
    const auto texts = row.SceneObject()->GetComponentsInChildren<Engine::UI::UIText>();
    const auto text = [&texts](std::size_t at) {
        // A row with fewer texts gives "?" for the missing ones and is not read past its end.
        return at < texts.size() ? texts[at]->Text() : std::string("?");
    };
    const auto flags = row.SceneObject()->GetComponentsInChildren<Flag>();
    const Flag* flag = flags.empty() ? nullptr : flags.front().Get();
    const auto background = row.SceneObject()->GetComponent<Engine::UI::Image>();
    // The texts in the row's order: place, name, score.
    return text(0) + ". \"" + text(1) + "\" " + text(2) + ", flag "
           + (flag && flag->FlagData() ? flag->FlagData()->ToString() : std::string("none"))
           + ", number " + (texts.empty() ? std::string("?") : ColorName(texts[0]->Color()))
           + " on " + (background ? ColorName(background->Color()) : std::string("?"));
}

// The tournament table once per opening: its title, its row count and the rows 1, 2, 3 and the
// last.
void LookAtTournamentTable(FrontEnd& frontEnd, LeaderboardSeen& seen) {
    const auto table = Loomwork::UI::UIScreenLayout::FindScreen<LeaderboardScreen>();
    const bool open = table && table->IsActive();
    // Runs on the frame where the table turns active; later changes to its rows are not told until
    // it is closed and opened again.
    if (open && !seen.tournament) {
        const auto& rows = table->Rows();
        const Engine::Transform* title = table->SceneObject()->Transform().Find("LeaderboardTitle");
        const auto titleText =
            title ? title->SceneObject()->GetComponent<Engine::UI::UIText>() : nullptr;
        frontEnd.Show("Tournament", "\"" + (titleText ? titleText->Text() : std::string()) + "\", "
                                        + std::to_string(rows.size()) + " rows.");
        // With 10 rows this visits 0, 1, 2 and 9. With none, size() - 1 wraps around to the
        // largest size_t, and the bounds test in the loop drops it like the other positions.
        for (const std::size_t at :
             {std::size_t{0}, std::size_t{1}, std::size_t{2}, rows.size() - 1}) {
            if (at < rows.size() && rows[at]) {
                frontEnd.Show("Tournament", DescribeTournamentRow(*rows[at]) + ".");
            }
        }
    }
    // Stored on each frame, so closing the table makes the next opening count as new.
    seen.tournament = open;
}

void LookAtLeaderboards(FrontEnd& frontEnd, const std::shared_ptr<LeaderboardSeen>& seen) {
    const Engine::Ref<LeaderboardsManager> manager = LeaderboardsManager::Instance();
    // The manager may not exist yet on early frames; the look is tried again on the next one.
    if (!manager) {
        return;
    }
    if (!seen->subscribed) {
        seen->subscribed = true;
        // The callback below captures this plain pointer, so the subscription does not itself keep
        // the manager alive.
        LeaderboardsManager* board = manager.Get();
        frontEnd.Keep(board->ErrorHandled.Subscribe([&frontEnd](const auto& status) {
            frontEnd.Show("Leaderboard", "error " + status.message + " from " + status.source);
        }));
        frontEnd.Keep(board->ScoreWritten.Subscribe(
            [&frontEnd, board](const ::Nakama::ApiLeaderboardRecord& mine) {
                // The id is copied here and the owner in the capture below, because the reply may
                // come after the record passed to this callback is gone.
                const std::string id = mine.leaderboardId;
                frontEnd.Show("Leaderboard " + id, "score " + std::to_string(mine.score)
                                                       + " written, place "
                                                       + std::to_string(mine.rank) + ".");
                // Once a score is written the board is requested, so the lines that follow show
                // the player's place among the others. A failed or empty reply shows nothing.
                board->GetLeaderboard([&frontEnd, id, owner = mine.ownerId](
                                          bool ok, const LeaderboardsManager::Page& page) {
                    if (ok && page) {
                        ShowLeaderboardPage(frontEnd, id, page, owner);
                    }
                });
            }));
    }
    if (manager->IsJoined() && !seen->joined) {
        frontEnd.Show("Leaderboard", "joined for the live event '" + manager->GameEventId() + "'.");
    }
    // Updated in both directions, so leaving and joining again is told a second time.
    seen->joined = manager->IsJoined();
    LookAtBoardScreen(frontEnd, *seen);
}

}  // namespace

// Lists the direct children in their order, without going deeper. A null root and one without
// children both give "none".
std::string ChildNames(const Engine::Ref<Engine::SceneObject>& root) {
    std::string names;
    if (root) {
        for (int child = 0; child < root->Transform().ChildCount(); ++child) {
            names += (names.empty() ? "" : ", ")
                     + root->Transform().GetChild(child).SceneObject()->Name();
        }
    }
    return names.empty() ? "none" : names;
}

std::string ColorName(const Engine::Color& color) {
    struct Named {
        Engine::Color color;
        const char* name;
    };

    for (const auto& [known, name] :
         {Named{{1, 1, 1, 1}, "white"}, Named{{0, 1, 1, 1}, "cyan"}, Named{{1, 0, 0, 1}, "red"}}) {
        if (known == color) {
            return name;
        }
    }
    char text[48];
    std::snprintf(text, sizeof text, "%.2f,%.2f,%.2f", color.r, color.g, color.b);
    return text;
}

// A positive sign is a pull past the top; zero and negative signs both read as one past the end.
std::string PullReleasedText(const std::string& listName, float sign) {
    return "the player pulls " + listName + (sign > 0 ? " down past its top" : " up past its end")
           + " and lets go.";
}

std::string DescribeChestPreviewBubble(const ChestPreviewBubble& bubble) {
    std::string cells;
    for (const Engine::Ref<ChestItemPreview>& cell :
         bubble.SceneObject()->GetComponentsInChildren<ChestItemPreview>()) {
        // The first image found below the cell is taken as its icon and the first rich text label
        // as its count, so the order of the cell's children matters.
        const auto icons = cell->SceneObject()->GetComponentsInChildren<Engine::UI::Image>();
        const auto counts =
            cell->SceneObject()->GetComponentsInChildren<Engine::UI::RichTextLabel>();
        const bool hasIcon = !icons.empty() && icons.front()->Sprite();
        const std::string count = counts.empty() ? std::string() : counts.front()->Text();
        const std::string icon = hasIcon ? icons.front()->Sprite()->Name() : std::string();
        // The space is added only between two non-empty parts: "gem" and "5" give "gem 5", while a
        // cell with just one of them gives that part alone.
        cells +=
            (cells.empty() ? "" : ", ") + icon + (icon.empty() || count.empty() ? "" : " ") + count;
    }
    return cells.empty() ? "nothing" : cells;
}

// Starts the watching and returns at once. The callback owns the shared memory but holds frontEnd
// by reference, so frontEnd must outlive it.
void WatchLeaderboards(FrontEnd& frontEnd) {
    auto seen = std::make_shared<LeaderboardSeen>();
    frontEnd.EachFrame([&frontEnd, seen] {
        // This one takes the shared pointer itself and the others a reference to its content. They
        // use separate fields of it, so none depends on what another stored in the same frame.
        LookAtLeaderboards(frontEnd, seen);
        LookAtMissionsTab(frontEnd, *seen);
        LookAtClubPage(frontEnd, *seen);
        LookAtFooter(frontEnd, *seen);
        LookAtTournamentTable(frontEnd, *seen);
    });
}

}  // namespace Game
