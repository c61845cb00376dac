/*
 * Drives one WebSocket as a connection with requests and events. ConnectAsync opens it and
 * subscribes the handlers, which move the connecting and connected flags and complete the waiting
 * connect. RequestAsync files a request in _pending under a fresh correlation id; OnText finds it
 * by that id and completes it with the envelope text, which the chat methods parse for their reply
 * member. Texts without an id are raised as events. OnClosed clears the flags, fails what is still
 * waiting and then raises Closed.
 */
#include "platform/gameserver/socket.h"

#include <utility>

#include "platform/gameserver/api_response_exception.h"
#include "platform/gameserver/json_fields.h"
#include "platform/net/web_socket.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/uri_escape.h"

namespace Nakama {

namespace {

using JsonFields::Bool;
using JsonFields::Number;
using JsonFields::Object;
using JsonFields::ReadArray;
using JsonFields::ReadChannelMessage;
using JsonFields::ReadNotification;
using JsonFields::Text;
using JsonFields::Value;

// The values are positional, so their order must follow the fields of UserPresence.
UserPresence ReadPresence(const Value& json) {
    return {Text(json, "user_id"), Text(json, "session_id"), Text(json, "username"),
            Bool(json, "persistence"), Text(json, "status")};
}

ChannelPresenceEvent ReadPresenceEvent(const Value& json) {
    return {Text(json, "channel_id"),
            ReadArray<UserPresence>(json, "joins", ReadPresence),
            ReadArray<UserPresence>(json, "leaves", ReadPresence),
            Text(json, "room_name"),
            Text(json, "group_id"),
            Text(json, "user_id_one"),
            Text(json, "user_id_two")};
}

// Named texts: a string literal converted inside a co_await expression trips the compiler.
const std::string kChannelJoin = "channel_join";
const std::string kChannelLeave = "channel_leave";
const std::string kChannelMessageSend = "channel_message_send";

// Malformed text gives a discarded value instead of an exception, and anything but an object
// becomes an empty one, so the field readers can be used on the result without a check.
Value Parse(const std::string& text) {
    Value json = Value::parse(text, nullptr, false);
    return json.is_object() ? json : Value::object();
}

}  // namespace

// The constructor is private, so make_shared cannot reach it. Shared ownership is required because
// the coroutines call shared_from_this.
std::shared_ptr<Socket> Socket::Create(std::string scheme, std::string host, int port) {
    return std::shared_ptr<Socket>(new Socket(std::move(scheme), std::move(host), port));
}

Socket::Socket(std::string scheme, std::string host, int port)
    : _scheme(std::move(scheme))
    , _host(std::move(host))
    , _port(port) {}

Socket::~Socket() = default;

// The two checks throw inside the coroutine, so the caller meets those failures on the task, not
// at the call.
Runtime::Task<> Socket::ConnectAsync(SessionPtr session, bool appearOnline,
                                     int connectTimeoutSeconds, std::string langTag) {
    if (!session) {
        throw Runtime::ArgumentNullException("session");
    }
    if (_connected || _connecting) {
        throw Runtime::InvalidOperationException("The socket is already connected or connecting.");
    }
    // Held in the coroutine's frame so that the socket outlives the wait even if the caller lets
    // go of it.
    const auto self = shared_from_this();
    // Only "https" selects wss. The language and token are escaped because they may hold
    // characters that would end or split a query value.
    const std::string url = (_scheme == "https" ? "wss://" : "ws://") + _host + ":"
                            + std::to_string(_port)
                            + "/ws?lang=" + Runtime::EscapeDataString(langTag)
                            + "&status=" + (appearOnline ? "true" : "false")
                            + "&token=" + Runtime::EscapeDataString(session->AuthToken());
    // Set before the WebSocket is opened, so that a second ConnectAsync during the wait is
    // refused.
    _connecting = true;
    _connect = std::make_shared<Runtime::TaskCompletionSource<>>();
    _webSocket = Net::WebSocket::Connect(
        url, {}, {.connectTimeoutMilliseconds = connectTimeoutSeconds * 1000});
    // The flags change before Connected is raised, so its handlers see a connected socket and can
    // send at once. The connect's own waiter resumes after them.
    _opened = _webSocket->Opened.Subscribe([this] {
        _connecting = false;
        _connected = true;
        const auto connect = std::exchange(_connect, nullptr);
        Connected.Raise();
        if (connect) {
            connect->TrySetResult();
        }
    });
    _text = _webSocket->TextReceived.Subscribe([this](std::string text) { OnText(text); });
    _closed = _webSocket->Closed.Subscribe(
        [this](int code, std::string reason) { OnClosed(code, reason); });
    // The handlers empty _connect before completing it, so the coroutine waits on its own copy.
    const std::shared_ptr<Runtime::TaskCompletionSource<>> connect = _connect;
    co_await connect->Task();
}

void Socket::OnClosed(int code, const std::string& reason) {
    // Remembered before the flags are cleared: Closed is raised only for a connection that had
    // opened, while a failed connect is reported through its task alone.
    const bool wasConnected = _connected;
    // Cleared before any waiter is failed, so one that resumes inline and sends again gets "not
    // connected" instead of being filed on a dead connection.
    _connected = false;
    _connecting = false;
    const std::string text = "The socket closed (" + std::to_string(code) + ") " + reason;
    // Moved out first: a waiter resumed inline may send again.
    auto pending = std::exchange(_pending, {});
    if (auto connect = std::exchange(_connect, nullptr)) {
        // A token the server refuses at the upgrade fails as a rejected session does over HTTP,
        // so that the connection restores the session and tries again.
        const int refused = _webSocket ? _webSocket->RefusedStatus() : 0;
        connect->TrySetException(
            refused == 401 ? std::make_exception_ptr(ApiResponseException(401, reason, 16))
                           : std::make_exception_ptr(WebSocketException(text)));
    }
    for (auto& [cid, request] : pending) {
        request.TrySetException(std::make_exception_ptr(WebSocketException(text)));
    }
    if (wasConnected) {
        Closed.Raise();
    }
}

// A correlation id decides the path: with one, the text answers a request and raises no event,
// even when it is an error; without one, the first known member name picks the event.
void Socket::OnText(const std::string& text) {
    const Value envelope = Parse(text);
    const std::string cid = Text(envelope, "cid");
    if (!cid.empty()) {
        auto found = _pending.find(cid);
        // An id that nothing waits for, such as one already answered, is dropped.
        if (found == _pending.end()) {
            return;
        }
        // Taken out and erased before completion, because a waiter resumed inline may add to
        // _pending.
        Runtime::TaskCompletionSource<std::string> request = std::move(found->second);
        _pending.erase(found);
        if (auto error = envelope.find("error"); error != envelope.end() && error->is_object()) {
            request.TrySetException(std::make_exception_ptr(
                WebSocketException(Text(*error, "message"), Number(*error, "code"))));
        } else {
            request.TrySetResult(text);
        }
        return;
    }
    if (envelope.contains("channel_message")) {
        ReceivedChannelMessage.Raise(ReadChannelMessage(Object(envelope, "channel_message")));
    } else if (envelope.contains("channel_presence_event")) {
        ReceivedChannelPresence.Raise(
            ReadPresenceEvent(Object(envelope, "channel_presence_event")));
    } else if (envelope.contains("notifications")) {
        // The list sits one level down, as {"notifications":{"notifications":[…]}}, and its
        // entries are raised one at a time in order.
        for (const ApiNotification& notification : ReadArray<ApiNotification>(
                 Object(envelope, "notifications"), "notifications", ReadNotification)) {
            ReceivedNotification.Raise(notification);
        }
    } else if (envelope.contains("error")) {
        const Value& error = Object(envelope, "error");
        ReceivedError.Raise(SocketError{Number(error, "code"), Text(error, "message")});
    }
}

// The reply arrives as text, not parsed, and a server error or a close surfaces as an exception
// from the await.
Runtime::Task<std::string> Socket::RequestAsync(const std::string& kind, std::string body) {
    if (!_connected) {
        throw WebSocketException("The socket is not connected.");
    }
    const auto self = shared_from_this();
    // The counter is not reset on reconnect, so an id from an earlier connection is not reused.
    // The first request of a new socket is {"cid":"1","channel_join":{…}} when it is a join.
    const std::string cid = std::to_string(_nextCid++);
    Runtime::TaskCompletionSource<std::string> request;
    // Filed before the send so that the reply finds it. The map's copy and the local one stand for
    // the same task.
    _pending.emplace(cid, request);
    Value envelope = {{"cid", cid}, {kind, Parse(body)}};
    _webSocket->Send(envelope.dump());
    co_return co_await request.Task();
}

Runtime::Task<Channel> Socket::JoinChatAsync(std::string target, ChannelType type, bool persistence,
                                             bool hidden) {
    const Value body = {{"target", target},
                        {"type", static_cast<int>(type)},
                        {"persistence", persistence},
                        {"hidden", hidden}};
    const std::string reply = co_await RequestAsync(kChannelJoin, body.dump());
    // Copied into a value, because Object returns a reference into the temporary from Parse, which
    // is gone after this statement.
    const Value channel = Object(Parse(reply), "channel");
    co_return Channel{Text(channel, "id"),
                      ReadArray<UserPresence>(channel, "presences", ReadPresence),
                      ReadPresence(Object(channel, "self")),
                      Text(channel, "room_name"),
                      Text(channel, "group_id"),
                      Text(channel, "user_id_one"),
                      Text(channel, "user_id_two")};
}

Runtime::Task<> Socket::LeaveChatAsync(std::string channelId) {
    const Value body = {{"channel_id", channelId}};
    // The reply holds nothing the caller needs, but awaiting it still passes on a refusal.
    co_await RequestAsync(kChannelLeave, body.dump());
}

Runtime::Task<ChannelMessageAck> Socket::WriteChatMessageAsync(std::string channelId,
                                                               std::string content) {
    // The content travels as a JSON string, not as a nested object: {"text":"hi"} is sent with its
    // quotes escaped.
    const Value body = {{"channel_id", channelId}, {"content", content}};
    const std::string reply = co_await RequestAsync(kChannelMessageSend, body.dump());
    const Value ack = Object(Parse(reply), "channel_message_ack");
    co_return ChannelMessageAck{Text(ack, "channel_id"),  Text(ack, "message_id"),
                                Number(ack, "code"),      Text(ack, "username"),
                                Text(ack, "create_time"), Text(ack, "update_time"),
                                Bool(ack, "persistent")};
}

// Leaves the flags and the waiting requests to OnClosed. Does nothing before the first connect.
void Socket::Close() {
    if (_webSocket) {
        _webSocket->Close();
    }
}

}  // namespace Nakama
