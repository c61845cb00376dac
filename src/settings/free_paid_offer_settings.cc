#include "settings/free_paid_offer_settings.h"

#include <algorithm>

#include "platform/runtime/data_value.h"
#include "settings/first_match.h"

namespace Game {

RUNTIME_RECORD_CONVERSIONS(FreePaidOfferSettings)

bool EventFreePaidOfferData::IsLocationValid(std::string_view levelName) const {
    return _offerLevels.empty() || std::ranges::find(_offerLevels, levelName) != _offerLevels.end();
}

const EventFreePaidOfferData*
FreePaidOfferSettings::GetGameEventOfferDescription(std::string_view eventId) const {
    return FirstMatch(_gameEventOfferDescription, [eventId](const auto& description) {
        return description.GameEvent() == eventId;
    });
}

const FreePaidOfferEntry* FreePaidOfferSettings::FindOfferSettings(std::string_view id) const {
    if (const auto* entry =
            FirstMatch(_offers, [id](const auto& offer) { return offer.OfferId() == id; })) {
        return entry;
    }
    const auto* description = FirstMatch(_gameEventOfferDescription, [id](const auto& event) {
        return event.OfferEntry().OfferId() == id;
    });
    return description == nullptr ? nullptr : &description->OfferEntry();
}

}  // namespace Game
