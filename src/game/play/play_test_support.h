#pragma once

// For the play layer's tests: the "LevelCanvas" template in the test's data folder and its
// component type registered.

#include <filesystem>
#include <fstream>

#include "game/play/game_play_component_types.h"
#include "platform/engine/scoped_test_folders.h"

namespace Game::Testing {

inline void AddLevelCanvasTemplate(const Engine::ScopedTestFolders& folders) {
    RegisterGamePlayComponentTypes();
    std::filesystem::create_directories(folders.Data() / "prefabs");
    std::ofstream(folders.Data() / "prefabs/LevelCanvas.json")
        << R"({"objects": [{"id": 1, "name": "LevelCanvas",
                            "components": [{"id": 2, "type": "GameSession"}]}]})";
}

}  // namespace Game::Testing
