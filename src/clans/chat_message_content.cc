/*
 * Turns the JSON carried by a channel message into typed content and writes content back as JSON.
 * Reading is lenient: a field of the wrong type falls back to a default, and text that is no JSON
 * object gives null, except in SystemMessageContent::Read, which throws. Parse picks the type by
 * the "code" field, and IsValid then tells whether a text or request is usable.
 */
#include "clans/chat_message_content.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include <nlohmann/json.hpp>

#include "clans/bad_word_utility.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/exception.h"
#include "resources/resource_type.h"

namespace Game::Clans {

namespace {

using Json = nlohmann::json;

Json ContentObjectOf(const std::string& json) {
    // The false turns exceptions off: bad text yields a discarded value, which is no object.
    // Arrays and bare numbers end up as null too, while "{}" passes.
    Json parsed = Json::parse(json, nullptr, false);
    return parsed.is_object() ? parsed : Json();
}

// A JSON number as an int, saturated; `fallback` for anything else.
int ContentIntOf(const Json& object, const char* key, int fallback) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number()) {
        return fallback;
    }
    const double value = found->get<double>();
    if (!(value == value)) {
        return fallback;
    }
    // Clamped before the cast, since converting a double outside int's range is undefined: 1e12
    // gives the int maximum, and 3.9 gives 3.
    return static_cast<int>(std::clamp(value, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

std::string ContentTextOf(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

std::string ChatMessageContent::ToJson() const {
    return Json{{"code", Code}}.dump();
}

std::shared_ptr<ChatMessageContent> ChatMessageContent::Parse(const std::string& json) {
    const Json object = ContentObjectOf(json);
    if (object.is_null()) {
        return nullptr;
    }
    const int code = ContentIntOf(object, "code", 0);
    if (code == static_cast<int>(ChatMessageContentType::Message)) {
        auto text = std::make_shared<TextMessageContent>();
        text->Message = ContentTextOf(object, "message");
        return text;
    }
    if (code == static_cast<int>(ChatMessageContentType::ResourceRequest)) {
        return ResourceRequestMessageContent::Read(json);
    }
    // An unknown code gives null, just as unreadable text does.
    return nullptr;
}

std::shared_ptr<TextMessageContent> TextMessageContent::FromPlayer(std::string_view text) {
    auto content = std::make_shared<TextMessageContent>();
    // Filtered when the content is made, so ToJson writes the filtered text. Parse keeps a
    // received text as it came.
    content->Message = BadWordUtility::FilterBadWords(text);
    return content;
}

bool TextMessageContent::IsValid() const {
    // The cast matters for bytes from 0x80 up, because isspace is undefined for a negative char.
    // An empty message is not valid.
    return std::ranges::any_of(Message,
                               [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
}

std::string TextMessageContent::ToJson() const {
    // dump() throws when the message is not valid UTF-8.
    return Json{{"code", Code}, {"message", Message}}.dump();
}

ResourceRequestMessageContent::ResourceRequestMessageContent(int target, ResourceType type)
    : ResourceRequestMessageContent() {
    _target = std::max(target, 0);
    _resource = Runtime::EnumName(type);
}

std::shared_ptr<ResourceRequestMessageContent>
ResourceRequestMessageContent::Read(const std::string& json) {
    const Json object = ContentObjectOf(json);
    if (object.is_null()) {
        return nullptr;
    }
    auto content = std::make_shared<ResourceRequestMessageContent>();
    content->Code = ContentIntOf(object, "code", content->Code);
    content->_target = std::max(ContentIntOf(object, "maxCount", 0), 0);
    content->_resource = ContentTextOf(object, "resource");
    // Comes after the target, because it clamps to it: 7 collected of 5 is stored as 5.
    content->SetCollectedResourceCount(ContentIntOf(object, "itemCount", 0));
    return content;
}

void ResourceRequestMessageContent::SetCollectedResourceCount(int count) {
    // std::clamp needs a target of at least 0, which the constructor and Read ensure with
    // std::max.
    _collected = std::clamp(count, 0, _target);
}

ResourceType ResourceRequestMessageContent::Resource() const {
    // Resolved once and cached, so _resource must be set before the first call.
    if (!_type) {
        // By name only: a number names no resource.
        const std::optional<ResourceType> parsed = Runtime::TryParseEnum<ResourceType>(_resource);
        // The parsed value must give back the very same name. Should "3" parse as a number, its
        // name still differs from "3", and the result is -1, which IsValid rejects.
        _type = parsed && Runtime::EnumName(*parsed) == _resource ? *parsed
                                                                  : static_cast<ResourceType>(-1);
    }
    return *_type;
}

bool ResourceRequestMessageContent::IsValid() const {
    return Resource() != static_cast<ResourceType>(-1) && _target > 0;
}

std::string ResourceRequestMessageContent::ToJson() const {
    return Json{
        {"code", Code}, {"itemCount", _collected}, {"maxCount", _target}, {"resource", _resource}}
        .dump();
}

SystemMessageContent::SystemMessageContent(std::string messageKey, std::string userName)
    : SystemMessageContent() {
    MessageKey = std::move(messageKey);
    UserName = std::move(userName);
}

SystemMessageContent SystemMessageContent::Read(const std::string& json) {
    const Json object = ContentObjectOf(json);
    if (object.is_null()) {
        throw Runtime::FormatException("The content is not a JSON object: " + json);
    }
    SystemMessageContent content;
    // A missing State keeps the default, while one that is not a number becomes 0.
    if (object.contains("State")) {
        content.State = ContentIntOf(object, "State", 0);
    }
    return content;
}

}  // namespace Game::Clans
