// The live events' forced completion on the controller: an event that allows it ends early for
// the player once its store is sold out and its pass rewards are all taken.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "events/game_event_screens.h"
#include "events/game_events_controller.h"

namespace Game {

void GameEventsController::TryForceCompleteEvent() {
    if (!IsActiveEventForceCompleteEnabled() || !IsTotalyPurchased()) {
        return;
    }
    OpenForcedCompletionScreen(false, {});
    EventForceComplete.Raise(*this, ActiveEventId());
}

void GameEventsController::OpenForcedCompletionScreen(bool runAsEndScreen,
                                                      std::function<void()> callback) {
    GameEventScreens& screens = GameEventScreens::Current();
    if (screens.IsForcedCompletionScreenOpen()) {
        return;
    }
    auto show = [weak = weak_from_this(), runAsEndScreen, callback = std::move(callback)] {
        if (const auto self = weak.lock(); self != nullptr && !self->_disposed) {
            self->InternalShowForcedCompletion(runAsEndScreen);
        }
        if (callback) {
            callback();
        }
    };
    if (screens.IsMainScreenOpen()) {
        // The main screen goes first; a close it refuses leaves nothing waiting.
        auto once = std::make_shared<std::function<void()>>(std::move(show));
        if (!screens.CloseMainScreen([once] { std::exchange(*once, {})(); }) && *once) {
            std::exchange(*once, {})();
        }
        return;
    }
    show();
}

void GameEventsController::TryRemoveActiveEvent(const std::string& eventId) {
    auto closed = [weak = weak_from_this(), eventId] {
        if (const auto self = weak.lock(); self != nullptr && !self->_disposed) {
            self->RemoveAllEventResourcesFromStorages(eventId);
        }
    };
    if (!GameEventScreens::Current().ShowForcedCompletionScreen(false, closed)) {
        RemoveEvent(eventId);
    }
}

void GameEventsController::InternalShowForcedCompletion(bool useAsEndScreen) {
    GameEventScreens& screens = GameEventScreens::Current();
    if (screens.IsForcedCompletionScreenOpen()) {
        return;
    }
    auto closed = [weak = weak_from_this(), useAsEndScreen] {
        const auto self = weak.lock();
        if (self == nullptr || self->_disposed) {
            return;
        }
        self->RemoveAllEventResourcesFromStorages(self->_eventReadyToComplete);
        if (useAsEndScreen && !self->_eventReadyToComplete.empty()) {
            self->RemoveEvent(self->_eventReadyToComplete);
        }
    };
    // Not there: as if the player had closed it at once.
    if (!screens.ShowForcedCompletionScreen(useAsEndScreen, closed)) {
        closed();
    }
}

}  // namespace Game
