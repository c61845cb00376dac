// Loading the built-in settings against a plain parse of the same files, and the lookup of a
// lazy first-match index against the size of its list.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "settings/game_settings_loader.h"
#include "settings/lazy_first_match_index.h"

namespace {

std::vector<std::filesystem::path> SettingsFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(Game::GameSettingsLoader::BuiltInFolder())) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    return files;
}

void BM_LoadBuiltInSettings(benchmark::State& state) {
    const std::filesystem::path folder = Game::GameSettingsLoader::BuiltInFolder();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Game::GameSettingsLoader::Load(folder));
    }
}

BENCHMARK(BM_LoadBuiltInSettings);

// The floor: reading and parsing every file of the settings folder, building nothing.
void BM_ParseBuiltInSettingsFiles(benchmark::State& state) {
    const std::vector<std::filesystem::path> files = SettingsFiles();
    for (auto _ : state) {
        for (const auto& file : files) {
            std::ifstream stream(file, std::ios::binary);
            std::ostringstream text;
            text << stream.rdbuf();
            benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text.str()));
        }
    }
}

BENCHMARK(BM_ParseBuiltInSettingsFiles);

struct Descriptor {
    std::string id;

    const std::string& Id() const { return id; }
};

void BM_FirstMatchLookup(benchmark::State& state) {
    std::vector<Descriptor> list;
    for (int i = 0; i < state.range(0); ++i) {
        list.push_back({"Product_" + std::to_string(i)});
    }
    Game::LazyFirstMatchIndex<Descriptor, &Descriptor::Id> index;
    const std::string last = list.back().id;
    benchmark::DoNotOptimize(index.Find(list, last));  // builds the index
    for (auto _ : state) {
        benchmark::DoNotOptimize(index.Find(list, last));
    }
}

BENCHMARK(BM_FirstMatchLookup)->RangeMultiplier(10)->Range(10, 100000);

}  // namespace

BENCHMARK_MAIN();
