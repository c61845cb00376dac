#pragma once

// One opening of the free-and-paid ladder's window over its session: what each card shows, and
// its claims. A free card is claimed through its button while online; a paid card through the
// store's purchase control, bound at the purchase's start to a "free-paid-offer" record holding
// the session's progress snapshot, so a purchase the game never completed is still given at the
// next start. A claim gives the card's products from the hero with the placement
// "freepaid_offer_id_<offer id>" (one failing product stops none of the others), records the
// progress, opens the prize screen with the card's own chest content summed into its resources,
// and moves the window on.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/event.h"
#include "platform/runtime/ordered_map.h"
#include "resources/resource_type.h"
#include "store/offers/free_paid_offer_window.h"

namespace Game {

class IProduct;

class FreePaidCardData;
class FreePaidOfferEntry;
class FreePaidSessionData;
class IapPurchaseControl;
class PurchaseResult;

// What the prize screen shows of a claim.
struct FreePaidPrize {
    Runtime::OrderedMap<ResourceType, int> Resources;
    std::vector<std::string> Equipments;
    std::vector<std::string> Backpacks;
};

// The screens around the window, answered by the game's composition.
class FreePaidOfferLadderHost {
public:
    virtual ~FreePaidOfferLadderHost() = default;

    virtual bool IsOnline() const = 0;
    // Runs `closed` when the notice closes.
    virtual void ShowNoInternetConnection(std::function<void()> closed) = 0;
    virtual void ShowPrize(const FreePaidPrize& prize, std::function<void()> closed) = 0;
    // Whether the window takes presses (off while a claim or a purchase runs).
    virtual void SetInteractable(bool interactable) = 0;
};

class FreePaidOfferLadder {
public:
    enum class CardState {
        Locked,
        Open,
        Claimed
    };

    struct Opening {
        bool AutoOpen = false;
        std::string Source;
        int PayerTier = 0;
    };

    // (card index, the window's answer) after a claim was given and shown.
    Runtime::Event<int, FreePaidOfferWindow::ClaimOutcome> CardClaimed;

    // The session must be active and its ladder known.
    FreePaidOfferLadder(std::shared_ptr<FreePaidSessionData> session, Opening opening,
                        FreePaidOfferLadderHost& host);

    const FreePaidSessionData& Session() const { return *_session; }

    const FreePaidOfferEntry& Entry() const { return *_entry; }

    const FreePaidOfferWindow& Window() const { return _window; }

    // "freepaid_offer_id_" and the offer id.
    std::string ResourceReceivedPlacement() const;

    CardState StateOf(int lootIdx) const;
    const FreePaidCardData& Card(int lootIdx) const;
    // The card's store product; empty or blank for a free card.
    const std::string& PaymentKey(int lootIdx) const;
    bool IsFree(int lootIdx) const;

    // Reports the opening ("freepaid_offer_screen_open").
    void TrackOpened() const;

    // The free button of an open card.
    void ClaimFree(int lootIdx);

    // The purchase button of an open paid card: the control is bound to the card's product and
    // its record when the purchase starts, and the card is claimed when it completes paid.
    void Buy(int lootIdx, const std::shared_ptr<IapPurchaseControl>& control);

private:
    // The card's products, as given.
    std::vector<std::shared_ptr<IProduct>> Claim(int lootIdx);
    void OnPurchaseCompleted(int lootIdx, const PurchaseResult& result);
    void Reopen();
    // "0" for a free card, else its store product.
    std::string ReportedProductId(int lootIdx) const;

    std::shared_ptr<FreePaidSessionData> _session;
    const FreePaidOfferEntry* _entry;
    Opening _opening;
    FreePaidOfferLadderHost& _host;
    FreePaidOfferWindow _window;
    int _counter = 0;
    std::vector<Runtime::ScopedSubscription> _purchase;
};

}  // namespace Game
