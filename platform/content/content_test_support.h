#pragma once

// Downloadable content for tests: a content location with a catalogue and a file of the listed
// size for each of its groups.

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>

#include "platform/content/addressables.h"
#include "platform/engine/file_system.h"
#include "platform/runtime/json_codec.h"

namespace Content::Testing {

// Writes `catalogJson` as the catalogue of `folder`, one bundle per listed group (holding the
// text `bundles` gives for the group, padded with spaces to its listed size), and makes the folder
// the content location.
inline void WriteContent(const std::string& folder, const std::string& catalogJson,
                         const std::map<std::string, std::string>& bundles = {}) {
    Engine::FileSystem::CreateDirectories(folder);
    const std::string path = Engine::FileSystem::Combine(folder, "catalog.json");
    std::ofstream(path, std::ios::binary) << catalogJson;
    ContentCatalog catalog;  // read without the checks of Load: the file may be broken on purpose
    Runtime::PopulateFromJsonText(catalogJson, Runtime::RecordRef(catalog));
    for (const auto& [group, data] : catalog.Groups) {
        std::ofstream bundle(Engine::FileSystem::Combine(folder, group + ".bundle"),
                             std::ios::binary);
        auto text = bundles.find(group);
        if (text == bundles.end()) {
            bundle << std::string(static_cast<std::size_t>(data.Size), 'x');
            continue;
        }
        bundle << text->second;
        const auto size = static_cast<std::int64_t>(text->second.size());
        bundle << std::string(static_cast<std::size_t>(std::max<std::int64_t>(data.Size - size, 0)),
                              ' ');
    }
    Addressables::SetContentLocation(folder);
}

// Two islands that share a group: "Level2" (island2, 3000 bytes) and "Level3" (island3, 2000
// bytes) both need "shared" (500 bytes); both carry the label "islands".
inline constexpr const char* kIslandsCatalog = R"({
  "Groups": {"island2": {"Size": 3000}, "island3": {"Size": 2000}, "shared": {"Size": 500}},
  "Entries": [
    {"Key": "Level2", "Guid": "guid-level2", "Labels": ["islands"], "Group": "island2",
     "Dependencies": ["shared"]},
    {"Key": "Level3", "Labels": ["islands"], "Group": "island3", "Dependencies": ["shared"]}
  ]
})";

// Content with something to load: "Level2" is a scene of two roots ("Island", "Port") in
// "island2"; "Chest" (id "guid-chest") an asset with a child "Lid" in "props", whose bundle has
// no content for "Broken".
inline constexpr const char* kLoadableCatalog = R"({
  "Groups": {"island2": {"Size": 400}, "props": {"Size": 300}},
  "Entries": [
    {"Key": "Level2", "Group": "island2"},
    {"Key": "Chest", "Guid": "guid-chest", "Group": "props"},
    {"Key": "Broken", "Group": "props"}
  ]
})";

inline std::map<std::string, std::string> LoadableBundles() {
    return {{"island2", R"({"Level2": {"objects": [{"id": 1, "name": "Island"},
                                                    {"id": 2, "name": "Port"}]}})"},
            {"props", R"({"Chest": {"objects": [{"id": 1, "name": "Chest"},
                                                 {"id": 2, "name": "Lid", "parent": 1}]}})"}};
}

}  // namespace Content::Testing
