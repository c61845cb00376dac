#pragma once

// The letters of the mail inbox: immutable objects that the screens show, made by a provider
// from its models. Read and claimed are not stored in a letter but asked of the mail service;
// expiry is judged against the device's UTC clock.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/data_value.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/raw_value.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Mail {

class ILetter {
public:
    virtual ~ILetter() = default;

    virtual const std::string& Id() const = 0;
    // Opaque content fingerprint: equal id and hash mean the same content.
    virtual const std::optional<std::string>& Hash() const = 0;
    virtual const std::optional<std::string>& Title() const = 0;
    virtual const std::optional<std::string>& Message() const = 0;
    virtual std::optional<Runtime::DateTime> ReceivedAt() const = 0;
    virtual std::optional<Runtime::DateTime> ExpiredAt() const = 0;
    virtual const std::optional<std::string>& TrackingPayload() const = 0;
    virtual bool IsRead() const = 0;
    virtual bool IsClaimed() const = 0;
    virtual bool IsExpired() const = 0;
};

RUNTIME_TYPE_NAME(ILetter, "Loomwork.Mail.ILetter")

using LetterPtr = std::shared_ptr<const ILetter>;

// What a letter is made of, in the order of the letter's constructor.
struct LetterContent {
    std::string id;
    std::optional<std::string> hash = {};
    std::optional<std::string> title = {};
    std::optional<std::string> message = {};
    std::optional<std::string> trackingPayload = {};
    std::optional<Runtime::DateTime> receivedAt = {};
    std::optional<Runtime::DateTime> expiredAt = {};
};

template <class T = void>
class Letter;

// The base of every letter type: the content set once; read and claimed asked of
// `MailService::Instance()` (which fails "Service is not configured." before its configure and
// answers false while disabled).
template <>
class Letter<void> : public ILetter {
public:
    explicit Letter(LetterContent content) : _content(std::move(content)) {}

    const std::string& Id() const override { return _content.id; }

    const std::optional<std::string>& Hash() const override { return _content.hash; }

    const std::optional<std::string>& Title() const override { return _content.title; }

    const std::optional<std::string>& Message() const override { return _content.message; }

    std::optional<Runtime::DateTime> ReceivedAt() const override { return _content.receivedAt; }

    std::optional<Runtime::DateTime> ExpiredAt() const override { return _content.expiredAt; }

    const std::optional<std::string>& TrackingPayload() const override {
        return _content.trackingPayload;
    }

    bool IsRead() const override;
    bool IsClaimed() const override;
    bool IsExpired() const override;

private:
    LetterContent _content;
};

RUNTIME_TYPE_NAME(Letter<>, "Loomwork.Mail.Letter")

namespace Detail {

// Fills `attachment` from a raw JSON value: nothing for no value; an object is read into the
// record; anything else fails "Attachment is an object of type <X>, but expected type is <Y>.".
void ReadAttachment(const Runtime::RawValue& raw, Runtime::RecordRef attachment,
                    std::string_view expectedType);

}  // namespace Detail

// A letter with an attachment of record type T: given as a T, or as raw JSON converted to T
// (no value gives T's empty value).
template <class T>
class Letter : public Letter<void> {
public:
    Letter(LetterContent content, T attachment)
        : Letter<void>(std::move(content))
        , _attachment(std::move(attachment)) {}

    Letter(LetterContent content, const Runtime::RawValue& attachment)
        : Letter<void>(std::move(content)) {
        Detail::ReadAttachment(attachment, Runtime::RecordRef(_attachment),
                               Runtime::TypeOf<T>()->FullName());
    }

    const T& Attachment() const { return _attachment; }

private:
    T _attachment{};
};

class MailService;

class LetterExtensions {
public:
    LetterExtensions() = delete;

    // `MailService::Instance()->ReadLetter(letter)` / `ClaimLetter(letter)`.
    static void Read(const LetterPtr& letter);
    static void Claim(const LetterPtr& letter);

    // True when the letter has an expiry and `time`, in UTC, is at or after it.
    static bool IsExpired(const ILetter& letter, Runtime::DateTime time);
};

}  // namespace Loomwork::Mail
