/*
 * Carries out queued requests to show a screen. Each constructor passes its action type to the
 * base and keeps the arguments; Execute later hands them to the island session together with a
 * completion callback, so the action stays pending while the screen is open. WithSession is the
 * shared path that handles a missing session. ShowAnyScreenAction bypasses it and lets a supplied
 * function open the screen.
 */
#include "game/play/game_session_screen_actions.h"

#include <utility>

#include "game/play/game_session.h"
#include "game/play/session_screen_services.h"
#include "platform/runtime/exception.h"
#include "settings/game_settings_fwd.h"

namespace Game {

namespace {

// Opens the screen through the island session while one exists, or completes the action at
// once.
template <class Open>
void WithSession(GameSessionAction& action, Open open) {
    const auto session = GameSession::Instance();
    if (!session) {
        // No screen will open to report its closing, so the action has to be completed here. An
        // override of SetCompleted runs as well, which is how the tutorial's creator is told in
        // this case.
        action.SetCompleted();
        return;
    }
    open(*session);
}

}  // namespace

ShowBundleOfferAction::ShowBundleOfferAction(IAPStoreBundleType bundleType,
                                             std::string actionSource,
                                             ActionInitiator actionInitiator)
    : GameSessionAction(GameSessionActionType::ShowBundleOffer)
    , _bundleType(bundleType)
    , _actionSource(std::move(actionSource))
    , _actionInitiator(actionInitiator) {}

void ShowBundleOfferAction::Execute() {
    // WithSession runs the lambda before it returns, so capturing plain `this` is enough; the
    // later closing is reported through CompletionCallback().
    WithSession(*this, [this](GameSession& session) {
        session.ShowBundleOffer(_bundleType, _actionSource, _actionInitiator, CompletionCallback());
    });
}

ShowIapOfferAction::ShowIapOfferAction(std::string offerId, std::string actionSource,
                                       ActionInitiator actionInitiator)
    : GameSessionAction(GameSessionActionType::ShowIapOfferAction)
    , _offerId(std::move(offerId))
    , _actionSource(std::move(actionSource))
    , _actionInitiator(actionInitiator) {}

void ShowIapOfferAction::Execute() {
    WithSession(*this, [this](GameSession& session) {
        session.ShowIapOffer(_offerId, _actionSource, _actionInitiator, CompletionCallback());
    });
}

ShowFreePaidScreenAction::ShowFreePaidScreenAction(bool isAutoShow, bool isGameEventOffer,
                                                   std::string source)
    : GameSessionAction(GameSessionActionType::ShowFreePaidOffer)
    , _isAutoShow(isAutoShow)
    , _isGameEventOffer(isGameEventOffer)
    , _source(std::move(source)) {}

void ShowFreePaidScreenAction::Execute() {
    WithSession(*this, [this](GameSession& session) {
        // The choice was fixed when the action was created and is not checked again when its turn
        // comes. Both branches pass the same arguments.
        if (_isGameEventOffer) {
            session.ShowGameEventFreePaidOffer(_isAutoShow, _source, CompletionCallback());
        } else {
            session.ShowCurrentFreePaidOffer(_isAutoShow, _source, CompletionCallback());
        }
    });
}

ShowStoreTicketsScreenAction::ShowStoreTicketsScreenAction(std::string actionSource,
                                                           ActionInitiator actionInitiator,
                                                           float delay)
    : GameSessionAction(GameSessionActionType::ShowStoreTicketsScreen)
    , _actionSource(std::move(actionSource))
    , _actionInitiator(actionInitiator)
    , _delay(delay) {}

void ShowStoreTicketsScreenAction::Execute() {
    WithSession(*this, [this](GameSession& session) {
        // The delay is handed to the session; this action does not wait itself.
        session.ShowStoreTicketsScreen(_actionSource, _actionInitiator, _delay,
                                       CompletionCallback());
    });
}

ShowOfferWallScreenAction::ShowOfferWallScreenAction(ResourceType resourceType, int amount)
    : GameSessionAction(GameSessionActionType::OfferWallScreenAction)
    , _resourceType(resourceType)
    , _amount(amount) {}

void ShowOfferWallScreenAction::Execute() {
    WithSession(*this, [this](GameSession& session) {
        session.ShowOfferWallScreen(_resourceType, _amount, CompletionCallback());
    });
}

ShowFastTravelTutorialAction::ShowFastTravelTutorialAction(
    SettingsRecords::FastTravelSettings::TutorialSettings tutorialSettings,
    std::function<void()> callback)
    : GameSessionAction(GameSessionActionType::FastTravelTutorialStartAction)
    , _tutorialSettings(std::move(tutorialSettings))
    , _callback(std::move(callback)) {}

void ShowFastTravelTutorialAction::Execute() {
    WithSession(*this, [this](GameSession& session) {
        // The creator's callback is not given to the screen. It is called from SetCompleted below.
        session.ShowFastTravelTutorialScreen(_tutorialSettings, CompletionCallback());
    });
}

// The base is completed first, so the creator's callback already finds the action finished. An
// empty callback is allowed and skipped, and a callback that reports completion again finds
// `_callback` empty.
void ShowFastTravelTutorialAction::SetCompleted() {
    GameSessionAction::SetCompleted();
    // Taken out first: the creator hears of the end once, however often completion is reported.
    if (auto callback = std::exchange(_callback, nullptr)) {
        callback();
    }
}

SocialSubscriptionPopupAction::SocialSubscriptionPopupAction(bool isAutoShow, std::string source)
    : GameSessionAction(GameSessionActionType::ShowSocialSocialPopupAction)
    , _isAutoShow(isAutoShow)
    , _source(std::move(source)) {}

void SocialSubscriptionPopupAction::Execute() {
    WithSession(*this, [this](GameSession& session) {
        session.ShowSocialSubscriptionPopup(_isAutoShow, CompletionCallback());
    });
}

ShowGameUpdateInfoScreenAction::ShowGameUpdateInfoScreenAction()
    : GameSessionAction(GameSessionActionType::ShowGameUpdateInfoScreen) {}

void ShowGameUpdateInfoScreenAction::Execute() {
    // The session is required to exist but is not used: the screen services open this notice
    // directly.
    WithSession(*this, [this](GameSession&) {
        SessionScreenServices::Current().ShowGameUpdateInfoScreen(CompletionCallback());
    });
}

ShowAnyScreenAction::ShowAnyScreenAction(ExecuteAction executeAction)
    : GameSessionAction(GameSessionActionType::ShowAnyScreenAction)
    , _executeAction(std::move(executeAction)) {
    // Tests the member, because the parameter has already been moved from at this point.
    if (!_executeAction) {
        throw Runtime::ArgumentNullException("executeAction");
    }
}

// The callback holds a shared pointer to the action, so the action stays alive for as long as the
// opened screen keeps the callback, even if its other owners let go. This requires the action to
// be owned by a shared_ptr; otherwise shared_from_this throws. The screen's result is ignored.
void ShowAnyScreenAction::Execute() {
    _executeAction(
        [self = shared_from_this()](const std::shared_ptr<void>&) { self->SetCompleted(); });
}

}  // namespace Game
