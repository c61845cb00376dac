#pragma once

// Reading the protocol's JSON answers, shared by the library's HTTP client and realtime socket:
// a member of the wrong type or missing reads as empty, so a hostile answer never raises here.
// Only platform/gameserver includes it.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/gameserver/api_realtime.h"

namespace Nakama::JsonFields {

using Value = nlohmann::json;

inline std::string Text(const Value& object, const char* name) {
    auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

inline int Number(const Value& object, const char* name) {
    auto found = object.find(name);
    return found != object.end() && found->is_number_integer() ? found->get<int>() : 0;
}

inline bool Bool(const Value& object, const char* name) {
    auto found = object.find(name);
    return found != object.end() && found->is_boolean() && found->get<bool>();
}

// A 64-bit number of the protocol: a JSON string, or a plain number.
inline std::int64_t Int64(const Value& object, const char* name) {
    auto found = object.find(name);
    if (found == object.end()) {
        return 0;
    }
    if (found->is_number_integer()) {
        return found->get<std::int64_t>();
    }
    if (found->is_string()) {
        try {
            return std::stoll(found->get<std::string>());
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

// The member object, or an empty one.
inline const Value& Object(const Value& object, const char* name) {
    static const Value empty = Value::object();
    auto found = object.find(name);
    return found != object.end() && found->is_object() ? *found : empty;
}

// The objects of an array member; entries that are not objects are skipped.
template <class T, class Read>
std::vector<T> ReadArray(const Value& json, const char* name, Read read) {
    std::vector<T> items;
    if (auto found = json.find(name); found != json.end() && found->is_array()) {
        for (const Value& item : *found) {
            if (item.is_object()) {
                items.push_back(read(item));
            }
        }
    }
    return items;
}

inline ApiChannelMessage ReadChannelMessage(const Value& json) {
    return {Text(json, "channel_id"),  Text(json, "message_id"),  Number(json, "code"),
            Text(json, "sender_id"),   Text(json, "username"),    Text(json, "content"),
            Text(json, "create_time"), Text(json, "update_time"), Bool(json, "persistent"),
            Text(json, "room_name"),   Text(json, "group_id"),    Text(json, "user_id_one"),
            Text(json, "user_id_two")};
}

inline ApiNotification ReadNotification(const Value& json) {
    return {Text(json, "id"),        Text(json, "subject"),   Text(json, "content"),
            Number(json, "code"),    Text(json, "sender_id"), Text(json, "create_time"),
            Bool(json, "persistent")};
}

}  // namespace Nakama::JsonFields
