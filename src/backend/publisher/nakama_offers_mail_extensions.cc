/*
 * Fetches offers and letters from the publisher, reads them into models, and sends the small calls
 * that mark a letter or reset the development data. Both fetches build a query, await the answer
 * text and hand it to a public reader, and both readers run on one shared template that checks the
 * shape and adds a fingerprint of the whole answer. One malformed element fails the whole answer,
 * so a caller gets either a complete result or an exception. The offers request also takes the
 * device identifiers from the services instance, so its query depends on more than its arguments.
 */
#include "backend/publisher/nakama_offers_mail_extensions.h"

#include <nlohmann/json.hpp>

#include "backend/publisher/publisher_requests.h"
#include "backend/publisher/quillbay_services_internal.h"
#include "extensions/scene/md5_hash_utils.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/uri_escape.h"

namespace Quillbay::Services {

using namespace Requests;

namespace {

// Unix seconds; a present value that is none fails the answer.
std::optional<Runtime::DateTime> UnixTimeOf(const Json& object, const std::string& name) {
    // The member is looked up first to separate two cases that the conversion alone reports alike:
    // a missing or null value is allowed and gives none, while a present value that cannot be
    // converted is an error.
    const Json* member = Member(object, name);
    if (!member || member->is_null()) {
        return std::nullopt;
    }
    std::optional<Runtime::DateTime> time = UnixSecondsOf(object, name);
    if (!time) {
        throw Runtime::InvalidDataException("The offer's '" + name + "' is not a Unix time.");
    }
    return time;
}

// The answer's elements read by `read`, with the answer's fingerprint; an answer that is not an
// array of objects fails.
template <class Result, class Read>
Result ReadAnswer(const std::string& text, const char* kind, Read read) {
    // The element type is left to the callback, which appends to the list of its own result; the
    // template itself needs just a Hash field on Result.
    const Json answer = ReadJson(text);
    if (!answer.is_array()) {
        throw Runtime::InvalidDataException("The answer is not a JSON array.");
    }
    Result result;
    for (const Json& element : answer) {
        if (!element.is_object()) {
            // The kind starts the sentence, so it has to be passed with its article and a capital:
            // "An offer" gives "An offer is not a JSON object."
            throw Runtime::InvalidDataException(std::string(kind) + " is not a JSON object.");
        }
        read(element, result);
    }
    // Taken from the text as received and not from the parsed document, so a change in spacing
    // alone also gives a new hash.
    result.Hash = AnswerFingerprint(text);
    return result;
}

// The element's own hash, else that of its indented text.
std::string HashOf(const Json& element) {
    std::string hash = TextOf(element, "hash");
    // The indent of 4 is part of what is hashed: another layout would change the hash of each
    // element that brings none of its own. The replace handler puts a substitute character in
    // place of invalid UTF-8, where the default handler would throw.
    return hash.empty() ? Loomwork::MD5HashUtils::CalculateHash(
               element.dump(4, ' ', false, Json::error_handler_t::replace))
                        : hash;
}

// Adds one query entry per version under the same key, so {1, 2} makes two calls, and an empty
// list adds nothing.
void AddVersions(::Nakama::WebRequest& request, const char* key, const std::vector<int>& versions) {
    for (const int version : versions) {
        request.AddQuery(key, std::to_string(version));
    }
}

// Checks the id while the path is being built, which is before the request is sent, since the path
// is an argument of the send. The id "a/b" with the report "read" gives "/v1/mails/a%2Fb/read".
std::string LetterPath(const std::string& id, const char* report) {
    RequireText(id, "id");
    return "/v1/mails/" + Runtime::EscapeDataString(id) + "/" + report;
}

}  // namespace

std::string AnswerFingerprint(const std::string& text) {
    return Loomwork::MD5HashUtils::CalculateHash(text);
}

// Needs no client, so it can be used on answer text from any source. It throws on text that is not
// an array of objects, and on a start or expiry that is present but is no Unix time.
Offers::FetchOffersResult NakamaOffersExtensions::ReadOffers(const std::string& text) {
    return ReadAnswer<Offers::FetchOffersResult>(
        text, "An offer", [](const Json& element, auto& result) {
            Offers::OfferModel offer;
            offer.Id = TextOf(element, "id");
            offer.Hash = HashOf(element);
            offer.PublicationId = TextOf(element, "uniqueId");
            offer.StartAt = UnixTimeOf(element, "start");
            offer.ExpireAt = UnixTimeOf(element, "expireAt");
            // Priority and type keep the difference between absent and zero, which the plain
            // version number below does not.
            offer.Priority = OptionalIntOf(element, "priority");
            offer.OfferType = OptionalIntOf(element, "offerType");
            offer.Version = IntOf(element, "version");
            offer.ProductId = TextOf(element, "productId");
            offer.DiscountProductId = TextOf(element, "discountProductId");
            // The discount may come as a number or as text, and both end up as text: 15 becomes
            // "15", and a string is taken without its JSON quotes.
            const Json* discount = Member(element, "discountValue");
            offer.DiscountValue = discount && discount->is_number()
                                      ? Dump(*discount)
                                      : TextOf(element, "discountValue");
            offer.TrackingPayload = TextOf(element, "extra");
            // Loot and custom data stay JSON text, so their inner shape is not checked here.
            offer.Loot = JsonTextOf(element, "loot");
            offer.CustomData = JsonTextOf(element, "customData");
            result.Offers.push_back(std::move(offer));
        });
}

// Follows the same path as the offers, but a letter's times are read by TimeOf and not as Unix
// seconds, so a bad time does not raise the error that an offer's would.
Mail::FetchLettersResult NakamaMailExtensions::ReadLetters(const std::string& text) {
    return ReadAnswer<Mail::FetchLettersResult>(
        text, "A letter", [](const Json& element, auto& result) {
            Mail::LetterModel letter;
            letter.Id = TextOf(element, "id");
            letter.Hash = HashOf(element);
            letter.Title = TextOf(element, "title");
            letter.Description = TextOf(element, "description");
            letter.Attachment = JsonTextOf(element, "attachment");
            letter.Metadata = JsonTextOf(element, "metadata");
            letter.Extra = JsonTextOf(element, "extra");
            // A letter without a time gets the default date-time, so code that uses these two
            // fields has to compare with that value to find out that none was sent.
            letter.CreatedAt = TimeOf(element, "created_at").value_or(Runtime::DateTime());
            letter.ExpiredAt = TimeOf(element, "expired_at").value_or(Runtime::DateTime());
            letter.Read = BoolOf(element, "read");
            letter.Claimed = BoolOf(element, "claimed");
            letter.Code = OptionalIntOf(element, "code");
            result.Letters.push_back(std::move(letter));
        });
}

Runtime::Task<Offers::FetchOffersResult>
NakamaOffersExtensions::FetchOffersAsync(ClientPtr client, ::Nakama::SessionPtr session,
                                         std::optional<std::vector<int>> versions,
                                         std::string abGroup, Token token) {
    // An absent list is refused, while an empty one is allowed and sends the request without a
    // version.
    if (!versions) {
        throw Runtime::ArgumentException("Value cannot be null.", "versions");
    }
    ::Nakama::WebRequest request = Request(kGet, "/v1/offers/generate");
    AddVersions(request, "version", *versions);
    // The shared pointer is held in a local, so the services object stays alive while its
    // identifiers are read.
    const std::shared_ptr<IQuillbayServices> services = QuillbayServices::Instance();
    // Each identifier is left out of the query when it is empty, so the server sees a missing key
    // and not an empty value; the group below follows the same rule.
    if (!services->DeviceId().empty()) {
        request.AddQuery("deviceId", services->DeviceId());
    }
    if (!services->Idfa().empty()) {
        request.AddQuery("idfa", services->Idfa());
    }
    if (!abGroup.empty()) {
        request.AddQuery("abGroup", abGroup);
    }
    const std::string answer =
        co_await client->SendWebRequestAsync(std::move(session), std::move(request), token);
    // Reading happens inside the coroutine, so a malformed answer surfaces to whoever awaits the
    // task.
    co_return ReadOffers(answer);
}

// Sent as a GET without a body, and the answer text is dropped. Offers fetched earlier are not
// touched, so the caller has to fetch again to see the effect.
Runtime::Task<> NakamaOffersExtensions::ResetDevOffersAsync(ClientPtr client,
                                                            ::Nakama::SessionPtr session,
                                                            Token token) {
    co_await client->SendWebRequestAsync(std::move(session), Request(kGet, "/v1/offers/reset"),
                                         token);
}

Runtime::Task<Mail::FetchLettersResult>
NakamaMailExtensions::FetchLettersAsync(ClientPtr client, ::Nakama::SessionPtr session,
                                        std::optional<std::vector<int>> versions,
                                        std::optional<bool> useDefaultLang, Token token) {
    if (!versions) {
        throw Runtime::ArgumentException("Value cannot be null.", "versions");
    }
    ::Nakama::WebRequest request = Request(kGet, "/v1/mails/list");
    // The same numbers are sent under two keys, "version" and "versions", unlike the offers, which
    // use the first alone. The list {1, 2} thus adds four entries.
    AddVersions(request, "version", *versions);
    AddVersions(request, "versions", *versions);
    // Three states are possible: absent leaves the key out, while true and false are both sent as
    // words. An explicit false is therefore not the same request as no value.
    if (useDefaultLang) {
        request.AddQuery("force_locale", *useDefaultLang ? "true" : "false");
    }
    const std::string answer =
        co_await client->SendWebRequestAsync(std::move(session), std::move(request), token);
    co_return ReadLetters(answer);
}

Runtime::Task<> NakamaMailExtensions::ReadLetterAsync(ClientPtr client,
                                                      ::Nakama::SessionPtr session, std::string id,
                                                      Token token) {
    // Marks the letter on the server only; a LetterModel the caller already holds keeps its old
    // Read flag.
    co_await client->SendWebRequestAsync(std::move(session), Request(kPut, LetterPath(id, "read")),
                                         token);
}

Runtime::Task<> NakamaMailExtensions::ClaimLetterAsync(ClientPtr client,
                                                       ::Nakama::SessionPtr session, std::string id,
                                                       Token token) {
    // Differs from the read call just in the last path segment, "claimed". The answer is dropped,
    // so the attachment has to come from the letter fetched before.
    co_await client->SendWebRequestAsync(std::move(session),
                                         Request(kPut, LetterPath(id, "claimed")), token);
}

Runtime::Task<> NakamaMailExtensions::ResetDevLettersAsync(ClientPtr client,
                                                           ::Nakama::SessionPtr session,
                                                           Token token) {
    co_await client->SendWebRequestAsync(std::move(session), Request(kGet, "/v1/mails/reset"),
                                         token);
}

}  // namespace Quillbay::Services
