/*
 * Decides what each card of the ladder may do and carries a press through to its reward. The
 * session's last claimed index drives the card states, while the window tracks which cards are on
 * show. ClaimFree and Buy both check the card, switch the host's input off and report the click,
 * then reach Claim, directly or once the store answers paid. Claim gives the products and records
 * progress at once, but moves the window on only after the prize screen closes. Input comes back
 * on through a callback or the unpaid branch, so a new exit path must restore it too.
 */
#include "store/offers/free_paid_offer_ladder.h"

#include <algorithm>
#include <utility>

#include "platform/runtime/saturating_math.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/current_save.h"
#include "save/free_paid_session_data.h"
#include "save/game_save_services.h"
#include "save/mine_and_free_paid_offers_area.h"
#include "settings/free_paid_offer_settings.h"
#include "settings/game_settings.h"
#include "store/purchases/iap_content.h"
#include "store/purchases/offers_purchases.h"
#include "store/purchases/purchase_service.h"
#include "store/rewards/products.h"
#include "store/rewards/reward_utils.h"

namespace Game {

namespace {

// An unknown colour style counts as zero presets, so the window is still built for it.
int ColorPresets(const FreePaidOfferEntry& entry) {
    const FreePaidOfferGraphicsStyle* style =
        GameSettings::Get().FreePaidOfferSettings().CardsColors(entry.CardsColorStyle());
    return style == nullptr ? 0 : static_cast<int>(style->_cardsColorPresets.size());
}

// Read once per ladder, so all events of one opening carry the same counter; without a save area
// it is 0.
int StartCounter(const std::string& offerId) {
    const auto save = CurrentSaveArea<MineAndFreePaidOffersArea>();
    return save ? save->GetFreePaidStartCounter(offerId) : 0;
}

// The claim's prize: the card's resources with its own chests' content (as given) summed in.
FreePaidPrize PrizeOf(const FreePaidCardData& card, const ProductList& products) {
    FreePaidPrize prize;
    const auto add = [&prize](ResourceType type, int amount) {
        // try_emplace inserts 0 only for a type not seen yet and otherwise finds the running
        // total. A card with 50 Wood whose chest held 5 Wood ends as one entry of 55.
        int& total = prize.Resources.try_emplace(type, 0).first->second;
        // Goes through SafePlus because overflow in a plain int addition is undefined behaviour.
        total = Runtime::SafePlus(total, amount);
    };
    for (const ResourceIntPair& resource : card.CardRewards().Resources()) {
        add(resource.Type(), resource.Value());
    }
    // Only chests are read here: the plain resources were already taken from the card above, so
    // adding other products could count them twice.
    for (const std::shared_ptr<IProduct>& product : products) {
        if (const auto* chest = dynamic_cast<const ChestProduct*>(product.get())) {
            for (const auto& [type, amount] : chest->Content()) {
                add(type, amount);
            }
        }
    }
    for (const EquipmentReward& equipment : card.CardRewards().Equipments()) {
        prize.Equipments.push_back(equipment.EquipmentID());
    }
    prize.Backpacks = card.CardRewards().Backpacks();
    return prize;
}

}  // namespace

// The parameter is moved from in the first initialiser, so the later ones must read the member
// _session. They also depend on the declaration order in the class: _session, then _entry, then
// _window. The entry is dereferenced here, so it must not be null.
FreePaidOfferLadder::FreePaidOfferLadder(std::shared_ptr<FreePaidSessionData> session,
                                         Opening opening, FreePaidOfferLadderHost& host)
    : _session(std::move(session))
    , _entry(_session->OfferEntry())
    , _opening(std::move(opening))
    , _host(host)
    , _window(_entry->CardsCount(), _entry->MaxCardsVisible(), ColorPresets(*_entry),
              _session->FirstCardIndex(), _session->LastColorIndex())
    , _counter(StartCounter(_session->OfferId())) {}

std::string FreePaidOfferLadder::ResourceReceivedPlacement() const {
    return "freepaid_offer_id_" + _session->OfferId();
}

// Derived from one number, so cards can only be claimed in order. A fresh session has last = -1:
// card 0 is Open and card 1 Locked. After card 0 is claimed, last = 0 and card 1 opens.
FreePaidOfferLadder::CardState FreePaidOfferLadder::StateOf(int lootIdx) const {
    const int last = _session->LastEntryPurchased();
    if (lootIdx <= last) {
        return CardState::Claimed;
    }
    return lootIdx == last + 1 ? CardState::Open : CardState::Locked;
}

// A negative index becomes a huge size_t, so at() rejects it as well as one past the end.
const FreePaidCardData& FreePaidOfferLadder::Card(int lootIdx) const {
    return _entry->CardsContent().at(static_cast<std::size_t>(lootIdx));
}

const std::string& FreePaidOfferLadder::PaymentKey(int lootIdx) const {
    return Card(lootIdx).PaymentKey(_opening.PayerTier);
}

bool FreePaidOfferLadder::IsFree(int lootIdx) const {
    return Card(lootIdx).IsFree(_opening.PayerTier);
}

// Asks IsFree rather than testing the key for emptiness, because a key of one space is also a free
// card and must be reported as "0".
std::string FreePaidOfferLadder::ReportedProductId(int lootIdx) const {
    return IsFree(lootIdx) ? "0" : PaymentKey(lootIdx);
}

void FreePaidOfferLadder::TrackOpened() const {
    const int next = _session->LastEntryPurchased() + 1;
    // With all five cards claimed, next is 5 and has no card, so the product is looked up on card
    // 4 while the event still carries 5. The inner max keeps the upper bound at 0 for an empty
    // ladder, as clamp needs low <= high; no card is read then.
    const int card = std::clamp(next, 0, std::max(_entry->CardsCount() - 1, 0));
    AnalyticsHelper::TrackOpenFreePaidOfferEvent(
        {.Time = Runtime::DateTime::UtcNow(),
         .AutoOpen = _opening.AutoOpen,
         .OfferId = _session->OfferId(),
         .CardId = next,
         .ProductId = _entry->CardsCount() > 0 ? ReportedProductId(card) : "0",
         .Source = _opening.Source,
         .Counter = _counter});
}

void FreePaidOfferLadder::ClaimFree(int lootIdx) {
    if (!IsFree(lootIdx) || StateOf(lootIdx) != CardState::Open) {
        return;
    }
    _host.SetInteractable(false);
    // Sent before the online check, so a press made offline is reported as a click too, though no
    // purchase event follows it.
    AnalyticsHelper::TrackFreePaidOfferClickedEvent({.Time = Runtime::DateTime::UtcNow(),
                                                     .OfferId = _session->OfferId(),
                                                     .CardId = lootIdx,
                                                     .ProductId = "0",
                                                     .Source = _opening.Source,
                                                     .Counter = _counter});
    if (!_host.IsOnline()) {
        Reopen();
        return;
    }
    Claim(lootIdx);
}

void FreePaidOfferLadder::Buy(int lootIdx, const std::shared_ptr<IapPurchaseControl>& control) {
    const std::string& key = PaymentKey(lootIdx);
    // Refused before input is switched off, since nothing on this path would switch it on again.
    if (!control || IsFree(lootIdx) || StateOf(lootIdx) != CardState::Open) {
        return;
    }
    _host.SetInteractable(false);
    AnalyticsHelper::TrackFreePaidOfferClickedEvent({.Time = Runtime::DateTime::UtcNow(),
                                                     .OfferId = _session->OfferId(),
                                                     .CardId = lootIdx,
                                                     .ProductId = key,
                                                     .Source = _opening.Source,
                                                     .Counter = _counter});
    // The product is set without a record for now; the handler below sets it again with the record
    // once the purchase starts.
    control->SetProduct(key, nullptr);
    // Drops the handlers of an earlier attempt. After a cancelled purchase the same control may be
    // used again, and two completion handlers would claim the card twice for one payment.
    _purchase.clear();
    _purchase.push_back(control->PurchaseStarted.Subscribe(
        [this, lootIdx](IapPurchaseControl& started, const std::string& productId) {
            // The snapshot comes from the same window call that Claim uses. For card 1 of a
            // five-card ladder showing three, it holds last purchased 1 and first card 2.
            const FreePaidOfferIapContent content(
                _session->OfferId(), _window.SessionDataFor(lootIdx), Card(lootIdx).CardRewards());
            started.SetProduct(productId, &content);
            AnalyticsHelper::TrackIAPOfferEvent("iap_offer_pressed", productId, productId,
                                                ResourceReceivedPlacement());
        }));
    _purchase.push_back(control->PurchaseCompleted.Subscribe(
        [this, lootIdx](IapPurchaseControl& /*control*/, const PurchaseResult& result) {
            OnPurchaseCompleted(lootIdx, result);
        }));
    // Must come after both subscriptions, because PurchaseStarted is raised inside this call.
    control->Buy();
}

// An unpaid result claims nothing and leaves the card open for another try. Online, input returns
// at once; offline, it returns when the notice closes.
void FreePaidOfferLadder::OnPurchaseCompleted(int lootIdx, const PurchaseResult& result) {
    if (!result.IsPaid()) {
        if (_host.IsOnline()) {
            _host.SetInteractable(true);
        } else {
            Reopen();
        }
        return;
    }
    // Claim runs first, as the argument, and the products it gave are stored under the purchase.
    // Acknowledge follows, so an order is acknowledged only after its reward was given.
    OffersPurchases::AddPurchase(result.ProductId(), Claim(lootIdx));
    result.Acknowledge();
    AnalyticsHelper::TrackIAPOfferEvent("iap_offer_taken", result.ProductId(), result.ProductId(),
                                        ResourceReceivedPlacement());
}

void FreePaidOfferLadder::Reopen() {
    _host.ShowNoInternetConnection([this] { _host.SetInteractable(true); });
}

// ClaimFree and Buy check the card's state before this is reached. The products are returned so
// that a paid claim can be recorded with them.
ProductList FreePaidOfferLadder::Claim(int lootIdx) {
    const FreePaidCardData& card = Card(lootIdx);
    AnalyticsHelper::TrackFreePaidOfferPurchase({.Time = Runtime::DateTime::UtcNow(),
                                                 .AutoOpen = _opening.AutoOpen,
                                                 .OfferId = _session->OfferId(),
                                                 .CardId = lootIdx,
                                                 .ProductId = ReportedProductId(lootIdx),
                                                 .Source = _opening.Source,
                                                 .Counter = _counter});
    // Built once and used for the giving, the prize and the return value. A second call could roll
    // other chest amounts, and the prize screen would then differ from what was given.
    const ProductList products = RewardUtils::GetRewardProducts(card.CardRewards());
    RewardUtils::GiveReward(products, ResourceReceivedPlacement(), nullptr, false);
    const FPSessionData progress = _window.SessionDataFor(lootIdx);
    _session->UpdateSession(progress.LastPurchased(), progress.ColorIdx(), progress.LootIdx());
    // Completion is settled before the prize screen opens, so it does not wait for the player to
    // close it.
    if (_window.IsLastCard(lootIdx)) {
        _session->Complete();
    }
    // From here StateOf already says Claimed, while the window still holds the old cards until
    // this callback runs. The window moves before CardClaimed is raised, so listeners that redraw
    // read the new cards.
    _host.ShowPrize(PrizeOf(card, products), [this, lootIdx] {
        const FreePaidOfferWindow::ClaimOutcome outcome = _window.Claim(lootIdx);
        _host.SetInteractable(true);
        CardClaimed.Raise(lootIdx, outcome);
    });
    return products;
}

}  // namespace Game
