// The stand-in's publisher routes for leaderboards, quests and room designs: the leaderboards
// listed plainly and as static data with an entity tag (304 when the caller holds it), joins and
// the owner's state (scripted by the board's season stages, which also say whether the clans
// receive their rewards), the debug score write (kept as a record of the protocol's board), quest
// profiles with the quests a subject takes, declines, completes (refused once the profile's main
// board no longer runs; a completion scores the quest's reward on that board) and resets the
// timer or cooldown of, and room designs with their votes.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/gameserver/testing/game_server_standin.h"

namespace Nakama::Testing {

namespace {

using Json = nlohmann::json;

std::string TagOf(const std::string& text) {
    return "\"" + std::to_string(std::hash<std::string>{}(text)) + "\"";
}

Json Array(const std::string& text) {
    Json value = Json::parse(text, nullptr, false);
    return value.is_array() ? value : Json::array();
}

std::string QueryText(const GameServerStandin::LoggedRequest& request, const std::string& key) {
    return request.QueryValue(key).value_or("");
}

std::vector<std::string> QueryValues(const GameServerStandin::LoggedRequest& request,
                                     const std::string& key) {
    std::vector<std::string> values;
    for (const auto& [name, value] : request.query) {
        if (name == key) {
            values.push_back(value);
        }
    }
    return values;
}

bool Listed(const std::vector<std::string>& values, const std::string& value) {
    return std::ranges::find(values, value) != values.end();
}

// The name of `profile`'s main board; empty when the profile or its board is missing.
std::string MainBoardOf(const Json& profiles, const std::string& profile) {
    for (const Json& each : profiles) {
        if (each.is_object() && each.value("id", "") == profile) {
            const Json settings = each.value("settings", Json::object());
            const Json board =
                settings.is_object() ? settings.value("main_leaderboard", Json()) : Json();
            return board.is_string() ? board.get<std::string>() : "";
        }
    }
    return "";
}

// The main board of `profile` and the reward scores of its quest `questId`; an empty board
// or no scores when either is missing.
std::pair<std::string, std::int64_t> CompletionScore(const Json& profiles,
                                                     const std::string& profile,
                                                     const std::string& questId,
                                                     const Json& quests) {
    std::pair<std::string, std::int64_t> score{MainBoardOf(profiles, profile), 0};
    for (const Json& quest : quests) {
        if (quest.is_object() && quest.value("id", "") == questId) {
            const Json reward = quest.value("reward", Json::object());
            const Json scores = reward.is_object() ? reward.value("scores", Json()) : Json();
            score.second = scores.is_number_integer() ? scores.get<std::int64_t>() : 0;
        }
    }
    return score;
}

// The stage of the board's season that a player's read number `read` (from 0) gets: the board's
// "stages" each answer their "reads" reads, the last one every read after; none without stages.
Json StageOf(const Json& board, int read) {
    const Json stages = board.value("stages", Json::array());
    Json stage = Json::object();
    if (!stages.is_array()) {
        return stage;
    }
    for (const Json& each : stages) {
        if (!each.is_object()) {
            continue;
        }
        stage = each;
        const Json reads = each.value("reads", Json());
        if (!reads.is_number_integer() || read < reads.get<int>()) {
            break;
        }
        read -= reads.get<int>();
    }
    return stage;
}

// The stage's `key` when it is true; any other value reads as false.
bool Flag(const Json& stage, const char* key) {
    const Json value = stage.value(key, Json());
    return value.is_boolean() && value.get<bool>();
}

// Whether the stage's season is running (the state a stage without one has).
bool IsRunning(const Json& stage) {
    const Json state = stage.value("running_state", Json(2));
    return state.is_number_integer() && state.get<std::int64_t>() == 2;
}

}  // namespace

void GameServerStandin::SetPublisherLeaderboards(std::string leaderboards) {
    std::lock_guard lock(_mutex);
    _publisherLeaderboards = std::move(leaderboards);
}

void GameServerStandin::SetQuestProfiles(std::string profiles) {
    std::lock_guard lock(_mutex);
    _questProfiles = std::move(profiles);
}

void GameServerStandin::SetProfileQuests(std::string profileId, std::string quests) {
    std::lock_guard lock(_mutex);
    _profileQuests[std::move(profileId)] = std::move(quests);
}

std::string GameServerStandin::PublisherLeaderboardsTag() const {
    std::lock_guard lock(_mutex);
    return TagOf(_publisherLeaderboards);
}

std::optional<GameServerStandin::Answer>
GameServerStandin::PublisherBoardsCall(const std::string& route, User& user,
                                       const LoggedRequest& request) {
    const Json body = Json::parse(request.body, nullptr, false);
    const Json boards = Array(_publisherLeaderboards);
    auto findBoard = [&](const std::string& name) -> const Json* {
        for (const Json& board : boards) {
            if (board.is_object()
                && (board.value("name", "") == name || board.value("id", "") == name)) {
                return &board;
            }
        }
        return nullptr;
    };
    if (route == "GET v1/leaderboards/list") {
        return Answer{200, Json{{"leaderboards", boards}}.dump()};
    }
    if (route == "GET v1/static/leaderboards") {
        const std::string tag = TagOf(_publisherLeaderboards);
        auto held = request.headers.find("if-none-match");
        if (held != request.headers.end() && held->second == tag) {
            return Answer{304, "", {{"ETag", tag}}};
        }
        return Answer{200, boards.dump(), {{"ETag", tag}}};
    }
    if (route == "POST v1/static/leaderboards/by_names") {
        if (!body.is_array()) {
            return ErrorAnswer(400, "Invalid request body.");
        }
        Json items = Json::array();
        for (const Json& item : body) {
            const std::string name = item.is_object() ? item.value("name", "") : "";
            const Json* board = findBoard(name);
            if (!board) {
                continue;
            }
            const std::string tag = TagOf(board->dump());
            Json answer = {{"name", name}, {"etag", tag}};
            if (item.value("eTag", "") != tag) {
                answer["data"] = *board;
            }
            items.push_back(std::move(answer));
        }
        return Answer{200, items.dump()};
    }
    const std::string boardRoute = "v1/leaderboards/";
    if (route.rfind("POST " + boardRoute, 0) == 0 || route.rfind("GET " + boardRoute, 0) == 0) {
        const std::string rest = route.substr(route.find(' ') + 1 + boardRoute.size());
        // The name may hold a '/' of its own once decoded: the action is a known ending.
        std::string name = rest;
        std::string action;
        for (const std::string ending : {"/join", "/owner_state"}) {
            if (rest.size() > ending.size() && rest.ends_with(ending)) {
                name = rest.substr(0, rest.size() - ending.size());
                action = ending.substr(1);
            }
        }
        const Json* found = findBoard(name);
        if (!found) {
            return ErrorAnswer(404, "Leaderboard not found.");
        }
        if (request.method == "POST" && action == "join") {
            _joinedBoards[name].insert(user.id);
            return Answer{200, "{}"};
        }
        if (request.method == "GET" && action == "owner_state") {
            // A board that enrols every player's clan lets each one compete unjoined.
            const bool enrolsClans = found->value("enrolsClans", false);
            const bool joined = enrolsClans || _joinedBoards[name].contains(user.id);
            const Json stage = StageOf(*found, _ownerStateReads[{name, user.id}]++);
            Json state = {{"running_state", stage.value("running_state", Json(2))},
                          {"owner_league", joined ? 1 : 0},
                          {"owner_bucket", joined ? 1 : 0},
                          {"is_group_competing", enrolsClans},
                          {"is_receiving_reward", Flag(stage, "is_receiving_reward")},
                          {"can_user_compete", joined}};
            if (stage.contains("next_tick")) {
                state["next_tick"] = stage["next_tick"];
            }
            return Answer{200, state.dump()};
        }
        if (request.method == "POST" && action.empty()) {
            if (!body.is_object() || !body["score"].is_string()) {
                return ErrorAnswer(400, "Invalid request body.");
            }
            const std::string owner = body.value("id", "");
            std::int64_t& best = _leaderboards[name][owner];
            best = std::max<std::int64_t>(best, std::stoll(body["score"].get<std::string>()));
            return Answer{200, "{}"};
        }
        return ErrorAnswer(404, "Not Found");
    }
    if (route == "GET v1/quests/profiles") {
        return Answer{200, Array(_questProfiles).dump()};
    }
    const std::string subject =
        body.is_object() ? body.value("subject_id", "") : QueryText(request, "subject_id");
    const std::string profile =
        body.is_object() ? body.value("profile_id", "") : QueryText(request, "profile_id");
    auto& taken = _takenQuests[{subject, profile}];
    auto profileQuests = [&] {
        auto found = _profileQuests.find(profile);
        return found != _profileQuests.end() ? Array(found->second) : Json::array();
    };
    auto& resetStarts = _resetQuestStarts[{subject, profile}];
    // A quest as the subject sees it.
    auto shown = [&](Json quest) {
        quest["subject_id"] = subject;
        quest["profile_id"] = profile;
        quest["status"] = Listed(taken, quest.value("id", "")) ? 1 : 0;
        if (const auto reset = resetStarts.find(quest.value("id", ""));
            reset != resetStarts.end()) {
            quest["start_time"] = Json::parse(reset->second);
        }
        return quest;
    };
    // The quests on offer: every taken one, and in each slot the first quest not taken yet (the
    // profile's further quests of a slot wait to be dealt into it; a quest without a slot is
    // always on offer).
    auto offered = [&] {
        Json quests = Json::array();
        std::vector<std::string> filledSlots;
        for (const Json& quest : profileQuests()) {
            if (!quest.is_object()) {
                continue;
            }
            const std::string slot = quest.value("slot_id", "");
            if (!Listed(taken, quest.value("id", "")) && !slot.empty()) {
                if (Listed(filledSlots, slot)) {
                    continue;
                }
                filledSlots.push_back(slot);
            }
            quests.push_back(shown(quest));
        }
        return quests;
    };
    auto listQuests = [&] {
        return Answer{200, offered().dump()};
    };
    const std::string questId = body.is_object() ? body.value("quest_id", "") : "";
    auto knownQuest = [&] {
        return std::ranges::any_of(
            profileQuests(), [&](const Json& quest) { return quest.value("id", "") == questId; });
    };
    if (route == "GET v1/quests") {
        return listQuests();
    }
    if (route == "GET v1/quests/info") {
        const int left = std::max(0, static_cast<int>(profileQuests().size() - taken.size()));
        return Answer{200, Json{{"quests_left", left}, {"payed_quests_taken", 0}}.dump()};
    }
    if (route == "POST v1/quests/take") {
        if (!knownQuest()) {
            return ErrorAnswer(404, "Quest not found.");
        }
        if (Listed(taken, questId) && !body.value("force", false)) {
            return ErrorAnswer(409, "Quest already taken.");
        }
        // A quest that the member named by "taken_first_by" takes just ahead of the caller: the
        // take is refused, and from then on the quest is listed as that member's.
        if (Json quests = profileQuests(); !Listed(taken, questId)) {
            for (Json& quest : quests) {
                const std::string first =
                    quest.is_object() ? quest.value("taken_first_by", "") : std::string();
                if (first.empty() || quest.value("id", "") != questId) {
                    continue;
                }
                const auto member = std::ranges::find(_users, first, &User::username);
                quest.erase("taken_first_by");
                quest["owner_id"] = member != _users.end() ? member->id : first;
                _profileQuests[profile] = quests.dump();
                taken.push_back(questId);
                return ErrorAnswer(409, "Quest already taken.");
            }
        }
        if (!Listed(taken, questId)) {
            taken.push_back(questId);
        }
        // The answer holds the quest just taken, then the quest dealt into the slot it freed,
        // when the slot has one more.
        Json answer = Json::array();
        std::string slot;
        for (const Json& quest : profileQuests()) {
            if (quest.is_object() && quest.value("id", "") == questId) {
                slot = quest.value("slot_id", "");
                answer.push_back(shown(quest));
            }
        }
        for (const Json& quest : offered()) {
            if (!slot.empty() && quest.value("slot_id", "") == slot && quest["status"] == 0) {
                answer.push_back(quest);
                break;
            }
        }
        return Answer{200, answer.dump()};
    }
    if (route == "POST v1/quests/reset") {
        // A taken quest's timer resets; a quest cools down once a take has dealt it into the slot
        // it freed, and the reset ends that wait once, the quest starting from then on when its
        // slot's first quest did.
        std::optional<Json> slotStart;
        bool takenBefore = false;
        bool cooling = false;
        std::string slot;
        for (const Json& quest : profileQuests()) {
            if (quest.is_object() && quest.value("id", "") == questId) {
                slot = quest.value("slot_id", "");
            }
        }
        for (const Json& quest : profileQuests()) {
            if (slot.empty() || !quest.is_object() || quest.value("slot_id", "") != slot) {
                continue;
            }
            if (!slotStart) {
                slotStart = quest.value("start_time", Json());
            }
            const std::string id = quest.value("id", "");
            if (id == questId) {
                cooling = takenBefore && !Listed(taken, id) && !resetStarts.contains(id);
                break;
            }
            takenBefore = takenBefore || Listed(taken, id);
        }
        if (cooling) {
            resetStarts[questId] = slotStart->dump();
        }
        return Answer{200, Json{{"success", cooling || Listed(taken, questId)}}.dump()};
    }
    if (route == "POST v1/quests/decline" || route == "POST v1/quests/complete") {
        if (!Listed(taken, questId)) {
            return ErrorAnswer(404, "Quest not taken.");
        }
        // A hand-in counts only while the profile's race runs: once its season has moved on
        // (as the player's next look at the board would see it), the quest stays held.
        if (route.ends_with("/complete")) {
            const std::string board = MainBoardOf(Array(_questProfiles), profile);
            if (const Json* found = findBoard(board);
                found && !IsRunning(StageOf(*found, _ownerStateReads[{board, user.id}]))) {
                return ErrorAnswer(409, "Leaderboard is not running.");
            }
        }
        std::erase(taken, questId);
        // A completed quest's reward scores add to its subject's record on the profile's main
        // board, as the publisher's server keeps a group's race points.
        if (route.ends_with("/complete")) {
            if (const auto [board, scores] =
                    CompletionScore(Array(_questProfiles), profile, questId, profileQuests());
                !board.empty() && scores > 0) {
                std::int64_t& record = _leaderboards[board][subject];
                record = scores > INT64_MAX - record ? INT64_MAX : record + scores;
            }
        }
        return Answer{200, "{}"};
    }
    if (route == "DELETE v1/quests/remove/last") {
        taken.clear();
        return Answer{200, "{}"};
    }
    if (route == "POST v1/quests/time/shift") {
        return body.is_object() && body["period"].is_number_integer()
                   ? Answer{200, "{}"}
                   : ErrorAnswer(400, "Invalid request body.");
    }
    if (route == "POST v1/room_design") {
        if (!body.is_object() || body.value("room_id", "").empty()) {
            return ErrorAnswer(400, "Invalid request body.");
        }
        const std::string id = "design-" + std::to_string(_roomDesigns.size() + 1);
        _roomDesigns.push_back(Json{
            {"design_id", id},
            {"room_id", body.value("room_id", "")},
            {"username", body.value("username", "")},
            {"avatar_id", body.value("avatar_id", 0)},
            {"data", body.value("data", "")},
            {"total_votes", 0},
            {"winning_votes", 0}}.dump());
        return Answer{200, Json{{"id", id}, {"create_time", "2026-01-01T00:00:00Z"}}.dump()};
    }
    if (route == "POST v1/room_design/submit") {
        if (!body.is_array()) {
            return ErrorAnswer(400, "Invalid request body.");
        }
        for (std::string& text : _roomDesigns) {
            Json design = Json::parse(text);
            for (const Json& vote : body) {
                if (vote.is_object() && design["design_id"] == Json(vote.value("design_id", ""))) {
                    design["total_votes"] = design["total_votes"].get<int>() + 1;
                    design["winning_votes"] =
                        design["winning_votes"].get<int>() + (vote.value("win", false) ? 1 : 0);
                }
            }
            text = design.dump();
        }
        return Answer{200, "{}"};
    }
    if (route == "GET v1/room_design" || route == "GET v1/room_design/voting"
        || route == "GET v1/room_design/leaderboard") {
        const std::vector<std::string> ids = QueryValues(request, "design_ids");
        const std::vector<std::string> excluded = QueryValues(request, "exclude");
        const std::string room = QueryText(request, "room_id");
        const std::string count = QueryText(request, "count");
        const std::size_t limit = count.empty() ? SIZE_MAX : std::stoul(count);
        Json designs = Json::array();
        for (const std::string& text : _roomDesigns) {
            Json design = Json::parse(text);
            const std::string id = design["design_id"];
            const bool wanted =
                route == "GET v1/room_design"
                    ? Listed(ids, id)
                    : !Listed(excluded, id) && (room.empty() || design["room_id"] == room);
            if (wanted) {
                designs.push_back(std::move(design));
            }
        }
        if (route == "GET v1/room_design/leaderboard") {
            std::stable_sort(designs.begin(), designs.end(), [](const Json& a, const Json& b) {
                return a["winning_votes"].get<int>() > b["winning_votes"].get<int>();
            });
        }
        if (designs.size() > limit) {
            designs.erase(designs.begin() + static_cast<std::ptrdiff_t>(limit), designs.end());
        }
        return Answer{200, designs.dump()};
    }
    return std::nullopt;
}

}  // namespace Nakama::Testing
