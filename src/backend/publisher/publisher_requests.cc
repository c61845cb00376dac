/*
 * Builds the publisher's requests and reads its JSON answers leniently. ReadJson never throws on
 * bad text, Member finds a value by name, and the typed readers fall back to a default when the
 * value is missing or of another kind. Callers can therefore chain them on any answer without
 * checking each step, but cannot tell a default from a value that was really sent, except through
 * the optional readers.
 */
#include "backend/publisher/publisher_requests.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "backend/publisher/publisher_web_calls.h"
#include "platform/runtime/exception.h"

namespace Quillbay::Services::Requests {

const std::string kGet = "GET";
const std::string kPut = "PUT";
const std::string kPost = "POST";

namespace {

// Compares byte by byte, and the lengths must match too. The casts are needed because std::tolower
// is undefined for negative char values.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x))
               == std::tolower(static_cast<unsigned char>(y));
    });
}

// 64-bit numbers may come as JSON strings.
std::optional<std::int64_t> Integer(const Json* member) {
    if (member && member->is_number_integer()) {
        return member->get<std::int64_t>();
    }
    if (member && member->is_number_float()) {
        // Drops the fraction: 2.9 becomes 2.
        return static_cast<std::int64_t>(member->get<double>());
    }
    if (member && member->is_string()) {
        try {
            std::size_t used = 0;
            const std::string text = member->get<std::string>();
            const std::int64_t value = std::stoll(text, &used);
            // The whole text has to be consumed: "12" gives 12, while "12x" stops after two
            // characters and gives none.
            return used == text.size() ? std::optional(value) : std::nullopt;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Limits instead of wrapping around: 3000000000 becomes 2147483647.
int Clamped(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

::Nakama::WebRequest Request(const std::string& method, const std::string& path) {
    ::Nakama::WebRequest request;
    request.method = method;
    // The application key is looked up for each request, so the publisher's settings must be
    // initialised before the first one.
    request.path = QbsUtils::AppKeyRelativePath(path);
    return request;
}

void RequireText(const std::string& value, const char* name) {
    if (value.empty()) {
        throw Runtime::ArgumentNullException(name);
    }
}

std::string JsonString(const std::string& text) {
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Dump(const nlohmann::ordered_json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json ReadJson(const std::string& text) {
    // The false argument turns off exceptions.
    return Json::parse(text, nullptr, false);
}

const Json* Member(const Json& object, const std::string& name) {
    if (!object.is_object()) {
        return nullptr;
    }
    // A plain lookup would be case-sensitive, hence the scan. If two names differ only in case,
    // the first in the object's order wins. The pointer refers into the object and must not
    // outlive it.
    for (auto item = object.begin(); item != object.end(); ++item) {
        if (SameIgnoringCase(item.key(), name)) {
            return &item.value();
        }
    }
    return nullptr;
}

std::string JsonTextOf(const Json& object, const std::string& name) {
    const Json* member = Member(object, name);
    // A string member keeps its quotes here, unlike in TextOf.
    return member && !member->is_null() ? Dump(*member) : std::string();
}

std::string TextOf(const Json& object, const std::string& name) {
    const Json* member = Member(object, name);
    // Numbers are not converted: a member holding 7 reads as empty text.
    return member && member->is_string() ? member->get<std::string>() : std::string();
}

int IntOf(const Json& object, const std::string& name) {
    return Clamped(Integer(Member(object, name)).value_or(0));
}

std::int64_t Int64Of(const Json& object, const std::string& name) {
    return Integer(Member(object, name)).value_or(0);
}

float FloatOf(const Json& object, const std::string& name) {
    const Json* member = Member(object, name);
    // Unlike the integer readers, this accepts no numeric strings.
    return member && member->is_number() ? member->get<float>() : 0.0f;
}

bool BoolOf(const Json& object, const std::string& name) {
    const Json* member = Member(object, name);
    return member && member->is_boolean() && member->get<bool>();
}

std::optional<int> OptionalIntOf(const Json& object, const std::string& name) {
    const std::optional<std::int64_t> value = Integer(Member(object, name));
    // Tells a missing number from a real 0, which IntOf cannot.
    return value ? std::optional(Clamped(*value)) : std::nullopt;
}

std::optional<Runtime::DateTime> TimeOf(const Json& object, const std::string& name) {
    std::optional<Runtime::DateTime> time =
        Runtime::DateTime::TryParseRoundTrip(TextOf(object, name));
    return time ? std::optional(time->ToUniversalTime()) : std::nullopt;
}

std::optional<Runtime::DateTime> UnixSecondsOf(const Json& object, const std::string& name) {
    const std::optional<std::int64_t> seconds = Integer(Member(object, name));
    if (!seconds) {
        return std::nullopt;
    }
    try {
        // A number can be valid and still lie outside the dates that DateTime covers; the
        // exception then becomes none.
        return Runtime::FromUnixTimeSeconds(*seconds);
    } catch (const Runtime::Exception&) {
        return std::nullopt;
    }
}

}  // namespace Quillbay::Services::Requests
