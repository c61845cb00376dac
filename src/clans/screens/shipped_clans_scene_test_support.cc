/*
 * Reads one scene out of the clans bundle as JSON, removes the unwanted components and fields, and
 * parses what is left as a scene file.
 */
#include "clans/screens/shipped_clans_scene_test_support.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "testing/source_tree.h"

namespace Game::Clans {

std::shared_ptr<const Engine::SceneFile>
ShippedClansSceneFile(const std::string& name, const std::set<std::string>& leftOutTypes,
                      const std::set<std::string>& leftOutFields) {
    std::ifstream file(SourceTree::Assets() / "Content" / "clans.bundle");
    std::stringstream text;
    text << file.rdbuf();
    // Parsing throws on empty text, so an unreadable bundle fails here, as does a name the bundle
    // lacks. The ordered type keeps the members in file order.
    nlohmann::ordered_json sceneJson = nlohmann::ordered_json::parse(text.str()).at(name);
    for (auto& object : sceneJson.at("objects")) {
        nlohmann::ordered_json kept = nlohmann::ordered_json::array();
        for (auto component : object.at("components")) {
            if (leftOutTypes.contains(component.value("type", ""))) {
                continue;
            }
            // Indexing a missing "fields" would create a null, and erasing a key from null throws.
            // Erasing a field that isn't there does nothing.
            if (component.contains("fields")) {
                for (const std::string& field : leftOutFields) {
                    component["fields"].erase(field);
                }
            }
            kept.push_back(std::move(component));
        }
        object["components"] = std::move(kept);
    }
    return Engine::SceneFile::Parse(name, sceneJson.dump());
}

}  // namespace Game::Clans
