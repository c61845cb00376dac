// Prints a player save file as readable JSON, so a person can look inside a save.
#include "save/save_dump.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "platform/engine/application_paths.h"
#include "platform/runtime/exception.h"
#include "save/game_save_data.h"

int main(int argc, char** argv) {
    CLI::App app{"Prints a player save file as readable JSON."};
    std::string path = (std::filesystem::path(Engine::ApplicationPaths::PersistentDataPath())
                        / std::string(Game::GameSaveData::kFileName))
                           .string();
    app.add_option("file", path, "The save file (default: the game's current save)");
    CLI11_PARSE(app, argc, argv);

    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "Cannot open '" << path << "'.\n";
        return 1;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    try {
        std::cout << Game::SaveDump::ToReadableJson(bytes) << '\n';
    } catch (const Runtime::InvalidDataException& error) {
        std::cerr << "'" << path << "': " << error.Message() << '\n';
        return 1;
    }
    return 0;
}
