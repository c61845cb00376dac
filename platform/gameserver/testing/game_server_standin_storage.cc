// The stand-in's storage objects: read, write (the query's six publisher fields are logged with
// the request), delete and list by owner, with the protocol's checks and defaults.

#include <algorithm>
#include <ctime>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/gameserver/testing/game_server_standin.h"

namespace Nakama::Testing {

namespace {

using Json = nlohmann::json;

// A missing member and one of another type both read as empty, so a numeric "key" is treated like
// an absent one. On a value that is no object, find gives end(), so that reads as empty too.
std::string Text(const Json& object, const char* name) {
    auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

Json ObjectJson(const GameServerStandin::StoredObject& object) {
    return {{"collection", object.collection},
            {"key", object.key},
            {"user_id", object.userId},
            {"value", object.value},
            {"version", object.version},
            {"permission_read", object.permissionRead},
            {"permission_write", object.permissionWrite},
            {"create_time", StorageTimeText(object.createTime, "2026-01-01T00:00:00Z")},
            {"update_time", StorageTimeText(object.updateTime, "2026-01-01T00:00:00Z")}};
}

// The body's array member, or none when the body is no object with such an array.
const Json* ArrayOf(const Json& body, const char* name) {
    // A body that failed to parse arrives as a discarded value, which is no object, so the callers
    // answer broken JSON and a wrong shape with the same 400.
    if (!body.is_object()) {
        return nullptr;
    }
    auto found = body.find(name);
    // The pointer leads into `body`, which must outlive its use.
    return found != body.end() && found->is_array() ? &*found : nullptr;
}

}  // namespace

// Zero stands for a time that was never set and gives the fallback; 86400 gives
// "1970-01-02T00:00:00Z".
std::string StorageTimeText(std::int64_t unixSeconds, const char* fallback) {
    if (unixSeconds == 0) {
        return fallback;
    }
    const std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm parts{};
    // gmtime_r fills the caller's own struct rather than a shared static one, so calls on several
    // threads do not disturb each other.
    gmtime_r(&time, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

void GameServerStandin::AddStorageRoutes() {
    AddRoute("POST", "/v2/storage", [](GameServerStandin& server, const LoggedRequest& request) {
        return server.ReadStorage(request);
    });
    AddRoute("PUT", "/v2/storage", [](GameServerStandin& server, const LoggedRequest& request) {
        return server.WriteStorage(request);
    });
    AddRoute("PUT", "/v2/storage/delete",
             [](GameServerStandin& server, const LoggedRequest& request) {
                 return server.DeleteStorage(request);
             });
    // ListStorage reads the collection from whatever follows this path's trailing slash.
    AddRoute("GET", "/v2/storage/", [](GameServerStandin& server, const LoggedRequest& request) {
        return server.ListStorage(request);
    });
}

// Takes no lock itself, because PutObject already holds _mutex when it calls. The pointer leads
// into _storage and is good only until an element is added or erased.
GameServerStandin::StoredObject* GameServerStandin::FindObjectLocked(const std::string& userId,
                                                                     const std::string& collection,
                                                                     const std::string& key) {
    auto found = std::ranges::find_if(_storage, [&](const StoredObject& object) {
        return object.userId == userId && object.collection == collection && object.key == key;
    });
    return found != _storage.end() ? &*found : nullptr;
}

// Returns a copy, so the result stays usable after the lock is released. The search is repeated
// here because FindObjectLocked is not const.
std::optional<GameServerStandin::StoredObject>
GameServerStandin::FindObject(const std::string& userId, const std::string& collection,
                              const std::string& key) const {
    std::lock_guard lock(_mutex);
    auto found = std::ranges::find_if(_storage, [&](const StoredObject& object) {
        return object.userId == userId && object.collection == collection && object.key == key;
    });
    return found != _storage.end() ? std::optional(*found) : std::nullopt;
}

// Stores the object as given, without the protocol's checks. An existing object with the same
// user, collection and key is replaced whole, its create time included, whereas WriteStorage keeps
// the old create time.
void GameServerStandin::PutObject(StoredObject object) {
    std::lock_guard lock(_mutex);
    // A version given by the caller is kept. An empty one takes the next number from the counter
    // WriteStorage also uses: at 7 the object gets "v7" and the counter moves to 8.
    if (object.version.empty()) {
        object.version = "v" + std::to_string(_nextVersion++);
    }
    if (StoredObject* stored = FindObjectLocked(object.userId, object.collection, object.key)) {
        *stored = std::move(object);
    } else {
        _storage.push_back(std::move(object));
    }
}

std::vector<GameServerStandin::StoredObject> GameServerStandin::Objects() const {
    std::lock_guard lock(_mutex);
    return _storage;
}

GameServerStandin::Answer GameServerStandin::ReadStorage(const LoggedRequest& request) {
    auto signedIn = BearerUser(request);
    // BearerUser yields either a ready error answer or the user, so the std::get below can rely on
    // a user being there.
    if (auto* error = std::get_if<Answer>(&signedIn)) {
        return *error;
    }
    const std::string reader = std::get<User*>(signedIn)->id;
    const Json body = Json::parse(request.body, nullptr, false);
    const Json* ids = ArrayOf(body, "object_ids");
    if (!ids) {
        return ErrorAnswer(400, "Invalid request body.");
    }
    Json objects = Json::array();
    for (const Json& id : *ids) {
        // One malformed id fails the whole request, while an id that is well formed but finds
        // nothing readable is just left out of the answer.
        if (!id.is_object() || Text(id, "collection").empty() || Text(id, "key").empty()) {
            return ErrorAnswer(400, "Invalid collection or key value supplied. They must be set.");
        }
        const StoredObject* object =
            FindObjectLocked(Text(id, "user_id"), Text(id, "collection"), Text(id, "key"));
        // Permission 2 lets any signed-in user read, 1 only the owner, and 0 nobody, not even the
        // owner through this route.
        if (object
            && (object->permissionRead == 2
                || (object->permissionRead == 1 && object->userId == reader))) {
            objects.push_back(ObjectJson(*object));
        }
    }
    // With nothing to return the "objects" member is absent, not an empty array.
    return {200, objects.empty() ? "{}" : Json{{"objects", objects}}.dump()};
}

GameServerStandin::Answer GameServerStandin::WriteStorage(const LoggedRequest& request) {
    auto signedIn = BearerUser(request);
    if (auto* error = std::get_if<Answer>(&signedIn)) {
        return *error;
    }
    const std::string writer = std::get<User*>(signedIn)->id;
    const Json body = Json::parse(request.body, nullptr, false);
    const Json* objects = ArrayOf(body, "objects");
    if (!objects) {
        return ErrorAnswer(400, "Invalid request body.");
    }
    // One transaction: every object is checked before any is stored.
    for (const Json& object : *objects) {
        // The value is JSON text inside a string, so "{}" passes while "[1]" and an empty string
        // do not. An entry that is no object gets the empty string and is refused here, which
        // matters because object.value() below would throw on it.
        const std::string value = object.is_object() ? Text(object, "value") : std::string();
        if (!Json::parse(value, nullptr, false).is_object()) {
            return ErrorAnswer(400, "Value must be a JSON object.");
        }
        const int read = object.value("permission_read", 1);
        if (read < 0 || read > 2) {
            return ErrorAnswer(400,
                               "Invalid Read permission supplied. It must be either 0, 1 or 2.");
        }
        const StoredObject* stored =
            FindObjectLocked(writer, Text(object, "collection"), Text(object, "key"));
        const std::string version = Text(object, "version");
        // An empty version writes unconditionally, "*" only creates, and anything else must equal
        // the stored version. With "v3" stored, "v3" passes but "v2" and "*" are refused; with
        // nothing stored, "*" passes and "v3" is refused.
        if ((version == "*" && stored)
            || (!version.empty() && version != "*" && (!stored || stored->version != version))) {
            return ErrorAnswer(400, "Storage write rejected - version check failed.");
        }
    }
    Json acks = Json::array();
    // Read once, so all objects of one request carry the same time.
    const std::int64_t now = Now();
    // Nothing in this pass refuses an object. If a request names a key twice, the later entry
    // overwrites the earlier one and both get an ack with their own version.
    for (const Json& object : *objects) {
        StoredObject stored{writer,
                            Text(object, "collection"),
                            Text(object, "key"),
                            Text(object, "value"),
                            "v" + std::to_string(_nextVersion++),
                            object.value("permission_read", 1),
                            object.value("permission_write", 1),
                            now,
                            now};
        // The ack is built before `stored` is moved from below.
        acks.push_back({{"collection", stored.collection},
                        {"key", stored.key},
                        {"version", stored.version},
                        {"user_id", writer}});
        if (StoredObject* existing = FindObjectLocked(writer, stored.collection, stored.key)) {
            // An overwrite keeps the first create time and changes only the update time; a stored
            // zero means none was known, so the present time is used.
            stored.createTime = existing->createTime != 0 ? existing->createTime : now;
            *existing = std::move(stored);
        } else {
            _storage.push_back(std::move(stored));
        }
    }
    return {200, acks.empty() ? "{}" : Json{{"acks", acks}}.dump()};
}

GameServerStandin::Answer GameServerStandin::DeleteStorage(const LoggedRequest& request) {
    auto signedIn = BearerUser(request);
    if (auto* error = std::get_if<Answer>(&signedIn)) {
        return *error;
    }
    // The lookups below use the signed-in user as owner and ignore any "user_id" in the ids, so
    // nobody can delete another user's object here.
    const std::string owner = std::get<User*>(signedIn)->id;
    const Json body = Json::parse(request.body, nullptr, false);
    const Json* ids = ArrayOf(body, "object_ids");
    if (!ids) {
        return ErrorAnswer(400, "Invalid request body.");
    }
    // As the server does: a client's delete of a missing object is refused, all or nothing.
    for (const Json& id : *ids) {
        const StoredObject* stored =
            id.is_object() ? FindObjectLocked(owner, Text(id, "collection"), Text(id, "key"))
                           : nullptr;
        // Without a "version" member the delete is unconditional. A member that is present but not
        // a string reads as empty and so does not match a version such as "v4". The null test
        // comes first because the rest dereferences `stored`.
        if (!stored || (id.contains("version") && Text(id, "version") != stored->version)) {
            return ErrorAnswer(400, "Storage delete rejected - not found, version check failed, "
                                    "or permission denied.");
        }
    }
    // Erasing waits until all ids have passed. An id listed twice passes both times above, and its
    // second erase finds nothing to remove.
    for (const Json& id : *ids) {
        std::erase_if(_storage, [&](const StoredObject& object) {
            return object.userId == owner && object.collection == Text(id, "collection")
                   && object.key == Text(id, "key");
        });
    }
    return {200, "{}"};
}

GameServerStandin::Answer GameServerStandin::ListStorage(const LoggedRequest& request) {
    auto signedIn = BearerUser(request);
    if (auto* error = std::get_if<Answer>(&signedIn)) {
        return *error;
    }
    const std::string reader = std::get<User*>(signedIn)->id;
    const std::string collection = request.path.substr(std::string("/v2/storage/").size());
    // An empty owner means no filter: readable objects of all users are listed.
    const std::string owner = request.QueryValue("user_id").value_or("");
    // Without a limit the page holds one object. Text that is no number becomes 0 through atoi and
    // is refused by the range check.
    int limit = 1;
    if (const auto text = request.QueryValue("limit")) {
        limit = std::atoi(text->c_str());
    }
    if (limit < 1 || limit > 100) {
        return ErrorAnswer(400, "Invalid limit - limit must be between 1 and 100.");
    }
    // The cursor is the index of the page's first object among the readable ones.
    std::size_t start = 0;
    if (const auto cursor = request.QueryValue("cursor")) {
        start = static_cast<std::size_t>(std::atoi(cursor->c_str()));
    }
    // The pointers stay valid because nothing here changes _storage. Its order is the order of
    // first storing, as an overwrite happens in place.
    std::vector<const StoredObject*> readable;
    for (const StoredObject& object : _storage) {
        if (object.collection == collection && (owner.empty() || object.userId == owner)
            && (object.permissionRead == 2
                || (object.permissionRead == 1 && object.userId == reader))) {
            readable.push_back(&object);
        }
    }
    Json page = Json::object();
    Json objects = Json::array();
    for (std::size_t i = start; i < readable.size() && objects.size() < std::size_t(limit); ++i) {
        objects.push_back(ObjectJson(*readable[i]));
    }
    if (!objects.empty()) {
        page["objects"] = objects;
    }
    // A cursor is given only while readable objects remain. With 5 of them and a limit of 2, the
    // pages start at 0, 2 and 4, the cursors are "2" and "4", and the third page carries none. A
    // start past the end gives an empty page without a cursor.
    if (start + objects.size() < readable.size()) {
        page["cursor"] = std::to_string(start + objects.size());
    }
    return {200, page.dump()};
}

}  // namespace Nakama::Testing
