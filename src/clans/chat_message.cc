/*
 * Works out what the clan chat shows for a message: who sent it, how old it is and which date
 * group it falls into. A local message starts on a record of its own, is filled in by
 * BindToServerData once the server confirms it, and is then read like a received one. Both time
 * methods go through ParseChannelTime, and a sender's name is looked up in the member record
 * first, then among the remembered names. Resource requests store their new state before raising
 * Changed, so a listener reads the new value.
 */
#include "clans/chat_message.h"

#include <cctype>
#include <cmath>
#include <utility>

#include "clans/clan_role.h"
#include "clans/clan_user.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"
#include "platform/runtime/guid.h"

namespace Game::Clans {

namespace {

// Month names of the invariant culture, which the localization service's cultures share.
constexpr const char* kMonthNames[] = {"January",   "February", "March",    "April",
                                       "May",       "June",     "July",     "August",
                                       "September", "October",  "November", "December"};

// Whole units below 5, multiples of 5 from 5 on.
long RoundedDownOfChat(double units) {
    const auto whole = static_cast<long>(std::floor(units));
    // 3.9 gives 3, and 47.8 gives 45.
    return whole < 5 ? whole : whole / 5 * 5;
}

// Joins value and unit first, then places them in the localized pattern. A pattern that does not
// format costs only the wording: the bare age is returned.
std::string AgoOfChat(long value, const std::string& unitKey, const ChatLocalizer& localize) {
    const std::string age = std::to_string(value) + localize(unitKey);
    try {
        return Runtime::Format(localize("ago_key"), age);
    } catch (const Runtime::FormatException&) {
        return age;
    }
}

}  // namespace

std::optional<Runtime::DateTime> ParseChannelTime(const std::string& text) {
    // The round-trip reader takes up to seven fraction digits; the server may send nine.
    std::string trimmed = text;
    // Index 19 is where a fraction starts after a date and a time to the second. For a text ending
    // in "10:00:00.123456789Z", dot is 19 and end is 29, so two digits are cut from index 27 and
    // ".1234567Z" remains.
    if (const std::size_t dot = trimmed.find('.', 19); dot != std::string::npos) {
        std::size_t end = dot + 1;
        while (end < trimmed.size() && std::isdigit(static_cast<unsigned char>(trimmed[end]))) {
            ++end;
        }
        if (end - dot - 1 > 7) {
            trimmed.erase(dot + 8, end - dot - 8);
        }
    }
    const std::optional<Runtime::DateTime> time = Runtime::DateTime::TryParseRoundTrip(trimmed);
    // Without "Z" or an offset the instant is unknown, so the text is refused rather than taken as
    // UTC.
    if (!time || time->Kind() == Runtime::DateTimeKind::Unspecified) {
        return std::nullopt;
    }
    return time->ToUniversalTime();
}

const std::vector<std::string>& ChatMessage::UserNotFoundFlagData() {
    static const std::vector<std::string> flag{"3", "18", "-1", "4", "16"};
    return flag;
}

// A null record becomes an empty one, because the accessors dereference it unchecked. The record
// is shared, not copied, so what BindToServerData writes also reaches others who hold it.
ChatMessage::ChatMessage(std::shared_ptr<::Nakama::ApiChannelMessage> record,
                         std::shared_ptr<ClanUser> sender)
    : _record(record ? std::move(record) : std::make_shared<::Nakama::ApiChannelMessage>())
    , _sender(std::move(sender)) {}

const std::string& ChatMessage::MessageId() const {
    if (!_record->messageId.empty()) {
        return _record->messageId;
    }
    // Made on first use and then kept. Once an acknowledgement with an id is bound, the record's
    // id takes over, so a key stored earlier no longer matches.
    if (_ownMessageId.empty()) {
        _ownMessageId = Runtime::Guid::NewGuid().ToString();
    }
    return _ownMessageId;
}

// An injected id hides the record's own, which Record() still shows.
const std::string& ChatMessage::SenderId() const {
    return _senderIdOverride ? *_senderIdOverride : _record->senderId;
}

// Sender id and content stay as they were. The date group is not recomputed here, so a local
// message, whose record had no create time, gets one only when CalculateTimeGroup runs afterwards.
void ChatMessage::BindToServerData(const ::Nakama::ChannelMessageAck& ack) {
    _record->messageId = ack.messageId;
    _record->code = ack.code;
    _record->persistent = ack.persistent;
    _record->channelId = ack.channelId;
    _record->username = ack.username;
    _record->createTime = ack.createTime;
    _record->updateTime = ack.updateTime;
}

// Both change together, so SenderId stays in step with the member. With a null sender, later name
// lookups go by the new id.
void ChatMessage::InjectNewSender(std::shared_ptr<ClanUser> sender, std::string senderId) {
    _sender = std::move(sender);
    _senderIdOverride = std::move(senderId);
}

std::string ChatMessage::SenderName(const ChatLocalizer& localize,
                                    const MissedUserNames& missed) const {
    // A member without a readable name falls through to the remembered names instead of ending the
    // search.
    if (_sender) {
        if (std::optional<std::string> name = ClanUser::TryGetUsername(_sender->UserData().get())) {
            return *name;
        }
    }
    // The function object may be empty, and calling an empty one throws.
    if (missed) {
        if (std::optional<std::string> name = missed(SenderId())) {
            return *name;
        }
    }
    return localize(ClanUser::kMissedUserKey);
}

std::string ChatMessage::SenderRoleKey(const ChatLocalizer& localize,
                                       const MissedUserNames& missed) const {
    if (_sender) {
        return std::string(ToLocalizationKey(_sender->State()));
    }
    // SenderName does not tell which source it used, so its result is compared with the
    // missing-member text to find out.
    const std::string missing = localize(ClanUser::kMissedUserKey);
    return SenderName(localize, missed) == missing ? Username() : ClanUser::kMissedUserKey;
}

std::string ChatMessage::GetTimeDifference(Runtime::DateTime utcNow,
                                           const ChatLocalizer& localize) const {
    const std::optional<Runtime::DateTime> created = ParseChannelTime(CreateTime());
    if (!created) {
        return localize("unknown_key");
    }
    const Runtime::TimeSpan span = utcNow - *created;
    // The largest unit that fits wins. Days and hours round to the nearest, so 36 hours read as 2
    // days, while minutes and seconds round down.
    if (span.TotalDays() >= 1) {
        return AgoOfChat(std::lround(span.TotalDays()), "timer_day_short", localize);
    }
    if (span.TotalHours() >= 1) {
        return AgoOfChat(std::lround(span.TotalHours()), "timer_hour_short", localize);
    }
    if (span.TotalMinutes() >= 1) {
        return AgoOfChat(RoundedDownOfChat(span.TotalMinutes()), "timer_min_short", localize);
    }
    // Also catches a negative span, when the given time is behind the server's.
    if (span.TotalSeconds() < 1) {
        return localize("now_key");
    }
    return AgoOfChat(RoundedDownOfChat(span.TotalSeconds()), "timer_sec_short", localize);
}

void ChatMessage::CalculateTimeGroup(Runtime::DateTime utcNow, const ChatLocalizer& localize) {
    if (Status == ChatMessageProgressType::Failure) {
        return;
    }
    const std::optional<Runtime::DateTime> created = ParseChannelTime(CreateTime());
    if (!created) {
        Runtime::Console::LogError("Time is not valid");
        return;
    }
    // Counts calendar days in UTC, not spans of 24 hours: a message of 23:59 read at 00:01 differs
    // by 1 and is yesterday's. A create time on a later day gives a negative number and gets a
    // date.
    const std::int64_t days = utcNow.Ticks() / Runtime::TimeSpan::TicksPerDay
                              - created->Ticks() / Runtime::TimeSpan::TicksPerDay;
    if (days == 0) {
        _timeGroup = localize("today_key");
        return;
    }
    if (days == 1) {
        _timeGroup = localize("yesterday_key");
        return;
    }
    const std::string month = kMonthNames[created->Month() - 1];
    const std::string year = std::to_string(created->Year());
    // The first month of year 1 has none before it, and stepping back would leave the DateTime
    // range.
    const Runtime::DateTime lastMonth =
        utcNow.Year() == 1 && utcNow.Month() == 1 ? utcNow : utcNow.AddMonths(-1);
    // Goes by calendar month, not by 30 days: on 31 March a message of 1 February still shows its
    // day, one of 31 January does not. Comparing with lastMonth's own year keeps December recent
    // in January.
    const bool recent =
        (created->Year() == utcNow.Year() && created->Month() == utcNow.Month())
        || (created->Year() == lastMonth.Year() && created->Month() == lastMonth.Month());
    _timeGroup =
        recent ? std::to_string(created->Day()) + " " + month + " " + year : month + " " + year;
}

// Null content is replaced by an empty one, since ContentObject dereferences it unchecked.
TextChatMessage::TextChatMessage(std::shared_ptr<::Nakama::ApiChannelMessage> record,
                                 std::shared_ptr<ClanUser> sender,
                                 std::shared_ptr<TextMessageContent> content)
    : ChatMessage(std::move(record), std::move(sender))
    , _content(content ? std::move(content) : std::make_shared<TextMessageContent>()) {}

std::shared_ptr<TextChatMessage>
TextChatMessage::CreateLocal(std::shared_ptr<TextMessageContent> content,
                             const std::string& myUserId, std::shared_ptr<ClanUser> myself) {
    auto record = std::make_shared<::Nakama::ApiChannelMessage>();
    record->senderId = myUserId;
    // Has to be read before the content is moved into the message below.
    record->content = content ? content->ToJson() : std::string();
    return std::make_shared<TextChatMessage>(std::move(record), std::move(myself),
                                             std::move(content));
}

ResourceRequestChatMessage::ResourceRequestChatMessage(
    std::shared_ptr<::Nakama::ApiChannelMessage> record, std::shared_ptr<ClanUser> sender,
    std::shared_ptr<ResourceRequestMessageContent> content, bool isMine)
    : ChatMessage(std::move(record), std::move(sender))
    , _content(content ? std::move(content) : std::make_shared<ResourceRequestMessageContent>())
    , _isMine(isMine) {}

void ResourceRequestChatMessage::SetBusy(bool busy) {
    if (_isBusy != busy) {
        _isBusy = busy;
        Changed.Raise(*this);
    }
}

// One-way: nothing sets the flag back.
void ResourceRequestChatMessage::SetClosed() {
    if (!_isClosed) {
        _isClosed = true;
        Changed.Raise(*this);
    }
}

void ResourceRequestChatMessage::UpdateCollectedResourceCount(int count, bool forceUpdate) {
    if (!forceUpdate && count == _content->CollectedResourceCount()) {
        return;
    }
    // The content clamps the count to its target, so 12 of 10 is kept as 10.
    _content->SetCollectedResourceCount(count);
    Changed.Raise(*this);
}

// Static, so a request can be judged by its content before a message is built. The bypass covers
// only the unknown resource: another player's fully funded request stays hidden.
bool ResourceRequestChatMessage::ShouldShow(bool isMine,
                                            const ResourceRequestMessageContent& content,
                                            bool resourceKnown, bool bypassResourceCheck) {
    if (!bypassResourceCheck && !resourceKnown) {
        return false;
    }
    return isMine || !content.IsFullyFunded();
}

// The content comes from the key and name given, not from the record's JSON.
SystemChatMessage::SystemChatMessage(std::shared_ptr<::Nakama::ApiChannelMessage> record,
                                     std::shared_ptr<ClanUser> sender, std::string textKey,
                                     std::string userName)
    : ChatMessage(std::move(record), std::move(sender))
    , _content(std::move(textKey), std::move(userName)) {}

std::string SystemChatMessage::SenderName(const ChatLocalizer& localize,
                                          const MissedUserNames&) const {
    return localize("chat_system_key");
}

}  // namespace Game::Clans
