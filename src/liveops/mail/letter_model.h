#pragma once

// The stored, changeable form of a letter that providers keep and make letters from. Its JSON
// form lists "Id", "Hash", "Title", "Message", "TrackingPayload", "ReceivedAt", "ExpiredAt",
// "IsRead", "IsClaimed" and "Attachment" (raw JSON) in that order, nulls written.

#include <optional>
#include <string>
#include <tuple>

#include "host/framework/logger.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/raw_value.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Mail {

class LetterModel {
public:
    template <class Self = LetterModel>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("Id", &Self::Id),
            Field("Hash", &Self::Hash),
            Field("Title", &Self::Title),
            Field("Message", &Self::Message),
            Field("TrackingPayload", &Self::TrackingPayload),
            Field("ReceivedAt", &Self::ReceivedAt),
            Field("ExpiredAt", &Self::ExpiredAt),
            Field("IsRead", &Self::IsRead),
            Field("IsClaimed", &Self::IsClaimed),
            Field("Attachment", &Self::Attachment),
        };
    }

    // False for an id that is empty or white space; with a logger that is logged at Error
    // "Letter model has no Id.".
    [[nodiscard]] bool Validate(Loggers::ILogger* logger) const;

    // The attachment as the record's JSON form.
    void SetAttachment(Runtime::ConstRecordRef attachment);

    bool HasHash() const { return Hash.has_value() && !Hash->empty(); }

    // At or after the expiry (UTC); never without one.
    bool IsExpired(Runtime::DateTime time) const;
    // Against the device's UTC clock.
    bool IsExpired() const;

    std::string Id;
    std::optional<std::string> Hash;
    std::optional<std::string> Title;
    std::optional<std::string> Message;
    std::optional<std::string> TrackingPayload;
    std::optional<Runtime::DateTime> ReceivedAt;
    std::optional<Runtime::DateTime> ExpiredAt;
    bool IsRead = false;
    bool IsClaimed = false;
    Runtime::RawValue Attachment;
};

RUNTIME_TYPE_NAME(LetterModel, "Loomwork.Mail.LetterModel")

// True when `expiredAt` has a value and `time`, in UTC, is at or after it.
bool IsExpiredAt(const std::optional<Runtime::DateTime>& expiredAt, Runtime::DateTime time);

}  // namespace Loomwork::Mail
