/*
 * Reads one scene out of a content group's bundle, a JSON object keyed by scene name, and filters
 * its components before parsing it as a scene file. Components of left-out types are dropped
 * whole; the rest lose the left-out fields.
 */
#include "ui/screens/shipped_content_scene_test_support.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "testing/source_tree.h"

namespace Loomwork::UI::Testing {

std::shared_ptr<const Engine::SceneFile>
ShippedContentSceneFile(const std::string& group, const std::string& name,
                        const std::set<std::string>& leftOutTypes,
                        const std::set<std::string>& leftOutFields) {
    std::ifstream file(SourceTree::Assets() / "Content" / (group + ".bundle"));
    std::stringstream text;
    text << file.rdbuf();
    // A missing bundle gives empty text, on which parse throws; an unknown scene name makes at()
    // throw.
    nlohmann::ordered_json sceneJson = nlohmann::ordered_json::parse(text.str()).at(name);
    for (auto& object : sceneJson.at("objects")) {
        nlohmann::ordered_json kept = nlohmann::ordered_json::array();
        // By value: the copy can be trimmed and moved from, and the filtered list replaces the
        // original after the loop.
        for (auto component : object.at("components")) {
            if (leftOutTypes.contains(component.value("type", ""))) {
                continue;
            }
            if (component.contains("fields")) {
                for (const std::string& field : leftOutFields) {
                    // Erasing a key that isn't there does nothing.
                    component["fields"].erase(field);
                }
            }
            kept.push_back(std::move(component));
        }
        object["components"] = std::move(kept);
    }
    return Engine::SceneFile::Parse(name, sceneJson.dump());
}

}  // namespace Loomwork::UI::Testing
