/*
 * Puts a catalogue and matching bundle files into a folder, then makes that folder the content
 * location. The group sizes come from the catalogue text itself, so a test changes a file's length
 * by changing its catalogue.
 */
#include "platform/content/content_test_support.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

#include "platform/content/addressables.h"
#include "platform/engine/file_system.h"
#include "platform/runtime/json_codec.h"

namespace Content::Testing {

void WriteContent(const std::string& folder, const std::string& catalogJson,
                  const std::map<std::string, std::string>& bundles) {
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
            // A group without text gets filler of exactly the listed size: enough for a download,
            // but nothing that can be loaded.
            bundle << std::string(static_cast<std::size_t>(data.Size), 'x');
            continue;
        }
        bundle << text->second;
        const auto size = static_cast<std::int64_t>(text->second.size());
        // Spaces after JSON text do not change its meaning. A text of 150 bytes in a group of 400
        // gets 250 of them; a longer text gets none, and its file exceeds the listed size.
        bundle << std::string(static_cast<std::size_t>(std::max<std::int64_t>(data.Size - size, 0)),
                              ' ');
    }
    Addressables::SetContentLocation(folder);
}

// The outer keys are group names and must match those of kLoadableCatalog; a group missing here
// would be written as filler.
std::map<std::string, std::string> LoadableBundles() {
    return {{"island2", R"({"Level2": {"objects": [{"id": 1, "name": "Island"},
                                                    {"id": 2, "name": "Port"}]}})"},
            {"props", R"({"Chest": {"objects": [{"id": 1, "name": "Chest"},
                                                 {"id": 2, "name": "Lid", "parent": 1}]}})"}};
}

}  // namespace Content::Testing
