/*
 * Decides when an island character offers its ladder and opens that ladder's screen. The trigger
 * asks the save for a session, of the regular ladder or of the live event's, and leaves the
 * showing to the game session. The handler turns mission, play and event changes into visibility
 * checks, which ask the trigger for an offer, switch the root object and ready the trigger's
 * button. Its subscriptions last from enable to disable.
 */
#include "store/offers/free_paid_offer_trigger.h"

#include <utility>

#include "game/play/game_manager.h"
#include "game/play/game_manager_services.h"
#include "game/play/game_session.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/free_paid_session_data.h"
#include "save/mine_and_free_paid_offers_area.h"
#include "save/missions_area.h"

namespace Game {

namespace {

// Null without a game manager as well as without a controller, so callers test one pointer for
// both.
std::shared_ptr<IGameEventsController> RunningEventsController() {
    const auto manager = GameManager::Instance();
    return manager ? manager->GameEventsController() : nullptr;
}

}  // namespace

void FreePaidOfferTrigger::ShowFreePaidOffer() {
    const auto save = CurrentSaveArea<MineAndFreePaidOffersArea>();
    const auto session = GameSession::Instance();
    if (!save || !session) {
        return;
    }
    const std::string& source = _freePaidSourceId;
    if (!_isEventOffer) {
        // The returned bool is dropped because the callback does the opening; with no offer to
        // hand over, nothing is shown.
        static_cast<void>(save->TryGetFreePaidOffer(
            [&](const MineAndFreePaidOffersArea::SessionPtr&) {
                session->ShowCurrentFreePaidOffer(false, source, nullptr);
            },
            false));
        return;
    }
    static_cast<void>(save->TryGetGameEventFreePaidOffer(
        [&](const MineAndFreePaidOffersArea::SessionPtr& offer) {
            // Unlike the regular ladder, an event's session must also be active and not completed
            // before its screen is opened.
            if (offer && offer->IsActive() && !offer->IsCompleted()) {
                session->ShowGameEventFreePaidOffer(false, source, nullptr);
            }
        },
        false));
}

bool FreePaidOfferTrigger::HasOffer() const {
    const auto save = CurrentSaveArea<MineAndFreePaidOffersArea>();
    if (!save) {
        return false;
    }
    // Only the lookup's yes or no matters here, so the session it hands over is ignored.
    const auto ignore = [](const MineAndFreePaidOffersArea::SessionPtr&) {
    };
    if (!_isEventOffer) {
        return save->TryGetFreePaidOffer(ignore, false);
    }
    if (!save->TryGetGameEventFreePaidOffer(ignore, false)) {
        return false;
    }
    const auto controller = RunningEventsController();
    // Both conditions are needed to refuse: an event that can be force-completed but is not fully
    // purchased still has its offer. Without a controller the save's answer stands.
    return !(controller && controller->IsActiveEventForceCompleteEnabled()
             && controller->IsTotalyPurchased());
}

std::string FreePaidOfferTrigger::GetOfferId() const {
    const auto save = CurrentSaveArea<MineAndFreePaidOffersArea>();
    std::string id;
    if (!save) {
        return id;
    }
    // Writes into the local id, which is returned right after the lookup, so the lookup must run
    // this callback before it returns.
    const auto take = [&id](const MineAndFreePaidOffersArea::SessionPtr& offer) {
        if (offer) {
            id = offer->OfferId();
        }
    };
    static_cast<void>(_isEventOffer ? save->TryGetGameEventFreePaidOffer(take, false)
                                    : save->TryGetFreePaidOffer(take, false));
    return id;
}

void FreePaidOfferTrigger::TryInitButtonHandler(bool isHasOffer) {
    // A call without an offer leaves the flag clear, so a later check can still do the handover.
    if (!isHasOffer || _isButtonHandlerReady) {
        return;
    }
    // Set whether or not there is a button handler, so _buttonHandler has to be in place before
    // the first call with an offer.
    _isButtonHandlerReady = true;
    if (_buttonHandler) {
        _buttonHandler->Initialize(Engine::Ref<FreePaidOfferTriggerBase>::From(this));
    }
}

void FreePaidOfferTrigger::OnBeginInteraction(PlayerCharacterTarget& player) {
    FreePaidOfferTriggerBase::OnBeginInteraction(player);
    if (_isUseInteractionToOpenOffer) {
        ShowFreePaidOffer();
    }
}

FreePaidOfferTriggerHandler::FreePaidOfferTriggerHandler() = default;

FreePaidOfferTriggerHandler::~FreePaidOfferTriggerHandler() = default;

// The save, game session and controller may each be absent, and then only their subscriptions are
// skipped. The callbacks capture this, so OnDisable must drop them.
void FreePaidOfferTriggerHandler::OnEnable() {
    if (const auto missions = CurrentSaveArea<MissionsArea>()) {
        _missionCompleted =
            missions->MissionCompleted.Subscribe([this](const std::string&) { CheckVisibility(); });
    }
    if (const auto session = GameSession::Instance()) {
        _running = session->OnRunning.Subscribe([this] { CheckVisibility(); });
    }
    // Hides the root directly, without asking the trigger; the next CheckVisibility decides
    // afresh.
    _sessionCompleted = FreePaidSessionData::OnCompleted().Subscribe(
        [this](const FreePaidSessionData&) { SetShown(false); });
    const auto controller = RunningEventsController();
    _controller = controller;
    if (controller) {
        const auto check = [this](IGameEventsController&, const std::string&) {
            CheckVisibility();
        };
        _eventStarted = controller->EventStarted.Subscribe(check);
        _eventCompleted = controller->EventCompleted.Subscribe(check);
        _eventForceComplete = controller->EventForceComplete.Subscribe(check);
        _eventsUpdated = controller->EventsUpdated.Subscribe([this] { CheckVisibility(); });
    }
    // Without a game manager the root keeps the state it has until one of the subscribed events
    // arrives.
    if (GameManager::Instance()) {
        CheckVisibility();
    }
}

// Undoes OnEnable in full, so the next enable subscribes anew and looks the controller up again.
void FreePaidOfferTriggerHandler::OnDisable() {
    _missionCompleted.Reset();
    _running.Reset();
    _sessionCompleted.Reset();
    _eventStarted.Reset();
    _eventCompleted.Reset();
    _eventsUpdated.Reset();
    _eventForceComplete.Reset();
    _controller.reset();
}

void FreePaidOfferTriggerHandler::CheckVisibility() {
    if (!_trigger) {
        SetShown(false);
        return;
    }
    bool visible = _trigger->HasOffer();
    if (_trigger->IsEventOffer()) {
        const auto controller = _controller.lock();
        // While an event runs its id must match: with _offerEvent "a" and event "b" active, the
        // character is hidden even if HasOffer() is true. With no active event, HasOffer() alone
        // decides.
        if (controller && controller->IsEventActive()) {
            visible = visible && controller->ActiveEventId() == _offerEvent;
        }
    }
    SetShown(visible);
    // Gets the final answer, not HasOffer() alone, so a character hidden for another event's sake
    // does not ready its button yet.
    _trigger->TryInitButtonHandler(visible);
}

void FreePaidOfferTriggerHandler::SetShown(bool shown) {
    if (_offerTriggerRoot) {
        _offerTriggerRoot->SetActive(shown);
    }
}

// These pair with the _ELSEWHERE lines at the end of the header, so the two lists have to stay in
// step.
RUNTIME_RECORD_CONVERSIONS(FreePaidOfferTrigger)
ENGINE_COMPONENT_TYPE(FreePaidOfferTrigger)
RUNTIME_RECORD_CONVERSIONS(FreePaidOfferTriggerHandler)
ENGINE_COMPONENT_TYPE(FreePaidOfferTriggerHandler)

void RegisterFreePaidOfferTriggerComponentTypes() {
    Engine::ComponentTypes::Register<FreePaidOfferTrigger>();
    Engine::ComponentTypes::Register<FreePaidOfferTriggerHandler>();
}

}  // namespace Game
