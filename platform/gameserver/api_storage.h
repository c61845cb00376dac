#pragma once

// Storage objects as the server keeps them: JSON object texts by collection, key and owner,
// with read (0 nobody, 1 owner, 2 anybody) and write (0 nobody, 1 owner) permissions.

#include <optional>
#include <string>
#include <vector>

namespace Nakama {

struct ApiStorageObject {
    std::string collection;
    std::string key;
    std::string userId;
    // JSON object text.
    std::string value;
    std::string version;
    int permissionRead = 0;
    int permissionWrite = 0;
    // RFC 3339, empty when absent.
    std::string createTime;
    std::string updateTime;
};

struct ApiStorageObjectList {
    std::vector<ApiStorageObject> objects;
    // Empty on the last page.
    std::string cursor;
};

struct ApiReadStorageObjectId {
    std::string collection;
    std::string key;
    std::string userId;
};

struct ApiDeleteStorageObjectId {
    std::string collection;
    std::string key;
    // None: whatever version is stored.
    std::optional<std::string> version;
};

struct ApiWriteStorageObject {
    std::string collection;
    std::string key;
    // JSON object text; the server refuses anything else.
    std::string value;
    // None: written whatever is stored; "*": only when nothing is; else only over that version.
    std::optional<std::string> version;
    int permissionRead = 1;
    int permissionWrite = 1;
};

struct ApiStorageObjectAck {
    std::string collection;
    std::string key;
    std::string version;
    std::string userId;
};

}  // namespace Nakama
