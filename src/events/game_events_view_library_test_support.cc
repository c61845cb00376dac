/*
 * Puts the event looks from the source tree's assets in front of a content test.
 * ServeShippedEventLooks drives the rest: it registers textures and component types, reads the
 * bundle and catalogue as text, passes the bundle through WithRegisteredTypesOnly and then the
 * optional edit, and writes the result under the data path's "Server" folder. Types must be
 * registered before the filter runs, because the filter asks the component type registry what to
 * keep. The bundle travels between steps as a string, and a changed one loses its catalogue hash.
 */
#include "events/game_events_view_library_test_support.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "events/game_events_view_library.h"
#include "platform/content/content_test_support.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/component_types.h"
#include "platform/engine/file_system.h"
#include "platform/engine/resources.h"
#include "platform/engine/texture_assets.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/json_codec.h"
#include "testing/source_tree.h"

namespace Game::Testing {

// A path that cannot be opened gives an empty string rather than an error, so a missing JSON file
// shows up when the caller parses the text.
std::string ReadShippedFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Works group by group in two passes: the first splits the objects into kept and removed, the
// second erases fields of kept objects that hold a removed id. Ids are compared within their own
// group, as the removed set starts empty for each one.
std::string WithRegisteredTypesOnly(const std::string& bundle) {
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(bundle);
    bool changed = false;
    for (auto& [name, group] : json.items()) {
        std::set<std::int64_t> removed;
        // Parents come before their children in the file.
        nlohmann::ordered_json kept = nlohmann::ordered_json::array();
        for (auto& object : group["objects"]) {
            bool known = true;
            for (const auto& component :
                 object.value("components", nlohmann::ordered_json::array())) {
                known = known
                        && Engine::ComponentTypes::Find(component["type"].get<std::string>())
                               != nullptr;
            }
            const std::int64_t id = object["id"].get<std::int64_t>();
            // One pass is enough for whole branches because parents come first. If object 5 has an
            // unknown type, its child 7 is removed for naming parent 5, and then 9 for naming
            // parent 7.
            if (!known
                || (object.contains("parent")
                    && removed.contains(object["parent"].get<std::int64_t>()))) {
                removed.insert(id);
            } else {
                kept.push_back(object);
            }
        }
        if (removed.empty()) {
            continue;
        }
        changed = true;
        for (auto& object : kept) {
            if (!object.contains("components")) {
                continue;
            }
            for (auto& component : object["components"]) {
                if (!component.contains("fields")) {
                    continue;
                }
                auto& fields = component["fields"];
                for (auto field = fields.begin(); field != fields.end();) {
                    if (field->is_number_integer()
                        && removed.contains(field->get<std::int64_t>())) {
                        // Erasing hands back the entry after the erased one, so the loop steps
                        // forward itself only in the other branch; doing both would skip a field.
                        field = fields.erase(field);
                    } else {
                        ++field;
                    }
                }
            }
        }
        group["objects"] = kept;
    }
    // Empty text is the sign that nothing was dropped, which lets the caller keep the original
    // bytes and their hash.
    if (!changed) {
        return {};
    }
    std::string text = json.dump();
    // Trailing spaces are valid JSON whitespace, so the padding does not alter the content. A
    // 1000-byte bundle that dumps to 800 bytes gains 200 spaces; one that dumps to 1100 stays at
    // 1100, since the max keeps resize from cutting the text.
    text.resize(std::max(text.size(), bundle.size()), ' ');
    return text;
}

void RegisterShippedPictures() {
    // The data path points at the assets just for the registration. It must be put back, because
    // ServeShippedEventLooks builds its output folder from it and would otherwise write into the
    // source tree.
    const std::string dataPath = Engine::ApplicationPaths::DataPath();
    Engine::ApplicationPaths::SetDataPath(SourceTree::Assets().string());
    Engine::TextureAssets::Register("Textures");
    Engine::ApplicationPaths::SetDataPath(dataPath);
}

void ServeShippedEventLooks(const std::function<void(nlohmann::ordered_json& looks)>& editLooks) {
    RegisterShippedPictures();
    Engine::UI::RegisterComponentTypes();
    RegisterEventsComponentTypes();
    const std::filesystem::path content = SourceTree::Assets() / "Content";
    std::string bundle = ReadShippedFile(content / "ev_spring_fair.bundle");
    nlohmann::ordered_json catalog =
        nlohmann::ordered_json::parse(ReadShippedFile(content / "catalog.json"));
    bool changed = false;
    if (std::string known = WithRegisteredTypesOnly(bundle); !known.empty()) {
        bundle = std::move(known);
        changed = true;
    }
    // The edit sees the filtered bundle, so looks on dropped objects never reach it. It is called
    // once for each matching component, which can be more than once per bundle.
    if (editLooks) {
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(bundle);
        for (auto& [name, group] : json.items()) {
            for (auto& object : group["objects"]) {
                if (!object.contains("components")) {
                    continue;
                }
                for (auto& component : object["components"]) {
                    if (component["type"] == "Game.GameEventViewContent") {
                        editLooks(component["fields"]);
                    }
                }
            }
        }
        std::string text = json.dump();
        text.resize(std::max(text.size(), bundle.size()), ' ');
        bundle = std::move(text);
        changed = true;
    }
    if (changed) {
        // Other bytes than the shipped ones: served without the shipped bundle's hash.
        catalog["Groups"]["ev_spring_fair"].erase("Hash");
    }
    Content::Testing::WriteContent(
        Engine::FileSystem::Combine(Engine::ApplicationPaths::DataPath(), "Server"), catalog.dump(),
        {{"ev_spring_fair", bundle}});
    Engine::Resources::Register("GameEventsViewLibrary", [] {
        auto library = Engine::ScriptableObject::CreateInstance<GameEventsViewLibrary>();
        // The factory reads the JSON when it is called, not at registration. A failed read marks
        // the test as failed but does not stop it, and the library is still returned.
        EXPECT_TRUE(Runtime::PopulateFromJsonText(
            ReadShippedFile(SourceTree::Assets() / "Resources" / "GameEventsViewLibrary.json"),
            *library));
        return library;
    });
}

}  // namespace Game::Testing
