#pragma once

// Turns one channel message of the clan chat into what the chat shows (a clanmate's text or
// resource request, a system line about a member) and keeps the clan state in step: it asks for
// a clanmates refresh when a message names someone the list does not match and reacts when the
// message is about the player (kicked, role changed). Until the clanmates are known every message
// is dropped.

#include <memory>
#include <string>

#include "platform/gameserver/api_realtime.h"

namespace Game::Clans {

class Chat;
class ChatClanState;
class ChatMessage;
class ClanUser;

class ServerMessageHandler {
public:
    ServerMessageHandler(ChatClanState& clan, Chat& chat);

    // The clanmates are known and not empty.
    bool IsInitialized() const;

    [[nodiscard]] std::shared_ptr<ClanUser> TryGetClanmate(const std::string& userId) const;

    // Live socket messages pass both flags; history pages pass `isMessageLive` false and
    // `notifyLiveUpdates` only for the reload after a pause.
    [[nodiscard]] std::shared_ptr<ChatMessage>
    HandleMessage(const ::Nakama::ApiChannelMessage& message, bool notifyLiveUpdates,
                  bool isMessageLive);

    // The collected amount of a resource-request content, 0 when it reads as nothing.
    [[nodiscard]] static int
    TryParseResourceAmountFromRequest(const ::Nakama::ApiChannelMessage& message);

private:
    std::shared_ptr<ChatMessage> HandleUserMessage(const ::Nakama::ApiChannelMessage& message);
    std::shared_ptr<ChatMessage> HandleKickClanMessage(const ::Nakama::ApiChannelMessage& message);
    std::shared_ptr<ChatMessage>
    CreateLocalizedSystemMessage(const ::Nakama::ApiChannelMessage& message, const char* textKey);
    // Codes 7 and 9: `stale` tells whether the sender's record no longer matches.
    void RefreshAfterRoleChange(const ::Nakama::ApiChannelMessage& message, bool notifyLiveUpdates,
                                bool isMessageLive, bool (*stale)(const ClanUser*));

    ChatClanState& _clan;
    Chat& _chat;
};

}  // namespace Game::Clans
