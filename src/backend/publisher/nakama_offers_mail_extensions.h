#pragma once

// The publisher's offers and mail services: the offers generated for the player, the player's
// letters, the read and claimed reports, and the development resets. Each answer and each of its
// elements carries a fingerprint: the element's own "hash", else the fingerprint of its indented
// JSON text, so the same element has the same hash in every answer.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gameserver/i_client.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/task.h"

namespace Quillbay::Services::Offers {

struct OfferModel {
    std::string Id;
    std::string Hash;
    // The publication's id ("uniqueId").
    std::string PublicationId;
    std::optional<Runtime::DateTime> StartAt;
    std::optional<Runtime::DateTime> ExpireAt;
    std::optional<int> Priority;
    std::optional<int> OfferType;
    int Version = 0;
    std::string ProductId;
    std::string DiscountProductId;
    std::string DiscountValue;
    std::string TrackingPayload;
    // JSON texts, passed on unchanged; empty when absent.
    std::string Loot;
    std::string CustomData;
};

struct FetchOffersResult {
    std::vector<OfferModel> Offers;
    std::string Hash;
};

}  // namespace Quillbay::Services::Offers

namespace Quillbay::Services::Mail {

struct LetterModel {
    std::string Id;
    std::string Hash;
    std::string Title;
    std::string Description;
    // JSON texts; empty when absent.
    std::string Attachment;
    std::string Metadata;
    std::string Extra;
    Runtime::DateTime CreatedAt;
    // The earliest time when the answer gives none: such a letter has expired at once.
    Runtime::DateTime ExpiredAt;
    bool Read = false;
    bool Claimed = false;
    std::optional<int> Code;

    // The extra data as compact JSON text; empty without.
    const std::string& TrackingPayload() const { return Extra; }
};

struct FetchLettersResult {
    std::vector<LetterModel> Letters;
    std::string Hash;
};

}  // namespace Quillbay::Services::Mail

namespace Quillbay::Services {

// An answer's fingerprint: empty for an empty text.
std::string AnswerFingerprint(const std::string& text);

class NakamaOffersExtensions {
public:
    using ClientPtr = std::shared_ptr<::Nakama::IClient>;
    using Token = Runtime::CancellationToken;

    // "version" per entry, then "deviceId" and "idfa" when the publisher's settings have them and
    // "abGroup" when given. Argument error "versions" without a list.
    static Runtime::Task<Offers::FetchOffersResult>
    FetchOffersAsync(ClientPtr client, ::Nakama::SessionPtr session,
                     std::optional<std::vector<int>> versions, std::string abGroup,
                     Token token = {});
    static Runtime::Task<> ResetDevOffersAsync(ClientPtr client, ::Nakama::SessionPtr session,
                                               Token token = {});
    // The offers of an answer's text; InvalidDataException when it is not an array of offers.
    static Offers::FetchOffersResult ReadOffers(const std::string& text);
};

class NakamaMailExtensions {
public:
    using ClientPtr = std::shared_ptr<::Nakama::IClient>;
    using Token = Runtime::CancellationToken;

    // "version" per entry, then "versions" per entry, then "force_locale" when given.
    static Runtime::Task<Mail::FetchLettersResult>
    FetchLettersAsync(ClientPtr client, ::Nakama::SessionPtr session,
                      std::optional<std::vector<int>> versions, std::optional<bool> useDefaultLang,
                      Token token = {});
    // Argument error "id" for an empty id; the id is one escaped path segment.
    static Runtime::Task<> ReadLetterAsync(ClientPtr client, ::Nakama::SessionPtr session,
                                           std::string id, Token token = {});
    static Runtime::Task<> ClaimLetterAsync(ClientPtr client, ::Nakama::SessionPtr session,
                                            std::string id, Token token = {});
    static Runtime::Task<> ResetDevLettersAsync(ClientPtr client, ::Nakama::SessionPtr session,
                                                Token token = {});
    static Mail::FetchLettersResult ReadLetters(const std::string& text);
};

}  // namespace Quillbay::Services
