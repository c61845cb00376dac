/*
 * Shows one server offer in its popup and turns the popup's closing into the screen's result, and
 * also feeds such screens into the game session's action queue. The opener listens for offer
 * syncs, filters the offers and queues an action for each new one. The action opens the screen
 * and, on its result, updates the offers service before it reports itself done. A process-wide set
 * of ids and a flag decide what may be queued, and both outlive a single opener.
 */
#include "store/remote_offers/remote_offer_screen.h"

#include <exception>
#include <set>
#include <utility>

#include "backend/offers/quillbay_offer.h"
#include "game/play/game_manager_services.h"
#include "game/play/game_session.h"
#include "game/play/game_session_action.h"
#include "liveops/offers/offers_service.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"
#include "store/remote_offers/remote_offer.h"
#include "store/remote_offers/remote_offer_popup.h"
#include "store/remote_offers/resource_offer_screen.h"
#include "store/remote_offers/starter_pack_screen.h"
#include "store/remote_offers/store_bundle_screen.h"

namespace Game {

namespace {

using Loomwork::Offers::OffersService;

// The offers this run has queued, by id: each is offered once a run.
std::set<std::string>& RemoteOffersQueuedThisRun() {
    static std::set<std::string> queued;
    return queued;
}

bool& RemoteOffersQueueingForbidden() {
    static bool forbidden = false;
    return forbidden;
}

// Both statics live as long as the process, so a reset has to clear them by hand; otherwise offers
// queued before it would stay barred after it.
RUNTIME_PROCESS_RESET(Game, [] {
    RemoteOffersQueuedThisRun().clear();
    RemoteOffersQueueingForbidden() = false;
});

class ShowRemoteOfferAction final : public GameSessionAction {
public:
    explicit ShowRemoteOfferAction(std::shared_ptr<const RemoteOffer> offer)
        : GameSessionAction(GameSessionActionType::ShowRemoteOfferScreen)
        , _offer(std::move(offer)) {}

    // One sync can bring several offers, and QueueNewOffers adds an action of this same type for
    // each.
    bool AllowMultipleAction() const override { return true; }

    void Execute() override {
        // The result callback holds its own share of the offer and its own completion callback, so
        // it does not depend on this action living until the screen closes. It calls done() last,
        // once the offers service has been told.
        RemoteOfferScreen::Show(
            RemoteOfferScreen::Parameters{
                .Offer = _offer, .PurchaseInvoked = {}, .PurchaseFailed = {}},
            [offer = _offer, done = CompletionCallback()](const RemoteOfferScreen::Result& result) {
                // A bought offer is used up; a one-time offer let go is gone for good.
                if (result.Purchased) {
                    OffersService::Instance().ConsumeOffer(offer->Id);
                } else if (offer->Type == Loomwork::Offers::OfferType::OneTime) {
                    // An offer of another type that is let go is neither consumed nor dismissed;
                    // the set of queued ids keeps it from being queued again this run.
                    OffersService::Instance().DismissOffer(offer->Id);
                }
                done();
            });
    }

private:
    std::shared_ptr<const RemoteOffer> _offer;
};

// A check that throws counts as unavailable, so one bad offer does not stop the loop over the
// others.
bool IsOfferAvailable(const Loomwork::Offers::IOffer& offer) {
    try {
        return offer.IsAvailable();
    } catch (...) {
        return false;
    }
}

}  // namespace

std::string RemoteOfferScreen::OfferId() const {
    return _fullScreenPopup ? _fullScreenPopup->RemoteOfferId() : std::string();
}

// A missing offer throws before any state changes. Tutorials are hidden before the popup and data
// are checked, so the path that closes unbought relies on OnClosing to show them again, just as a
// normal close does.
void RemoteOfferScreen::OnLoaded(const Parameters& parameters) {
    if (!parameters.Offer) {
        throw Runtime::ArgumentNullException("remoteOffer");
    }
    UIScreen::OnLoaded(parameters);
    _popupWiring.clear();
    GameManagerServices& services = GameManagerServices::Current();
    _tutorialVisible = services.AnyTutorialActive();
    if (_tutorialVisible) {
        services.SetTutorialsVisible(false);
    }
    if (!_fullScreenPopup || !parameters.Offer->Data) {
        Runtime::Console::LogWarning("The server offer " + parameters.Offer->Id
                                     + " has no popup and closes unbought.");
        StartRoutine(CloseUnbought());
        return;
    }
    _fullScreenPopup->SceneObject()->SetActive(true);
    _fullScreenPopup->Init(*parameters.Offer);
    _popupWiring.push_back(_fullScreenPopup->ClosingInvoked.Subscribe(
        [this](bool purchased) { Close(Result{.Purchased = purchased}); }));
    // The queued action leaves both callbacks empty, and calling an empty std::function throws, so
    // only callbacks that are set get subscribed.
    if (parameters.PurchaseInvoked) {
        _popupWiring.push_back(
            _fullScreenPopup->PurchaseInvoked.Subscribe(parameters.PurchaseInvoked));
    }
    if (parameters.PurchaseFailed) {
        _popupWiring.push_back(
            _fullScreenPopup->PurchaseFailed.Subscribe(parameters.PurchaseFailed));
    }
    PopWindowIn();
}

Engine::Routine RemoteOfferScreen::CloseUnbought() {
    // Waits a frame, so OnLoaded has returned before the screen closes.
    co_yield nullptr;
    Close(Result{.Purchased = false});
}

void RemoteOfferScreen::OnClosing() {
    if (_tutorialVisible) {
        // Cleared first, so a repeated call does not show the tutorials again.
        _tutorialVisible = false;
        GameManagerServices::Current().SetTutorialsVisible(true);
    }
}

void RemoteOfferScreen::OnDestroy() {
    _popupWiring.clear();
    PopupScreen::OnDestroy();
}

void RemoteOffersOpener::ForbidQueueing() {
    RemoteOffersQueueingForbidden() = true;
}

void RemoteOffersOpener::Start() {
    // Lifts the ban left by the last teardown. Offers already held are queued by the direct call
    // below, later ones through the subscription.
    RemoteOffersQueueingForbidden() = false;
    _synced = OffersService::Instance().SyncOffersCompleted().Subscribe(
        [this](const Loomwork::Offers::SyncOffersResultPtr&) { QueueNewOffers(); });
    QueueNewOffers();
}

// The early returns mark nothing as queued, so offers passed over here are looked at again on the
// next sync.
void RemoteOffersOpener::QueueNewOffers() {
    const Engine::Ref<GameSession>& session = GameSession::Instance();
    if (!session || RemoteOffersQueueingForbidden()) {
        return;
    }
    const Loomwork::Offers::OffersPtr offers = OffersService::Instance().Offers();
    if (!offers) {
        return;
    }
    for (const Loomwork::Offers::OfferPtr& offer : *offers) {
        const auto server = std::dynamic_pointer_cast<const Loomwork::Offers::QuillbayOffer>(offer);
        // The null test has to come first, since the other two tests use the pointer.
        if (!server || RemoteOffersQueuedThisRun().contains(server->Id())
            || !IsOfferAvailable(*server)) {
            continue;
        }
        auto remote = std::make_shared<const RemoteOffer>(ToRemoteOffer(*server));
        // An offer that is not to open as it arrives waits for the player to ask for it.
        if (!remote->Data || !remote->Data->OpenOnReceive) {
            // Skipped without being marked, so a later sync can still open the offer if its data
            // changes.
            continue;
        }
        // The id has to be read before the next line moves remote away.
        RemoteOffersQueuedThisRun().insert(remote->Id);
        session->AddAction(std::make_shared<ShowRemoteOfferAction>(std::move(remote)));
    }
}

void RemoteOffersOpener::OnDestroy() {
    // The callback captures this, so it has to end before the object does.
    _synced.Reset();
    Behaviour::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(RemoteOfferScreen)

void RegisterRemoteOfferComponentTypes() {
    Engine::ComponentTypes::Register<RemoteOfferFullScreenPopup>();
    Engine::ComponentTypes::Register<RemoteOfferScreen>();
    Engine::ComponentTypes::Register<StoreBundleScreen>();
    Engine::ComponentTypes::Register<StarterPackScreen>();
    Engine::ComponentTypes::Register<ResourceOfferScreen>();
    Engine::ComponentTypes::Register<RemoteOffersOpener>();
}

}  // namespace Game
