// The clan race as a player meets it: the race coming up with its cache, the season's state and
// end, whether the race is open, the missions dealt, the mission held and its card, the race's
// notifications and the HUD button's badge, as they change; at the run's end, the race's report.

#include <memory>
#include <optional>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "missions/story/task_card_data.h"
#include "platform/engine/find_objects.h"
#include "platform/runtime/enum_traits.h"
#include "regatta/regatta_button.h"
#include "regatta/regatta_cache.h"
#include "regatta/regatta_manager.h"
#include "regatta/regatta_mission.h"
#include "regatta/regatta_mission_task_card_handler.h"

namespace Game {

namespace {

using Regatta::RegattaCache;
using Regatta::RegattaManager;
using Regatta::RegattaMission;
using Regatta::RegattaNotificationType;

std::string FlagsText(RegattaNotificationType flags) {
    std::string text;
    for (const auto& [flag, name] :
         {std::pair{RegattaNotificationType::MissionCompleted, "a completed mission"},
          std::pair{RegattaNotificationType::RewardMilestone, "a reward letter"},
          std::pair{RegattaNotificationType::HasMissions, "missions to take"},
          std::pair{RegattaNotificationType::MissionExpired, "an expired mission"}}) {
        if (Regatta::HasAny(flags & flag)) {
            text += (text.empty() ? "" : ", ") + std::string(name);
        }
    }
    return text.empty() ? "nothing" : text;
}

const char* StateText(RegattaMission::State state) {
    switch (state) {
    case RegattaMission::State::Empty:
        return "empty";
    case RegattaMission::State::Unavailable:
        return "unavailable";
    case RegattaMission::State::Available:
        return "available";
    case RegattaMission::State::Cooldown:
        return "cooling down";
    case RegattaMission::State::InProgressByMe:
        return "in progress";
    case RegattaMission::State::Completed:
        return "completed";
    case RegattaMission::State::TakenByClanmate:
        return "a clanmate's";
    case RegattaMission::State::Expired:
        return "expired";
    }
    return "unknown";
}

std::string MissionText(const RegattaMission& mission) {
    const RegattaMissionRecord& record = *mission.Record();
    return record.Id.value_or("?") + " (" + StateText(mission.GetMissionState()) + ", "
           + Runtime::EnumName(mission.Type()) + " "
           + std::to_string(record.Task ? record.Task->Target : 0)
           + (record.Task && record.Task->HasParameter() ? " " + record.Task->Parameter : "") + ", "
           + std::to_string(record.Reward ? record.Reward->Scores : 0) + " points)";
}

std::string MissionsText(const RegattaCache& cache) {
    if (!cache.MissionsList) {
        return "none";
    }
    std::string text;
    for (const std::shared_ptr<RegattaMission>& mission : cache.MissionsList->Value) {
        if (mission) {
            text += (text.empty() ? "" : ", ") + MissionText(*mission);
        }
    }
    return text;
}

void WatchRace(FrontEnd& frontEnd) {
    frontEnd.EachFrame([&frontEnd, active = false, season = std::string(),
                        available = std::optional<bool>(), missions = std::string(),
                        held = std::string(), flags = std::optional<RegattaNotificationType>(),
                        badge = std::optional<bool>(), card = std::string()]() mutable {
        const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
        const RegattaCache* cache = manager ? manager->Cache() : nullptr;
        if (static_cast<bool>(cache) != active) {
            active = cache != nullptr;
            frontEnd.Show("Regatta",
                          active ? "the race is active, its cache read." : "the race is off.");
        }
        if (!manager || !cache) {
            return;
        }
        if (cache->Status) {
            const std::string now = std::string(Runtime::EnumName(cache->RunningState)) + " until "
                                    + Regatta::RegattaTimeText(cache->StateEndTime);
            if (now != season) {
                season = now;
                frontEnd.Show("Regatta", "season state " + now + ".");
            }
        }
        if (const bool now = manager->IsRegattaAvailable(); now != available) {
            available = now;
            frontEnd.Show("Regatta", now ? "the race is available." : "the race is not available.");
        }
        if (const std::string now = MissionsText(*cache); now != missions && now != "none") {
            missions = now;
            frontEnd.Show("Regatta", "missions: " + now + ".");
        }
        const std::shared_ptr<RegattaMission> mission = manager->ActiveMission();
        if (const std::string now = mission ? MissionText(*mission) : std::string(); now != held) {
            held = now;
            frontEnd.Show("Regatta",
                          now.empty() ? "no mission held." : "the player holds " + now + ".");
        }
        if (const RegattaNotificationType now = manager->Notifications().NotificationStatus();
            now != flags) {
            flags = now;
            frontEnd.Show("Regatta notifications", FlagsText(now) + ".");
        }
        for (const auto& button : Engine::FindObjectsByType<Regatta::RegattaButton>()) {
            if (button->IsBadgeVisible() != badge) {
                badge = button->IsBadgeVisible();
                frontEnd.Show("HUD", std::string("the race button's notification badge ")
                                         + (*badge ? "shows." : "hides."));
            }
        }
        for (const auto& handler :
             Engine::FindObjectsByType<Regatta::RegattaMissionTaskCardHandler>()) {
            const std::shared_ptr<TaskCardData> data = handler->TaskCard();
            const std::string now = data
                                        ? data->MissionId + " " + std::to_string(data->CurrentValue)
                                              + " / " + std::to_string(data->TargetValue) + ", "
                                              + Runtime::EnumName(data->TaskCardState)
                                        : std::string();
            if (now != card) {
                card = now;
                frontEnd.Show("Regatta",
                              now.empty() ? "no race card." : "the race card: " + now + ".");
            }
        }
    });
}

void ReportRace(const FrontEnd& frontEnd) {
    const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
    const RegattaCache* cache = manager ? manager->Cache() : nullptr;
    if (!cache) {
        frontEnd.Show("Regatta report", "the race is off.");
        return;
    }
    frontEnd.Show(
        "Regatta report",
        std::string("the race runs on the ")
            + (manager->IsLocalDataProviderActive() ? "local race" : "publisher's services")
            + ", leaderboard " + cache->LeaderboardName() + ", profile " + cache->QuestsProfileID()
            + ".");
    frontEnd.Show("Regatta report",
                  std::string("the race is ")
                      + (manager->IsRegattaAvailable() ? "available" : "not available")
                      + ", missions left today: "
                      + (cache->MissionsStatus
                             ? std::to_string(cache->MissionsStatus->Value.MissionsLeft)
                             : std::string("unknown"))
                      + ".");
}

}  // namespace

void WatchRegatta(FrontEnd& frontEnd) {
    WatchRace(frontEnd);
    frontEnd.AtRunEnd([&frontEnd] { ReportRace(frontEnd); });
}

}  // namespace Game
