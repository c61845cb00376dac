#pragma once

// The time-limited no-ads offer that the island session starts and the HUD's and store's no-ads
// entries open: which offer the player is shown (the predicted payer tier's while payer
// prediction runs, else the settings' default; an empty tier offer falls back to the default),
// how long a newly started one lasts, and the saved active offer with its deadline on the device
// clock (cleared once passed; an offer without a deadline stays).

#include <optional>
#include <string>

#include "platform/runtime/date_time.h"
#include "platform/runtime/time_span.h"

namespace Game {

class NoAdsOfferHelper {
public:
    NoAdsOfferHelper() = delete;

    [[nodiscard]] static std::string GetDefaultOfferId();
    [[nodiscard]] static Runtime::TimeSpan GetDefaultOfferDuration();

    // The active offer's id, else the default one.
    [[nodiscard]] static std::string GetActiveOfferIdOrDefault();

    // The saved offer, cleared first when its deadline is at or before now; true when an id is
    // left. False without a save.
    static bool TryGetActiveOffer(std::optional<std::string>& offerId,
                                  std::optional<Runtime::DateTime>& timeLimit);

    static void SetActiveOffer(const std::string& offerId, Runtime::DateTime timeLimit);
    // Until now (device clock) plus `duration`.
    static void SetActiveOffer(const std::string& offerId, Runtime::TimeSpan duration);
    // For the default duration.
    static void SetActiveOffer(const std::string& offerId);

    static void RemoveActiveOffer();
};

}  // namespace Game
