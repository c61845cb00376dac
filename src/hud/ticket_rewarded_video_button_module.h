#pragma once

// The pay-with-a-ticket-or-an-ad part of a button: it carries the ad placement and the ticket
// placement of its button and reports how a use ended (TicketAdUseCompleted: whether a ticket
// was spent, and whether the use counts as watched, a spent ticket or an ad seen to the end).
// The ads and the ticket purchase that drive it belong to the store's widgets, which are not
// built yet; until then whoever shows the ad or takes the ticket calls Complete.

#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class TicketRewardedVideoButtonModule : public Engine::Behaviour {
public:
    // (usedTicket, watched)
    Runtime::Event<bool, bool> TicketAdUseCompleted;

    const std::string& AdPlacement() const { return _adPlacement; }

    const std::string& TicketPlacement() const { return _ticketPlacement; }

    // Sets the placements; an empty one keeps the placement set before.
    void Initialize(const std::string& adPlacement, const std::string& ticketPlacement) {
        if (!adPlacement.empty()) {
            _adPlacement = adPlacement;
        }
        if (!ticketPlacement.empty()) {
            _ticketPlacement = ticketPlacement;
        }
    }

    void Complete(bool usedTicket, bool watched) {
        TicketAdUseCompleted.Raise(usedTicket, watched);
    }

    template <class Self = TicketRewardedVideoButtonModule>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_adPlacement", &Self::_adPlacement),
                          Field("_ticketPlacement", &Self::_ticketPlacement)};
    }

private:
    std::string _adPlacement;
    std::string _ticketPlacement;
};

RUNTIME_TYPE_NAME(TicketRewardedVideoButtonModule, "Game.TicketRewardedVideoButtonModule");

}  // namespace Game
