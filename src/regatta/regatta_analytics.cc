/*
 * Turns the race's missions, board records and season state into events for the publisher's kit,
 * mostly as JSON text. Mission updates share one payload, the board events another, and the season
 * events one guarded helper. Nothing is remembered here: the last mission told as expired and the
 * last one ready to complete are kept in the RegattaCache the caller passes in. The functions that
 * take a single mission read its record untested, so it must have one; the list event skips
 * missions without.
 */
#include "regatta/regatta_analytics.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/results/nakama_operation_status.h"
#include "clans/clan.h"
#include "clans/clans_manager.h"
#include "platform/engine/component.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_object_text.h"
#include "platform/runtime/saturating_math.h"
#include "publisher/quill_kit.h"
#include "regatta/regatta_cache.h"
#include "regatta/regatta_mission.h"
#include "regatta/regatta_records.h"
#include "social/leaderboards/leaderboard_records_list.h"
#include "ui/screens/i_ui_screen.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game::Regatta {

namespace {

using QuillKitInternal::QuillKit;
using Runtime::JsonObjectText;

// The state payload: id, kind, target, status, the target's name when there is one and the
// seconds left when there are some.
JsonObjectText StatePayload(const RegattaMission& mission, const char* status, bool withTimeLeft) {
    // The mission must have a record. Parts missing from it still give a full payload: no id
    // becomes an empty text and no task an amount of 0.
    const RegattaMissionRecord& record = *mission.Record();
    JsonObjectText json;
    json.Add("challenge_id", record.Id.value_or(""))
        .Add("challenge_type", Runtime::EnumName(mission.Type()))
        .Add("challenge_amount", record.Task ? record.Task->Target : 0)
        .Add("challenge_status", status);
    // Without a parameter the key is left out here, while the list event sends it as null.
    if (record.Task && record.Task->HasParameter()) {
        json.Add("challenge_target", record.Task->Parameter);
    }
    // A mission whose time has run out sends no time_left at all, not a zero or a negative number.
    if (withTimeLeft && mission.TimeLeft() > 0) {
        json.Add("time_left", mission.TimeLeft());
    }
    return json;
}

void TrackUpdate(const RegattaMission& mission, const char* status, bool withTimeLeft) {
    QuillKit::trackEvent("regatta_challenge_update",
                         StatePayload(mission, status, withTimeLeft).Text());
}

using Record = Leaderboards::LeaderboardRecordsList::Record;

// The board's clans as the events list them: each clan's id and score.
std::string RecordsPayload(const std::vector<Record>& records) {
    std::vector<JsonObjectText> list;
    for (const Record& record : records) {
        // emplace_back returns the new element, so the calls fill it in place. The records must
        // not be null, which both callers see to. A score beyond 32 bits is held at the limit:
        // 3000000000 goes out as 2147483647.
        list.emplace_back()
            .Add("clan_id", record->OwnerId())
            .Add("score", Runtime::SaturateToInt32(record->ScoreNum()));
    }
    return Runtime::JsonArrayText(list);
}

std::string BucketText(std::optional<int> bucket) {
    // An unknown bucket is an empty text, which keeps it apart from bucket 0, sent as "0".
    return bucket ? std::to_string(*bucket) : std::string();
}

// One mission as the list event tells it.
JsonObjectText MissionPayload(const RegattaMission& mission) {
    const RegattaMissionRecord& record = *mission.Record();
    JsonObjectText json;
    json.Add("challenge_id", record.Id.value_or(""))
        .Add("challenge_type", Runtime::EnumName(mission.Type()))
        .Add("challenge_amount", record.Task ? record.Task->Target : 0);
    if (record.Task && record.Task->HasParameter()) {
        json.Add("challenge_target", record.Task->Parameter);
    } else {
        // Null keeps the key present in each entry of the list.
        json.Add("challenge_target", nullptr);
    }
    // The cooldown is tested first: a mission that is cooling down and also beyond the player's
    // progression is told as "cooldown".
    json.Add("score", record.Reward ? record.Reward->Scores : 0)
        .Add("availability", mission.IsOnCooldown()                   ? "cooldown"
                             : mission.CanBeGottenOnThisProgression() ? "available"
                                                                      : "unavailable")
        .Add("duration", record.Duration);
    return json;
}

// The failure's own text, else its message, else its code and the screens open beside it.
std::string ErrorText(const Sunmeadow::Nakama::NakamaOperationStatus& status) {
    if (status.exception) {
        return Runtime::ExceptionText(status.exception);
    }
    if (!status.message.empty()) {
        return status.message;
    }
    std::string screens;
    for (const std::shared_ptr<Loomwork::UI::IUIScreen>& screen :
         Loomwork::UI::UIScreenLayout::Screens()) {
        // A screen need not be an engine component. One that is not, or whose scene object is gone
        // or has no name, is left out of the list.
        const auto* component = dynamic_cast<const Engine::Component*>(screen.get());
        const Engine::Ref<Engine::SceneObject> object =
            component ? component->SceneObject() : nullptr;
        if (!object || object->Name().empty()) {
            continue;
        }
        // The comma goes in front of each name but the first, so two screens read "A,B". With none
        // the text ends after "active screens: ".
        screens += (screens.empty() ? "" : ",") + object->Name();
    }
    return "Code " + std::string(Runtime::EnumName(status.code)) + ", active screens: " + screens;
}

// A season event: the player's clan and the season's end, while both may compete.
void TrackSeasonEvent(const char* name, const RegattaCache& cache, Runtime::DateTime endTime) {
    // Without a loaded status nothing is sent, the same as when either the player or the group is
    // not competing.
    if (!cache.Status || !cache.Status->Value.CanUserCompete
        || !cache.Status->Value.IsGroupCompeting) {
        return;
    }
    JsonObjectText json;
    // A missing manager and a player without a clan both end as a null clan_id; the event still
    // goes out.
    const Engine::Ref<Clans::ClansManager> clans = Clans::ClansManager::Instance();
    const std::shared_ptr<Clans::Clan> clan = clans ? clans->GetClan() : nullptr;
    if (clan) {
        json.Add("clan_id", clan->Id());
    } else {
        json.Add("clan_id", nullptr);
    }
    // DateTime::MinValue marks an end that is not known and is sent as an empty text instead of a
    // date in year 1.
    json.Add("regatta_end_time",
             endTime == Runtime::DateTime::MinValue() ? std::string() : RegattaTimeText(endTime));
    QuillKit::trackEvent(name, json.Text());
}

}  // namespace

void RegattaAnalytics::TrackHudButtonClicked() {
    QuillKit::trackEvent("ui_regatta_hud_click");
}

void RegattaAnalytics::TrackRegattaScreenOpened() {
    QuillKit::trackEvent("ui_regatta_show_window");
}

void RegattaAnalytics::TrackRegattaTabSelected(int tabIdx) {
    // Indexes other than these two send no event.
    switch (tabIdx) {
    case 0:
        QuillKit::trackEvent("ui_regatta_show_tab", std::string("challenges"));
        return;
    case 1:
        QuillKit::trackEvent("ui_regatta_show_tab", std::string("race"));
        return;
    default:
        return;
    }
}

void RegattaAnalytics::TrackMissionListUpdated(const RegattaCache& cache) {
    // A list not loaded yet and an empty one are both passed over in silence.
    if (!cache.MissionsList || cache.MissionsList->Value.empty()) {
        return;
    }
    std::vector<JsonObjectText> list;
    for (const std::shared_ptr<RegattaMission>& mission : cache.MissionsList->Value) {
        if (mission && mission->Record()) {
            list.push_back(MissionPayload(*mission));
        }
    }
    // -1 says the status is not loaded, unlike 0, which says no missions are left.
    const int left = cache.MissionsStatus ? cache.MissionsStatus->Value.MissionsLeft : -1;
    QuillKit::trackEvent("regatta_get_challenge_list", Runtime::JsonArrayText(list),
                         std::to_string(left));
}

void RegattaAnalytics::TrackInfoPopupOpened(int shownCount) {
    QuillKit::trackEvent("ui_regatta_show_info", shownCount);
}

void RegattaAnalytics::TrackBarrelRewardClicked(int order, bool isClaimed) {
    QuillKit::trackEvent("ui_regatta_show_reward_barrel", order, 0, 0,
                         isClaimed ? "True" : "False");
}

void RegattaAnalytics::TrackMissionTaken(bool success, const RegattaMission& mission,
                                         int missionsLeft) {
    // The attempt is told whether or not it succeeded; only a success adds the "taken" update
    // after it.
    QuillKit::trackEvent("regatta_challenge_start_attempt",
                         JsonObjectText()
                             .Add("challenge_id", mission.Record()->Id.value_or(""))
                             .Add("success", success)
                             .Add("limit_left", missionsLeft)
                             .Text());
    if (success) {
        // Asked without the time left, because the next line adds the mission's whole duration
        // under that same key, for example 600.
        JsonObjectText taken = StatePayload(mission, "taken", false);
        taken.Add("time_left", mission.Record()->Duration);
        QuillKit::trackEvent("regatta_challenge_update", taken.Text());
    }
}

void RegattaAnalytics::TrackMissionStateChanged(const RegattaMission& mission,
                                                RegattaMission::State state, RegattaCache& cache) {
    const std::optional<std::string>& id = mission.Record()->Id;
    switch (state) {
    case RegattaMission::State::Expired:
        // Once per mission: the cache remembers the last one told.
        if (cache.LastExpiredMissionID == id) {
            return;
        }
        // The mark is what makes the test above stop the next report of this same mission.
        cache.MarkCurrentMissionAsExpired(id);
        TrackUpdate(mission, "expired", true);
        return;
    case RegattaMission::State::Completed:
        // Remembers the mission so that a later fall back to in-progress can be told. There is no
        // guard as for expiry: each call with this state sends "reached".
        cache.MarkCurrentMissionAsReadyToComplete(id);
        TrackUpdate(mission, "reached", true);
        return;
    case RegattaMission::State::InProgressByMe:
        // Holds only for a mission that had been reached before. One that is simply in progress
        // does not match the remembered id and sends nothing.
        if (cache.LastReadyToCompleteMissionID == id) {
            TrackUpdate(mission, "unreached", true);
        }
        return;
    default:
        return;
    }
}

void RegattaAnalytics::TrackMissionCompleted(const RegattaMission& mission) {
    TrackUpdate(mission, "completed", true);
}

void RegattaAnalytics::TrackMissionCanceled(const RegattaMission& mission) {
    TrackUpdate(mission, "canceled", true);
}

void RegattaAnalytics::TrackMissionExpired(const RegattaMission& mission) {
    // Leaves out the time left and does not touch the cache, unlike the expiry told through
    // TrackMissionStateChanged.
    TrackUpdate(mission, "expired", false);
}

void RegattaAnalytics::TrackSendScore(std::int64_t score, std::int64_t ourLeaderboardScore) {
    QuillKit::trackEvent("regatta_lb_send_points", score, ourLeaderboardScore);
}

void RegattaAnalytics::TryTrackRegattaJoinLeaderboard(
    std::int64_t score, std::optional<int> bucket,
    const Leaderboards::LeaderboardRecordsList& board, std::string_view clanId) {
    // The join counts only once the board shows our clan with exactly the score passed in. If 25
    // was sent and the board still has 0 for us, nothing is told.
    const Record own = board.GetOwnerRecord(clanId);
    if (!own || own->ScoreNum() != score) {
        return;
    }
    // Filler records and clans without points are left out, so the event lists only clans that
    // have scored.
    std::vector<Record> scored;
    for (const Record& record : board.RecordsTyped()) {
        if (record && !record->IsEmpty() && record->ScoreNum() > 0) {
            scored.push_back(record);
        }
    }
    // Lowest score first; clans with equal scores keep the board's order. Scores of 40, 25 and 25
    // are sent as 25, 25, 40.
    std::ranges::stable_sort(
        scored, [](const Record& a, const Record& b) { return a->ScoreNum() < b->ScoreNum(); });
    QuillKit::trackEvent("regatta_lb_join", BucketText(bucket), RecordsPayload(scored));
}

void RegattaAnalytics::TrackLeaderboardUpdate(std::optional<int> bucket,
                                              const Leaderboards::LeaderboardRecordsList& board,
                                              std::string_view clanId) {
    // A board without our clan's record is not reported.
    if (!board.GetOwnerRecord(clanId)) {
        return;
    }
    // Unlike the join event, this keeps clans with 0 points and the order of the board.
    std::vector<Record> records;
    for (const Record& record : board.RecordsTyped()) {
        if (record && !record->IsEmpty()) {
            records.push_back(record);
        }
    }
    QuillKit::trackEvent("regatta_lb_update", BucketText(bucket), RecordsPayload(records));
}

void RegattaAnalytics::TrackErrorShown(const Sunmeadow::Nakama::NakamaOperationStatus& status) {
    QuillKit::trackEvent("ui_regatta_show_error", ErrorText(status));
}

void RegattaAnalytics::TrackRegattaStart(const RegattaCache& cache, Runtime::DateTime endTime) {
    TrackSeasonEvent("regatta_stage_start", cache, endTime);
}

void RegattaAnalytics::TrackRegattaEnd(const RegattaCache& cache, Runtime::DateTime endTime) {
    TrackSeasonEvent("regatta_stage_end", cache, endTime);
}

void RegattaAnalytics::TrackRegattaDisabled(const RegattaCache& cache, Runtime::DateTime endTime) {
    TrackSeasonEvent("regatta_disabled", cache, endTime);
}

}  // namespace Game::Regatta
