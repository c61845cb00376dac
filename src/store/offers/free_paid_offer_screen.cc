/*
 * Puts a ladder on screen and answers as its host. OnLoaded builds the ladder, lays out one card
 * object per window slot and draws them. After that the objects stay, and each claim only rebinds
 * them to new card indices through ShowCards. A press goes from a card's button to the ladder,
 * which calls back here for the connection check, the notices, the prize and the input lock. Close
 * and OnDestroy are separate steps: the first records the showing, the second takes down the
 * ladder.
 */
#include "store/offers/free_paid_offer_screen.h"

#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "extensions/core/time_span_extensions.h"
#include "game/play/session_offer_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/internet_reachability.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/free_paid_session_data.h"
#include "save/game_save_services.h"
#include "settings/free_paid_offer_settings.h"
#include "settings/game_settings.h"
#include "settings/reward_chests_settings.h"
#include "store/purchases/purchase_service.h"
#include "ui/screens/back_button_handler.h"

namespace Game {

namespace {

using PrizeScreen = std::function<void(const FreePaidPrize&, std::function<void()>)>;

// One slot shared by all instances of the screen, empty until SetPrizeScreen fills it.
PrizeScreen& RegisteredPrizeScreen() {
    static PrizeScreen screen;
    return screen;
}

// The card's reward items in the card's order: resources, equipment, backpacks, the chests the
// settings know.
std::vector<std::string> ItemsOf(const Rewards& rewards) {
    std::vector<std::string> items;
    for (const ResourceIntPair& resource : rewards.Resources()) {
        items.push_back(std::to_string(resource.Value()) + " "
                        + Runtime::EnumName(resource.Type()));
    }
    for (const EquipmentReward& equipment : rewards.Equipments()) {
        items.push_back("1 " + equipment.EquipmentID());
    }
    for (const std::string& backpack : rewards.Backpacks()) {
        items.push_back("1 " + backpack);
    }
    for (const std::string& chest : rewards.Chests()) {
        // A chest the settings don't know is left out, so the card doesn't promise something the
        // claim would not give.
        if (GameSettings::Get().RewardChests().IsChestExist(chest)) {
            items.push_back("1 " + chest);
        }
    }
    return items;
}

std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        // The separator goes before each item but the first: "3 Ticket" and "100 Money" become "3
        // Ticket, 100 Money".
        text += (text.empty() ? "" : ", ") + item;
    }
    return text;
}

}  // namespace

// Runs again on the same object whenever the window is redrawn, so it must overwrite everything
// the previous card left behind. The owner's ladder must exist already.
void FreePaidOfferCard::Init(FreePaidOfferScreen& owner, int lootIdx) {
    FreePaidOfferLadder& ladder = *owner.Ladder();
    _lootIdx = lootIdx;
    _state = ladder.StateOf(lootIdx);
    _isPaid = !ladder.IsFree(lootIdx);
    _items = ItemsOf(ladder.Card(lootIdx).CardRewards());
    if (_rewardsText) {
        _rewardsText->SetText(Joined(_items));
    }
    // The control is made once and kept over later calls; only its product changes.
    if (!_control) {
        _control = std::make_shared<IapPurchaseControl>();
    }
    // A free card sets an empty product, which removes the one left by a paid card shown here
    // before. Without a price the text is emptied as well.
    _control->SetProduct(_isPaid ? ladder.PaymentKey(lootIdx) : std::string(), nullptr);
    if (_priceText) {
        _priceText->SetText(_control->PriceText().value_or(""));
    }
    const bool open = _state == FreePaidOfferLadder::CardState::Open;
    const bool claimed = _state == FreePaidOfferLadder::CardState::Claimed;
    // The two buttons are picked by free or paid alone. A locked card therefore still shows its
    // button, but it can't be pressed, and the lock and hint button appear with it.
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_buttonsRoot, !claimed);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_purchasedCheckMark, claimed);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_freeButton, !_isPaid);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_iapButton, _isPaid);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(
        _lock, _state == FreePaidOfferLadder::CardState::Locked);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(
        _lockedStateHintButton, _state == FreePaidOfferLadder::CardState::Locked);
    // Only the open card takes a claim; a locked card's press shows its hint.
    if (_freeButton) {
        _freeButton->SetInteractable(open);
    }
    if (_iapButton) {
        _iapButton->SetInteractable(open);
    }
    // Old handlers go first; otherwise, after a slot moves from card 0 to card 1, one press would
    // act for both indices.
    _clicks.clear();
    // The handlers hold a Ref instead of the owner reference and test it on each press, along with
    // the ladder, which OnDestroy resets.
    const Engine::Ref<FreePaidOfferScreen> screen = Engine::Ref<FreePaidOfferScreen>::From(&owner);
    if (_freeButton) {
        _clicks.push_back(_freeButton->OnClick.Subscribe([screen, lootIdx] {
            if (screen && screen->Ladder() && screen->IsInteractable()) {
                screen->Ladder()->ClaimFree(lootIdx);
            }
        }));
    }
    if (_iapButton) {
        // Captures its own shared pointer to the control, so the control stays alive as long as
        // the handler does.
        _clicks.push_back(_iapButton->OnClick.Subscribe([screen, lootIdx, control = _control] {
            if (screen && screen->Ladder() && screen->IsInteractable()) {
                screen->Ladder()->Buy(lootIdx, control);
            }
        }));
    }
    if (_lockedStateHintButton) {
        _clicks.push_back(_lockedStateHintButton->OnClick.Subscribe([screen] {
            if (screen) {
                screen->ShowLockedHint();
            }
        }));
    }
}

void FreePaidOfferCard::OnDestroy() {
    _clicks.clear();
    Behaviour::OnDestroy();
}

// Static, so listeners can subscribe without a screen being open. It carries the offer id, the
// claimed card's index and the prize.
Runtime::Event<const std::string&, int, const FreePaidPrize&>& FreePaidOfferScreen::CardClaimed() {
    static Runtime::Event<const std::string&, int, const FreePaidPrize&> event;
    return event;
}

void FreePaidOfferScreen::SetPrizeScreen(PrizeScreen screen) {
    RegisteredPrizeScreen() = std::move(screen);
}

// Time already past is shown as zero. From one day on it shows days and the remaining hours, so 27
// and a half hours read "1d 3h". Below that the format is chosen by whether a full hour is left.
std::string FreePaidOfferScreen::TimeText(Runtime::TimeSpan left) {
    using Tarn::Extensions::TimeSpanExtensions;
    if (left.Ticks() < 0) {
        left = Runtime::TimeSpan();
    }
    if (left.Days() >= 1) {
        return std::to_string(left.Days()) + "d " + std::to_string(left.Hours()) + "h";
    }
    return left.Hours() > 0 ? TimeSpanExtensions::ToHHMM(left) : TimeSpanExtensions::ToMMSS(left);
}

// A screen without a canvas group counts as unlocked, so only its state and _closed decide then.
bool FreePaidOfferScreen::IsInteractable() const {
    return !_closed && State() == Loomwork::UI::ScreenState::Active
           && (!_canvasGroup || _canvasGroup->Interactable());
}

void FreePaidOfferScreen::Awake() {
    if (_closeButton) {
        _close = _closeButton->OnClick.Subscribe([this] {
            if (IsInteractable()) {
                Close();
            }
        });
    }
    // The template is only a source for copies; OnLoaded switches each copy on itself.
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_cardTemplate, false);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_lockedHint, false);
}

void FreePaidOfferScreen::OnLoaded(const Parameters& parameters) {
    UIScreen::OnLoaded(parameters);
    const std::shared_ptr<FreePaidSessionData>& session = parameters.OfferData;
    // The ladder dereferences the entry while it is being built, so a session without one must be
    // turned away here.
    if (!session || session->OfferEntry() == nullptr) {
        Close();
        return;
    }
    _session = session;
    // Remembers whether this screen set the tracking data, so that Close doesn't reset data that
    // belongs to something else.
    _ownTrackingData = AnalyticsHelper::TrySetPurchaseTrackingData(
        IapSource, parameters.IsAutoOpen ? ActionInitiator::Game : ActionInitiator::User);
    _ladder = std::make_unique<FreePaidOfferLadder>(
        session,
        FreePaidOfferLadder::Opening{.AutoOpen = parameters.IsAutoOpen,
                                     .Source = parameters.Source},
        static_cast<FreePaidOfferLadderHost&>(*this));
    // The outcome is ignored: shifted, unlocked or completed, the whole window is redrawn from the
    // ladder.
    _claimed = _ladder->CardClaimed.Subscribe(
        [this](int /*card*/, FreePaidOfferWindow::ClaimOutcome /*outcome*/) { ShowCards(); });
    if (_cardTemplate && _cardsContainer) {
        const FreePaidOfferEntry& entry = _ladder->Entry();
        // The layout is computed once, for as many cards as the window holds at load.
        const std::vector<FreePaidCardPosition> positions = FreePaidOfferWindow::Layout(
            _cardsContainer->Rect().width, _cardsContainer->Rect().height, entry.CardSize().x,
            entry.CardSize().y, entry.Spacing().x, entry.Spacing().y,
            static_cast<int>(_ladder->Window().Cards().size()));
        for (const FreePaidCardPosition& position : positions) {
            Engine::Ref<FreePaidOfferCard> card =
                Tarn::Extensions::EngineClassesExtensions::Instantiate(
                    *_cardTemplate, &_cardsContainer->Transform());
            card->SceneObject()->SetActive(true);
            if (const auto rect = card->SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
                rect->SetAnchoredPosition({position.X, position.Y});
                rect->SetSizeDelta(entry.CardSize());
            }
            _cards.push_back(std::move(card));
        }
    }
    // Needs the card objects created above; without a template or container there are none and the
    // loop does nothing.
    ShowCards();
    _ladder->TrackOpened();
}

void FreePaidOfferScreen::ShowCards() {
    const std::vector<FreePaidWindowCard>& window = _ladder->Window().Cards();
    // Bounded by both lists, so a window that has become shorter leaves the remaining objects as
    // they were.
    for (std::size_t i = 0; i < _cards.size() && i < window.size(); ++i) {
        _cards[i]->Init(*this, window[i].LootIdx);
    }
}

void FreePaidOfferScreen::ShowLockedHint() {
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_lockedHint, true);
}

void FreePaidOfferScreen::Update() {
    // The ladder is missing before OnLoaded and after OnDestroy, so both pointers are tested on
    // each update.
    if (_timer && _ladder) {
        _timer->SetText(
            TimeText(_ladder->Session().TimeLeft(GameSaveServices::Current().DeviceUtcNow())));
    }
}

bool FreePaidOfferScreen::IsOnline() const {
    return Engine::InternetReachability::Current() != Engine::NetworkReachability::NotReachable;
}

void FreePaidOfferScreen::ShowNoInternetConnection(std::function<void()> closed) {
    SessionOfferServices::Current().ShowNoInternetConnectionScreen(std::move(closed));
}

void FreePaidOfferScreen::ShowPrize(const FreePaidPrize& prize, std::function<void()> closed) {
    // Claim records the progress before it asks for the prize, so the last purchased entry is
    // already the card just claimed.
    CardClaimed().Raise(_ladder->Session().OfferId(), _ladder->Session().LastEntryPurchased(),
                        prize);
    if (const PrizeScreen& screen = RegisteredPrizeScreen()) {
        screen(prize, std::move(closed));
    } else {
        // With no prize screen registered the callback must still run, because it moves the window
        // on and switches input back on. A registered screen has to call it for the same reason.
        closed();
    }
}

void FreePaidOfferScreen::SetInteractable(bool interactable) {
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(interactable);
    }
}

void FreePaidOfferScreen::Close() {
    // Makes a second call harmless: the tracking data is reset and the showing recorded at most
    // once.
    if (_closed || State() != Loomwork::UI::ScreenState::Active) {
        return;
    }
    _closed = true;
    if (_ownTrackingData) {
        AnalyticsHelper::ResetPurchaseTrackingData();
    }
    // There is no session if OnLoaded turned the parameters away, and then no showing is recorded.
    if (_session) {
        _session->SetShown(GameSaveServices::Current().DeviceUtcNow());
    }
    UIScreen::Close(Result{});
}

void FreePaidOfferScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (IsInteractable()) {
        Close();
    } else {
        // While a claim or purchase holds the input lock, the back press is swallowed so that it
        // can't close the screen midway.
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

void FreePaidOfferScreen::OnDestroy() {
    // The subscription is dropped before the ladder that owns the event, and both before the base
    // class is torn down.
    _claimed.Reset();
    _close.Reset();
    _ladder.reset();
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(FreePaidOfferCard)
RUNTIME_RECORD_CONVERSIONS(FreePaidOfferScreen)

void RegisterFreePaidOfferComponentTypes() {
    Engine::ComponentTypes::Register<FreePaidOfferCard>();
    Engine::ComponentTypes::Register<FreePaidOfferScreen>();
}

}  // namespace Game
