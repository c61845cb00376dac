/*
 * Turns a JSON object into the purchase content record that its tag names, and turns a record back
 * into JSON. Parse asks GetTag for the tag, settles the empty kind itself and leaves the other
 * kinds to ReadKind, which compares the tag with each kind's own in turn. Parse throws on failure,
 * while GetAnalyticsTag runs the same Parse and turns a failure into no value.
 */
#include "store/purchases/iap_content_utls.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "store/purchases/iap_content.h"

namespace Game {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The lambda takes unsigned char because std::tolower is undefined for the negative values a
    // plain char can hold.
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

template <class Kind>
std::unique_ptr<IIapContent> Read(const nlohmann::ordered_json& data) {
    auto content = std::make_unique<Kind>();
    Runtime::PopulateFromJson(data, *content);
    return content;
}

template <class... Kinds>
std::unique_ptr<IIapContent> ReadKind(const std::string& tag, const nlohmann::ordered_json& data) {
    std::unique_ptr<IIapContent> content;
    // The fold over || stops at the first kind whose DefaultTag equals the tag, because the comma
    // expression yields true once the record is read. With the third kind's tag, two comparisons
    // fail, the third reads the data and the rest are skipped. When no kind matches, content stays
    // null and Parse throws.
    static_cast<void>(
        ((tag == Kinds::DefaultTag ? (content = Read<Kinds>(data), true) : false) || ...));
    return content;
}

}  // namespace

std::unique_ptr<IIapContent> IapContentUtls::Parse(const nlohmann::ordered_json* data) {
    const std::optional<std::string> tag = GetTag(data);
    if (!tag) {
        throw Runtime::FormatException("There is no required property 'tag'.");
    }
    if (*tag == NoneIapContent::DefaultTag) {
        return std::make_unique<NoneIapContent>();
    }
    // A new kind has to join this list, or its tag ends in the exception below. Dereferencing data
    // is valid here because GetTag yields a tag just for a non-null object.
    std::unique_ptr<IIapContent> content =
        ReadKind<ResourcesIapContent, RewardIapContent, RemoteOfferIapContent,
                 StarterPackIapContent, StoreBundleIapContent, ResourceReceiverIapContent,
                 BattlePassPremiumIapContent, FarmPassPremiumIapContent, FreePaidOfferIapContent,
                 GameEventPremiumIapContent, GameEventStoreBundleIapContent, UpgradeSlotIapContent>(
            *tag, *data);
    if (content == nullptr) {
        throw Runtime::NotImplementedException("There is no implementation for tag == '" + *tag
                                               + "'.");
    }
    return content;
}

std::unique_ptr<IIapContent> IapContentUtls::Parse(const std::string& json) {
    const nlohmann::ordered_json data = Runtime::ParseJson(json);
    return Parse(&data);
}

std::optional<std::string> IapContentUtls::GetTag(const nlohmann::ordered_json* data) {
    if (data == nullptr || !data->is_object()) {
        return std::nullopt;
    }
    // The first matching key in document order decides: {"Tag": 5, "tag": "x"} gives none, as the
    // number is met first.
    for (const auto& [key, value] : data->items()) {
        if (EqualsIgnoringCase(key, "tag")) {
            return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<std::string> IapContentUtls::GetAnalyticsTag(const nlohmann::ordered_json* data) {
    try {
        std::optional<std::string> tag = Parse(data)->AnalyticsTag();
        // all_of is true for an empty string, so an empty tag counts as blank too.
        if (!tag || std::ranges::all_of(*tag, [](unsigned char c) { return std::isspace(c); })) {
            return std::nullopt;
        }
        return tag;
    } catch (...) {
        return std::nullopt;
    }
}

nlohmann::ordered_json IapContentUtls::ConvertToJson(const IIapContent* content) {
    return content == nullptr ? nlohmann::ordered_json() : content->ToJson();
}

}  // namespace Game
