/*
 * Finds the pass season that runs now and starts the next one in the chain. An operation first
 * checks the settings, and the unlocking mission where it may start a season, then asks
 * TryGetTimeAsync for the time and does the rest in the answer. There it walks the passes in
 * settings order, creates missing seasons on the way, stamps each visited one with the time and
 * stops at the first that runs or can start. The stamp has to come first, because a season counts
 * its days up to its last update. With server time the answer may arrive after the area is gone,
 * so the callbacks hold a weak pointer to `_alive` and test it before touching `this`.
 */
#include "save/pass_seasons_area.h"

#include <exception>

#include "platform/engine/player_prefs.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/exception.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/missions_area.h"
#include "settings/game_settings.h"
#include "settings/pass_settings.h"

namespace Game {

namespace {

// Runs `action`, logging what it throws as the time source's callback failure.
template <class Action>
void LoggingFailures(Action&& action) {
    // Catches everything, so a throwing action neither reaches the time source nor keeps a later
    // step wrapped on its own from running.
    try {
        action();
    } catch (...) {
        Runtime::Console::LogError("TryGetTime() callback exception: \n"
                                   + Runtime::ExceptionText(std::current_exception()));
    }
}

}  // namespace

RUNTIME_RECORD_PART(PassSeasonsArea)

void PassSeasonsArea::TryGetTimeAsync(TimeCallback callback, bool showErrorAlert) {
    GameSaveServices& services = GameSaveServices::Current();
    if (!services.ShouldUseLocalTime()) {
        // The closure owns the callback, because the answer may come after this function has
        // returned.
        services.TryGetServerTime([callback = std::move(callback),
                                   showErrorAlert](std::optional<Runtime::DateTime> time) {
            LoggingFailures([&] { callback(time); });
            // The asker hears of the missing time first, then the player. The services are looked
            // up again here, since others may be current by the time of the answer.
            if (showErrorAlert && !time) {
                LoggingFailures([] {
                    GameSaveServices::Current().ShowAlert("not_internet_connection_key", 0.8f);
                });
            }
        });
        return;
    }
    // On local time there is always an answer, and it is given before this function returns.
    Runtime::DateTime now = services.DeviceUtcNow();
    if (services.IsDevelopmentBuild()) {
        // The three offsets add up. With only the day set to 2, the seasons see the device's time
        // two days ahead.
        now = now.AddDays(Engine::PlayerPrefs::GetInt("bw_dev_localTimeDay"))
                  .AddHours(Engine::PlayerPrefs::GetInt("bw_dev_localTimeHour"))
                  .AddMinutes(Engine::PlayerPrefs::GetInt("bw_dev_localTimeMinute"));
    }
    callback(now);
}

BattlePassSeason& PassSeasonsArea::GetBattlePassSeason(const std::string& passId) {
    // Indexing inserts a null entry for an unknown id, which is filled below, so merely asking for
    // a season adds it to the save. The reference handed out points at the shared season object,
    // not at the map's slot.
    auto& season = _battlePassSeasons[passId];
    if (season == nullptr) {
        season = std::make_shared<BattlePassSeason>();
    }
    return *season;
}

FarmPassSeason& PassSeasonsArea::GetFarmPassSeason(const std::string& passId, int version) {
    auto& season = _farmPassSeasons[passId];
    // `version` counts only when the season is created. A season stored with version 2 keeps it
    // when asked for with 0.
    if (season == nullptr) {
        season = std::make_shared<FarmPassSeason>();
        season->SetVersion(version);
    }
    return *season;
}

std::optional<int> PassSeasonsArea::StartedFarmPassSeasonVersion(std::string_view passId) const {
    // Looks up with find, so that asking about an unknown pass adds no season. A start later than
    // the game clock also gives no version, as does the largest date-time of a season never
    // started.
    auto found = _farmPassSeasons.find(std::string(passId));
    if (found == _farmPassSeasons.end() || found->second == nullptr
        || found->second->NotStarted(GameSaveServices::Current().UtcNow())) {
        return std::nullopt;
    }
    return found->second->Version();
}

void PassSeasonsArea::TryGetActiveBattlePassSeason(BattlePassCallback callback,
                                                   bool showErrorAlert) {
    // Answers at once, without asking for the time. The callback is called unconditionally in this
    // operation, so it must not be empty.
    if (!GameSettings::Get().IsBattlePassEnabled()) {
        callback(nullptr, nullptr);
        return;
    }
    TryGetTimeAsync(
        [this, alive = std::weak_ptr(_alive), callback](std::optional<Runtime::DateTime> time) {
            // `alive` is tested before the first use of `this`. The asker still gets its answer,
            // with nulls for no pass.
            if (!time || alive.expired()) {
                callback(nullptr, nullptr);
                return;
            }
            const BattlePassSet* found = nullptr;
            BattlePassSeason* foundSeason = nullptr;
            for (const BattlePassSet& pass : GameSettings::Get().BattlePasses()) {
                BattlePassSeason& season = GetBattlePassSeason(pass.PassID());
                // Update comes before IsActive, which compares the day number at the last update
                // with the pass's days. A 7 day pass started 8 days ago is on day 9 and no longer
                // active. Seasons after the active one are left as they were.
                season.Update(*time);
                if (season.IsActive(pass.Days())) {
                    found = &pass;
                    foundSeason = &season;
                    break;
                }
            }
            // Runs whether or not a pass was found, and before the asker is answered.
            GameSaveServices::Current().UpdatePassSourceStates();
            callback(found, foundSeason);
        },
        showErrorAlert);
}

void PassSeasonsArea::UpdateBattlePassSeasons(BattlePassCallback callback, bool showErrorAlert) {
    const GameSettings& settings = GameSettings::Get();
    // While the pass is disabled or locked nothing is asked or answered: the callback hears only
    // of a season that starts.
    if (!settings.IsBattlePassEnabled()
        || !AreaOf<MissionsArea>(OwningSave(*this))
                .IsMissionCompleted(settings.BattlePassMissionToUnlock())) {
        return;
    }
    TryGetTimeAsync(
        [this, alive = std::weak_ptr(_alive), callback](std::optional<Runtime::DateTime> time) {
            if (!time || alive.expired()) {
                return;
            }
            GameSaveServices& services = GameSaveServices::Current();
            for (const BattlePassSet& pass : GameSettings::Get().BattlePasses()) {
                BattlePassSeason& season = GetBattlePassSeason(pass.PassID());
                season.Update(*time);
                // A running season ends the walk, so the next one cannot start beside it.
                if (season.IsActive(pass.Days())) {
                    break;
                }
                // A season that is not active is either over or still to start, and the start time
                // tells which. If A is over and B has never started, A is skipped and B starts
                // below.
                if (!season.NotStarted(*time)) {
                    continue;  // over: the chain moves on
                }
                // The start is the same time that Update has just stored, so the season begins on
                // day 1, and the callback already sees it started.
                season.Start(*time);
                if (callback) {
                    callback(&pass, &season);
                }
                services.TryAddNewPass(pass.PassID());
                services.TrackSeasonStarted(pass.PassID());
                break;
            }
            // Reached also when no season was started, whether one is running or all are over.
            services.UpdatePassSourceStates();
        },
        showErrorAlert);
}

void PassSeasonsArea::TryGetActiveFarmPassSeason(FarmPassCallback callback, bool showErrorAlert) {
    if (!GameSettings::Get().IsFarmPassEnabled()) {
        callback(nullptr, nullptr);
        return;
    }
    TryGetTimeAsync(
        [this, alive = std::weak_ptr(_alive), callback](std::optional<Runtime::DateTime> time) {
            if (!time || alive.expired()) {
                callback(nullptr, nullptr);
                return;
            }
            GameSaveServices& services = GameSaveServices::Current();
            const FarmPassSet* found = nullptr;
            FarmPassSeason* foundSeason = nullptr;
            for (const FarmPassSet& pass : GameSettings::Get().FarmPasses()) {
                // The settings' version is recorded when the season is first created, which can be
                // well before it starts.
                FarmPassSeason& season = GetFarmPassSeason(pass.PassID(), pass.Version());
                season.Update(*time);
                if (season.IsActive(pass.Days())) {
                    found = &pass;
                    foundSeason = &season;
                    // The flag is false because the season was already running;
                    // UpdateFarmPassSeasons passes true for one it has just started.
                    services.SyncPassMissions(pass.PassID(), false);
                    break;
                }
            }
            services.UpdatePassSourceStates();
            callback(found, foundSeason);
        },
        showErrorAlert);
}

void PassSeasonsArea::UpdateFarmPassSeasons(FarmPassCallback callback, bool showErrorAlert) {
    const GameSettings& settings = GameSettings::Get();
    if (!settings.IsFarmPassEnabled()
        || !AreaOf<MissionsArea>(OwningSave(*this))
                .IsMissionCompleted(settings.FarmPassMissionToUnlock())) {
        return;
    }
    TryGetTimeAsync(
        [this, alive = std::weak_ptr(_alive), callback](std::optional<Runtime::DateTime> time) {
            if (!time || alive.expired()) {
                return;
            }
            GameSaveServices& services = GameSaveServices::Current();
            const auto& farmPassSettings = GameSettings::Get().GetFarmPassSettings();
            for (const FarmPassSet& pass : GameSettings::Get().FarmPasses()) {
                // Null when the colour scheme has no screen data; the season then keeps the icon
                // it has.
                const auto* screen = farmPassSettings.GetFarmPassScreenData(pass.ColorScheme());
                FarmPassSeason& season = GetFarmPassSeason(pass.PassID(), pass.Version());
                season.Update(*time);
                if (season.IsActive(pass.Days())) {
                    // The icon is not stored, so a season loaded from the save has to be given it
                    // again even though it is already running.
                    if (screen != nullptr) {
                        season.SeasonIcon = screen->UiIcon();
                    }
                    break;
                }
                if (!season.NotStarted(*time)) {
                    continue;
                }
                if (screen != nullptr) {
                    season.SeasonIcon = screen->UiIcon();
                }
                season.Start(*time);
                // Adds to the points rather than setting them: a new season with 3 start points
                // goes from 0 to 3. This comes before the callback, which can then read them.
                season.EarnPassPoints(pass.StartPoints());
                services.SyncPassMissions(pass.PassID(), true);
                if (callback) {
                    callback(&pass, &season);
                }
                services.TrackFarmPassStarted(pass.PassID());
                break;
            }
            services.UpdatePassSourceStates();
        },
        showErrorAlert);
}

}  // namespace Game
