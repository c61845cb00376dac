#pragma once

// What the publisher's web calls share: their requests on application-key paths, argument
// checks, and the reading of answers whose member names match without regard to case.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/gameserver/web_request.h"
#include "platform/runtime/date_time.h"

namespace Quillbay::Services::Requests {

using Json = nlohmann::json;

// Named texts: a string literal converted inside a co_await expression trips the compiler.
extern const std::string kGet;
extern const std::string kPut;
extern const std::string kPost;

// A request of `method` on the application-key path of `path`.
::Nakama::WebRequest Request(const std::string& method, const std::string& path);

// Raises argument-null `name` for an empty value.
void RequireText(const std::string& value, const char* name);

// A JSON string literal; bytes that are not UTF-8 are replaced instead of failing the call.
std::string JsonString(const std::string& text);

// Compact JSON text; bytes that are not UTF-8 are replaced.
std::string Dump(const Json& json);
// The same with the members in the order they were added: a call's body keeps its own order.
std::string Dump(const nlohmann::ordered_json& json);

// Discarded (not an object) when the text does not read.
Json ReadJson(const std::string& text);

// The member of that name in any case, or none.
const Json* Member(const Json& object, const std::string& name);

// Each element of a JSON array read by `read`; none for a value that is not an array.
template <class T, class Read, class J = Json>
std::vector<T> ArrayOf(const J* array, Read read) {
    std::vector<T> items;
    if (array && array->is_array()) {
        for (const J& item : *array) {
            items.push_back(read(item));
        }
    }
    return items;
}

// The member as compact JSON text; empty when absent or null.
std::string JsonTextOf(const Json& object, const std::string& name);
// The member's value, or the default when absent or of another kind.
std::string TextOf(const Json& object, const std::string& name);
int IntOf(const Json& object, const std::string& name);
std::int64_t Int64Of(const Json& object, const std::string& name);
float FloatOf(const Json& object, const std::string& name);
bool BoolOf(const Json& object, const std::string& name);
std::optional<int> OptionalIntOf(const Json& object, const std::string& name);
// ISO 8601 text as UTC; none when absent or unreadable.
std::optional<Runtime::DateTime> TimeOf(const Json& object, const std::string& name);
// Unix seconds as a number or a numeric text; none when absent or out of range.
std::optional<Runtime::DateTime> UnixSecondsOf(const Json& object, const std::string& name);

}  // namespace Quillbay::Services::Requests
