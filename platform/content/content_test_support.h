#pragma once

// Downloadable content for tests: a content location with a catalogue and a file of the listed
// size for each of its groups.

#include <map>
#include <string>

namespace Content::Testing {

// Writes `catalogJson` as the catalogue of `folder`, one bundle per listed group (holding the
// text `bundles` gives for the group, padded with spaces to its listed size), and makes the folder
// the content location.
void WriteContent(const std::string& folder, const std::string& catalogJson,
                  const std::map<std::string, std::string>& bundles = {});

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

std::map<std::string, std::string> LoadableBundles();

}  // namespace Content::Testing
