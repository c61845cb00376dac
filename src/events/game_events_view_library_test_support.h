#pragma once

// The shipped event looks for the content tests: the built-in catalogue and the spring fair's
// bundle as the content server's, and the built-in view library as the "GameEventsViewLibrary"
// resource, with the shipped pictures they name. Call inside a content test, whose folders and
// scene are set up. The looks' info
// card is made of the event screens' types: a test that has not registered them is served the
// looks without it.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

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

inline std::string ReadShippedFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// `bundle` without its view content's info card and the objects under it, padded to its size,
// which the catalogue lists.
inline std::string WithoutInfoPopup(const std::string& bundle) {
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(bundle);
    for (auto& [name, group] : json.items()) {
        std::set<std::int64_t> removed;
        for (auto& object : group["objects"]) {
            if (!object.contains("components")) {
                continue;
            }
            for (auto& component : object["components"]) {
                if (component.contains("fields") && component["fields"].contains("infoPopup")) {
                    removed.insert(component["fields"]["infoPopup"].get<std::int64_t>());
                    component["fields"].erase("infoPopup");
                }
            }
        }
        // Parents come before their children in the file.
        nlohmann::ordered_json kept = nlohmann::ordered_json::array();
        for (auto& object : group["objects"]) {
            const std::int64_t id = object["id"].get<std::int64_t>();
            if (removed.contains(id)
                || (object.contains("parent")
                    && removed.contains(object["parent"].get<std::int64_t>()))) {
                removed.insert(id);
            } else {
                kept.push_back(object);
            }
        }
        group["objects"] = kept;
    }
    std::string text = json.dump();
    text.resize(std::max(text.size(), bundle.size()), ' ');
    return text;
}

// The shipped texture list's pictures, registered as the game registers them; the data folder
// stays the test's.
inline void RegisterShippedPictures() {
    const std::string dataPath = Engine::ApplicationPaths::DataPath();
    Engine::ApplicationPaths::SetDataPath(SourceTree::Assets().string());
    Engine::TextureAssets::Register("Textures");
    Engine::ApplicationPaths::SetDataPath(dataPath);
}

inline void ServeShippedEventLooks() {
    RegisterShippedPictures();
    Engine::UI::RegisterComponentTypes();
    RegisterEventsComponentTypes();
    const std::filesystem::path content = SourceTree::Assets() / "Content";
    std::string bundle = ReadShippedFile(content / "ev_spring_fair.bundle");
    nlohmann::ordered_json catalog =
        nlohmann::ordered_json::parse(ReadShippedFile(content / "catalog.json"));
    if (Engine::ComponentTypes::Find("Game.GameEventInfoPopup") == nullptr) {
        bundle = WithoutInfoPopup(bundle);
        // Other bytes than the shipped ones: served without the shipped bundle's hash.
        catalog["Groups"]["ev_spring_fair"].erase("Hash");
    }
    Content::Testing::WriteContent(
        Engine::FileSystem::Combine(Engine::ApplicationPaths::DataPath(), "Server"),
        catalog.dump(), {{"ev_spring_fair", bundle}});
    Engine::Resources::Register("GameEventsViewLibrary", [] {
        auto library = Engine::ScriptableObject::CreateInstance<GameEventsViewLibrary>();
        EXPECT_TRUE(Runtime::PopulateFromJsonText(
            ReadShippedFile(SourceTree::Assets() / "Resources" / "GameEventsViewLibrary.json"),
            *library));
        return library;
    });
}

}  // namespace Game::Testing
