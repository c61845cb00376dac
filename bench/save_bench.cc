// Saving the player save. Targets: writing the document of a late-game player (thousands of
// storage entries and emitter records) costs at most 2x building the same document by hand with
// libbson; a save request refused by the one-second throttle serializes nothing.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <bson/bson.h>

#include "bench/paired_comparison.h"
#include "platform/runtime/bson_codec.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/process_resets.h"
#include "save/game_save_data.h"

namespace {

using Game::GameSaveData;
using Game::ResourceType;

// What a late-game player holds: every resource type once in the player storage, three types
// in each of 1500 world storages, 2000 emitter revive times, 1000 emitter healths, 500 covers.
struct LateGame {
    struct Storage {
        std::string id;
        std::vector<std::pair<ResourceType, int>> amounts;
        int limit;
    };

    std::vector<Storage> storages;
    std::vector<std::pair<std::string, std::int64_t>> reviveTimes;  // Unix milliseconds
    std::vector<std::pair<std::string, float>> healths;
    std::vector<std::string> covers;

    LateGame() {
        Storage player{"PlayerStorage", {}, 50000};
        for (const auto& member : Runtime::EnumMembers<ResourceType>()) {
            if (member.value != ResourceType::None && !member.IsObsolete()
                && !Game::ResourceStorageContainer::IsCurrency(member.value)
                && member.value != ResourceType::Lava) {
                player.amounts.emplace_back(member.value, 7);
            }
        }
        storages.push_back(std::move(player));
        for (int i = 0; i < 1500; ++i) {
            storages.push_back(
                {"DistantIsland_" + std::to_string(i % 60) + "_building_" + std::to_string(i),
                 {{ResourceType::Wood, i + 1},
                  {ResourceType::Stone, 2},
                  {ResourceType::IronOre, 3}},
                 100000});
        }
        for (int i = 0; i < 2000; ++i) {
            reviveTimes.emplace_back("Level_emitter_" + std::to_string(i),
                                     1767225600000 + std::int64_t{i} * 1000);
        }
        for (int i = 0; i < 1000; ++i) {
            healths.emplace_back("Level_emitter_" + std::to_string(i),
                                 0.25f * static_cast<float>(i % 4));
        }
        for (int i = 0; i < 500; ++i) {
            covers.push_back("cover_" + std::to_string(i));
        }
    }

    void FillSave(GameSaveData& save) const {
        for (const Storage& storage : storages) {
            Game::ResourceStorageContainer& container = save.GetStorage(storage.id);
            container.SetResourcesLimit(storage.limit);
            for (auto [type, amount] : storage.amounts) {
                container.AddResource(type, amount, "bench", true);
            }
        }
        for (const auto& [id, milliseconds] : reviveTimes) {
            save.SetEmitterReviveTime(id, Runtime::FromUnixTimeMilliseconds(milliseconds));
        }
        for (const auto& [id, health] : healths) {
            save.SetEmitterHealth(id, health);
        }
        for (const std::string& cover : covers) {
            save.HideResourceEmitterCover(cover);
        }
        save.SetMoney(125000, "bench");
        save.SetTickets(40, "bench");
        save.SetIsMultiConverterEnabled(true);
        save.OnBeforeSave();
    }
};

const LateGame& Player() {
    static const LateGame player;
    return player;
}

void AppendInt32(bson_t* document, const char* key, std::int32_t value) {
    bson_append_int32(document, key, -1, value);
}

void AppendBool(bson_t* document, const char* key, bool value) {
    bson_append_bool(document, key, -1, value);
}

void AppendStorage(bson_t* storages, const LateGame::Storage& storage) {
    bool isPlayer = storage.id == "PlayerStorage";
    bson_t container;
    bson_t child;
    char index[16];
    const char* key = nullptr;
    bson_append_document_begin(storages, storage.id.c_str(), -1, &container);
    bson_append_document_begin(&container, "r", -1, &child);
    for (auto [type, amount] : storage.amounts) {
        std::string_view name = Runtime::FindEnumMember(type)->name;
        bson_append_int32(&child, name.data(), static_cast<int>(name.size()), amount);
    }
    bson_append_document_end(&container, &child);
    bson_append_array_begin(&container, "ur", -1, &child);
    std::uint32_t i = 0;
    int total = 0;
    for (auto [type, amount] : storage.amounts) {
        bson_uint32_to_string(i++, &key, index, sizeof index);
        AppendInt32(&child, key, static_cast<std::int32_t>(type));
        if (!isPlayer || !Game::ResourceStorageContainer::IsZeroPlaceResource(type)) {
            total += amount;
        }
    }
    bson_append_array_end(&container, &child);
    AppendInt32(&container, "rt", total);
    AppendInt32(&container, "rl", storage.limit);
    AppendBool(&container, "ps", isPlayer);
    bson_append_document_end(storages, &container);
}

// The document ToBson writes for the same save, key for key, built with libbson directly.
std::vector<std::uint8_t> HandBuilt(const LateGame& player) {
    bson_t document = BSON_INITIALIZER;
    bson_t child;
    char index[16];
    const char* key = nullptr;

    AppendBool(&document, "MuteMusic", false);
    AppendBool(&document, "MuteSfx", false);
    AppendBool(&document, "IsHapticEnabled", true);
    bson_append_array_begin(&document, "_currencies", -1, &child);
    AppendInt32(&child, "0", 125000);
    AppendInt32(&child, "1", 40);
    bson_append_array_end(&document, &child);
    bson_append_utf8(&document, "PlayerName", -1, "", 0);
    bson_append_array_begin(&document, "_levelUprewards", -1, &child);
    bson_append_array_end(&document, &child);
    AppendInt32(&document, "_levelIndex", 0);
    AppendBool(&document, "IsRateAppShown", false);
    AppendInt32(&document, "NoAdsOfferImpressions", 0);
    AppendInt32(&document, "WatchedRewardedVideoCount", 0);
    AppendBool(&document, "_isDiscordRewardReceived", false);
    AppendBool(&document, "_isFacebookRewardReceived", false);
    AppendBool(&document, "_isSocialPopupWasDisplayed", false);
    AppendBool(&document, "_isCloudSaveActivated", false);
    bson_append_null(&document, "_cloudSaveInstanceId", -1);
    bson_append_date_time(&document, "CloudSaveTime", -1, -62135596800000);
    AppendBool(&document, "IsCloudSaveFirstSyncRequired", true);
    AppendBool(&document, "IsCloudSaveChangedManually", false);
    AppendBool(&document, "QuillKitIsPremium", false);
    AppendInt32(&document, "_vipChestReadyTime", 0);
    AppendInt32(&document, "_clanmatesHelpedCount", 0);
    AppendBool(&document, "ChatTutorialCompleted", false);
    AppendBool(&document, "ClanScreenTutorialCompleted", false);
    AppendBool(&document, "ClanBuildingTutorialCompleted", false);
    AppendInt32(&document, "DataVersion", 26);
    AppendInt32(&document, "OriginalDataVersion", 26);
    AppendInt32(&document, "SpecialMineDataVersion", 26);
    AppendBool(&document, "_fishMigrationCompleted", false);
    AppendBool(&document, "_showNew55IslandVersionMigrationScreen", false);
    AppendBool(&document, "_isUserWithOldSpecialMineSettings", false);
    AppendBool(&document, "_isUserWithOldSpecialMineSettings2", false);
    AppendInt32(&document, "_resourceMinesGradesLevel", -1);
    AppendBool(&document, "IsHoldingAnimal", false);

    bson_append_document_begin(&document, "_resourceStorages", -1, &child);
    for (const LateGame::Storage& storage : player.storages) {
        AppendStorage(&child, storage);
    }
    bson_append_document_end(&document, &child);
    AppendBool(&document, "_scrollsCounterEnabled", false);
    AppendBool(&document, "_gemsCounterEnabled", false);
    bson_append_document_begin(&document, "_emittersToReviveTimeLeftMap2", -1, &child);
    for (const auto& [id, milliseconds] : player.reviveTimes) {
        bson_append_date_time(&child, id.c_str(), -1, milliseconds);
    }
    bson_append_document_end(&document, &child);
    bson_append_document_begin(&document, "_emittersHealthMap2", -1, &child);
    for (const auto& [id, health] : player.healths) {
        bson_append_double(&child, id.c_str(), -1, health);
    }
    bson_append_document_end(&document, &child);
    bson_append_array_begin(&document, "_hiddenResourceEmitterCovers", -1, &child);
    std::uint32_t i = 0;
    for (const std::string& cover : player.covers) {
        bson_uint32_to_string(i++, &key, index, sizeof index);
        bson_append_utf8(&child, key, -1, cover.c_str(), -1);
    }
    bson_append_array_end(&document, &child);
    AppendBool(&document, "_isLavaStorageTutorialCompleted", false);
    AppendBool(&document, "_isMultyConverterEnabled", true);

    std::vector<std::uint8_t> bytes(bson_get_data(&document),
                                    bson_get_data(&document) + document.len);
    bson_destroy(&document);
    return bytes;
}

const GameSaveData& LateGameSave() {
    static const std::unique_ptr<GameSaveData> save = [] {
        auto made = std::make_unique<GameSaveData>();
        Player().FillSave(*made);
        // The comparison is only fair for the same document.
        if (Runtime::ToBson(*made) != HandBuilt(Player())) {
            std::fprintf(stderr, "The hand-built document differs from the save's.\n");
            std::abort();
        }
        return made;
    }();
    return *save;
}

// Both writers interleaved in one process (paired_comparison.h): "ratio" is the median of
// declared / hand-built over the rounds.
void BM_WriteLateGameSave_DeclaredVsHand(benchmark::State& state) {
    const GameSaveData& save = LateGameSave();
    const LateGame& player = Player();
    state.counters["bytes"] = static_cast<double>(Runtime::ToBson(save).size());
    Bench::ComparePaired(
        state, [&] { benchmark::DoNotOptimize(Runtime::ToBson(save)); },
        [&] { benchmark::DoNotOptimize(HandBuilt(player)); }, 10);
}

BENCHMARK(BM_WriteLateGameSave_DeclaredVsHand)->Iterations(51)->Unit(benchmark::kMillisecond);

// Counts the writes the save base asks for; a refused request must not reach it.
class CountingProvider : public Halden::Storage::IDataProviderMutable<GameSaveData> {
public:
    CountingProvider() : _data(std::make_shared<GameSaveData>()) { Player().FillSave(*_data); }

    std::shared_ptr<GameSaveData> Data() const override { return _data; }

    void SetData(std::shared_ptr<GameSaveData> data) override { _data = std::move(data); }

    bool HasData() const override { return _data != nullptr; }

    void Save() override {
        ++saves;
        std::vector<std::uint8_t> bytes = Runtime::ToBson(*_data);
        benchmark::DoNotOptimize(bytes.data());
    }

    void Delete() override {}

    void LoadOrCreate() override {}

    void Clear() override { _data = nullptr; }

    int saves = 0;

private:
    std::shared_ptr<GameSaveData> _data;
};

void BM_RefusedThrottledSave(benchmark::State& state) {
    Runtime::Clock::UseManualTime();
    Runtime::ResetProcessState();
    auto provider = std::make_shared<CountingProvider>();
    Loomwork::LoomGameSaveData::SetDataProvider<GameSaveData>(provider);
    Runtime::Clock::Advance(2'000'000'000);
    GameSaveData::SaveSafely(true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(GameSaveData::SaveSafely());
    }
    state.counters["writes"] = provider->saves - 1;
    Runtime::ResetProcessState();
    Runtime::Clock::UseSystemTime();
}

BENCHMARK(BM_RefusedThrottledSave);

}  // namespace

BENCHMARK_MAIN();
