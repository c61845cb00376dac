#pragma once

// What the realtime socket and the chat calls carry: channels, their messages and presences, and
// the server's notifications. Times are RFC 3339 texts; message contents are JSON object texts.

#include <string>
#include <vector>

#include "platform/runtime/exception.h"

namespace Nakama {

// The protocol's channel types, sent as their numbers.
enum class ChannelType : int {
    Room = 1,
    DirectMessage = 2,
    Group = 3,
};

struct UserPresence {
    std::string userId;
    std::string sessionId;
    std::string username;
    bool persistence = false;
    std::string status;
};

// A joined chat channel.
struct Channel {
    std::string id;
    std::vector<UserPresence> presences;
    UserPresence self;
    std::string roomName;
    std::string groupId;
    std::string userIdOne;
    std::string userIdTwo;
};

struct ApiChannelMessage {
    std::string channelId;
    std::string messageId;
    int code = 0;
    std::string senderId;
    std::string username;
    std::string content;
    std::string createTime;
    std::string updateTime;
    bool persistent = false;
    std::string roomName;
    std::string groupId;
    std::string userIdOne;
    std::string userIdTwo;
};

// A page of a channel's stored messages.
struct ApiChannelMessageList {
    std::vector<ApiChannelMessage> messages;
    std::string nextCursor;
    std::string prevCursor;
    std::string cacheableCursor;
};

// The server's acknowledgement of a sent message.
struct ChannelMessageAck {
    std::string channelId;
    std::string messageId;
    int code = 0;
    std::string username;
    std::string createTime;
    std::string updateTime;
    bool persistent = false;
};

struct ChannelPresenceEvent {
    std::string channelId;
    std::vector<UserPresence> joins;
    std::vector<UserPresence> leaves;
    std::string roomName;
    std::string groupId;
    std::string userIdOne;
    std::string userIdTwo;
};

struct ApiNotification {
    std::string id;
    std::string subject;
    std::string content;
    int code = 0;
    std::string senderId;
    std::string createTime;
    bool persistent = false;
};

struct ApiNotificationList {
    std::vector<ApiNotification> notifications;
    std::string cacheableCursor;
};

// An error the server sent over the socket, with the protocol's error code.
struct SocketError {
    int code = 0;
    std::string message;
};

// A socket request that failed: the server's error answer, or the socket closed or never opened.
class WebSocketException : public Runtime::Exception {
public:
    explicit WebSocketException(std::string message, int code = -1)
        : Runtime::Exception(std::move(message))
        , _code(code) {}

    // The server's error code; -1 when the socket itself failed.
    int Code() const { return _code; }

    RUNTIME_EXCEPTION_TYPE(WebSocketException, "Nakama.WebSocketException")

private:
    int _code;
};

}  // namespace Nakama
