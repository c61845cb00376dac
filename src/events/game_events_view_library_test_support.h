#pragma once

// The shipped event looks for the content tests: the built-in catalogue and the spring fair's
// bundle as the content server's, and the built-in view library as the "GameEventsViewLibrary"
// resource. Call inside a content test, whose folders and scene are set up.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "events/game_events_view_library.h"
#include "platform/content/content_test_support.h"
#include "platform/engine/file_system.h"
#include "platform/engine/resources.h"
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

inline void ServeShippedEventLooks() {
    Engine::UI::RegisterComponentTypes();
    RegisterEventsComponentTypes();
    const std::filesystem::path content = SourceTree::Assets() / "Content";
    Content::Testing::WriteContent(
        Engine::FileSystem::Combine(Engine::ApplicationPaths::DataPath(), "Server"),
        ReadShippedFile(content / "catalog.json"),
        {{"ev_spring_fair", ReadShippedFile(content / "ev_spring_fair.bundle")}});
    Engine::Resources::Register("GameEventsViewLibrary", [] {
        auto library = Engine::ScriptableObject::CreateInstance<GameEventsViewLibrary>();
        EXPECT_TRUE(Runtime::PopulateFromJsonText(
            ReadShippedFile(SourceTree::Assets() / "Resources" / "GameEventsViewLibrary.json"),
            *library));
        return library;
    });
}

}  // namespace Game::Testing
