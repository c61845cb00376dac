// The project's own game server as a program, for the runner's scripts: it listens on a free
// port of 127.0.0.1, writes the port to the given file and serves until it is ended, printing
// each storage object a player writes as it appears ("Stored game_saves/s1-header of <user>.")
// and as it is deleted ("Removed game_saves/s1-header of <user>."), the first request that comes
// compressed and takes a compressed answer, each public profile a player publishes as it changes
// ("Profile of <user>: name …, flag …, record ….") and each account's language as it changes
// ("Language of <user>: en."). Its state file gives the keys, the game's configurations, the
// publisher's leaderboards and quest profiles, and the offers and letters every player gets:
//   {"serverKey": …, "appKey": …, "gameConfigs": {id: value}, "leaderboards": […],
//    "questProfiles": […], "profileQuests": {profile id: […]}, "offers": […], "letters": […],
//    "groups": […]}
// Each group is the group's JSON object with "members": {username: state}; every member becomes a
// player of that name. A member may instead be {"state": …, "metadata": {…}, "avatar_url": {…}},
// its public profile's records. A group's "chat" lists its chat's stored messages, oldest first:
// {"from": username, "code": channel code, "content": JSON object, "time": RFC 3339}. A group's
// "requestHelp" {"from": username, "amount": n} has that member give n to every resource request
// made in its chat. "applicants" names players who ask to join every clan a player makes.
// "holdFirstGroupChatJoins": true answers each socket's first clan chat join only after its next
// join. It prints each socket coming into a channel and leaving it ("Channel <id>: <user> is in."
// / "… is out."); a socket that closes prints nothing.
// "players" lists players who played before: {"username": …, "devices": [device id, …],
// "storage": [{"collection": …, "key": …, "value": JSON object or text, "createTime": Unix
// seconds}]}, their storage objects as an older build left them (printed only once removed).
// With --support-port-file it also serves a support endpoint on a port of its own: a feedback
// form (POST "Feedback", multipart with the fixed boundary, an "app-token" header) is stored as
// "fb-<n>", read back by "feedback?id=…", and "prune" forgets them all.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "platform/gameserver/testing/game_server_standin.h"
#include "platform/net/testing/loopback_http_server.h"

namespace {

using Json = nlohmann::json;
using Nakama::Testing::GameServerStandin;

std::string Text(const Json& state, const char* key, const char* fallback) {
    const auto found = state.find(key);
    return found != state.end() && found->is_string() ? found->get<std::string>() : fallback;
}

std::string ArrayText(const Json& state, const char* key) {
    const auto found = state.find(key);
    return found != state.end() && found->is_array() ? found->dump() : "[]";
}

using Net::Testing::LoopbackHttpServer;

// The support endpoint's answers; it runs on the server's own thread, one request at a time.
LoopbackHttpServer::Response AnswerSupport(const LoopbackHttpServer::Request& request) {
    static int stored = 0;
    const auto token = request.headers.find("app-token");
    if (token == request.headers.end() || token->second.empty()) {
        return {401, R"({"error": "missing app-token"})"};
    }
    if (request.method == "POST" && request.target == "/Feedback") {
        const auto type = request.headers.find("content-type");
        if (type == request.headers.end() || type->second != "multipart/form-data; boundary=NyVR810"
            || !request.body.ends_with("--NyVR810--\r\n")) {
            return {400, R"({"error": "not a feedback form"})"};
        }
        const std::string id = "fb-" + std::to_string(++stored);
        std::printf("Support: feedback %s stored (%zu bytes).\n", id.c_str(), request.body.size());
        std::fflush(stdout);
        const auto now = std::chrono::duration_cast<std::chrono::seconds>(
            std::chrono::system_clock::now().time_since_epoch());
        return {200, Json{{"Id", id}, {"Timestamp", static_cast<int>(now.count())}}.dump()};
    }
    if (request.method == "GET" && request.target.starts_with("/feedback?id=")) {
        return {200, Json{{"Id", request.target.substr(13, request.target.find('&') - 13)}}.dump()};
    }
    if (request.method == "POST" && request.target == "/prune") {
        stored = 0;
        return {200, ""};
    }
    return {404, ""};
}

}  // namespace

int main(int argc, char** argv) {
    Game::GameServerStandinOptions options;
    if (const std::optional<int> exitCode = Game::ParseCommandLine(argc, argv, options)) {
        return *exitCode;
    }
    Json state = Json::object();
    if (!options.stateFile.empty()) {
        std::ifstream file(options.stateFile);
        state = Json::parse(std::string{std::istreambuf_iterator<char>(file), {}}, nullptr, false);
        if (!state.is_object()) {
            std::fprintf(stderr, "The state file '%s' is not a JSON object.\n",
                         options.stateFile.c_str());
            return 1;
        }
    }
    GameServerStandin server(Text(state, "serverKey", GameServerStandin::DefaultServerKey));
    server.SetAppKey(Text(state, "appKey", GameServerStandin::DefaultAppKey));
    if (const auto configs = state.find("gameConfigs");
        configs != state.end() && configs->is_object()) {
        for (auto config = configs->begin(); config != configs->end(); ++config) {
            server.SetGameConfig(config.key(), config.value().dump());
        }
    }
    server.SetPublisherLeaderboards(ArrayText(state, "leaderboards"));
    // The protocol's leaderboards and their records: {"board": {"owner": score, ...}, ...}.
    if (const auto boards = state.find("leaderboardRecords");
        boards != state.end() && boards->is_object()) {
        for (auto board = boards->begin(); board != boards->end(); ++board) {
            for (auto record = board->begin(); record != board->end(); ++record) {
                if (record->is_number_integer()) {
                    server.AddLeaderboardRecord(board.key(), record.key(),
                                                record->get<std::int64_t>());
                }
            }
        }
    }
    server.SetQuestProfiles(ArrayText(state, "questProfiles"));
    // Each profile's quests, as the services list them: {"profile": [quest, ...], ...}.
    if (const auto quests = state.find("profileQuests");
        quests != state.end() && quests->is_object()) {
        for (auto profile = quests->begin(); profile != quests->end(); ++profile) {
            if (profile->is_array()) {
                server.SetProfileQuests(profile.key(), profile->dump());
            }
        }
    }
    server.SetOffers(ArrayText(state, "offers"));
    server.SetLetters(ArrayText(state, "letters"));
    if (const auto groups = state.find("groups"); groups != state.end() && groups->is_array()) {
        for (Json group : *groups) {
            if (!group.is_object()) {
                continue;
            }
            std::vector<std::pair<std::string, int>> members;
            if (const auto listed = group.find("members");
                listed != group.end() && listed->is_object()) {
                for (auto member = listed->begin(); member != listed->end(); ++member) {
                    GameServerStandin::User user;
                    user.username = member.key();
                    user.displayName = member.key();
                    // A member given as an object carries its public profile.
                    const Json profile = member->is_object() ? *member : Json::object();
                    if (const auto metadata = profile.find("metadata");
                        metadata != profile.end() && metadata->is_object()) {
                        user.metadata = metadata->dump();
                    }
                    if (const auto avatar = profile.find("avatar_url");
                        avatar != profile.end() && avatar->is_object()) {
                        user.avatarUrl = avatar->dump();
                    }
                    const Json state =
                        member->is_object() ? profile.value("state", Json(2)) : *member;
                    members.emplace_back(server.AddUser(user),
                                         state.is_number_integer() ? state.get<int>() : 2);
                }
            }
            group.erase("members");
            Json chat = group.value("chat", Json::array());
            group.erase("chat");
            const Json help = group.value("requestHelp", Json::object());
            group.erase("requestHelp");
            const std::string groupId = server.AddGroup(group.dump(), members);
            for (const auto& [memberId, memberState] : members) {
                const auto member = server.FindUser(memberId);
                if (help.is_object() && member && member->username == help.value("from", "")) {
                    server.SetRequestHelper(groupId, memberId, help.value("amount", 0));
                }
            }
            for (const Json& message : chat) {
                if (!message.is_object()) {
                    continue;
                }
                const std::string from = message.value("from", "");
                const auto sender = std::ranges::find_if(members, [&](const auto& member) {
                    const auto user = server.FindUser(member.first);
                    return user && user->username == from;
                });
                if (sender != members.end()) {
                    server.AddChannelMessage(GameServerStandin::GroupChannelId(groupId),
                                             sender->first, message.value("code", 0),
                                             message.value("content", Json::object()).dump(),
                                             message.value("time", ""));
                }
            }
        }
    }

    if (const auto players = state.find("players"); players != state.end() && players->is_array()) {
        for (const Json& player : *players) {
            if (!player.is_object()) {
                continue;
            }
            GameServerStandin::User user;
            user.username = player.value("username", "");
            user.displayName = user.username;
            for (const Json& device : player.value("devices", Json::array())) {
                if (device.is_string()) {
                    user.devices.push_back(device.get<std::string>());
                }
            }
            const std::string userId = server.AddUser(user);
            for (const Json& kept : player.value("storage", Json::array())) {
                if (!kept.is_object()) {
                    continue;
                }
                GameServerStandin::StoredObject object;
                object.userId = userId;
                object.collection = kept.value("collection", "");
                object.key = kept.value("key", "");
                const Json value = kept.value("value", Json::object());
                object.value = value.is_string() ? value.get<std::string>() : value.dump();
                const Json created = kept.value("createTime", Json(0));
                object.createTime = created.is_number_integer() ? created.get<std::int64_t>() : 0;
                object.updateTime = object.createTime;
                server.PutObject(std::move(object));
            }
        }
    }

    if (const auto applicants = state.find("applicants");
        applicants != state.end() && applicants->is_array()) {
        std::vector<std::string> ids;
        for (const Json& name : *applicants) {
            if (name.is_string()) {
                GameServerStandin::User user;
                user.username = name.get<std::string>();
                user.displayName = user.username;
                ids.push_back(server.AddUser(user));
            }
        }
        server.SetGroupApplicants(std::move(ids));
    }
    const auto hold = state.find("holdFirstGroupChatJoins");
    server.HoldFirstGroupChatJoins(hold != state.end() && *hold == true);

    std::unique_ptr<LoopbackHttpServer> support;
    if (!options.supportPortFile.empty()) {
        support = std::make_unique<LoopbackHttpServer>();
        support->Handle(&AnswerSupport);
        const std::string url = support->Url("/");
        const std::string port = url.substr(url.rfind(':') + 1, url.size() - url.rfind(':') - 2);
        std::ofstream(options.supportPortFile + ".new") << port;
        std::filesystem::rename(options.supportPortFile + ".new", options.supportPortFile);
        std::printf("The support endpoint listens on %s.\n", url.c_str());
    }
    const std::string written = options.portFile + ".new";
    std::ofstream(written) << server.Port();
    std::filesystem::rename(written, options.portFile);
    std::printf("The game server listens on %s.\n", server.Url().c_str());
    std::fflush(stdout);
    std::set<std::string> stored;
    for (const GameServerStandin::StoredObject& object : server.Objects()) {
        stored.insert(object.collection + "/" + object.key + " of " + object.userId);
    }
    std::map<std::string, std::string> profiles;
    std::map<std::string, std::string> languages;
    bool gzipSeen = false;
    std::size_t channelEventsShown = 0;
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!gzipSeen) {
            gzipSeen = std::ranges::any_of(server.Requests(), [](const auto& request) {
                const auto encoding = request.headers.find("content-encoding");
                const auto accepted = request.headers.find("accept-encoding");
                return encoding != request.headers.end() && encoding->second == "gzip"
                       && accepted != request.headers.end()
                       && accepted->second.find("gzip") != std::string::npos;
            });
            if (gzipSeen) {
                std::printf("A request arrived in gzip and took its answer in gzip.\n");
                std::fflush(stdout);
            }
        }
        for (const GameServerStandin::User& user : server.Users()) {
            std::string& last = profiles[user.id];
            const std::string line = "Profile of " + user.id + ": name '" + user.displayName
                                     + "', flag " + user.avatarUrl + ", record " + user.metadata
                                     + ".";
            if (!user.metadata.empty() && line != last) {
                last = line;
                std::printf("%s\n", line.c_str());
                std::fflush(stdout);
            }
            std::string& language = languages[user.id];
            if (!user.langTag.empty() && user.langTag != language) {
                language = user.langTag;
                std::printf("Language of %s: %s.\n", user.id.c_str(), language.c_str());
                std::fflush(stdout);
            }
        }
        std::set<std::string> now;
        for (const GameServerStandin::StoredObject& object : server.Objects()) {
            now.insert(object.collection + "/" + object.key + " of " + object.userId);
        }
        for (const std::string& object : now) {
            if (!stored.contains(object)) {
                std::printf("Stored %s.\n", object.c_str());
            }
        }
        for (const std::string& object : stored) {
            if (!now.contains(object)) {
                std::printf("Removed %s.\n", object.c_str());
            }
        }
        const std::vector<GameServerStandin::ChannelEvent> events = server.ChannelEvents();
        for (; channelEventsShown < events.size(); ++channelEventsShown) {
            const GameServerStandin::ChannelEvent& event = events[channelEventsShown];
            std::printf("Channel %s: %s is %s.\n", event.channelId.c_str(), event.userId.c_str(),
                        event.joined ? "in" : "out");
        }
        std::fflush(stdout);
        stored = std::move(now);
    }
}
