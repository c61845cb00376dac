/*
 * Builds small JSON objects in an ordered_json held behind a pointer, and checks or compares JSON
 * made by the codec. The Add methods store copies, so arguments need not outlive the call, and
 * broken UTF-8 is noticed only when Text writes it. The pointer is dereferenced without a check,
 * so constructors and assignments must keep it non-null, even in a moved-from object.
 */
#include "platform/runtime/json_object_text.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"

namespace Runtime {

// Starts as an object because a default ordered_json is null, and an empty JsonObjectText would
// then write null instead of {}.
struct JsonObjectText::Members {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
};

JsonObjectText::JsonObjectText() : _members(std::make_unique<Members>()) {}

JsonObjectText::JsonObjectText(const JsonObjectText& other)
    : _members(std::make_unique<Members>(*other._members)) {}

// Building an empty object first and swapping leaves `other` with that empty object, not with a
// null pointer.
JsonObjectText::JsonObjectText(JsonObjectText&& other) noexcept : JsonObjectText() {
    std::swap(_members, other._members);
}

JsonObjectText& JsonObjectText::operator=(const JsonObjectText& other) {
    *_members = *other._members;
    return *this;
}

// After the swap `other` holds this object's former members, which live until it is changed or
// destroyed.
JsonObjectText& JsonObjectText::operator=(JsonObjectText&& other) noexcept {
    std::swap(_members, other._members);
    return *this;
}

// Defined here because unique_ptr can delete Members only where the type is complete.
JsonObjectText::~JsonObjectText() = default;

JsonObjectText& JsonObjectText::Add(std::string_view key, std::string_view value) {
    _members->object[std::string(key)] = value;
    return *this;
}

JsonObjectText& JsonObjectText::Add(std::string_view key, bool value) {
    _members->object[std::string(key)] = value;
    return *this;
}

// The library writes a non-finite number as null, unlike ToJson for records, which gives strings
// such as "NaN".
JsonObjectText& JsonObjectText::Add(std::string_view key, double value) {
    _members->object[std::string(key)] = value;
    return *this;
}

JsonObjectText& JsonObjectText::AddSigned(std::string_view key, std::int64_t value) {
    _members->object[std::string(key)] = value;
    return *this;
}

JsonObjectText& JsonObjectText::AddUnsigned(std::string_view key, std::uint64_t value) {
    _members->object[std::string(key)] = value;
    return *this;
}

JsonObjectText& JsonObjectText::Add(std::string_view key, std::nullptr_t) {
    _members->object[std::string(key)] = nullptr;
    return *this;
}

JsonObjectText& JsonObjectText::Add(std::string_view key, const JsonObjectText& object) {
    _members->object[std::string(key)] = object._members->object;
    return *this;
}

JsonObjectText& JsonObjectText::Add(std::string_view key,
                                    const std::vector<JsonObjectText>& objects) {
    nlohmann::ordered_json& array = _members->object[std::string(key)];
    // Without this an empty list would leave a new key null, and a key added again would keep its
    // old value under the push_back calls.
    array = nlohmann::ordered_json::array();
    for (const JsonObjectText& object : objects) {
        array.push_back(object._members->object);
    }
    return *this;
}

std::string JsonObjectText::Text(bool replaceBrokenText) const {
    return _members->object.dump(-1, ' ', false,
                                 replaceBrokenText
                                     ? nlohmann::ordered_json::error_handler_t::replace
                                     : nlohmann::ordered_json::error_handler_t::strict);
}

std::string JsonArrayText(const std::vector<std::string>& texts) {
    return nlohmann::ordered_json(texts).dump();
}

std::string JsonArrayText(const std::vector<JsonObjectText>& objects) {
    // The array as a member writes it, with its objects' texts kept as they are.
    JsonObjectText wrapper;
    wrapper.Add("", objects);
    // The wrapper has one member, so front() is the array and the key never reaches the text.
    return wrapper._members->object.front().dump();
}

void CheckJsonObjectText(std::string_view text) {
    if (!ParseJson(text).is_object()) {
        throw InvalidDataException("not a JSON object");
    }
}

std::vector<std::pair<std::string, std::string>> DifferingMembers(ConstRecordRef record,
                                                                  ConstRecordRef other) {
    const nlohmann::ordered_json values = ToJson(record);
    const nlohmann::ordered_json others = ToJson(other);
    std::vector<std::pair<std::string, std::string>> differing;
    for (const auto& [key, value] : values.items()) {
        const auto found = others.find(key);
        // A rate of 2.5 against 1 is reported as "2.5"; a null value with no counterpart is not.
        // Nested values are compared and written whole, and keys found only in `other` are not
        // visited.
        if (found == others.end() ? !value.is_null() : value != *found) {
            differing.emplace_back(key, value.dump());
        }
    }
    return differing;
}

}  // namespace Runtime
