#pragma once

// The content catalogue of the stand-in: the JSON file "catalog.json" in the content location,
// listing the content groups (files "<group>.bundle" of a given size and, optionally, the SHA-256
// of their bytes in lowercase hex) and the entries (a key, an optional asset id, labels, the
// group that holds the entry and the groups it depends on):
//
//     {"Groups": {"island2": {"Size": 3000, "Hash": "9f86d0…"}, "shared": {"Size": 500}},
//      "Entries": [{"Key": "Level2", "Guid": "5f1c", "Labels": ["islands"],
//                   "Group": "island2", "Dependencies": ["shared"]}]}
//
// A key (an entry's key or id, or a label) stands for the groups its entries need; a group is on
// the device once its copy is in the cache folder: "<group>.<hash>.bundle" for a group with a
// hash, so that a catalogue listing new bytes for a group finds no copy and downloads them again
// (checked against the hash); "<group>.bundle", kept whatever the catalogue lists, without one.
//
// A bundle may carry its entries' content: a JSON object whose members, named by entry keys, are
// scene files (scene_file.h), padded with spaces to the listed size:
//
//     {"Level2": {"objects": [{"id": 1, "name": "Island"}]}}
//
// An entry loads as a scene (its objects in a scene of the entry's key) or as an asset (a
// template object: the one root of its file). Internal to the content stand-in.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/content/content_key.h"
#include "platform/runtime/data_record.h"

namespace Content {

enum class MergeMode {
    None = 0,
    UseFirst = 0,
    Union = 1,
    Intersection = 2,
};

struct CatalogGroup {
    std::int64_t Size = 0;
    std::string Hash;

    template <class Self = CatalogGroup>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("Size", &Self::Size), Runtime::Field("Hash", &Self::Hash)};
    }
};

struct CatalogEntry {
    std::string Key;
    std::string Guid;
    std::vector<std::string> Labels;
    std::string Group;
    std::vector<std::string> Dependencies;

    template <class Self = CatalogEntry>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("Key", &Self::Key), Runtime::Field("Guid", &Self::Guid),
                          Runtime::Field("Labels", &Self::Labels),
                          Runtime::Field("Group", &Self::Group),
                          Runtime::Field("Dependencies", &Self::Dependencies)};
    }
};

struct ContentCatalog {
    std::map<std::string, CatalogGroup> Groups;
    std::vector<CatalogEntry> Entries;

    template <class Self = ContentCatalog>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("Groups", &Self::Groups),
                          Runtime::Field("Entries", &Self::Entries)};
    }

    // Reads `path`; an empty catalogue when there is no such file. A broken file fails with an
    // error naming the file and the field; so does an entry of a group the file does not list.
    static ContentCatalog Load(const std::string& path);

    // Reads catalogue text; `source` names it in errors.
    static ContentCatalog Parse(std::string_view text, const std::string& source);

    // Whether an entry has `key` as its key, id or label.
    bool Lists(const std::string& key) const;

    // The entry whose key or id is `key`, or none.
    const CatalogEntry* EntryOf(const std::string& key) const;

    // The groups `key` needs; fails with an invalid-key error when no entry answers to it.
    // `registered` keys (content made in code) need no group.
    std::set<std::string> GroupsOf(const Key& key, const std::set<std::string>& registered) const;

    std::set<std::string> GroupsOf(const std::vector<Key>& keys, MergeMode mergeMode,
                                   const std::set<std::string>& registered) const;

    // Every key, id and label, in the file's order, each once.
    std::vector<std::string> AllKeys() const;
};

}  // namespace Content
