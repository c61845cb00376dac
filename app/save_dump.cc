// Prints a player save file as readable JSON, so a person can look inside a save. Any failure
// is printed with the file and the reason, and the exit code is 1.
#include "save/save_dump.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/file_stream.h"
#include "platform/runtime/exception.h"
#include "save/game_save_data.h"

int main(int argc, char** argv) {
    Game::SaveDumpOptions options;
    if (std::optional<int> exitCode = Game::ParseCommandLine(argc, argv, options)) {
        return *exitCode;
    }
    std::string path = options.file;
    if (path.empty()) {
        path = (std::filesystem::path(Engine::ApplicationPaths::PersistentDataPath())
                / std::string(Game::GameSaveData::kFileName))
                   .string();
    }
    try {
        std::unique_ptr<Engine::FileStream> stream = Engine::FileStream::OpenRead(path);
        std::vector<std::uint8_t> bytes = Engine::ReadToEnd(*stream);
        stream->Close();
        std::cout << (options.gameJson ? Game::SaveDump::ToGameJson(bytes)
                                       : Game::SaveDump::ToReadableJson(bytes))
                  << '\n';
    } catch (const Runtime::IOException& error) {
        std::cerr << error.Message() << '\n';  // names the file
        return 1;
    } catch (...) {
        std::cerr << "'" << path << "': " << Runtime::ExceptionMessage(std::current_exception())
                  << '\n';
        return 1;
    }
    return 0;
}
