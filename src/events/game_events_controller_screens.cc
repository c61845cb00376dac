// The live events' screen flow on the controller: which main screen an event uses and on which
// section it opens, its automatic openings, what is recorded and reported as it opens and as the
// player switches sections, and the info, super-premium and ended screens.

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "events/game_event_screens.h"
#include "events/game_events_controller.h"
#include "game/clock/time_manager.h"
#include "platform/engine/routine.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/current_save.h"
#include "save/game_events_data.h"
#include "save/pets_and_backpacks_area.h"
#include "settings/game_event_settings.h"
#include "settings/mine_pass_settings.h"

namespace Game {
namespace {

// Compares ids alone, not reward types. An empty `itemId` would match a reward with an empty id,
// so the callers rule it out first.
bool ScreenRewardsHold(const std::vector<RewardSettings>& rewards, const std::string& itemId) {
    return std::ranges::any_of(rewards,
                               [&itemId](const RewardSettings& r) { return r.Id() == itemId; });
}

// Each backpack among `rewards` is seen and new in the collection.
void MarkScreenRewardsSeen(const std::vector<RewardSettings>& rewards) {
    // Without a save there is no collection to mark, and the rewards are skipped silently.
    const auto backpacks = CurrentSaveArea<PetsAndBackpacksArea>();
    if (backpacks == nullptr) {
        return;
    }
    for (const RewardSettings& reward : rewards) {
        if (reward.RewardType() == RewardType::Bag) {
            backpacks->MarkBackpackSeen(reward.Id(), true);
        }
    }
}

}  // namespace

std::optional<std::string>
GameEventsController::GetEventScreenKey(const std::string& eventId) const {
    static constexpr std::array<const char*, 4> kScenes = {
        "GameEventScreenFull", "GameEventScreenShort", "GameEventLeaderboardScreen",
        "GameEventScreenMiddleSized"};
    const GameEventSettings* settings = GetGameEventSettings(eventId);
    if (settings == nullptr) {
        return std::nullopt;
    }
    // The screen type's number is the index into kScenes, so the order of the array must follow
    // the enum: a value of 2 gives "GameEventLeaderboardScreen". Reordering either one alone would
    // open the wrong scene.
    const auto type = static_cast<std::size_t>(settings->ScreenType());
    // A negative value becomes a very large one in the unsigned cast, so this one test refuses
    // both ends of the range.
    if (type >= kScenes.size()) {
        return std::nullopt;
    }
    return std::string(kScenes[type]);
}

// For callers that need neither a target section nor callbacks. Whether the screen opened is not
// reported back.
void GameEventsController::OpenEventScreen(bool openedByGame, bool autoOpen, bool eventStart,
                                           const std::string& itemId) {
    (void)OpenEventScreen(openedByGame, autoOpen, eventStart, std::nullopt, itemId, {}, {});
}

bool GameEventsController::OpenEventScreen(bool isOpenedByGame, bool isAutoOpen, bool isEventStart,
                                           std::optional<GameEventScreenSectionType> targetPage,
                                           const std::string& itemId,
                                           std::function<void()> shownCallback,
                                           std::function<void()> callback) {
    // Refused while an ended event waits for its removal, and while an earlier open is still
    // loading. Without the second test two quick requests could both ask for the main screen.
    if (!_eventReadyToComplete.empty() || _isEventScreenLoading) {
        return false;
    }
    const std::shared_ptr<GameEvent> record = GetActiveGameEvent();
    // Recorded before the checks below, so an automatic opening that they refuse still moves this
    // date.
    if (isAutoOpen && record != nullptr) {
        record->LastAutoOpenEventScreen = TimeManager::UTCNow();
    }
    GameEventScreens& screens = GameEventScreens::Current();
    const GameEventSettings* settings = GetActiveGameEventSettings();
    if (screens.IsMainScreenOpen() || record == nullptr || settings == nullptr) {
        return false;
    }
    // A screen type outside the four is refused before any flag is set, so nothing is left
    // waiting for a screen that never closes.
    const std::optional<std::string> key = GetEventScreenKey(ActiveEventId());
    if (!key) {
        Runtime::Console::LogError("Live event " + ActiveEventId() + ": no main screen of type "
                                   + std::to_string(static_cast<int>(settings->ScreenType()))
                                   + ".");
        return false;
    }
    ValidatePremiums(*record, *settings);
    // Set before the screen is asked for. RunOpenEventEndedScreen reads this flag to hold the
    // ended screen back until the main screen has closed.
    _isStoreScreenActive = true;
    // The button press is reported only for an opening by the player, and before the screen shows.
    // Openings by the game skip it; the shop opening itself is reported by TrackShopOpen.
    if (!isOpenedByGame) {
        AnalyticsHelper::TrackGameEventShopPressButton(TimeManager::UTCNow(), ActiveEventId(),
                                                       GetTimeToEventEndInMinutes(),
                                                       GetActiveEventPrimaryResourcesAmount());
    }
    // An item to show wins over the section the caller asked for. The lookup may also answer None,
    // which then replaces the caller's choice.
    if (!itemId.empty()) {
        targetPage = GetScreenSectionTypeForItem(itemId);
    }
    const GameEventScreenParameters parameters{.shouldShowInfoPopup = isAutoOpen,
                                               .isEventStart = isEventStart,
                                               .targetPage = targetPage,
                                               .itemId = itemId,
                                               .isOpenedByGame = isOpenedByGame};
    // Must be set before ShowMainScreen: if the shown callback ran inside that call, setting the
    // flag afterwards would leave it on and block later openings.
    _isEventScreenLoading = true;
    // The screen may outlive the controller, so its callbacks hold a weak pointer. The caller's
    // own callbacks run whether or not the controller is still there.
    const std::weak_ptr<GameEventsController> weak = weak_from_this();
    const bool shown = screens.ShowMainScreen(
        *key, parameters,
        [weak, shownCallback] {
            if (const auto self = weak.lock()) {
                self->_isEventScreenLoading = false;
            }
            if (shownCallback) {
                shownCallback();
            }
        },
        [weak, callback] {
            // Clearing this flag on close is what lets WaitForMainScreenClosed go on to the ended
            // screen.
            if (const auto self = weak.lock()) {
                self->_isStoreScreenActive = false;
            }
            if (callback) {
                callback();
            }
        });
    if (!shown) {
        // The screen is not there (or failed to load): a refused open, with nothing left set.
        _isEventScreenLoading = false;
        // Left set, this flag would keep the ended screen waiting for a close that cannot come,
        // and the ended event would not be removed.
        _isStoreScreenActive = false;
        Runtime::Console::Log("Live event " + ActiveEventId() + ": the main screen " + *key
                              + " is not there.");
        return false;
    }
    const GameEventPremiumSettings* premium = GetActiveEventPremiumSettings();
    // The popup follows the main screen when the requested item is one of the premium rewards. An
    // empty `itemId` fails that test, so an ordinary opening shows no popup. The popup does not
    // affect the result returned.
    if (premium != nullptr && premium->UsePremiumPopup()
        && IsItemInPremiumRewards(premium, itemId)) {
        OpenSuperPremiumPopup(premium->PremiumIapID(PlayersUserTier()),
                              IAPPremiumPassType::SinglePass);
    }
    return true;
}

GameEventScreenSectionType
GameEventsController::GetScreenSectionTypeForItem(const std::string& itemId) const {
    using Section = GameEventScreenSectionType;
    // The order of the searches decides when an item is in several places: products first, then
    // the mine pass, the bundles and the pass. An item that is both a product and part of a bundle
    // opens Products.
    const GameEventSettings* settings = GetActiveGameEventSettings();
    if (settings == nullptr) {
        return Section::None;
    }
    if (std::ranges::any_of(settings->EventProducts(), [&](const GameEventProduct& product) {
            return ScreenRewardsHold(product.Rewards(), itemId);
        })) {
        return Section::Products;
    }
    if (const MinePassConfig* mine = settings->GetMinePassConfig();
        mine != nullptr && ScreenRewardsHold(mine->GetRewards(), itemId)) {
        return Section::MinePass;
    }
    if (std::ranges::any_of(settings->Bundles(), [&](const GameEventBundleSettings& bundle) {
            return ScreenRewardsHold(bundle._rewards, itemId);
        })) {
        return Section::Offers;
    }
    if (const auto& pass = settings->PassSettings()) {
        for (const auto& set : pass->_productsSets) {
            for (const GameEventPassProduct& product : set.Products()) {
                if (ScreenRewardsHold(product.Rewards(), itemId)) {
                    // Both pass sections offer the same product sets here; whether the triple pass
                    // is enabled decides which of the two is named.
                    return IsTriplePassEnabled() ? Section::MegaPass : Section::Pass;
                }
            }
        }
    }
    // An item found nowhere still opens the screen, on the first configured section. None is left
    // for an event without sections or without settings.
    const auto& sections = settings->SectionConfigs();
    return sections.empty() ? Section::None : sections.front().sectionType;
}

bool GameEventsController::IsItemInPremiumRewards(const GameEventPremiumSettings* settings,
                                                  const std::string& itemId) {
    // The test for an empty id comes first, because ScreenRewardsHold would accept a reward that
    // has no id.
    return settings != nullptr && !itemId.empty()
           && ScreenRewardsHold(settings->ImmidiateRewards(), itemId);
}

// Whether the popup could be shown is ignored, so a missing popup does not disturb the main screen
// beneath it.
void GameEventsController::OpenSuperPremiumPopup(const std::string& productId,
                                                 IAPPremiumPassType premiumType) {
    (void)GameEventScreens::Current().ShowSuperPremiumPopup(productId, premiumType);
}

void GameEventsController::OpenEventInfoScreen() {
    (void)GameEventScreens::Current().ShowInfoScreen();
}

bool GameEventsController::IsInfoScreenDueOnStart(
    const GameEventScreenParameters& parameters) const {
    const GameEventSettings* settings = GetActiveGameEventSettings();
    // With no active event's settings nothing forbids the info screen, and the parameters alone
    // decide.
    const bool forbidden = settings != nullptr && settings->DontShowInfoPopupOnFirstStart();
    return !forbidden && parameters.shouldShowInfoPopup;
}

// Reports the opening from the parameters the screen was created with, so switching between the
// product and offer sections repeats the same opened-by-game and event-start values.
void GameEventsController::TrackShopOpen(const GameEventScreenParameters& parameters) const {
    AnalyticsHelper::TrackGameEventShopOpen(
        TimeManager::UTCNow(), ActiveEventId(), GetTimeToEventEndInMinutes(),
        GetActiveEventPrimaryResourcesAmount(), parameters.isOpenedByGame, parameters.isEventStart);
}

// Runs in three steps: the section's backpacks are marked as seen, the visit is reported, and then
// the offer notification may be switched off. The pass and quest reports include the notification
// state, so they have to come before the last step, which could change it.
void GameEventsController::HandleEventScreenSectionSelection(
    GameEventScreenSectionType section, const GameEventScreenParameters& parameters) {
    using Section = GameEventScreenSectionType;
    const GameEventSettings* settings = GetActiveGameEventSettings();
    if (settings == nullptr) {
        return;
    }
    switch (section) {
    case Section::Products:
        for (const GameEventProduct& product : settings->EventProducts()) {
            MarkScreenRewardsSeen(product.Rewards());
        }
        TrackShopOpen(parameters);
        break;
    case Section::Offers:
        // The bundles' rewards are marked just like the products'. Both sections count as the
        // shop, hence the same report.
        for (const GameEventBundleSettings& bundle : settings->Bundles()) {
            MarkScreenRewardsSeen(bundle._rewards);
        }
        TrackShopOpen(parameters);
        break;
    case Section::Pass:
    case Section::MegaPass:
        // Pass and MegaPass list the same product sets, so either one marks the backpacks of all
        // sets. Without a pass nothing is marked, but the opening is still reported.
        if (const auto& pass = settings->PassSettings()) {
            for (const auto& set : pass->_productsSets) {
                for (const GameEventPassProduct& product : set.Products()) {
                    MarkScreenRewardsSeen(product.Rewards());
                }
            }
        }
        AnalyticsHelper::TrackGameEventPassOpen(ActiveEventId(),
                                                IsActiveEventNotificationActiveForSection(section));
        break;
    case Section::Quests:
        AnalyticsHelper::TrackGameEventMissionsOpen(
            ActiveEventId(), IsActiveEventNotificationActiveForSection(Section::Quests));
        break;
    // Sections without a case of their own mark and report nothing, but still reach the offer
    // notification step below.
    default:
        break;
    }
    TryDisableActiveEventOfferNotification(section);
}

// Forgets that the start screen was shown for the last event, so that TryAutoShowEventScreen can
// queue it again. It does nothing when that event has no record.
void GameEventsController::ResetEventScreenState() {
    if (const std::shared_ptr<GameEvent> record = GetEventData(Data().LastEventId())) {
        record->SetStartScreenState(false);
    }
}

void GameEventsController::TryAutoShowEventScreen() {
    const std::shared_ptr<GameEvent> record = GetEventData(Data().LastEventId());
    const GameEventSettings* settings = GetGameEventSettings(Data().LastEventId());
    // Works on the last event's id, not the active one. The screen is queued at most once per
    // reset, and only for events whose settings ask for it.
    if (record == nullptr || settings == nullptr || record->StartScreenWasShown()
        || !settings->IsAutoOpenAfterDailyDataReset()) {
        return;
    }
    // The section set for automatic opening comes first; None there means the event's default
    // section.
    const GameEventScreenSectionType section =
        settings->AutoOpenSection() != GameEventScreenSectionType::None
            ? settings->AutoOpenSection()
            : settings->DefaultSection();
    // Set before queueing, so a second call finds the flag and returns instead of queueing another
    // screen.
    record->SetStartScreenState(true);
    QueueEventScreenAction(section);
}

bool GameEventsController::OpenEventStartScreen(std::function<void()> callback, bool isEventStart) {
    const GameEventSettings* settings = GetActiveGameEventSettings();
    std::optional<GameEventScreenSectionType> page;
    // None as default section is passed on as no target at all, which differs from a target whose
    // value is None.
    if (settings != nullptr && settings->DefaultSection() != GameEventScreenSectionType::None) {
        page = settings->DefaultSection();
    }
    // Counts as opened by the game and automatically: no button press is reported, the opening
    // date is stamped and the info popup is allowed.
    return OpenEventScreen(true, true, isEventStart, page, {}, {}, std::move(callback));
}

void GameEventsController::RunOpenEventEndedScreen(std::function<void()> callback) {
    // Ends an earlier wait first. Otherwise two calls made while the main screen is open could
    // both go on to the ended screen once it closes.
    StopRoutine(_eventEndingWait);
    if (!_isStoreScreenActive) {
        OpenEventEndedScreen(std::move(callback));
        return;
    }
    StartRoutine(_eventEndingWait, WaitForMainScreenClosed(std::move(callback)));
}

// Both the routine's frame and its callback must last across the wait, so the callback is taken by
// value. A reference would point to the caller's variable, gone by the time the routine resumes.
Engine::Routine GameEventsController::WaitForMainScreenClosed(std::function<void()> callback) {
    co_yield Engine::WaitWhile{[this] {
        return _isStoreScreenActive;
    }};
    // The handle is let go before the ended screen opens. By then the wait is over, and a later
    // StopRoutine on it should not reach the routine that is just finishing.
    _eventEndingWait = {};
    OpenEventEndedScreen(std::move(callback));
}

void GameEventsController::OpenEventEndedScreen(std::function<void()> callback) {
    GameEventScreens& screens = GameEventScreens::Current();
    // A request made while the ended screen is open is dropped together with its callback.
    if (screens.IsEndedScreenOpen()) {
        return;
    }
    // Shared by both ways out: the screen calls it on closing, and the code below calls it when no
    // screen comes up. It is therefore handed to ShowEndedScreen as a copy and not moved.
    auto closed = [weak = weak_from_this(), callback] {
        // The removal needs a live, undisposed controller and an event still waiting for
        // completion, so a second call after the id is cleared removes nothing. The caller's
        // callback does not depend on these tests and runs last.
        if (const auto self = weak.lock();
            self != nullptr && !self->_disposed && !self->_eventReadyToComplete.empty()) {
            self->RemoveEvent(self->_eventReadyToComplete);
        }
        if (callback) {
            callback();
        }
    };
    // Not there: as if the player had closed it at once, so the ended event is still removed.
    if (!screens.ShowEndedScreen(closed)) {
        closed();
    }
}

}  // namespace Game
