/*
 * Answers payer prediction questions from the authored values and the mission list passed in by
 * the caller; nothing is cached, so each call works from its arguments afresh. Trigger ids become
 * positions, and positions become a step count. A probability becomes a tier index, which
 * GetNoAdsOfferId then turns into an offer id.
 */
#include "settings/payer_prediction_settings.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/exception.h"

namespace Game {

Runtime::TimeSpan PayerPredictionSettings::NoAdsOfferLifetime() const {
    return Runtime::TimeSpan::FromSeconds(std::max(_offerLifetime, 0));
}

// Scans the missions once and crosses found ids off a copy of the triggers. The result therefore
// follows mission order, not trigger order, and whatever is left over at the end is missing.
std::vector<int> PayerPredictionSettings::LevelTriggers(const Missions& levelMissions) const {
    std::vector<int> positions;
    if (_levelTriggers.empty()) {
        return positions;
    }
    std::vector<std::string> left = _levelTriggers;
    for (std::size_t position = 0; position < levelMissions.size() && !left.empty(); ++position) {
        const auto found = std::find(left.begin(), left.end(), levelMissions[position]);
        if (found != left.end()) {
            positions.push_back(static_cast<int>(position));
            // Each id counts once, repeats in the trigger list included.
            left.erase(std::remove(left.begin(), left.end(), levelMissions[position]), left.end());
        }
    }
    if (!left.empty()) {
        std::string ids;
        for (const std::string& id : left) {
            ids += (ids.empty() ? "" : ", ") + id;
        }
        throw Runtime::InvalidOperationException("Failed to find missions: " + ids);
    }
    return positions;
}

int PayerPredictionSettings::GetPredictionStep(int levelNumber,
                                               const Missions& levelMissions) const {
    const std::vector<int> positions = LevelTriggers(levelMissions);
    // Positions ascend, so the first one below the level, seen from the back, gives the count.
    // With positions 4 and 9, level 9 skips 9, accepts 4 and returns 1. Positions are 0-based and
    // levels 1-based, so a trigger already counts on its own level: position 4 is level 5.
    for (std::size_t index = positions.size(); index > 0; --index) {
        if (positions[index - 1] < levelNumber) {
            return static_cast<int>(index);
        }
    }
    return 0;
}

int PayerPredictionSettings::GetUserTier(float probability) const {
    if (_tiers.empty()) {
        return 0;
    }
    // Written as a negation because comparisons with NaN are false; a plain test for below zero
    // would let NaN fall through to the last tier.
    if (!(probability >= 0)) {
        return _defaultUserTier;
    }
    for (std::size_t index = 0; index < _tiers.size(); ++index) {
        if (_tiers[index]._minValue <= probability && probability < _tiers[index]._maxValue) {
            return static_cast<int>(index);
        }
    }
    return static_cast<int>(_tiers.size()) - 1;
}

std::optional<std::string> PayerPredictionSettings::GetNoAdsOfferId(int tier) const {
    if (_tiers.empty()) {
        return std::nullopt;
    }
    // The default is substituted before the clamp, so a default outside the table also ends up on
    // a valid index.
    if (tier < 0) {
        tier = _defaultUserTier;
    }
    const int last = static_cast<int>(_tiers.size()) - 1;
    return _tiers[static_cast<std::size_t>(std::clamp(tier, 0, last))]._offerId;
}

bool PayerPredictionSettings::ShouldShowNoAdsOfferOnMission(const std::string& missionId,
                                                            const Missions& levelMissions) const {
    if (!_showOfferOnMissions) {
        return false;
    }
    return std::any_of(_offerMissions.begin(), _offerMissions.end(), [&](std::int32_t number) {
        // The lower bound is tested before the cast, since a negative number would wrap to a huge
        // unsigned index.
        return number >= 1 && static_cast<std::size_t>(number) <= levelMissions.size()
               && levelMissions[static_cast<std::size_t>(number) - 1] == missionId;
    });
}

}  // namespace Game
