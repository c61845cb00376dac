/*
 * Resolves which payment key a card uses and finds offers, event descriptions and styles in
 * authored lists. ApplyOverrides copies the payment keys of event overrides onto the matching
 * event's cards; after that PaymentKey prefers them, and IsFree follows because it judges the key
 * PaymentKey returns. Run it before reading keys, or the cards still answer with their base keys.
 */
#include "settings/free_paid_offer_settings.h"

#include <algorithm>
#include <cctype>

#include "platform/runtime/data_value.h"
#include "settings/first_match.h"

namespace Game {

RUNTIME_RECORD_CONVERSIONS(FreePaidOfferSettings)

RUNTIME_ENUM_MEMBERS(ResourceFreePaidOfferStyle, Default, XMasStyle, LunarStyle, Valentine, Easter,
                     Sakura, July4, HW24, Xmas24);

const std::string& FreePaidCardData::PaymentKey(int payerTier) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kNone;
    // An override list replaces the base list as a whole; the two are never merged.
    const std::vector<std::string>& keys =
        _paymentKeyOverrides ? *_paymentKeyOverrides : _paymentKeys;
    if (keys.empty()) {
        return kNone;
    }
    // A negative tier or one past the list reads the first key.
    const bool inList = payerTier >= 0 && payerTier < static_cast<int>(keys.size());
    // With two keys, tier 1 reads the second, while tiers 2 and -1 both read the first, not the
    // nearest.
    return keys[inList ? static_cast<std::size_t>(payerTier) : 0];
}

bool FreePaidCardData::IsFree(int payerTier) const {
    const std::string& key = PaymentKey(payerTier);
    // all_of is true for an empty range, so a card without keys is free, as is one whose key is
    // only whitespace. Taking unsigned char keeps isspace defined for bytes above 127.
    return std::all_of(key.begin(), key.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

void FreePaidOfferSettings::ApplyOverrides() {
    for (const EventFreePaidOfferOverride& override : _gameEventOfferDescriptionOverrides) {
        auto description = std::find_if(
            _gameEventOfferDescription.begin(), _gameEventOfferDescription.end(),
            [&](const auto& event) { return event.GameEvent() == override.EventId(); });
        // An override for an event that has no description is skipped silently.
        if (description == _gameEventOfferDescription.end()) {
            continue;
        }
        std::vector<FreePaidCardData>& cards = description->EditOfferEntry().EditCardsContent();
        // Cards pair up by position, so the order of both lists matters. With three cards and two
        // overrides, the third card keeps its keys; surplus overrides are ignored.
        const std::size_t count = std::min(cards.size(), override.Cards().size());
        for (std::size_t i = 0; i < count; ++i) {
            cards[i].SetPaymentKeyOverrides(override.Cards()[i]._paymentKeys);
        }
    }
}

const FreePaidOfferGraphicsStyle*
FreePaidOfferSettings::CardsColors(std::string_view styleName) const {
    return FirstMatch(_cardsStyles._styles,
                      [styleName](const auto& style) { return style._styleName == styleName; });
}

const FreePaidOfferRewardScreenStyle*
FreePaidOfferSettings::GetRewardScreenStyle(ResourceFreePaidOfferStyle style) const {
    return FirstMatch(_rewardScreenStyles._styles,
                      [style](const auto& screen) { return screen._styleType == style; });
}

bool EventFreePaidOfferData::IsLocationValid(std::string_view levelName) const {
    // An empty level list places no limit, so every level is valid.
    return _offerLevels.empty() || std::ranges::find(_offerLevels, levelName) != _offerLevels.end();
}

const EventFreePaidOfferData*
FreePaidOfferSettings::GetGameEventOfferDescription(std::string_view eventId) const {
    return FirstMatch(_gameEventOfferDescription, [eventId](const auto& description) {
        return description.GameEvent() == eventId;
    });
}

const FreePaidOfferEntry* FreePaidOfferSettings::FindOfferSettings(std::string_view id) const {
    // Regular offers win over event offers when both carry the same id.
    if (const auto* entry =
            FirstMatch(_offers, [id](const auto& offer) { return offer.OfferId() == id; })) {
        return entry;
    }
    const auto* description = FirstMatch(_gameEventOfferDescription, [id](const auto& event) {
        return event.OfferEntry().OfferId() == id;
    });
    // The pointer leads into this object's own list, so it must not be kept across a change to
    // that list.
    return description == nullptr ? nullptr : &description->OfferEntry();
}

}  // namespace Game
