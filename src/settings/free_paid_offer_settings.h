#pragma once

// The free-and-paid offers: ladders of cards, free and paid by turns, that run as timed sessions.
// The regular ladders follow one another with a cooldown between them; a live event may bring a
// ladder of its own for some of its levels. The cards' contents stay as authored until the store
// reads them.

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "host/framework/game_settings_external_section.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/raw_value.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"

namespace Game {

// One ladder.
class FreePaidOfferEntry {
public:
    const std::string& OfferId() const { return _offerId; }

    bool IsEnabled() const { return _isEnabled; }

    // The mission a session waits for before it starts.
    const std::string& MissionLock() const { return _missionLock; }

    // The mission whose completion retires a session that has not started.
    const std::string& MissionExpiration() const { return _missionExpiration; }

    int DurationMinutes() const { return _durationMinutes; }

    int MaxCardsVisible() const { return _maxCardsVisible; }

    int CardsCount() const { return static_cast<int>(_offerProducts._cardsContent.size()); }

    template <class Self = FreePaidOfferEntry>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_offerId", &Self::_offerId, kAuthored),
                          Field("_isEnabled", &Self::_isEnabled, kAuthored),
                          Field("_missionLock", &Self::_missionLock, kAuthored),
                          Field("_missionExpiration", &Self::_missionExpiration, kAuthored),
                          Field("_durationMinutes", &Self::_durationMinutes, kAuthored),
                          Field("_maxCardsVisible", &Self::_maxCardsVisible, kAuthored),
                          Field("_offerProducts", &Self::_offerProducts, kAuthored)};
    }

private:
    // The cards in ladder order.
    struct CardsSettings {
        std::vector<Runtime::RawValue> _cardsContent;

        template <class Self = CardsSettings>
        static constexpr auto Fields() {
            return std::tuple{Runtime::Field("_cardsContent", &Self::_cardsContent, kAuthored)};
        }
    };

    std::string _offerId = "free_paid_offer";
    bool _isEnabled = true;
    std::string _missionLock;
    std::string _missionExpiration;
    int _durationMinutes = 2880;
    int _maxCardsVisible = 3;
    CardsSettings _offerProducts;
};

// The ladder of a live event and the levels it runs on (every level when none are listed).
class EventFreePaidOfferData {
public:
    const std::string& GameEvent() const { return _gameEvent; }

    const FreePaidOfferEntry& OfferEntry() const { return _offerEntry; }

    bool IsLocationValid(std::string_view levelName) const;

    template <class Self = EventFreePaidOfferData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_gameEvent", &Self::_gameEvent, kAuthored),
                          Field("_offerEntry", &Self::_offerEntry, kAuthored),
                          Field("_offerLevels", &Self::_offerLevels, kAuthored)};
    }

private:
    std::string _gameEvent;
    FreePaidOfferEntry _offerEntry;
    std::vector<std::string> _offerLevels;
};

class FreePaidOfferSettings : public Loomwork::GameSettingsExternalSection {
public:
    // Applies the free-and-paid offer overrides per event; the section holds none yet.
    void ApplyOverrides() {}

    bool IsEnabled() const { return _isEnabled; }

    float OfferCooldownMinutes() const { return _offerCooldownMinutes; }

    const std::vector<FreePaidOfferEntry>& Offers() const { return _offers; }

    // The first description of the event; null without one.
    const EventFreePaidOfferData* GetGameEventOfferDescription(std::string_view eventId) const;

    // The first entry of the id among the regular ladders, then among the events' ladders;
    // null without one.
    const FreePaidOfferEntry* FindOfferSettings(std::string_view id) const;

    template <class Self = FreePaidOfferSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_isEnabled", &Self::_isEnabled, kAuthored),
            Field("_offerCooldownMinutes", &Self::_offerCooldownMinutes, kAuthored),
            Field("_offers", &Self::_offers, kAuthored),
            Field("_gameEventOfferDescription", &Self::_gameEventOfferDescription, kAuthored)};
    }

private:
    bool _isEnabled = true;
    float _offerCooldownMinutes = 30;
    std::vector<FreePaidOfferEntry> _offers;
    std::vector<EventFreePaidOfferData> _gameEventOfferDescription;
};

RUNTIME_TYPE_NAME(FreePaidOfferSettings, "Game.FreePaidOfferSettings");

// The section's conversions compile in free_paid_offer_settings.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FreePaidOfferSettings);

}  // namespace Game
