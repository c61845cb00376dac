// The main of every test program. The tests run with a home and a data folder of their own, made
// fresh for the process and removed after it, so that no test reads or writes the saves,
// preferences or service state of the user who runs them (the game keeps them under
// $XDG_DATA_HOME, else under $HOME/.local/share).

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

std::filesystem::path MakeOwnFolder() {
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) {
        base = "/tmp";
    }
    std::string pattern = (base / "island-game-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::fprintf(stderr, "test main: cannot make a data folder under %s: %s\n", base.c_str(),
                     std::strerror(errno));
        std::exit(1);
    }
    return pattern;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const std::filesystem::path folder = MakeOwnFolder();
    const std::filesystem::path home = folder / "home";
    const std::filesystem::path dataHome = home / ".local" / "share";
    std::error_code error;
    std::filesystem::create_directories(dataHome, error);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    const int result = RUN_ALL_TESTS();
    std::filesystem::remove_all(folder, error);
    return result;
}
