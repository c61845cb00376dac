// The mine's chunk source: lookups and their errors, the queue it draws, and the built-in data
// that a new mine of the shipped settings is dug from.

#include "minigames/mine/mine_mini_game_data_source.h"

#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/application_paths.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/mine_and_free_paid_offers_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"
#include "settings/game_settings_loader.h"
#include "settings/mine_mini_game_settings.h"
#include "testing/source_tree.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A chunk of `height` lines of one cell type, as its JSON.
std::string ChunkJson(int height, int type = 1, int width = MineMiniGame::Width) {
    // Builds one column and repeats it, so all columns are equally high. ChunkJson(2, 1, 3) gives
    // three columns of two cells of type 1.
    std::string column = "[";
    for (int y = 0; y < height; ++y) {
        // The comma goes before each cell but the first, as JSON allows none after the last.
        column += std::string(y > 0 ? "," : "") + R"({"Type":)" + std::to_string(type)
                  + R"(,"ResourceType":-1,"Health":1})";
    }
    column += "]";
    std::string grid = R"({"_grid":[)";
    for (int x = 0; x < width; ++x) {
        grid += (x > 0 ? "," : "") + column;
    }
    return grid + "]}";
}

// The reset is a base class, so it is built before the constructor body installs the settings and
// destroyed after the source.
class MineDataSourceTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    MineDataSourceTest() {
        // Mine "m" names set 7, though the source has only two, to exercise the clamping of
        // indexes. Mine "bare" has a fallback but no fields and no deprecated names.
        Testing::InstallSettings(R"({"_mineMiniGameSettings": {"_mineMiniGameSettingsCollection": [
            {"_mineMiniGameid": "m", "_fields": [{"_list": [0, 7]}], "_firstField": ["s"],
             "_deprecatedChunks": ["a_old", "hall_old"], "_fallbackChunk": "hall"},
            {"_mineMiniGameid": "bare", "_fallbackChunk": "hall"}]}})");
        Runtime::PopulateFromJsonText(SourceText(), Runtime::RecordRef(source));
    }

    // Set 0: "a", the deprecated "a_old", the five-column "narrow" and the unreadable "broken";
    // set 1: "b" of stone; halls "hall" (rooms) and the deprecated "hall_old"; the rock "s".
    static std::string SourceText() {
        // Each chunk is JSON kept as a string inside JSON; dump() escapes its quotes so that the
        // outer text still parses.
        auto text = [](const std::string& name, const std::string& chunk) {
            nlohmann::json entry{{"_name", name}, {"_text", chunk}};
            return entry.dump();
        };
        return R"({"_chunkSets": [{"_list": [)" + text("a", ChunkJson(10)) + ","
               + text("a_old", ChunkJson(10)) + "," + text("narrow", ChunkJson(10, 1, 5)) + ","
               + text("broken", "{not json") + R"(]}, {"_list": [)" + text("b", ChunkJson(10, 2))
               + R"(]}], "_chunkHalls": {"_list": [)" + text("hall", ChunkJson(10, 4)) + ","
               + text("hall_old", ChunkJson(10, 4)) + R"(]}, "_specialChunks": {"_list": [)"
               + text("s", ChunkJson(10, 3)) + "]}}";
    }

    MineMiniGameDataSource source;
};

// Each list is built from its own cell type, so the type of the top left cell tells which list a
// grid came from. Room stands for the fallback hall.
TEST_F(MineDataSourceTest, ChunksAreFoundInSetsHallsAndSpecialsElseTheFallback) {
    struct Case {
        const char* name;
        MineCellType type;
        std::vector<std::string> errors;
    };

    std::vector<Case> cases{
        {"b", MineCellType::Stone, {}},
        {"hall", MineCellType::Room, {}},
        {"s", MineCellType::Rock, {}},
        {"nowhere", MineCellType::Room, {"Can't find chunk with name nowhere"}},
        // Unreadable or of another width: not a chunk, so the fallback comes.
        {"narrow",
         MineCellType::Room,
         {"The mine chunk \"narrow\" is not a chunk 6 columns wide."}},
        {"broken",
         MineCellType::Room,
         {"The mine chunk \"broken\" is not a chunk 6 columns wide."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps the messages apart; an empty list of errors asserts
        // that the lookup logged nothing.
        Runtime::ConsoleCapture console;
        auto grid = source.GetChunk(c.name, "m");
        ASSERT_TRUE(grid.has_value());
        EXPECT_EQ(grid->size(), 6u);
        EXPECT_EQ((*grid)[0][0].Type, c.type);
        EXPECT_EQ(console.Messages(), c.errors);
    }
    Runtime::ConsoleCapture console;
    // An unknown mine has no fallback to offer, so both lookups fail and log, the chunk's first.
    EXPECT_FALSE(source.GetChunk("nowhere", "no mine").has_value());
    EXPECT_THAT(console.Messages(), ElementsAre("Can't find chunk with name nowhere",
                                                "Can't find fallback chunk with name "));
}

TEST_F(MineDataSourceTest, TheQueueIsOneFieldAndAHallWithoutDeprecatedNames) {
    // The draw is random, so one pass would prove little. Set 0 holds four names, one of them
    // deprecated; with an even draw, a missing filter would go unnoticed in 20 passes only about
    // 0.3% of the time (0.75 to the power of 20).
    for (int draw = 0; draw < 20; ++draw) {
        std::vector<std::string> next = source.GetNextChunks("m");
        // Two indexes in the field and the closing hall make three names. The assertion must stop
        // the test here, as the lines below index the vector.
        ASSERT_EQ(next.size(), 3u);
        EXPECT_NE(next[0], "a_old");
        EXPECT_EQ(next[1], "b") << "index 7 reads as the last set";
        // With "hall_old" deprecated a single hall is left, so this draw has a fixed result.
        EXPECT_EQ(next[2], "hall");
    }
    // One deprecated hall, one name to be kept and one deprecated name of set 0.
    std::vector<std::string> queue{"hall_old", "b", "a_old"};
    source.ValidateChunks(queue, "m");
    // A hall's replacement comes from the first set; the first set's usable chunks.
    EXPECT_NE(queue[0], "hall_old");
    // "b" is the only name in set 1, so getting it here would mean that the replacement came from
    // the wrong set.
    EXPECT_NE(queue[0], "b");
    // A name that is not deprecated stays as it is, in its place.
    EXPECT_EQ(queue[1], "b");
    EXPECT_NE(queue[2], "a_old");
    EXPECT_THAT(source.FirstChunks("m"), ElementsAre("s"));
}

TEST_F(MineDataSourceTest, NoFieldsOrSetsQueueOnlyAHall) {
    MineMiniGameDataSource empty;
    // Without sets the fields of "m" are skipped, and the draw from an empty hall list returns the
    // mine's fallback name.
    EXPECT_THAT(empty.GetNextChunks("m"), ElementsAre("hall")) << "the fallback, as no hall exists";
    // "bare" deprecates nothing, so either hall may come.
    EXPECT_THAT(source.GetNextChunks("bare"), ElementsAre(::testing::AnyOf("hall", "hall_old")));
}

// The shipped settings and chunks.
class BuiltInMineTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    // Runs before each test body, so the data path and the settings asset are in place before the
    // body first calls BuiltIn(), whose result then lasts for the whole process.
    BuiltInMineTest() {
        Engine::ApplicationPaths::SetDataPath(SourceTree::Assets().string());
        GameSettingsLoader::RegisterBuiltInAsset();
        RegisterCurrentSaveQueries();
        Testing::InstallSaveProvider(provider);
    }

    // Its initializer runs before the constructor body above, which already passes the provider
    // on.
    std::shared_ptr<Testing::RecordingProvider> provider =
        std::make_shared<Testing::RecordingProvider>();
};

TEST_F(BuiltInMineTest, EveryChunkTheMineNamesReadsAsAChunk) {
    // Opened before BuiltIn() is called, so that errors from a first load in this test are
    // captured too.
    Runtime::ConsoleCapture console;
    const MineMiniGameDataSource& builtIn = MineMiniGameDataSource::BuiltIn();
    const auto& mine =
        *GameSettings::Get().GetMineMiniGameSettings().GetMiniGameSettings("mine_mini_game");
    // Gathers the names in a set, so a chunk named in several places is read once.
    std::set<std::string> named(mine.FirstField().begin(), mine.FirstField().end());
    named.insert(mine.FallbackChunk());
    for (const auto& set : builtIn.ChunkSets()) {
        for (const auto& chunk : set._list) {
            named.insert(chunk._name);
        }
    }
    for (const auto& chunk : builtIn.ChunkHalls()._list) {
        named.insert(chunk._name);
    }
    EXPECT_EQ(builtIn.ChunkSets().size(), 2u);
    for (const std::string& name : named) {
        SCOPED_TRACE(name);
        // A chunk that does not read still yields a grid here, that of the fallback. Only the
        // check for an empty console at the end reveals it.
        auto grid = builtIn.GetChunk(name, "mine_mini_game");
        ASSERT_TRUE(grid.has_value());
        // One column is enough to measure, as a grid with columns of unequal height is refused
        // when it is read.
        EXPECT_EQ(grid->front().size(), static_cast<std::size_t>(MineMiniGame::ChunkSize));
    }
    for (const auto& field : mine.FieldList()) {
        for (int index : field.List()) {
            // GetNextChunks would clamp a wrong index without a word, so the shipped fields are
            // checked here. A negative index fails as well, since the cast makes it huge.
            EXPECT_LT(static_cast<std::size_t>(index), builtIn.ChunkSets().size());
        }
    }
    EXPECT_THAT(console.Messages(), ::testing::IsEmpty());
}

TEST_F(BuiltInMineTest, ANewMineIsDugFromTheFirstFieldAndSavedWhole) {
    GameSaveData& save = *provider->Data();
    auto container = AreaOf<MineAndFreePaidOffersArea>(save).GetMineMiniGameContainer();
    // Binding the source to a fresh save is what digs the mine; the checks below look at the state
    // it leaves.
    container->SetDataSource(MineMiniGameDataSource::BuiltIn(), "mine_mini_game");
    EXPECT_EQ(container->WayUpLine(), std::vector<bool>(MineMiniGame::Width, true));
    // Stops the test if there are too few lines, before Lines()[0] is read.
    ASSERT_GE(container->Lines().size(), 11u);
    for (const auto& cell : container->Lines()[0]) {
        EXPECT_TRUE(cell.IsOpen());
    }
    EXPECT_EQ(container->CurrentChunk(), "mine_first");
    EXPECT_EQ(AreaOf<ResourceStorageArea>(save).GetResourceForPlayer(
                  ResourceType::MineMiniGameToolPickaxe),
              20);

    // Saved, read back and bound again: the same grid.
    auto copy = Testing::Reread(save);
    auto loaded = AreaOf<MineAndFreePaidOffersArea>(*copy).GetMineMiniGameContainer();
    // This save already holds a mine, so binding must leave it as it was read. Digging again or
    // drawing more chunks would show in the comparisons below.
    loaded->SetDataSource(MineMiniGameDataSource::BuiltIn(), "mine_mini_game");
    EXPECT_EQ(loaded->Lines(), container->Lines());
    EXPECT_EQ(loaded->Chunks(), container->Chunks());
    EXPECT_EQ(loaded->ChunksAdded(), container->ChunksAdded());
    EXPECT_EQ(loaded->Distance(), container->Distance());
}

}  // namespace
}  // namespace Game
