#pragma once

// For tests of the screens that pay with a ticket or an ad: the module's two buttons as a
// template holds them, and the two ways a player pays.

namespace Game {
class TicketRewardedVideoButtonModule;
}

namespace Game::Testing {

// A "Ticket" button and an "Ad" rewarded-video button under the module's object; before the
// module wakes (on a template, or on an inactive object).
void AddTicketAndAdButtons(TicketRewardedVideoButtonModule& module);

// What the ad button raises for an ad it started, once the ads service ended it.
void EndAd(TicketRewardedVideoButtonModule& module, bool watched);

// A tap on the ticket button, as its engine button reports it.
void ClickTicket(TicketRewardedVideoButtonModule& module);

}  // namespace Game::Testing
