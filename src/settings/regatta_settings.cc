/*
 * Resolves which server binding a clan races on and how long each kind of cached data lasts. A
 * configuration naming the clan wins over a default one, whatever their order.
 */
#include "settings/regatta_settings.h"

#include <algorithm>

namespace Game {

bool RegattaABConfig::TryGetServerBinding(std::optional<std::string_view> clanID,
                                          RegattaServerBinding& binding) const {
    // Without an id the search is skipped, so a missing clan is never listed.
    const bool listed = clanID
                        && std::ranges::find(_clansAllowedToParticipate, *clanID)
                               != _clansAllowedToParticipate.end();
    // Written on a miss too, so the caller's earlier contents never survive.
    binding = listed ? Binding() : RegattaServerBinding{};
    return listed;
}

bool RegattaSettings::TryGetServerBinding(std::optional<std::string_view> clanID,
                                          RegattaServerBinding& binding) const {
    for (const RegattaABConfig& config : _abConfigs) {
        if (config.TryGetServerBinding(clanID, binding)) {
            return true;
        }
    }
    // Reached only after every configuration missed; a default placed first therefore cannot hide
    // a later one that names the clan.
    const auto fallback = std::ranges::find_if(_abConfigs, &RegattaABConfig::IsDefault);
    binding = fallback != _abConfigs.end() ? fallback->Binding() : RegattaServerBinding{};
    return fallback != _abConfigs.end();
}

float RegattaSettings::GetCacheLifetime(RegattaCacheLifetimeKind kind) const {
    switch (kind) {
    case RegattaCacheLifetimeKind::Leaderboard:
        return _leaderboardCacheLifetime;
    case RegattaCacheLifetimeKind::Missions:
        return _missionsCacheLifetime;
    case RegattaCacheLifetimeKind::Metadata:
        return _metadataCacheLifetime;
    case RegattaCacheLifetimeKind::ETag:
        return _etagCacheLifetime;
    }
    // Reached only by a value outside the four enumerators, such as one cast from an integer.
    return kFallbackCacheLifetime;
}

}  // namespace Game
