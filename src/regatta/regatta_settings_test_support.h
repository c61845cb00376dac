#pragma once

// The settings of the race's tests that run a race: the race on and unlocked with one binding
// (no store), the clans unlocked, one skip-time tier and the kill missions the tests deal. A test
// that needs more settings passes their top-level members, written as JSON after a comma.

#include <string>
#include <string_view>

#include "save/save_test_support.h"

namespace Game::Testing {

inline void InstallRaceSettings(std::string_view more = "") {
    std::string json =
        R"({"_regattaSettings": {"_isEnabled": true, "_unlockMissionId": "", "_abConfigs": [
                {"_leaderboardName": "regatta_lb_local", "_questsProfileID": "regatta_profile_local",
                 "_storeID": "", "_clansAllowedToParticipate": []}]},
            "_clansSettings": {"_unlockMissionId": ""},
            "_skipTimeSettings": {"_skipTimeDesourceDescriptors": [
                {"_resourceType": "SkipTimeTier0", "_minutesToSkip": 5}]},
            "_dailyMissionsLibrary": {"_missionGroups": [
                {"_group": "Misc", "_missions": [{"_id": "Bosses", "_type": "KillBosses"},
                                                 {"_id": "Enemies", "_type": "KillEnemy"}]}]})";
    json += more;
    json += "}";
    InstallSettings(std::move(json));
}

}  // namespace Game::Testing
