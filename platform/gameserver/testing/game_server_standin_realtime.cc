// The stand-in's realtime socket on "/ws": the token checked before the upgrade (401 "Missing or
// invalid token"), JSON envelopes with correlation ids, chat channels (rooms, groups, direct
// messages) with presences, messages acknowledged, stored and sent to every member (the sender
// too), pings, and a close for an envelope it cannot read.

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/gameserver/testing/game_server_standin.h"

namespace Nakama::Testing {

namespace {

using Json = nlohmann::json;
using Peer = Net::Testing::LoopbackHttpServer::WebSocketPeer;

Json Error(int code, const std::string& message) {
    return {{"code", code}, {"message", message}};
}

}  // namespace

// The state of one open socket, shared by _sockets and the callbacks from AddRealtime. The peer is
// held weakly, so a session never keeps its connection alive, and code that writes to it must lock
// the pointer first. The handlers here read and change the fields under _mutex.
struct GameServerStandin::SocketSession {
    std::weak_ptr<Peer> peer;
    std::string userId;
    std::string username;
    std::string sessionId;
    // The ids joined on this socket; Broadcast picks its receivers by them. Two sockets of one
    // user join and leave separately.
    std::set<std::string> channels;
    // Set by the first group chat join made while holding is on, so at most one answer per socket
    // is ever held.
    bool joinedGroupChat = false;
    // The held answer of the first group chat join, sent after the next join's.
    std::optional<Json> heldJoinAnswer;

    Json Presence() const {
        return {{"user_id", userId},
                {"session_id", sessionId},
                {"username", username},
                {"persistence", true}};
    }

    // An envelope for a peer that is already gone is dropped without an error.
    void Send(const Json& envelope) const {
        if (auto alive = peer.lock()) {
            alive->Send(envelope.dump());
        }
    }
};

void GameServerStandin::AddRealtime() {
    _server.HandleWebSockets(
        [this](const Net::Testing::LoopbackHttpServer::Request& request, std::shared_ptr<Peer> peer)
            -> std::variant<Net::Testing::LoopbackHttpServer::Response,
                            Net::Testing::LoopbackHttpServer::WebSocketCallbacks> {
            // Logged as any request, so tests count the upgrades.
            Serve(request);
            std::lock_guard lock(_mutex);
            const LoggedRequest& logged = _log.back();
            const std::optional<std::string> userId =
                TokenUser(logged.QueryValue("token").value_or(""), false);
            const User* user = nullptr;
            for (const User& candidate : _users) {
                if (userId && candidate.id == *userId) {
                    user = &candidate;
                }
            }
            // A path other than "/ws" and a token whose user is not in _users are refused with the
            // same 401 as a bad token.
            if (logged.path != "/ws" || !user) {
                return Net::Testing::LoopbackHttpServer::Response{
                    401, "Missing or invalid token", false, {{"Content-Type", "text/plain"}}};
            }
            auto session = std::make_shared<SocketSession>();
            session->peer = peer;
            session->userId = user->id;
            session->username = user->username;
            // Session and message ids draw on one counter, so message numbers have gaps: with the
            // counter at 5 this session is "s5" and the next message "m6".
            session->sessionId = "s" + std::to_string(_nextMessage++);
            _sockets.push_back(session);
            return Net::Testing::LoopbackHttpServer::WebSocketCallbacks{
                .text = [this, session](const std::string& text) { OnSocketText(session, text); },
                .closed =
                    [this, session] {
                        OnSocketClosed(session);
                    }};
        });
}

// Stores the notification as JSON text, then pushes it to each open socket of the user. A user
// with no socket still finds it through GET "/v2/notification", which reads the same list.
std::string GameServerStandin::AddNotification(const std::string& userId, std::string subject,
                                               std::string content, int code) {
    std::lock_guard lock(_mutex);
    const std::string id = "n" + std::to_string(_nextNotification++);
    const Json notification = {{"id", id},           {"subject", subject},
                               {"content", content}, {"code", code},
                               {"persistent", true}, {"create_time", "2026-01-01T00:00:00Z"}};
    _notifications[userId].push_back(notification.dump());
    const std::string envelope =
        Json{{"notifications", {{"notifications", Json::array({notification})}}}}.dump();
    for (const auto& socket : _sockets) {
        if (socket->userId == userId) {
            if (auto peer = socket->peer.lock()) {
                peer->Send(envelope);
            }
        }
    }
    return id;
}

// Applies to joins that come later. Turning it off does not send an answer already held; that goes
// out after the socket's next successful join.
void GameServerStandin::HoldFirstGroupChatJoins(bool hold) {
    std::lock_guard lock(_mutex);
    _holdFirstGroupChatJoins = hold;
}

// Returns a copy taken under the lock, in the order of the events. Repeated joins of a channel add
// nothing, and neither does OnSocketClosed.
std::vector<GameServerStandin::ChannelEvent> GameServerStandin::ChannelEvents() const {
    std::lock_guard lock(_mutex);
    return _channelEvents;
}

int GameServerStandin::OpenSockets() const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(_sockets.size());
}

// Only asks the peers to close. The sessions stay in _sockets, and count in OpenSockets, until
// OnSocketClosed erases them.
void GameServerStandin::CloseSockets(int code) {
    std::lock_guard lock(_mutex);
    for (const auto& session : _sockets) {
        if (auto peer = session->peer.lock()) {
            peer->Close(code, "closed by the server");
        }
    }
}

// Takes no lock, so the caller must hold _mutex while _sockets is walked.
void GameServerStandin::Broadcast(const std::string& channelId, const std::string& envelope) {
    for (const auto& session : _sockets) {
        if (session->channels.contains(channelId)) {
            if (auto peer = session->peer.lock()) {
                peer->Send(envelope);
            }
        }
    }
}

std::string GameServerStandin::AddChannelMessage(const std::string& channelId,
                                                 const std::string& senderId, int code,
                                                 std::string content, std::string createTime) {
    std::lock_guard lock(_mutex);
    return PostChannelMessageLocked(channelId, senderId, code, std::move(content),
                                    std::move(createTime));
}

// The caller must hold _mutex. AddChannelMessage takes it for tests, while OnSocketText already
// has it. A sender not found in _users gives a message with an empty username, not a failure.
std::string GameServerStandin::PostChannelMessageLocked(const std::string& channelId,
                                                        const std::string& senderId, int code,
                                                        std::string content,
                                                        std::string createTime) {
    std::string username;
    for (const User& user : _users) {
        if (user.id == senderId) {
            username = user.username;
        }
    }
    if (createTime.empty()) {
        createTime = StorageTimeText(Now(), "2026-01-01T00:00:00Z");
    }
    const std::string messageId = "m" + std::to_string(_nextMessage++);
    Json message = {
        {"channel_id", channelId},   {"message_id", messageId},   {"code", code},
        {"sender_id", senderId},     {"username", username},      {"content", std::move(content)},
        {"create_time", createTime}, {"update_time", createTime}, {"persistent", true}};
    // Cuts the group id out of "3.<group>..": two characters go in front and two behind, so
    // "3.g1.." has size 6 and substr(2, 2) gives "g1". It must match the form built for group
    // joins in OnSocketText.
    if (channelId.starts_with("3.")) {
        message["group_id"] = channelId.substr(2, channelId.size() - 4);
    }
    // Kept in posting order, which the history route relies on for its paging.
    _channelMessages[channelId].push_back(message.dump());
    Broadcast(channelId, Json{{"channel_message", message}}.dump());
    return messageId;
}

void GameServerStandin::OnSocketClosed(const std::shared_ptr<SocketSession>& session) {
    std::lock_guard lock(_mutex);
    // Erased before the broadcasts, so the closing socket is not sent its own leave events.
    std::erase(_sockets, session);
    for (const std::string& channel : session->channels) {
        Broadcast(channel,
                  Json{{"channel_presence_event",
                        {{"channel_id", channel}, {"leaves", Json::array({session->Presence()})}}}}
                      .dump());
    }
}

// Handles one envelope as the first kind that matches: join, leave, send, then ping; anything else
// gets an error and a close. The lock is held throughout, so the answer and the broadcasts of one
// envelope are not mixed with those of another.
void GameServerStandin::OnSocketText(const std::shared_ptr<SocketSession>& session,
                                     const std::string& text) {
    std::lock_guard lock(_mutex);
    // With exceptions off, unreadable text gives a discarded value, which is no object either.
    // Valid JSON such as "[1]" or "5" therefore closes the socket too.
    const Json envelope = Json::parse(text, nullptr, false);
    if (!envelope.is_object()) {
        if (auto peer = session->peer.lock()) {
            peer->Close(1000, "received malformed payload");
        }
        return;
    }
    Json reply = Json::object();
    if (envelope.contains("cid")) {
        reply["cid"] = envelope["cid"];
    }
    // Puts the body beside the "cid" copied above, so the client can match the answer to its
    // request. It writes into the shared reply, so each path calls it once.
    const auto answer = [&](const char* kind, Json body) {
        reply[kind] = std::move(body);
        session->Send(reply);
    };

    if (auto join = envelope.find("channel_join"); join != envelope.end() && join->is_object()) {
        const std::string target = join->value("target", "");
        const int type = join->value("type", 0);
        std::string id;
        Json channel;
        if (type == 1 && !target.empty()) {
            // Room "lobby" becomes "2...lobby".
            id = "2..." + target;
            channel["room_name"] = target;
        } else if (type == 3) {
            // Only an entry with a state of 2 or less may join. Other users get the same error as
            // for a group that does not exist.
            const bool member = std::ranges::any_of(_groups, [&](const Group& group) {
                return Json::parse(group.json).value("id", "") == target
                       && std::ranges::any_of(group.members, [&](const auto& entry) {
                              return entry.first == session->userId && entry.second <= 2;
                          });
            });
            if (!member) {
                answer("error", Error(3, "Group not found: Invalid channel target"));
                return;
            }
            id = "3." + target + "..";
            channel["group_id"] = target;
        } else if (type == 2 && !target.empty()) {
            // Sorting the two ids gives both sides the same channel: u1 writing to u2 and u2
            // writing to u1 both get "4.u1.u2.".
            const auto [low, high] = std::minmax(session->userId, target);
            id = "4." + low + "." + high + ".";
            channel["user_id_one"] = low;
            channel["user_id_two"] = high;
        } else {
            answer("error", Error(3, "Invalid channel target"));
            return;
        }
        Json presences = Json::array();
        // Lists the others already present; the joining session is left out because it goes under
        // "self".
        for (const auto& other : _sockets) {
            if (other != session && other->channels.contains(id)) {
                presences.push_back(other->Presence());
            }
        }
        // A repeated join is answered and announced again but logs no second event.
        if (session->channels.insert(id).second) {
            _channelEvents.push_back({id, session->userId, true});
        }
        channel["id"] = id;
        channel["presences"] = presences;
        channel["self"] = session->Presence();
        // The first group join under holding is only stored, with its own "cid", so the client
        // sees the answers in reverse order: the second join's, then the first's. The membership
        // itself takes effect at once.
        if (type == 3 && _holdFirstGroupChatJoins
            && !std::exchange(session->joinedGroupChat, true)) {
            reply["channel"] = channel;
            session->heldJoinAnswer = reply;
        } else {
            answer("channel", channel);
            if (session->heldJoinAnswer) {
                session->Send(*std::exchange(session->heldJoinAnswer, std::nullopt));
            }
        }
        // Sent after the id was inserted, so the joiner gets its own join event, even while its
        // answer is held.
        Json presence = {{"channel_id", id}, {"joins", Json::array({session->Presence()})}};
        Broadcast(id, Json{{"channel_presence_event", presence}}.dump());
        return;
    }
    if (auto leave = envelope.find("channel_leave");
        leave != envelope.end() && leave->is_object()) {
        const std::string id = leave->value("channel_id", "");
        if (!session->channels.erase(id)) {
            answer("error", Error(3, "Invalid channel identifier"));
            return;
        }
        _channelEvents.push_back({id, session->userId, false});
        // Success is a bare reply with at most the "cid". The channel was erased above, so the
        // leaver does not get the leave event that follows.
        session->Send(reply);
        Broadcast(id, Json{{"channel_presence_event",
                            {{"channel_id", id}, {"leaves", Json::array({session->Presence()})}}}}
                          .dump());
        return;
    }
    if (auto send = envelope.find("channel_message_send");
        send != envelope.end() && send->is_object()) {
        const std::string id = send->value("channel_id", "");
        const std::string content = send->value("content", "");
        if (!session->channels.contains(id)) {
            answer("error", Error(3, "Invalid channel identifier"));
            return;
        }
        // The content is JSON inside a string: "{}" passes, while "hi" or "[1]" is refused.
        if (!Json::parse(content, nullptr, false).is_object()) {
            answer("error", Error(3, "Message content must be a valid JSON object"));
            return;
        }
        // Reads the counter without advancing it; PostChannelMessageLocked below uses the same
        // value and then advances it. With the counter at 7, the acknowledgement and the message
        // both say "m7". Nothing that takes a number from the counter may come between the two.
        const std::string messageId = "m" + std::to_string(_nextMessage);
        answer("channel_message_ack", {{"channel_id", id},
                                       {"message_id", messageId},
                                       {"username", session->username},
                                       {"create_time", "2026-01-01T00:00:00Z"},
                                       {"update_time", "2026-01-01T00:00:00Z"},
                                       {"persistent", true}});
        // The time is passed explicitly to equal the one in the acknowledgement, which the sender
        // receives before the broadcast message.
        PostChannelMessageLocked(id, session->userId, 0, content, "2026-01-01T00:00:00Z");
        return;
    }
    if (envelope.contains("ping")) {
        answer("pong", Json::object());
        return;
    }
    // The error goes out before the close, so the client can still read the reason.
    answer("error", Error(1, "Unrecognized message."));
    if (auto peer = session->peer.lock()) {
        peer->Close(1000, "Unrecognized message.");
    }
}

}  // namespace Nakama::Testing
