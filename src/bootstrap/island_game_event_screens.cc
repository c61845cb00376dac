/*
 * Opens, finds and closes the live events' screens through each screen class's static Show and the
 * layout's FindScreen. No state is kept here: whether a screen is open is looked up anew on each
 * call. A show method answers true once it has called Show, and false when it opened nothing, in
 * which case the callbacks it was given are dropped without running. The callbacks may be empty,
 * so each is wrapped in a check before it goes to Show.
 */
#include "bootstrap/island_game_event_screens.h"

#include <utility>

#include "events_ui/challenge_event_golden_ticket_screen.h"
#include "events_ui/game_event_ended_screen.h"
#include "events_ui/game_event_forced_completion_screen.h"
#include "events_ui/game_event_info_screen.h"
#include "events_ui/game_event_leaderboard_screen.h"
#include "events_ui/game_event_screen_base.h"
#include "events_ui/game_event_super_premium_screen.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

// The key picks the screen class: the leaderboard has its own, the three sized screens share
// GameEventScreenBase and pass the key on to it. Both branches wrap the callbacks alike, so a
// change to one branch usually belongs in the other too.
bool IslandGameEventScreens::ShowMainScreen(const std::string& screenKey,
                                            const GameEventScreenParameters& parameters,
                                            std::function<void()> shown,
                                            std::function<void()> closed) {
    if (screenKey == "GameEventLeaderboardScreen") {
        GameEventLeaderboardScreen::Show(
            screenKey, parameters,
            [closed = std::move(closed)](const auto&) {
                // Calling an empty std::function throws std::bad_function_call, hence the check
                // here and in the wrappers below.
                if (closed) {
                    closed();
                }
            },
            false, {},
            [shown = std::move(shown)](GameEventLeaderboardScreen&) {
                if (shown) {
                    shown();
                }
            });
        return true;
    }
    // The full, middle-sized and short screens open through their shared base, each from its
    // scene.
    if (screenKey != "GameEventScreenFull" && screenKey != "GameEventScreenMiddleSized"
        && screenKey != "GameEventScreenShort") {
        // An unknown or empty key ends here and neither `shown` nor `closed` will run, so a caller
        // waiting on them must act on the false.
        return false;
    }
    GameEventScreenBase::Show(
        screenKey, parameters,
        [closed = std::move(closed)](const auto&) {
            if (closed) {
                closed();
            }
        },
        false, {},
        [shown = std::move(shown)](GameEventScreenBase&) {
            if (shown) {
                shown();
            }
        });
    return true;
}

bool IslandGameEventScreens::IsMainScreenOpen() const {
    return static_cast<bool>(Loomwork::UI::UIScreenLayout::FindScreen<GameEventScreenBase>())
           || static_cast<bool>(
               Loomwork::UI::UIScreenLayout::FindScreen<GameEventLeaderboardScreen>());
}

// Asks the GameEventScreenBase lookup alone; the leaderboard lookup that IsMainScreenOpen also
// makes plays no part in this answer.
bool IslandGameEventScreens::IsMainScreenOpenedByGame() const {
    const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<GameEventScreenBase>();
    return screen && screen->IsOpenedByGame();
}

// Closes at most one screen a call, the leaderboard before the others, and hands `closed` to that
// screen's ForceClose. When neither is found, `closed` is dropped unrun and false tells the caller
// so.
bool IslandGameEventScreens::CloseMainScreen(std::function<void()> closed) {
    if (const auto leaderboard =
            Loomwork::UI::UIScreenLayout::FindScreen<GameEventLeaderboardScreen>()) {
        leaderboard->ForceClose(std::move(closed));
        return true;
    }
    const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<GameEventScreenBase>();
    if (!screen) {
        return false;
    }
    screen->ForceClose(std::move(closed));
    return true;
}

bool IslandGameEventScreens::ShowEndedScreen(std::function<void()> closed) {
    GameEventEndedScreen::Show([closed = std::move(closed)](const auto&) {
        if (closed) {
            closed();
        }
    });
    return true;
}

bool IslandGameEventScreens::IsEndedScreenOpen() const {
    return static_cast<bool>(Loomwork::UI::UIScreenLayout::FindScreen<GameEventEndedScreen>());
}

bool IslandGameEventScreens::ShowForcedCompletionScreen(bool useAsEndScreen,
                                                        std::function<void()> closed) {
    GameEventForcedCompletionScreen::Show(
        GameEventForcedCompletionScreenParameters{.UseAsEndScreen = useAsEndScreen},
        [closed = std::move(closed)](const auto&) {
            if (closed) {
                closed();
            }
        });
    return true;
}

bool IslandGameEventScreens::IsForcedCompletionScreenOpen() const {
    return static_cast<bool>(
        Loomwork::UI::UIScreenLayout::FindScreen<GameEventForcedCompletionScreen>());
}

bool IslandGameEventScreens::ShowGoldenTicketScreen() {
    ChallengeEventGoldenTicketScreen::Show();
    return true;
}

bool IslandGameEventScreens::IsGoldenTicketScreenOpen() const {
    return static_cast<bool>(
        Loomwork::UI::UIScreenLayout::FindScreen<ChallengeEventGoldenTicketScreen>());
}

bool IslandGameEventScreens::ShowInfoScreen() {
    // An info screen already open is left as it is and the call is refused, so a repeated request
    // does not stack a second one.
    if (Loomwork::UI::UIScreenLayout::FindScreen<GameEventInfoScreen>()) {
        return false;
    }
    GameEventInfoScreen::Show();
    return true;
}

// The event's downloaded looks are not loaded on the island yet, so the screen offers the popups
// of its own scene.
bool IslandGameEventScreens::ShowSuperPremiumPopup(const std::string& productId,
                                                   IAPPremiumPassType premiumType) {
    if (Loomwork::UI::UIScreenLayout::FindScreen<GameEventSuperPremiumScreen>()) {
        return false;
    }
    // The braces fill the parameters by position, premium type before product id, with the third
    // value left empty.
    GameEventSuperPremiumScreen::Show("GameEventSuperPremiumScreen", {premiumType, productId, {}});
    return true;
}

}  // namespace Game
