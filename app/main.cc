// The game, headless.
#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"Island adventure game, headless."};
    CLI11_PARSE(app, argc, argv);
    return 0;
}
