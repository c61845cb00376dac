/*
 * Brings the farm pass's daily missions into a scripted session: starting opens or continues the
 * first configured pass's season, builds a missions manager and makes it the game's instance, and
 * finishing prints the progress and lets that manager go. In between, completions reach a handler
 * as events and are logged and, where possible, claimed there. All three share one function-local
 * static that holds the manager and its random source, so finishing works on whatever the last
 * start left behind.
 */
#include "app/scripted_daily_missions.h"

#include <memory>
#include <string>

#include "missions/passes/pass_missions_manager.h"
#include "platform/runtime/console.h"
#include "save/game_save_data.h"
#include "save/game_save_services.h"
#include "save/pass_seasons.h"
#include "settings/game_settings.h"
#include "settings/pass_settings.h"
#include "settings/random_source.h"

namespace Game {
namespace {

// The manager is given a plain pointer to `random`, so the source must outlive it. Declared first,
// `random` is destroyed after `manager`, and finishing resets the manager but leaves the source in
// place.
struct ScriptedPass {
    // A fixed seed, so that every run of a test draws the same day.
    SeededRandom random{2026};
    std::shared_ptr<PassMissionsManager> manager;
};

ScriptedPass& Pass() {
    static ScriptedPass pass;
    return pass;
}

// Two steps of five on a basic mission read "'id' (analytics id, basic) 2/5".
std::string Describe(const PassMissionHolder& mission) {
    return "'" + mission.Id() + "' (" + mission.AnalyticsId() + ", "
           + (mission.IsPremium() ? "premium" : "basic") + ") " + std::to_string(mission.Progress())
           + "/" + std::to_string(mission.Target());
}

// A completed mission is claimed at once when its track may be claimed.
void OnMissionCompleted(const std::string& id) {
    PassMissionsManager& manager = *Pass().manager;
    for (const std::shared_ptr<PassMissionHolder>& mission : manager.ActiveMissions()) {
        // The event carries just an id, so the holder is looked up among the active missions; one
        // whose reward is already taken is passed over.
        if (mission->Id() != id || !mission->IsCompleted() || mission->RewardWasTaken()) {
            continue;
        }
        Runtime::Console::Log("Farm pass: mission " + Describe(*mission) + " completed.");
        // Claims when the manager's own pick is this very object, compared by address. Otherwise
        // the mission stays completed and unclaimed, and the log has just the line above.
        if (manager.TryGetInterestingMission() == mission.get()) {
            mission->TakeReward(true);
            Runtime::Console::Log("Farm pass: mission '" + id + "' claimed; the season holds "
                                  + std::to_string(manager.Season()->PassPoints()) + " points.");
        }
        // Returning here also keeps the loop from stepping on through the active missions after a
        // claim.
        return;
    }
}

}  // namespace

bool StartScriptedDailyMissions() {
    const auto save = GameSaveData::Instance();
    const std::vector<FarmPassSet>& passes = GameSettings::Get().FarmPasses();
    if (!save || passes.empty()) {
        Runtime::Console::LogError("Farm pass: no save or no farm pass to play.");
        return false;
    }
    const FarmPassSet& set = passes.front();
    FarmPassSeason& season = save->GetFarmPassSeason(set.PassID(), set.Version());
    // Read before Start below, so that it tells a first run from a continued one; SyncMissions
    // gets it further down.
    const bool newSeason = !season.HasStarted();
    const Runtime::DateTime now = GameSaveServices::Current().UtcNow();
    season.Start(now);
    season.Update(now);
    // SyncMissions takes a shared pointer but the save handed out a reference, so the owning
    // pointer is found by address among the stored seasons.
    std::shared_ptr<FarmPassSeason> held;
    for (const auto& [passId, stored] : save->FarmPassSeasons()) {
        if (stored.get() == &season) {
            held = stored;
        }
    }
    ScriptedPass& pass = Pass();
    // The game's manager for the run, so that the save's own syncs reach this one.
    pass.manager = std::make_shared<PassMissionsManager>(&pass.random);
    PassMissionsManager::SetInstance(pass.manager);
    // Subscribed before the sync, so a completion raised while syncing is handled too. The manager
    // is new on each start, so handlers do not pile up.
    pass.manager->MissionWasCompleted.Add(&OnMissionCompleted);
    pass.manager->SyncMissions(set, held, newSeason);
    Runtime::Console::Log("Farm pass: day " + std::to_string(season.DaysUnlocked()) + " of '"
                          + set.PassID() + "', "
                          + std::to_string(pass.manager->ActiveMissions().size()) + " missions.");
    for (const std::shared_ptr<PassMissionHolder>& mission : pass.manager->ActiveMissions()) {
        Runtime::Console::Log("Farm pass: mission " + Describe(*mission)
                              + (mission->RewardWasTaken() ? ", claimed." : "."));
    }
    return true;
}

void FinishScriptedDailyMissions() {
    ScriptedPass& pass = Pass();
    // Nothing was started, or it was finished already: there is nothing to print or release.
    if (!pass.manager) {
        return;
    }
    for (const std::shared_ptr<PassMissionHolder>& mission : pass.manager->ActiveMissions()) {
        Runtime::Console::Log("Farm pass: after the session, mission " + Describe(*mission)
                              + (mission->RewardWasTaken() ? ", claimed." : "."));
    }
    pass.manager.reset();
    PassMissionsManager::SetInstance(nullptr);
}

}  // namespace Game
