#pragma once

// A message the clan chat shows: the channel message it wraps (the server's, or the player's own
// record until the server confirms it), the sender's member record, the parsed content, the send
// status and the date group the chat list files it under.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clans/chat_message_content.h"
#include "platform/gameserver/api_realtime.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"

namespace Game::Clans {

class ClanUser;

// The localized text of a key.
using ChatLocalizer = std::function<std::string(const std::string&)>;

// A name remembered for a former member, none when none is.
using MissedUserNames = std::function<std::optional<std::string>(const std::string&)>;

// A channel message's create time as UTC: RFC 3339 with any number of fraction digits (beyond
// seven dropped) and "Z" or an offset; none when it does not read.
[[nodiscard]] std::optional<Runtime::DateTime> ParseChannelTime(const std::string& text);

class ChatMessage {
public:
    static const std::vector<std::string>& UserNotFoundFlagData();

    ChatMessage(std::shared_ptr<::Nakama::ApiChannelMessage> record,
                std::shared_ptr<ClanUser> sender);
    virtual ~ChatMessage() = default;

    const ::Nakama::ApiChannelMessage& Record() const { return *_record; }

    // The record's id; without one a generated GUID, the same on every call until the server's
    // id is bound.
    const std::string& MessageId() const;
    const std::string& SenderId() const;

    int Code() const { return _record->code; }

    const std::string& CreateTime() const { return _record->createTime; }

    const std::string& Username() const { return _record->username; }

    // Copies what the server's acknowledgement carries into the record (its id included).
    void BindToServerData(const ::Nakama::ChannelMessageAck& ack);

    ChatMessageProgressType Status = ChatMessageProgressType::None;

    const std::shared_ptr<ClanUser>& Sender() const { return _sender; }

    void InjectNewSender(std::shared_ptr<ClanUser> sender, std::string senderId);

    virtual const ChatMessageContent* Content() const = 0;

    // The member's shown name, a remembered name of a former member, else the localized
    // "chat_missed_user_key".
    virtual std::string SenderName(const ChatLocalizer& localize,
                                   const MissedUserNames& missed) const;
    // What the message's header shows under the name, to be localized: the member's role key;
    // for a sender no longer in the clan, "chat_missed_user_key" under a remembered name, else the
    // account's user name under the missing-member text.
    [[nodiscard]] std::string SenderRoleKey(const ChatLocalizer& localize,
                                            const MissedUserNames& missed) const;

    // "3" inside "ago_key" for 3.9 minutes; "now_key" under a second; "unknown_key" for a time
    // that does not read.
    [[nodiscard]] std::string GetTimeDifference(Runtime::DateTime utcNow,
                                                const ChatLocalizer& localize) const;
    // "today_key", "yesterday_key", "d MMMM yyyy" within the last month, else "MMMM yyyy"; a failed
    // message and an unreadable time keep their group.
    void CalculateTimeGroup(Runtime::DateTime utcNow, const ChatLocalizer& localize);

    const std::string& TimeGroup() const { return _timeGroup; }

    bool IsTimeGroupRoot = false;
    bool IsNewRoot = false;

private:
    std::shared_ptr<::Nakama::ApiChannelMessage> _record;
    mutable std::string _ownMessageId;
    std::optional<std::string> _senderIdOverride;
    std::string _timeGroup;
    std::shared_ptr<ClanUser> _sender;
};

class TextChatMessage final : public ChatMessage {
public:
    TextChatMessage(std::shared_ptr<::Nakama::ApiChannelMessage> record,
                    std::shared_ptr<ClanUser> sender, std::shared_ptr<TextMessageContent> content);

    // The player's message before it is sent: sender `myUserId`, the content's JSON, no id.
    [[nodiscard]] static std::shared_ptr<TextChatMessage>
    CreateLocal(std::shared_ptr<TextMessageContent> content, const std::string& myUserId,
                std::shared_ptr<ClanUser> myself);

    const TextMessageContent& ContentObject() const { return *_content; }

    const ChatMessageContent* Content() const override { return _content.get(); }

private:
    std::shared_ptr<TextMessageContent> _content;
};

class ResourceRequestChatMessage final : public ChatMessage {
public:
    ResourceRequestChatMessage(std::shared_ptr<::Nakama::ApiChannelMessage> record,
                               std::shared_ptr<ClanUser> sender,
                               std::shared_ptr<ResourceRequestMessageContent> content, bool isMine);

    Runtime::Event<ResourceRequestChatMessage&> Changed;

    const ResourceRequestMessageContent& ContentObject() const { return *_content; }

    const ChatMessageContent* Content() const override { return _content.get(); }

    bool IsMine() const { return _isMine; }

    bool IsBusy() const { return _isBusy; }

    bool IsClosed() const { return _isClosed; }

    // Each raises Changed only on a change (or when forced).
    void SetBusy(bool busy);
    void SetClosed();
    void UpdateCollectedResourceCount(int count, bool forceUpdate);

    // Unless bypassed, false for a resource the player does not know yet; then true for the
    // player's own request or one still lacking resources.
    [[nodiscard]] static bool ShouldShow(bool isMine, const ResourceRequestMessageContent& content,
                                         bool resourceKnown, bool bypassResourceCheck);

private:
    std::shared_ptr<ResourceRequestMessageContent> _content;
    bool _isMine = false;
    bool _isBusy = false;
    bool _isClosed = false;
};

class SystemChatMessage final : public ChatMessage {
public:
    SystemChatMessage(std::shared_ptr<::Nakama::ApiChannelMessage> record,
                      std::shared_ptr<ClanUser> sender, std::string textKey, std::string userName);

    const SystemMessageContent& ContentObject() const { return _content; }

    const ChatMessageContent* Content() const override { return &_content; }

    // The localized "chat_system_key".
    std::string SenderName(const ChatLocalizer& localize,
                           const MissedUserNames& missed) const override;

private:
    SystemMessageContent _content;
};

}  // namespace Game::Clans
