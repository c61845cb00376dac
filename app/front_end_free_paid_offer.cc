/*
 * Tells the player-facing front end what happens in the free-paid offer, by two routes. A look on
 * each frame turns the offer window and the prize screen into text and speaks only when there is
 * something new. Claims, HUD widget changes and the session's completion arrive as events instead,
 * through subscriptions handed to the front end to keep. The callbacks and the watch object refer
 * to the front end without owning it, so it must outlive them.
 */
#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "events_ui/free_paid_offer_prize_screen.h"
#include "hud/island/free_paid_offer_button.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/enum_traits.h"
#include "platform/sdk/in_app_store.h"
#include "production/loot_resource_indicator.h"
#include "save/free_paid_session_data.h"
#include "store/offers/free_paid_offer_screen.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

// The separator depends on the text so far, not on the position, so an empty first item leaves no
// leading comma. A list that yields no text reads "nothing".
std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        text += (text.empty() ? "" : ", ") + item;
    }
    return text.empty() ? "nothing" : text;
}

// Locked leaves the switch for the final return, so a value outside the three cases would also
// read "locked".
const char* StateName(FreePaidOfferLadder::CardState state) {
    switch (state) {
    case FreePaidOfferLadder::CardState::Open:
        return "open";
    case FreePaidOfferLadder::CardState::Claimed:
        return "claimed";
    case FreePaidOfferLadder::CardState::Locked:
        break;
    }
    return "locked";
}

// "card 0 (open, free: 3 Ticket, 100 Money), card 1 (locked, fpoffer1 $1.99: 20 Gold), ..."
std::string Window(const FreePaidOfferScreen& screen) {
    std::string text;
    for (const Engine::Ref<FreePaidOfferCard>& card : screen.Cards()) {
        std::string price = "free";
        if (card->IsPaid()) {
            // The ladder is used unchecked here, so a caller must make sure it exists if a card is
            // paid; Look does so before calling.
            const std::string& key = screen.Ladder()->PaymentKey(card->LootIdx());
            const auto product = Sdk::InAppStore::FindProduct(key);
            // If the store finds no product for the key, the key stands alone without a price, as
            // in "fpoffer1: 20 Gold".
            price = key + (product ? " " + product->PriceText : std::string());
        }
        text += (text.empty() ? "" : ", ") + std::string("card ") + std::to_string(card->LootIdx())
                + " (" + StateName(card->State()) + ", " + price + ": " + Joined(card->Items())
                + ")";
    }
    return text;
}

// The ladder's screen once it opened, each claim and the window after it, the prize screen's
// cards once they are in, and the session's end.
class FreePaidOfferWatch {
public:
    explicit FreePaidOfferWatch(const FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        // Comes before the window's check, whose early return would otherwise skip the prize
        // screen whenever the ladder's screen is not open.
        LookAtPrize();
        const Engine::Ref<FreePaidOfferScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<FreePaidOfferScreen>();
        const bool open = screen && screen->Ladder() != nullptr;
        if (!open) {
            // Clearing the text makes a reopened window be told again even if its cards are
            // unchanged.
            _shown.clear();
            return;
        }
        const std::string window = Window(*screen);
        if (window != _shown) {
            _shown = window;
            _frontEnd.Show("Free-paid offer", "the window shows " + window + ".");
        }
    }

private:
    // "the prize screen shows Ticket 3, Money 100; a tap closes it."
    void LookAtPrize() {
        const Engine::Ref<FreePaidOfferPrizeScreen> prize =
            Loomwork::UI::UIScreenLayout::FindScreen<FreePaidOfferPrizeScreen>();
        if (!prize) {
            // Forgetting the pointer once the screen is gone lets the next one be told, even if it
            // happens to be created at the same address.
            _prize = nullptr;
            return;
        }
        // Each prize screen is told once, and not before it takes taps. Until then the pointer is
        // not stored, so the next frame tries again.
        if (prize.Get() == _prize || !prize->TakesTaps()) {
            return;
        }
        _prize = prize.Get();
        std::vector<std::string> cards;
        for (const Engine::Ref<LootResourceIndicator>& card : prize->Items()) {
            // A card without a counter is still listed, by its resource name alone.
            cards.push_back(Runtime::EnumName(card->GetResourceType()) + " "
                            + (card->Counter() ? card->Counter()->Text() : std::string()));
        }
        _frontEnd.Show("Free-paid offer",
                       "the prize screen shows " + Joined(cards) + "; a tap closes it.");
    }

    const FrontEnd& _frontEnd;
    std::string _shown;
    // Serves only for comparing identity and is not dereferenced, so it may outlast the screen it
    // points to.
    const FreePaidOfferPrizeScreen* _prize = nullptr;
};

}  // namespace

void WatchFreePaidOffer(FrontEnd& frontEnd) {
    auto watch = std::make_shared<FreePaidOfferWatch>(frontEnd);
    frontEnd.EachFrame([watch] { watch->Look(); });
    // A claim is told from its event, whether or not a frame's look has seen the window change.
    // Amounts come before names here, as in "3 Ticket, 100 Money".
    frontEnd.Keep(FreePaidOfferScreen::CardClaimed().Subscribe(
        [&frontEnd](const std::string& offerId, int card, const FreePaidPrize& prize) {
            std::string given;
            for (const auto& [type, amount] : prize.Resources) {
                given += (given.empty() ? "" : ", ") + std::to_string(amount) + " "
                         + Runtime::EnumName(type);
            }
            frontEnd.Show("Free-paid offer",
                          "card " + std::to_string(card) + " of '" + offerId
                              + "' claimed: " + (given.empty() ? "nothing" : given) + ".");
        }));
    // The HUD widget: its session, badge and timer as it shows and as either changes; each new
    // timer text in verbose.
    frontEnd.Keep(FreePaidOfferButton::Changed().Subscribe(
        [&frontEnd, shown = std::make_shared<std::string>()](const FreePaidOfferButton& widget) {
            // The state holds the offer, the badge and whether a timer shows, but not the time
            // left. A tick from one timer text to the next therefore leaves it equal and goes to
            // the verbose line below, while a badge switching on is told in full.
            const std::string state =
                "'" + widget.OfferId() + "' with its badge " + (widget.IsBadgeOn() ? "on" : "off")
                + (widget.IsTimerShown() ? " and its timer" : " and no timer");
            const std::string timer = widget.TimerText() + " left";
            if (state != *shown) {
                *shown = state;
                frontEnd.Show("Free-paid offer",
                              "the HUD widget shows " + state + " (" + timer + ").");
            } else {
                frontEnd.Show("Free-paid offer", "the HUD widget reads " + timer + ".",
                              FrontEndDetail::Verbose);
            }
        }));
    // Completion has its own event, so it is told even when no offer screen is open.
    frontEnd.Keep(FreePaidSessionData::OnCompleted().Subscribe(
        [&frontEnd](const FreePaidSessionData& session) {
            frontEnd.Show("Free-paid offer", "'" + session.OfferId() + "' is completed.");
        }));
}

}  // namespace Game
