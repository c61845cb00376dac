/*
 * Polls two screens and tells the front end in words when what they show has changed. Both
 * watchers look their screen up afresh, build a sentence from its getters and compare it with the
 * one they last told, so an unchanged screen stays silent. Clearing the kept sentence makes the
 * screen's next appearance count as a change. The two watchers share nothing but the front end, so
 * the order in which they run does not matter.
 */
#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "hero_screens/afk_raid/afk_raid_screen.h"
#include "hero_screens/afk_raid/quick_earning_screen.h"
#include "hero_screens/equipment_item_cards.h"
#include "meta_screens/mail_gift_item.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/ui_text.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

constexpr const char* kAfkRaidTopic = "AFK raid";

// "x3, x1, wooden_sword_new": the haul's views in order.
std::string Haul(const AfkRaidScreen& screen) {
    std::string haul;
    for (const auto& view : screen.ResourceViews()) {
        // A view without an amount text still gets its place in the list, with "?" for the amount.
        const std::string amount = view->AmountText() ? view->AmountText()->Text() : "?";
        haul += (haul.empty() ? "" : ", ") + view->SceneObject()->Name() + " " + amount;
    }
    for (const auto& card : screen.ItemViews()) {
        haul += (haul.empty() ? "" : ", ") + card->ItemID();
    }
    return haul;
}

// The idle raid's screen: its haul, its state and its timers, whenever the haul, the state or
// the step and refill timers change.
class AfkRaidScreensWatch {
public:
    explicit AfkRaidScreensWatch(const FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        const Engine::Ref<AfkRaidScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<AfkRaidScreen>();
        // A new screen is left alone until it takes input, but one already followed stays followed
        // when it stops taking input. Dropping it then would clear the state and tell the same
        // haul twice.
        if (!screen || (!screen->Interactable() && screen.Get() != _shown)) {
            _shown = nullptr;
            _state.clear();
            return;
        }
        _shown = screen.Get();
        std::string state;
        if (!screen->IsOnline()) {
            state = "no network: the rewards and buttons hide.";
        } else if (screen->IsWaiting()) {
            state = "nothing collected yet; the claim waits.";
        } else {
            state = "collected " + Haul(*screen) + ".";
        }
        // The step timer's text is part of the compared state, so each new reading of it brings a
        // new report.
        state += " Step in " + screen->StepTimerText() + ", quick earning "
                 + (screen->IsQuickEarningEnabled() ? "available" : "spent");
        // The patrol's clock runs every second; it is told with each other change.
        if (state != _state) {
            _state = state;
            _frontEnd.Show(kAfkRaidTopic, state + ", patrolling" + screen->PatrolTimerText() + ".");
        }
    }

private:
    const FrontEnd& _frontEnd;
    // Only compared, to see a new one.
    const AfkRaidScreen* _shown = nullptr;
    std::string _state;
};

// The quick-earning screen: its offer and which payments show, whenever either changes.
class QuickEarningWatch {
public:
    explicit QuickEarningWatch(const FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        const Engine::Ref<QuickEarningScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<QuickEarningScreen>();
        // Here the state is dropped as soon as input stops, so the same offer is told again when
        // input returns.
        if (!screen || !screen->Interactable()) {
            _state.clear();
            return;
        }
        std::string offer;
        for (const auto& view : screen->ResourceViews()) {
            const std::string amount = view->AmountText() ? view->AmountText()->Text() : "?";
            offer += (offer.empty() ? "" : ", ") + view->SceneObject()->Name() + " " + amount;
        }
        for (const auto& card : screen->ItemViews()) {
            offer += (offer.empty() ? "" : ", ") + card->ItemID();
        }
        std::string state = screen->IsWaiting() ? "nothing to offer" : "offers " + offer;
        const bool ticket = screen->IsTicketPaymentShown();
        const bool ad = screen->IsAdPaymentShown();
        // The case with both payments has to be tested first, or a ticket alone would answer for
        // it.
        state += ticket && ad ? "; pay with a ticket or an ad."
                 : ticket     ? "; pay with a ticket."
                 : ad         ? "; pay with an ad."
                              : "; no payment left.";
        if (state != _state) {
            _state = state;
            _frontEnd.Show("Quick earning", state);
        }
    }

private:
    const FrontEnd& _frontEnd;
    std::string _state;
};

}  // namespace

// The callback's copies of the shared pointers keep both watchers alive after this function
// returns. The watchers hold only a reference to the front end, which must outlive them.
void WatchAfkRaidScreens(FrontEnd& frontEnd) {
    auto watch = std::make_shared<AfkRaidScreensWatch>(frontEnd);
    auto quickEarning = std::make_shared<QuickEarningWatch>(frontEnd);
    frontEnd.EachFrame([watch, quickEarning] {
        watch->Look();
        quickEarning->Look();
    });
}

}  // namespace Game
