// The island session's HUD buttons beyond the inventory, hero and pass buttons: the store and
// leaderboard buttons, the free-and-paid offer, social, fast-travel and offer-wall buttons, and
// the save and live-event changes that refresh them.

#include <memory>
#include <string>
#include <utility>

#include "game/play/elements_action_scheduler.h"
#include "game/play/game_manager.h"
#include "game/play/game_session.h"
#include "game/play/game_session_button_helpers.h"
#include "game/play/session_level_services.h"
#include "game/play/session_offer_services.h"
#include "game/play/social_subscription_button.h"
#include "platform/engine/internet_reachability.h"
#include "platform/engine/ui/rect_transform.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/free_paid_session_data.h"
#include "save/mine_and_free_paid_offers_area.h"
#include "save/missions_area.h"
#include "save/quests_area.h"
#include "save/store_area.h"
#include "save/timers_and_offers_area.h"
#include "settings/free_paid_offer_settings.h"
#include "settings/game_settings.h"
#include "settings/iap_settings.h"
#include "ui/widgets/loom_button.h"

namespace Game {

namespace {

// The reveal time where no caller passes one: after missions, live-event changes, and for the
// fast-travel and offer-wall buttons.
constexpr float kButtonRevealSeconds = 0.15f;
// These orders go to the HUD element queue with each reveal. Fast travel and social share 8, so
// the number alone does not rank those two.
constexpr int kStoreButtonOrder = 2;
constexpr int kFreePaidButtonOrder = 7;
constexpr int kFastTravelButtonOrder = 8;
constexpr int kSocialButtonOrder = 8;
constexpr int kOfferWallsButtonOrder = 9;
// The level whose shop never offers fast travel.
constexpr const char* kHomeShopLevel = "HomeShop";

// Carrier data and a local network both count as reachable.
bool IsNetworkReachable() {
    return Engine::InternetReachability::Current() != Engine::NetworkReachability::NotReachable;
}

// A reveal queued on the HUD element queue that has not completed yet.
bool IsPending(const std::shared_ptr<ElementActionBase>& action) {
    // Without an action, or with a completed one, nothing is pending, so a button can be revealed
    // again after it was hidden.
    return action && !action->IsCompleted();
}

// Null while there is no game manager, so the callers check the result before they use it.
std::shared_ptr<IGameEventsController> EventsController() {
    const auto manager = GameManager::Instance();
    return manager ? manager->GameEventsController() : nullptr;
}

// An offer without a settings entry counts as one without a widget, which keeps its button hidden.
bool HasHudWidget(const FreePaidSessionData& offer) {
    const FreePaidOfferEntry* entry = offer.OfferEntry();
    return entry != nullptr && entry->HasHudWidget();
}

bool IsSocialWidgetAvailable(const CoreSaveArea& save) {
    const GameSettings::SocialSettings& social = GameSettings::Get().Social();
    return save.IsSocialWidgetAvailable(social.IsSocialPopupEnabled(), social.WidgetMission());
}

}  // namespace

// Looked up on first use and then kept. Empty as long as there is no button, in which case the
// next call tries again.
Engine::Ref<Engine::UI::CanvasGroup> GameSession::StoreButtonCanvas() {
    if (!_storeButtonCanvas && _storeButton) {
        _storeButtonCanvas = _storeButton->SceneObject()->GetComponent<Engine::UI::CanvasGroup>();
    }
    return _storeButtonCanvas;
}

Engine::Ref<Engine::UI::CanvasGroup> GameSession::LeaderbordButtonCanvas() {
    if (!_leaderbordButtonCanvas && _leaderboardButton) {
        _leaderbordButtonCanvas =
            _leaderboardButton->SceneObject()->GetComponent<Engine::UI::CanvasGroup>();
    }
    return _leaderbordButtonCanvas;
}

// The count must exceed the setting: with a setting of 1, one completed mission is not enough and
// the second one opens the store. Without a save the answer is no.
bool GameSession::CanStoreBeShown() {
    const auto save = CurrentSave();
    return save
           && SaveArea<MissionsArea>(save)->CompletedMissionsCount()
                  > GameSettings::Get().ShowStoreAfterLevel();
}

void GameSession::TryEnableStore() {
    if (!CanStoreBeShown()) {
        return;
    }
    // The weak save doubles as the mark that the store is still to be opened: once it is reset, a
    // further call gets no save here and does nothing.
    if (const auto save = _storeSave.lock()) {
        // The subscription and the mark go before the store is opened, so a handler of the opening
        // that leads back here finds nothing left to do. The locked pointer keeps the save alive
        // for the last call.
        _storeMissionCompleted.Reset();
        _storeSave.reset();
        SaveArea<StoreArea>(save)->SetIsStoreAvailable(true);
    }
}

// True only when this call has switched the button on. A button that is already on gives false, so
// a repeated refresh queues no second reveal.
bool GameSession::UpdateStoreButton(float actionDuration) {
    const auto save = CurrentSaveArea<StoreArea>();
    if (!_isRunning || !save || !save->IsStoreAvailable()
        || !GameSettings::Get().IAPSettings().IapStoreAvailable() || !_storeButton
        || SessionButtons::IsActive(_storeButton)) {
        return false;
    }
    // The object is on at once, while its canvas group is left to the queued action, whose turn
    // may come some frames later.
    SessionButtons::SetActive(_storeButton, true);
    if (_elementsActionScheduler) {
        _elementsActionScheduler->AddAction(std::make_shared<CanvasElementShowingAction>(
            StoreButtonCanvas(), kStoreButtonOrder, actionDuration, 0));
    }
    if (!save->StoreTutorialWasShown()) {
        ShowStoreButtonTutorial();
    }
    return true;
}

void GameSession::ShowStoreButtonTutorial() {
    if (const auto save = CurrentSaveArea<StoreArea>()) {
        save->SetStoreTutorialWasShown(true);
    }
}

// Asks the save for the regular offer first and for the live event's offer if there is none. The
// answers arrive in callbacks that show or hide the one button both share. True means that the
// refresh was carried out, not that the button shows; offline, without a save or before the island
// runs, the button stays as it is.
bool GameSession::UpdateFreePaidOfferButton(float actionDuration) {
    const auto save = CurrentSaveArea<MineAndFreePaidOffersArea>();
    if (!_isRunning || !save || !IsNetworkReachable()) {
        return false;
    }
    // Runs before the save is asked, so that both lookups see the state it leaves.
    UpdatePaidFreeOfferState();
    // The callbacks hold the session weakly: one that is called after the session has gone does
    // nothing, and the save does not keep the session alive through them.
    const auto weak = WeakSelf();
    const bool regular = save->TryGetFreePaidOffer(
        [weak, actionDuration](const MineAndFreePaidOffersArea::SessionPtr& offer) {
            const auto session = weak.lock();
            if (!session) {
                return;
            }
            // The callback may get no offer at all, so the pointer is checked before its state and
            // its widget.
            if (!offer || !offer->IsActive() || !HasHudWidget(*offer)) {
                session->HideFreePaidOfferButton();
            } else {
                session->QueueFreePaidOfferButtonReveal(actionDuration);
            }
        },
        false);
    // With a regular offer the event's one is not consulted; otherwise its callback could hide the
    // button that the regular offer has just claimed.
    if (regular) {
        return true;
    }
    static_cast<void>(save->TryGetGameEventFreePaidOffer(
        [weak, actionDuration](const MineAndFreePaidOffersArea::SessionPtr& offer) {
            const auto session = weak.lock();
            if (!session) {
                return;
            }
            // Fetched inside the callback, so the event's state is that of the moment of the
            // answer.
            const auto controller = EventsController();
            const bool eventActive = controller && controller->IsEventActive();
            // Having bought everything hides the button only for an event with forced completion
            // enabled; for other events the offer stays on view.
            const bool soldOut = controller && controller->IsActiveEventForceCompleteEnabled()
                                 && controller->IsTotalyPurchased();
            if (offer && offer->IsActive() && eventActive && HasHudWidget(*offer) && !soldOut) {
                session->QueueFreePaidOfferButtonReveal(actionDuration);
            } else {
                session->HideFreePaidOfferButton();
            }
        },
        false));
    return true;
}

void GameSession::QueueFreePaidOfferButtonReveal(float actionDuration) {
    // While a reveal is pending, a further refresh is dropped together with its duration; the
    // first one's duration stands.
    if (!_elementsActionScheduler || IsPending(_freePaidOfferButtonAction)) {
        return;
    }
    // Kept in a member as well as in the queue, since the next refresh asks this very action
    // whether it has completed.
    _freePaidOfferButtonAction = std::make_shared<FreePaidButtonButtonShowingAction>(
        kFreePaidButtonOrder,
        [weak = WeakSelf()] {
            if (const auto session = weak.lock()) {
                session->ShowFreePaidOfferButton();
            }
        },
        actionDuration);
    _elementsActionScheduler->AddAction(_freePaidOfferButtonAction);
}

void GameSession::HideFreePaidOfferButton() {
    SessionButtons::SetActive(_freePaidButton, false);
}

void GameSession::ShowFreePaidOfferButton() {
    SessionButtons::SetActive(_freePaidButton, true);
}

// Judges by the save and the live event, not by the button or the network. The regular offer has
// to pass every check here, but an active event is enough by itself, even when no offer is ready.
bool GameSession::IsFreePaidOfferVisible() {
    const auto save = CurrentSaveArea<MineAndFreePaidOffersArea>();
    if (save) {
        const auto& offer = save->FreePaidOfferSessionData();
        if (offer && save->IsFreePaidOfferReady(offer) && save->IsGameStateValidForFreePaidOffer()
            && offer->IsActive()) {
            return true;
        }
    }
    const auto controller = EventsController();
    return controller && controller->IsEventActive();
}

// Hiding takes effect at once, while showing goes through the element queue. Both count as a
// refresh carried out and return true.
bool GameSession::UpdateSocialSubscriptionButton(float actionDuration) {
    const auto save = CurrentSave();
    if (!_isRunning || !save || !IsNetworkReachable()) {
        return false;
    }
    if (!IsSocialWidgetAvailable(*SaveArea<CoreSaveArea>(save))) {
        ToggleSocialSubscrioptionButton(false);
        return true;
    }
    if (_elementsActionScheduler && !IsPending(_socialSubscriptionButtonAction)) {
        _socialSubscriptionButtonAction = std::make_shared<SocailPopupButtonShowingAction>(
            kSocialButtonOrder,
            [weak = WeakSelf()] {
                if (const auto session = weak.lock()) {
                    session->TryShowSocialSubscriptionButton();
                }
            },
            actionDuration);
        _elementsActionScheduler->AddAction(_socialSubscriptionButtonAction);
    }
    return true;
}

// Showing needs the widget to be available in the save; hiding works regardless. The first
// successful request to show also opens the social pop-up, once per save.
void GameSession::ToggleSocialSubscrioptionButton(bool isActive) {
    const auto save = CurrentSave();
    const bool available = save && IsSocialWidgetAvailable(*SaveArea<CoreSaveArea>(save));
    if (isActive && !available) {
        SessionButtons::SetActive(_socialSubscriptionButton, false);
        return;
    }
    // With the widget turned off in the settings the button stays hidden, yet the pop-up below can
    // still open.
    if (GameSettings::Get().Social().UseWidget()) {
        SessionButtons::SetActive(_socialSubscriptionButton, isActive);
        if (_socialSubscriptionButton) {
            _socialSubscriptionButton->UpdateView(true);
        }
    } else {
        SessionButtons::SetActive(_socialSubscriptionButton, false);
    }
    // Being available implies a save, so the save can be used here without another check.
    if (available && isActive && !SaveArea<CoreSaveArea>(save)->IsSocialPopupWasDisplayed()) {
        // Recorded before the pop-up opens, so a refresh that follows from the pop-up finds the
        // mark set and opens no second one.
        SaveArea<CoreSaveArea>(save)->SetSocialPopupAsDisplayed();
        ShowSubscripionPopupScreen(true, "game");
    }
}

void GameSession::UpdateFastTravelmapState() {
    const GameSettings::FastTravelSettings& fastTravel =
        GameSettings::Get().FastTravelMapSettings();
    const auto save = CurrentSave();
    if (!fastTravel.IsEnabled() || !save) {
        return;
    }
    const SessionLevelServices::LoadedLevel level =
        SessionLevelServices::Current().GetLoadedLevel();
    // The home's shop is told by its name, the other excluded levels by their flags. A level with
    // none of these, such as an island, goes on.
    if (level.isArena || level.isBattleZone || level.isHome || level.name == kHomeShopLevel
        || level.isIntroScene || level.isBossZone) {
        return;
    }
    // Usually passed twice. On the unlock quest the first pass runs the tutorial; the second finds
    // it completed, fails this test and reaches the reveal in the other branch. An empty quest id
    // in the settings turns the tutorial branch off.
    if (!fastTravel.UnlockQuestId().empty()
        && SaveArea<QuestsArea>(save)->CurrentQuest() == fastTravel.UnlockQuestId()
        && !SaveArea<TimersAndOffersArea>(save)->IsFastTravelTutorialCompleted()) {
        // Marked before the tutorial starts, because the tutorial leads back into this method and
        // the reveal then asks the save whether the button may be shown.
        SaveArea<TimersAndOffersArea>(save)->SetFastTravelButtonVisible();
        // The tutorial completes itself and comes back here, which then shows the button.
        ShowFastTravelMapTutorial(fastTravel.TutorialSettingsConfig(), nullptr);
    } else if (SaveArea<TimersAndOffersArea>(save)->IsFastTravelTutorialCompleted()) {
        TryShowFastTravelButton();
    }
}

// Does nothing without an element queue, without the save's permission or while an earlier reveal
// is still pending.
void GameSession::TryShowFastTravelButton() {
    const auto save = CurrentSaveArea<TimersAndOffersArea>();
    if (!_elementsActionScheduler || !save || !save->IsCanShowFastTravelButton()
        || IsPending(_fastTravelButtonAction)) {
        return;
    }
    // The same action type as for the free-and-paid offer; the order and the callback make it this
    // button's reveal.
    _fastTravelButtonAction = std::make_shared<FreePaidButtonButtonShowingAction>(
        kFastTravelButtonOrder,
        [weak = WeakSelf()] {
            if (const auto session = weak.lock()) {
                session->ShowFastTravelMapButton();
            }
        },
        kButtonRevealSeconds);
    _elementsActionScheduler->AddAction(_fastTravelButtonAction);
}

// Hiding always works, whereas showing also needs the save's permission; without a save the button
// goes off.
void GameSession::ToggleFastTravelMap(bool isActive) {
    const auto save = CurrentSaveArea<TimersAndOffersArea>();
    SessionButtons::SetActive(_fastTravelButton,
                              isActive && save && save->IsCanShowFastTravelButton());
}

// Locks the click tutorial, points the finger at the button and marks the tutorial completed in
// one go, without waiting for a tap. From then on FastTravelButtonRect hands out the button.
void GameSession::ShowFastTravelMapTip() {
    const auto save = CurrentSaveArea<TimersAndOffersArea>();
    if (!save || !save->IsCanShowFastTravelButton()) {
        return;
    }
    save->LockFastTravelButtonClickTutorial();
    SessionLevelServices::Current().ShowFastTravelTutorialFinger(_fastTravelButton);
    save->CompleteFastTravelButtonClickHandTutorial();
}

// The pointer is borrowed from the button's object and must not be used after it. Null until the
// click tutorial has been completed, so callers have to check it.
Engine::UI::RectTransform* GameSession::FastTravelButtonRect() const {
    const auto save = CurrentSaveArea<TimersAndOffersArea>();
    if (!save || !save->IsFastTravelButtonClickTutorialCompleted() || !_fastTravelButton) {
        return nullptr;
    }
    return _fastTravelButton->SceneObject()->GetComponent<Engine::UI::RectTransform>().Get();
}

// A lost placement hides the button at once; an available one goes through the element queue.
void GameSession::UpdateOfferWallsHUDButtonState() {
    if (SessionOfferServices::Current().IsOfferWallHudPlacementAvailable()) {
        TryShowOfferWallsHUDButton();
    } else {
        SetOfferWallsHUDButtonState(false);
    }
}

void GameSession::TryShowOfferWallsHUDButton() {
    if (!_elementsActionScheduler || IsPending(_offerWallsHudButtonAction)) {
        return;
    }
    _offerWallsHudButtonAction = std::make_shared<OfferWallsHUDButtonShowingAction>(
        kOfferWallsButtonOrder,
        [weak = WeakSelf()] {
            if (const auto session = weak.lock()) {
                session->ShowOfferWallsHUDButton();
            }
        },
        kButtonRevealSeconds);
    _elementsActionScheduler->AddAction(_offerWallsHudButtonAction);
}

// Offline, even a request to show switches the button off.
void GameSession::SetOfferWallsHUDButtonState(bool active) {
    SessionButtons::SetActive(_offerWallsHudButton, active && IsNetworkReachable());
}

// A completed mission can unlock the social widget, an offer or the store of conditions behind the
// other buttons, so they are all looked at again. The results are dropped because a refresh that
// cannot run now needs no answer here.
void GameSession::OnMissionCompete_Handler(const std::string& mission) {
    static_cast<void>(UpdateSocialSubscriptionButton(kButtonRevealSeconds));
    TryAutoShowSocialPopupScreen(mission);
    UpdateFastTravelmapState();
    static_cast<void>(UpdateFreePaidOfferButton(kButtonRevealSeconds));
    UpdateOfferWallsHUDButtonState();
}

// A new quest may be the one that unlocks fast travel; without any quest its card has nothing left
// to show.
void GameSession::OnCurrentQuestChanged() {
    const auto save = CurrentSaveArea<QuestsArea>();
    if (save && save->HasCurrentQuest()) {
        UpdateFastTravelmapState();
    } else {
        SessionLevelServices::Current().RemoveQuestTaskCard();
    }
}

// The handlers hold a bare pointer to the session, so they may live no longer than it does;
// UnsubscribeButtonEvents has to end them first.
void GameSession::SubscribeButtonEvents() {
    _freePaidCompleted = FreePaidSessionData::OnCompleted().Subscribe(
        [this](const FreePaidSessionData&) { HideFreePaidOfferButton(); });
    // Without a save there are no mission, store or quest handlers, but the offer, live-event and
    // offer-wall ones are still set up.
    if (_subscribedSave) {
        _missionCompleted =
            SaveArea<MissionsArea>(_subscribedSave)
                ->MissionCompleted.Subscribe(this, &GameSession::OnMissionCompete_Handler);
        // A level's settings can hide the store button, which is checked when the store opens and
        // not when subscribing. The duration of 0 asks for a reveal without a fade time.
        _storeBecomeAvailable =
            SaveArea<StoreArea>(_subscribedSave)->StoreBecomeAvailable.Subscribe([this] {
                if (!Settings().HideStoreButton()) {
                    static_cast<void>(UpdateStoreButton(0));
                }
            });
        _currentQuestChanged =
            SaveArea<QuestsArea>(_subscribedSave)
                ->CurrentQuestChanged.Subscribe(this, &GameSession::OnCurrentQuestChanged);
    }
    if (const auto controller = EventsController()) {
        // One handler serves the three events that pass a controller and a name; EventsUpdated
        // passes nothing and needs its own.
        const auto refresh = [this](IGameEventsController&, const std::string&) {
            static_cast<void>(UpdateFreePaidOfferButton(kButtonRevealSeconds));
        };
        _eventSubscriptions = {controller->EventStarted.Subscribe(refresh),
                               controller->EventCompleted.Subscribe(refresh),
                               controller->EventForceComplete.Subscribe(refresh)};
        _eventsUpdated = controller->EventsUpdated.Subscribe(
            [this] { static_cast<void>(UpdateFreePaidOfferButton(kButtonRevealSeconds)); });
    }
    SessionOfferServices& offers = SessionOfferServices::Current();
    _offerWallConnectionChanged =
        offers.SubscribeOfferWallConnectionChanged([this] { UpdateOfferWallsHUDButtonState(); });
    _offerWallPayments =
        offers.SubscribeOfferWallPayments([this](ResourceType resourceType, int amount) {
            Handle_OfferWallsRewards(resourceType, amount);
        });
}

// Empties every handle that SubscribeButtonEvents fills. A subscription added there needs its
// reset here, or its handler could be called on a session that has gone.
void GameSession::UnsubscribeButtonEvents() {
    _freePaidCompleted.Reset();
    _missionCompleted.Reset();
    _storeBecomeAvailable.Reset();
    _currentQuestChanged.Reset();
    for (Runtime::ScopedSubscription& subscription : _eventSubscriptions) {
        subscription.Reset();
    }
    _eventsUpdated.Reset();
    _offerWallConnectionChanged.Reset();
    _offerWallPayments.Reset();
}

}  // namespace Game
