/*
 * Tells the revival screen's opening, offers, countdown and disappearance by looking at it each
 * frame, without subscribing to it. The watch remembers which screen it last told and the last
 * word used for the countdown, and prints when either differs. Both offer texts are built only at
 * the opening, so later changes to them are not told.
 */
#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "hero_screens/raid_hub/revive_player_screen.h"
#include "hud/ticket_rewarded_video_button_module.h"
#include "platform/runtime/enum_traits.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

constexpr const char* kReviveTopic = "Revive";

// "the video 'ad_rewarded_revive' (ticket 'Revive', with the ticket button)" or "no video".
std::string VideoOffer(const RevivePlayerScreen& screen,
                       const Engine::Ref<TicketRewardedVideoButtonModule>& module) {
    // The module is used below, so a missing one counts as no video even if the screen says that
    // its button is available.
    if (!screen.AdsButtonAvailable() || !module) {
        return "no video";
    }
    return "the video '" + module->AdsPlacement() + "' (ticket '" + module->TicketPlacement()
           + "', with the "
           + (module->State() == TicketAdState::Ticket ? "ticket button" : "video button") + ")";
}

std::string PriceOffer(const RevivePlayerScreen& screen) {
    if (!screen.ResourceButtonAvailable()) {
        return "no price";
    }
    const ResourceSet& price = screen.ResourceSetPrice();
    return "the price " + std::to_string(price.Count()) + " " + Runtime::EnumName(price.Type());
}

// The revival screen as it opens with its offers, and its countdown's pauses and stop.
class ReviveScreenWatch {
public:
    explicit ReviveScreenWatch(const FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        const Engine::Ref<RevivePlayerScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<RevivePlayerScreen>();
        // A screen without an area is treated as absent, because the opening line dereferences the
        // area.
        if (!screen || !screen->Area()) {
            if (_shown != nullptr) {
                _frontEnd.Show(kReviveTopic, "the revival screen is gone.");
            }
            // Reset so that the same screen object is told as a new opening when it comes back,
            // and so that its going is told once.
            _shown = nullptr;
            return;
        }
        if (screen.Get() != _shown) {
            _shown = screen.Get();
            // Empty means that the new screen's countdown has not been looked at yet, which the
            // check below relies on.
            _countdown.clear();
            _frontEnd.Show(kReviveTopic,
                           "the revival screen opens for " + Runtime::EnumName(*screen->Area())
                               + ": " + VideoOffer(*screen, screen->VideoModule()) + ", "
                               + PriceOffer(*screen) + ", a "
                               + std::to_string(static_cast<int>(screen->CountdownSeconds()))
                               + " s countdown.");
        }
        // A stop is asked for first, so a countdown both stopped and paused is told as stopped.
        const std::string countdown = screen->IsCountdownStopped()  ? "stops for good"
                                      : screen->IsCountdownPaused() ? "pauses"
                                                                    : "resumes";
        // Its start is told with the opening.
        if (countdown != _countdown && !(_countdown.empty() && countdown == "resumes")) {
            _frontEnd.Show(kReviveTopic, "the countdown " + countdown + ".");
        }
        _countdown = countdown;
    }

private:
    const FrontEnd& _frontEnd;
    // Only compared, to see a new one.
    const RevivePlayerScreen* _shown = nullptr;
    std::string _countdown;
};

}  // namespace

// The callback shares ownership of the watch, so what it remembers lasts as long as the front end
// holds the callback.
void WatchReviveScreen(FrontEnd& frontEnd) {
    auto watch = std::make_shared<ReviveScreenWatch>(frontEnd);
    frontEnd.EachFrame([watch] { watch->Look(); });
}

}  // namespace Game
