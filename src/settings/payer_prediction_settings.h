#pragma once

// The designers' section of payer prediction: on which platforms it runs, which story missions
// of the main island ask for a prediction, how a probability becomes a tier and which no-ads
// offer each tier gets for how long, and when the island session shows that offer.
//
// The lookups that name missions take the main island's mission list (its keys in play order).

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "liveops/remote_config/platforms.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/time_span.h"
#include "resources/authored_field_flags.h"

namespace Game {

// One tier: its no-ads offer and its probabilities, [MinValue, MaxValue).
struct PayerPredictionRecord {
    std::string _offerId;
    float _minValue = 0;
    float _maxValue = 0;

    template <class Self = PayerPredictionRecord>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_offerId", &Self::_offerId, kAuthored),
                          Field("_minValue", &Self::_minValue, kAuthored),
                          Field("_maxValue", &Self::_maxValue, kAuthored)};
    }
};

class PayerPredictionSettings {
public:
    using Missions = std::vector<std::string>;

    bool IsEnabled() const { return Loomwork::PlatformsExtensions::IsEnabled(_platforms); }

    bool IsDryRun() const { return _dryRun; }

    int DefaultUserTier() const { return _defaultUserTier; }

    bool DowngradeTierEnabled() const { return _downgradeTierEnabled; }

    bool UseMinimalTier() const { return _useMinimalTier; }

    bool ShowNoAdsOfferAfterPrediction() const { return _showOfferAfterPrediction; }

    bool ShowNoAdsOfferOnMissions() const { return _showOfferOnMissions; }

    // Negative lifetimes read as none.
    Runtime::TimeSpan NoAdsOfferLifetime() const;

    const std::vector<PayerPredictionRecord>& Tiers() const { return _tiers; }

    // The 0-based positions of the trigger missions in `levelMissions`, ascending; each id
    // counts once. Ids the list lacks fail with "Failed to find missions: " and the ids.
    std::vector<int> LevelTriggers(const Missions& levelMissions) const;

    // How many trigger positions lie below the 1-based level number.
    int GetPredictionStep(int levelNumber, const Missions& levelMissions) const;

    // The first tier whose range holds the probability, else the last; the default tier for a
    // negative probability or one that is not a number; 0 without tiers.
    int GetUserTier(float probability) const;

    // The tier's offer; a negative tier reads the default tier's and the index is kept inside
    // the table; none without tiers.
    std::optional<std::string> GetNoAdsOfferId(int tier) const;

    // The mission is one of the offer missions (1-based numbers into `levelMissions`).
    bool ShouldShowNoAdsOfferOnMission(const std::string& missionId,
                                       const Missions& levelMissions) const;

    template <class Self = PayerPredictionSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_platforms", &Self::_platforms, kAuthored),
            Field("_dryRun", &Self::_dryRun, kAuthored),
            Field("_levelTriggers", &Self::_levelTriggers, kAuthored),
            Field("_defaultUserTier", &Self::_defaultUserTier, kAuthored),
            Field("_downgradeTierEnabled", &Self::_downgradeTierEnabled, kAuthored),
            Field("_useMinimalTier", &Self::_useMinimalTier, kAuthored),
            Field("_tiers", &Self::_tiers, kAuthored),
            Field("_offerLifetime", &Self::_offerLifetime, kAuthored),
            Field("_showOfferAfterPrediction", &Self::_showOfferAfterPrediction, kAuthored),
            Field("_showOfferOnMissions", &Self::_showOfferOnMissions, kAuthored),
            Field("_offerMissions", &Self::_offerMissions, kAuthored)};
    }

private:
    Loomwork::Platforms _platforms = Loomwork::Platforms::Player;
    bool _dryRun = false;
    std::vector<std::string> _levelTriggers;
    std::int32_t _defaultUserTier = 0;
    bool _downgradeTierEnabled = true;
    bool _useMinimalTier = true;
    std::vector<PayerPredictionRecord> _tiers;
    std::int32_t _offerLifetime = 3600;
    bool _showOfferAfterPrediction = false;
    bool _showOfferOnMissions = false;
    std::vector<std::int32_t> _offerMissions;
};

}  // namespace Game
