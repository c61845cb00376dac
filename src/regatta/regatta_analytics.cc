#include "regatta/regatta_analytics.h"

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/results/nakama_operation_status.h"
#include "clans/clan.h"
#include "clans/clans_manager.h"
#include "platform/runtime/enum_traits.h"
#include "publisher/quill_kit.h"
#include "regatta/regatta_mission.h"
#include "regatta/regatta_records.h"

namespace Game::Regatta {

namespace {

using Json = nlohmann::ordered_json;
using QuillKitInternal::QuillKit;

// The state payload: id, kind, target, status, the target's name when there is one and the
// seconds left when there are some.
Json StatePayload(const RegattaMission& mission, const char* status, bool withTimeLeft) {
    const RegattaMissionRecord& record = *mission.Record();
    Json json;
    json["challenge_id"] = record.Id.value_or("");
    json["challenge_type"] = Runtime::EnumName(mission.Type());
    json["challenge_amount"] = record.Task ? record.Task->Target : 0;
    json["challenge_status"] = status;
    if (record.Task && record.Task->HasParameter()) {
        json["challenge_target"] = record.Task->Parameter;
    }
    if (withTimeLeft && mission.TimeLeft() > 0) {
        json["time_left"] = mission.TimeLeft();
    }
    return json;
}

void TrackUpdate(const RegattaMission& mission, const char* status, bool withTimeLeft) {
    QuillKit::trackEvent("regatta_challenge_update",
                         StatePayload(mission, status, withTimeLeft).dump());
}

}  // namespace

void RegattaAnalytics::TrackHudButtonClicked() {
    QuillKit::trackEvent("ui_regatta_hud_click");
}

void RegattaAnalytics::TrackMissionTaken(bool success, const RegattaMission& mission,
                                         int missionsLeft) {
    Json json;
    json["challenge_id"] = mission.Record()->Id.value_or("");
    json["success"] = success;
    json["limit_left"] = missionsLeft;
    QuillKit::trackEvent("regatta_challenge_start_attempt", json.dump());
    if (success) {
        Json taken = StatePayload(mission, "taken", false);
        taken["time_left"] = mission.Record()->Duration;
        QuillKit::trackEvent("regatta_challenge_update", taken.dump());
    }
}

void RegattaAnalytics::TrackMissionCompleted(const RegattaMission& mission) {
    TrackUpdate(mission, "completed", true);
}

void RegattaAnalytics::TrackMissionCanceled(const RegattaMission& mission) {
    TrackUpdate(mission, "canceled", true);
}

void RegattaAnalytics::TrackMissionExpired(const RegattaMission& mission) {
    TrackUpdate(mission, "expired", false);
}

void RegattaAnalytics::TrackSendScore(std::int64_t score, std::int64_t ourLeaderboardScore) {
    QuillKit::trackEvent("regatta_lb_send_points", score, ourLeaderboardScore);
}

void RegattaAnalytics::TrackErrorShown(const Sunmeadow::Nakama::NakamaOperationStatus& status) {
    QuillKit::trackEvent("ui_regatta_show_error", status.ToString());
}

void RegattaAnalytics::TrackRegattaDisabled(Runtime::DateTime endTime) {
    Json json;
    const Engine::Ref<Clans::ClansManager> clans = Clans::ClansManager::Instance();
    const std::shared_ptr<Clans::Clan> clan = clans ? clans->GetClan() : nullptr;
    json["clan_id"] = clan ? Json(clan->Id()) : Json(nullptr);
    json["regatta_end_time"] =
        endTime == Runtime::DateTime::MinValue() ? std::string() : RegattaTimeText(endTime);
    QuillKit::trackEvent("regatta_disabled", json.dump());
}

}  // namespace Game::Regatta
