/*
 * Checks and converts the stored form of a letter: rejects blank ids, turns an attachment record
 * into raw JSON and judges expiry. Both expiry methods end in IsExpiredAt, which letters use too,
 * so a model and its letter agree.
 */
#include "liveops/mail/letter_model.h"

#include <algorithm>
#include <cctype>

#include "platform/runtime/json_codec.h"

namespace Loomwork::Mail {
namespace {

// One raw member, to turn JSON text into a raw value.
struct RawHolder {
    template <class Self = RawHolder>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("v", &Self::value)};
    }

    Runtime::RawValue value;
};

}  // namespace

bool LetterModel::Validate(Loggers::ILogger* logger) const {
    // An empty id counts as blank because all_of is true for an empty range. The unsigned char
    // parameter matters: isspace is undefined for negative char values.
    const bool blank =
        std::all_of(Id.begin(), Id.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (!blank) {
        return true;
    }
    if (logger != nullptr) {
        logger->Log(Loggers::LogLevel::Error, "Letter model has no Id.");
    }
    return false;
}

void LetterModel::SetAttachment(Runtime::ConstRecordRef attachment) {
    RawHolder holder;
    // The record's text is wrapped as one member and parsed back, for example {"v":{"Gems":25}},
    // which leaves {"Gems":25} as the raw value.
    static_cast<void>(Runtime::PopulateFromJsonText(
        "{\"v\":" + Runtime::ToJsonText(attachment) + "}", Runtime::RecordRef(holder)));
    Attachment = std::move(holder.value);
}

bool LetterModel::IsExpired(Runtime::DateTime time) const {
    return IsExpiredAt(ExpiredAt, time);
}

bool LetterModel::IsExpired() const {
    return IsExpired(Runtime::DateTime::UtcNow());
}

bool IsExpiredAt(const std::optional<Runtime::DateTime>& expiredAt, Runtime::DateTime time) {
    return expiredAt.has_value() && time.ToUniversalTime() >= *expiredAt;
}

}  // namespace Loomwork::Mail
