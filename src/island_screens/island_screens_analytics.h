#pragma once

// What the island's resource screens report to the publisher SDK: each event by its name with
// its values as one JSON text, the keys in the order the reports list them.

#include <string>

#include "resources/resource_type.h"

namespace Game::IslandScreensAnalytics {

// "hint_screen" {"resource", "price"} from `source` (the caller's product id).
void TrackResourceHintScreenOpening(const std::string& source, ResourceType resource, int price);

// "hint_screen_click" {"resource", "amount", "source", "price"}: `option` is the chosen card's
// kind in lower case ("buy" for the purchase).
void TrackResourceHintOptionSelected(const std::string& source, ResourceType resource, int amount,
                                     const std::string& option, int price);

// "exchanger_screen_open" {"mission"}: the current mission's tracking id.
void TrackExchangerScreenOpened(const std::string& mission);

}  // namespace Game::IslandScreensAnalytics
