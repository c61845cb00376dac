/*
 * Finds events by id or leaderboard, applies the overrides to them, reports repeated ids and picks
 * premium icons. Look-ups by id go through the index _eventsById, which ApplyOverrides resets
 * before resolving its overrides; the leaderboard search and the duplicate scan walk _events
 * directly.
 */
#include "settings/game_events_settings.h"

#include <unordered_set>
#include <utility>

#include "platform/runtime/data_value.h"
#include "settings/first_match.h"
#include "settings/sprite_reference.h"

namespace Game {

const GameEventSettings* GameEventsSettings::TryGetEventSettings(std::string_view id) const {
    return _eventsById.Find(_events, id);
}

GameEventSettings* GameEventsSettings::TryGetEventSettings(std::string_view id) {
    // as_const selects the const overload; without it this function would call itself endlessly.
    // Casting the const away is valid because the object is not const here.
    return const_cast<GameEventSettings*>(std::as_const(*this).TryGetEventSettings(id));
}

const GameEventSettings*
GameEventsSettings::TryGetSettingsByLeaderboardId(std::string_view leaderboardId) const {
    if (leaderboardId.empty()) {
        return nullptr;
    }
    const GameEventSettings* fallback = nullptr;
    for (const GameEventSettings& event : _events) {
        const auto& challenge = event.LeaderboardChallengeSettings();
        if (!challenge || !challenge->_leaderBoardSettings) {
            continue;
        }
        const GameEventLeaderboardSettings& board = *challenge->_leaderBoardSettings;
        if (board.LeaderboardId() == leaderboardId) {
            return &event;
        }
        // A fallback is only remembered, since a later event may own the board: if A lists "x" as
        // a fallback and B's own board is "x", B is returned even when A comes first.
        if (fallback == nullptr && ListContains(board.FallbackLeaderboardIds(), leaderboardId)) {
            fallback = &event;
        }
    }
    return fallback;
}

void GameEventsSettings::ApplyOverrides() {
    // A remote block may have replaced the events in place: never answer from an older index.
    _eventsById.Reset();
    for (const GameEventSettingsOverride& override : _eventOverrides) {
        if (GameEventSettings* event = TryGetEventSettings(override.Id())) {
            event->ApplyOverride(override);
        }
    }
}

void GameEventsSettings::CollectDataProblems(std::vector<std::string>& problems) const {
    std::unordered_set<std::string_view> seen;
    for (const GameEventSettings& event : _events) {
        // insert reports false for an id already seen, so an id listed three times adds two lines.
        if (!seen.insert(event.Id()).second) {
            problems.push_back("GameEventsSettings: event id \"" + event.Id()
                               + "\" is listed more than once; the first is used");
        }
    }
}

const SpriteReference* GameEventsAssets::GetPremiumIcon(GameEventPremiumType premiumType) const {
    const PremiumIconData* entry =
        FirstMatch(_premuimIcons, [premiumType](const PremiumIconData& d) {
            // The flags are compared as a whole: an entry for Premium | MegaPremium does not serve
            // Premium alone.
            return d.PremiumType == premiumType;
        });
    return entry != nullptr && entry->Icon ? &*entry->Icon : nullptr;
}

RUNTIME_RECORD_CONVERSIONS(GameEventsSettings)

}  // namespace Game
