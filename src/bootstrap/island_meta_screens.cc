// The island game's answers that open the meta screens: the story dialog a level asks for, the
// update-info letter, the inbox, the HUD's pop-up menu, the settings screen, the loot screen of a
// given product, the new-version notice, the social popup and the no-connection notice.

#include <utility>

#include "bootstrap/island_analytics_services.h"
#include "bootstrap/island_game_manager_services.h"
#include "bootstrap/island_session_screen_services.h"
#include "game/liveops/game_letter.h"
#include "game/liveops/local_mail_composer.h"
#include "hero_screens/loot/loot_screen_opening.h"
#include "liveops/mail/mail_service.h"
#include "meta_screens/leaderboard/leaderboard_screen.h"
#include "meta_screens/mail/game_update_info_screen.h"
#include "meta_screens/mail/mail_list_screen.h"
#include "meta_screens/popup_menu.h"
#include "meta_screens/settings/no_internet_connection_screen.h"
#include "meta_screens/settings/settings_screen.h"
#include "meta_screens/settings/social_subscription_popup.h"
#include "meta_screens/story/start_reverie_screen.h"
#include "missions/story/missions_manager.h"
#include "save/current_save.h"
#include "save/timers_and_offers_area.h"
#include "settings/game_settings.h"
#include "settings/mail_settings.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

void IslandGameManagerServices::ShowStoryDialogIfRequired(const std::string& sceneName) {
    StartReverieScreen::ShowIfRequired(sceneName);
}

void IslandGameManagerServices::ComposeUpdateInfoMail() {
    // Readiness is tested first because the settings are read only once they are loaded; until
    // then no letter is composed.
    if (GameSettings::IsReady() && GameSettings::Get().Mail().ShowUpdateInfoMessage()) {
        LocalMailComposer::ComposeUpdateInfoMail();
    }
}

namespace {

// Common path of both mail openings. Callers set only how the list should behave; the letters are
// filled in here, so a value they put in Mails would be overwritten.
void ShowMailList(MailListParameters parameters) {
    Loomwork::Mail::MailService& service = Loomwork::Mail::MailService::Instance();
    // A list already on screen is left as it is, so a race letter requested meanwhile is not
    // opened automatically.
    if (!service.IsEnabled() || Loomwork::UI::UIScreenLayout::FindScreen<MailListScreen>()) {
        return;
    }
    parameters.Mails = service.Letters();
    MailListScreen::Show(std::move(parameters));
}

}  // namespace

void IslandGameManagerServices::OpenMailScreen() {
    ShowMailList({});
}

void IslandGameManagerServices::OpenMailScreenOnRaceLetter(RaceRewardLetter letter) {
    MailListParameters parameters;
    parameters.ShowImmediately = true;
    // Only Place selects the place reward; any other value falls to the score reward.
    parameters.AutoOpenType = letter == RaceRewardLetter::Place
                                  ? GameLetterType::LeaderboardPlaceReward
                                  : GameLetterType::LeaderboardScoreReward;
    ShowMailList(std::move(parameters));
}

void IslandGameManagerServices::OpenSettingsScreen(SettingsScreenMode mode) {
    // Keeps a single settings screen: while one is open, a request with another mode is ignored
    // and the open screen keeps its mode.
    if (Loomwork::UI::UIScreenLayout::FindScreen<SettingsScreen>()) {
        return;
    }
    SettingsScreen::Show(SettingsScreenInput{mode});
}

void IslandGameManagerServices::ShowLootScreen(std::shared_ptr<IProduct> product,
                                               std::function<void()> closed) {
    LootScreenParameters loot;
    loot.Product = std::move(product);
    // The namespace must be spelled out. Inside this method the plain name finds the member
    // ShowLootScreen, which hides the free function.
    Game::ShowLootScreen(std::move(loot), std::move(closed));
}

void IslandGameManagerServices::ShowPopupMenu() {
    if (const Engine::Ref<PopupMenu> menu = PopupMenu::Instance()) {
        menu->Show();
    }
}

// The caller waits for closed, so every path calls it: at once when there is nothing to show,
// otherwise when the screen closes.
void IslandSessionScreenServices::ShowGameUpdateInfoScreen(Closed closed) {
    const auto save = CurrentSaveArea<TimersAndOffersArea>();
    // The save and the readiness of the settings are tested before anything is read from them; the
    // order of the conditions matters.
    if (!save || !GameSettings::IsReady() || !GameSettings::Get().ShowGameUpdateInfoScreen()
        || save->IsGameUpdateInfoScreenWasShown()) {
        closed();
        return;
    }
    // A player who has not reached the mission yet does not see this version's pages later.
    if (!MissionsManager::IsMissionCompleted(
            GameSettings::Get().ShowGameUpdateInfoScreenAfterMission(), false)) {
        // Marking the screen as shown is what makes the skip last: if the mission is completed
        // later, the next call already stops at the check above.
        static_cast<void>(save->SetGameUpdateInfoScreenWasShown());
        closed();
        return;
    }
    GameUpdateInfoScreen::Show([closed = std::move(closed)](const GameUpdateInfoResult&) {
        // The save area is fetched again because the screen may stay open for long and the earlier
        // one need not be current any more. The mark is set only on closing, so a game ended with
        // the screen open shows it again.
        if (const auto shown = CurrentSaveArea<TimersAndOffersArea>()) {
            static_cast<void>(shown->SetGameUpdateInfoScreenWasShown());
        }
        closed();
    });
}

void IslandSessionScreenServices::ShowLeaderboardScreen() {
    if (!Loomwork::UI::UIScreenLayout::FindScreen<LeaderboardScreen>()) {
        LeaderboardScreen::Show();
    }
}

void IslandSessionScreenServices::ShowSocialSubscriptionPopup(bool isAutoShow, Closed closed) {
    // The popup reports a result value, but the caller only needs to know that it closed, so the
    // value is discarded.
    SocialSubscriptionPopup::Show(
        SocialSubscriptionPopupInput{isAutoShow},
        [closed = std::move(closed)](const Loomwork::UI::UntypedScreenValue&) { closed(); });
}

void IslandSessionOfferServices::ShowNoInternetConnectionScreen(Closed closed) {
    // Here the callback travels inside the screen's input instead of as a separate argument.
    NoInternetConnectionScreen::Show(NoInternetConnectionScreenInput{std::move(closed)});
}

}  // namespace Game
