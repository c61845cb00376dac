#include "backend/publisher/nakama_quests_extensions.h"

#include <nlohmann/json.hpp>

#include "backend/publisher/publisher_requests.h"
#include "platform/runtime/exception.h"

namespace Quillbay::Services {

using namespace Requests;
using namespace Quests;

namespace Quests {

void ReadQuestPart(const std::string& json, CommonQuestTask& value) {
    const Json task = ReadJson(json);
    value.Target = IntOf(task, "target");
    value.Parameter = TextOf(task, "parameter");
    if (!task.is_object()) {
        return;
    }
    for (auto member = task.begin(); member != task.end(); ++member) {
        if (member.key() != "target" && member.key() != "parameter") {
            value.Extra[member.key()] = Dump(member.value());
        }
    }
}

void ReadQuestPart(const std::string& json, std::string& value) {
    value = json;
}

void ReadQuestPart(const std::string& json, int& value) {
    value = IntOf(Json{{"value", ReadJson(json)}}, "value");
}

std::pair<int, std::string> SplitQuestReward(const std::string& json) {
    const Json reward = ReadJson(json);
    const Json* resources = Member(reward, "resources");
    return {IntOf(reward, "scores"), resources && !resources->is_null() ? Dump(*resources) : ""};
}

}  // namespace Quests

namespace {

std::string PartOf(const Json& object, const std::string& name) {
    const Json* member = Member(object, name);
    return member && member->is_object() ? Dump(*member) : std::string();
}

QuestModel QuestOf(const Json& json) {
    QuestModel quest;
    quest.Id = TextOf(json, "id");
    quest.TemplateId = TextOf(json, "template_id");
    quest.SlotId = TextOf(json, "slot_id");
    quest.OwnerId = TextOf(json, "owner_id");
    quest.SubjectId = TextOf(json, "subject_id");
    quest.ProfileId = TextOf(json, "profile_id");
    quest.StartTime = TimeOf(json, "start_time").value_or(Runtime::DateTime());
    quest.TakenTime = TimeOf(json, "taken_time").value_or(Runtime::DateTime());
    quest.Name = TextOf(json, "name");
    quest.Duration = IntOf(json, "duration");
    quest.Status = IntOf(json, "status");
    quest.WasReset = BoolOf(json, "was_reset");
    quest.Task = PartOf(json, "task");
    quest.Reward = PartOf(json, "reward");
    quest.CustomData = PartOf(json, "custom_data");
    return quest;
}

std::vector<QuestModel> QuestsOf(const std::string& answer) {
    const Json json = ReadJson(answer);
    return ArrayOf<QuestModel>(&json, QuestOf);
}

QuestsProfile ProfileOf(const Json& json) {
    QuestsProfile profile;
    profile.Id = TextOf(json, "id");
    profile.Name = TextOf(json, "name");
    profile.Subject = static_cast<QuestSubjectType>(IntOf(json, "type"));
    const Json* settings = Member(json, "settings");
    if (!settings || !settings->is_object()) {
        return profile;
    }
    QuestsProfileSettings& to = profile.Settings;
    to.MainLeaderboardId = TextOf(*settings, "main_leaderboard");
    if (const Json* boards = Member(*settings, "secondary_leaderboards");
        boards && boards->is_array()) {
        for (const Json& board : *boards) {
            if (board.is_string()) {
                to.SecondaryLeaderboardIds.push_back(board.get<std::string>());
            }
        }
    }
    to.TimeToResetDailyLimits = TextOf(*settings, "time_to_reset_daily_limits");
    to.AnchorLevelLimit = IntOf(*settings, "anchor_level_limit");
    to.QuestsCooldown = IntOf(*settings, "quest_cooldown");
    if (const Json* limits = Member(*settings, "quest_league_restrictions");
        limits && limits->is_object()) {
        for (auto limit = limits->begin(); limit != limits->end(); ++limit) {
            const Json pair = {{"key", limit.key()}, {"value", limit.value()}};
            if (const auto key = OptionalIntOf(pair, "key")) {
                to.QuestsRestrictions[*key] = IntOf(pair, "value");
            }
        }
    }
    return profile;
}

void RequireQuestIds(const std::string& questId, const std::string& subjectId,
                     const std::string& profileId) {
    RequireText(questId, "questId");
    RequireText(subjectId, "subjectId");
    RequireText(profileId, "profileId");
}

::Nakama::WebRequest QuestRequest(const std::string& path, const std::string& questId,
                                  const std::string& subjectId, const std::string& profileId) {
    ::Nakama::WebRequest request = Request(kPost, path);
    request.body = Dump(nlohmann::ordered_json{
        {"quest_id", questId}, {"subject_id", subjectId}, {"profile_id", profileId}});
    return request;
}

::Nakama::WebRequest SubjectQuery(const std::string& method, const std::string& path,
                                  const std::string& subjectId, const std::string& profileId) {
    RequireText(subjectId, "subjectId");
    RequireText(profileId, "profileId");
    ::Nakama::WebRequest request = Request(method, path);
    request.AddQuery("subject_id", subjectId);
    request.AddQuery("profile_id", profileId);
    return request;
}

const std::string kDelete = "DELETE";

}  // namespace

Runtime::Task<std::vector<QuestsProfile>>
NakamaQuestsExtensions::ListQuestsProfilesAsync(ClientPtr client, SessionPtr session, Token token) {
    const std::string answer = co_await client->SendWebRequestAsync(
        std::move(session), Request(kGet, "/v1/quests/profiles"), token);
    const Json json = ReadJson(answer);
    co_return ArrayOf<QuestsProfile>(&json, ProfileOf);
}

Runtime::Task<std::vector<QuestModel>>
NakamaQuestsExtensions::ListQuestsAsync(ClientPtr client, SessionPtr session, std::string subjectId,
                                        std::string profileId, Token token) {
    ::Nakama::WebRequest request = SubjectQuery(kGet, "/v1/quests", subjectId, profileId);
    co_return QuestsOf(
        co_await client->SendWebRequestAsync(std::move(session), std::move(request), token));
}

Runtime::Task<std::vector<QuestModel>>
NakamaQuestsExtensions::TakeQuestAsync(ClientPtr client, SessionPtr session, std::string questId,
                                       std::string subjectId, std::string profileId, bool force,
                                       Token token) {
    return TakeQuestCoreAsync(std::move(client), std::move(session), std::move(questId),
                              std::move(subjectId), std::move(profileId), force, true, token);
}

Runtime::Task<std::vector<QuestModel>> NakamaQuestsExtensions::TakeQuestCoreAsync(
    ClientPtr client, SessionPtr session, std::string questId, std::string subjectId,
    std::string profileId, bool force, bool checkProfile, Token token) {
    RequireText(questId, "questId");
    RequireText(subjectId, "subjectId");
    if (checkProfile) {
        RequireText(profileId, "profileId");
    }
    ::Nakama::WebRequest request = Request(kPost, "/v1/quests/take");
    request.body = Dump(nlohmann::ordered_json{{"quest_id", questId},
                                               {"subject_id", subjectId},
                                               {"profile_id", profileId},
                                               {"force", force}});
    co_return QuestsOf(
        co_await client->SendWebRequestAsync(std::move(session), std::move(request), token));
}

Runtime::Task<ResetQuestTimerResponseModel>
NakamaQuestsExtensions::ResetQuestTimerAsync(ClientPtr client, SessionPtr session,
                                             std::string questId, std::string subjectId,
                                             std::string profileId, Token token) {
    RequireQuestIds(questId, subjectId, profileId);
    const std::string answer = co_await client->SendWebRequestAsync(
        std::move(session), QuestRequest("/v1/quests/reset", questId, subjectId, profileId), token);
    co_return ResetQuestTimerResponseModel{BoolOf(ReadJson(answer), "success")};
}

Runtime::Task<> NakamaQuestsExtensions::DeclineQuestAsync(ClientPtr client, SessionPtr session,
                                                          std::string questId,
                                                          std::string subjectId,
                                                          std::string profileId, Token token) {
    RequireQuestIds(questId, subjectId, profileId);
    co_await client->SendWebRequestAsync(
        std::move(session), QuestRequest("/v1/quests/decline", questId, subjectId, profileId),
        token);
}

Runtime::Task<> NakamaQuestsExtensions::CompleteQuestAsync(ClientPtr client, SessionPtr session,
                                                           std::string questId,
                                                           std::string subjectId,
                                                           std::string profileId, Token token) {
    RequireQuestIds(questId, subjectId, profileId);
    co_await client->SendWebRequestAsync(
        std::move(session), QuestRequest("/v1/quests/complete", questId, subjectId, profileId),
        token);
}

Runtime::Task<QuestsInfoModel> NakamaQuestsExtensions::GetQuestsInfoAsync(ClientPtr client,
                                                                          SessionPtr session,
                                                                          std::string subjectId,
                                                                          std::string profileId,
                                                                          Token token) {
    ::Nakama::WebRequest request = SubjectQuery(kGet, "/v1/quests/info", subjectId, profileId);
    const Json json = ReadJson(
        co_await client->SendWebRequestAsync(std::move(session), std::move(request), token));
    co_return QuestsInfoModel{IntOf(json, "quests_left"), IntOf(json, "payed_quests_taken")};
}

Runtime::Task<> NakamaQuestsExtensions::Dev_RemoveAllQuestsSinceLastReset(ClientPtr client,
                                                                          SessionPtr session,
                                                                          std::string subjectId,
                                                                          std::string profileId,
                                                                          Token token) {
    ::Nakama::WebRequest request =
        SubjectQuery(kDelete, "/v1/quests/remove/last", subjectId, profileId);
    co_await client->SendWebRequestAsync(std::move(session), std::move(request), token);
}

Runtime::Task<> NakamaQuestsExtensions::Dev_MoveAllQuestsToPast(ClientPtr client,
                                                                SessionPtr session, int periodHours,
                                                                Token token) {
    ::Nakama::WebRequest request = Request(kPost, "/v1/quests/time/shift");
    request.body = Dump(Json{{"period", periodHours}});
    co_await client->SendWebRequestAsync(std::move(session), std::move(request), token);
}

}  // namespace Quillbay::Services
