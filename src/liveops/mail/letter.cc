/*
 * Answers a letter's state questions from outside the letter: read and claimed are looked up in
 * the mail service by id, and expiry is worked out against the UTC clock at each call. One
 * immutable letter can therefore change its answers over time. The file also fills typed
 * attachments from raw JSON.
 */
#include "liveops/mail/letter.h"

#include <nlohmann/json.hpp>

#include "liveops/mail/letter_model.h"
#include "liveops/mail/mail_service.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"

namespace Loomwork::Mail {

bool Letter<void>::IsRead() const {
    return MailService::Instance().IsLetterRead(Id());
}

bool Letter<void>::IsClaimed() const {
    return MailService::Instance().IsLetterClaimed(Id());
}

bool Letter<void>::IsExpired() const {
    return LetterExtensions::IsExpired(*this, Runtime::DateTime::UtcNow());
}

namespace Detail {

void ReadAttachment(const Runtime::RawValue& raw, Runtime::RecordRef attachment,
                    std::string_view expectedType) {
    if (!raw.HasValue()) {
        return;
    }
    const nlohmann::ordered_json json = Runtime::ToJson(raw);
    // An explicit JSON null counts as no attachment, so the record keeps the defaults it was built
    // with.
    if (json.is_null()) {
        return;
    }
    // Checked before populating, so an array such as [1] fails with both type names in the
    // message.
    if (!json.is_object()) {
        throw Runtime::ArgumentException(std::string("Attachment is an object of type JSON ")
                                         + json.type_name() + ", but expected type is "
                                         + std::string(expectedType) + ".");
    }
    Runtime::PopulateFromJson(json, attachment);
}

}  // namespace Detail

void LetterExtensions::Read(const LetterPtr& letter) {
    MailService::Instance().ReadLetter(letter);
}

void LetterExtensions::Claim(const LetterPtr& letter) {
    MailService::Instance().ClaimLetter(letter);
}

bool LetterExtensions::IsExpired(const ILetter& letter, Runtime::DateTime time) {
    return IsExpiredAt(letter.ExpiredAt(), time);
}

}  // namespace Loomwork::Mail
