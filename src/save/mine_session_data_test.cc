// The mine's session record: what each step of a session counts and reports.

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "resources/resource_set.h"
#include "save/current_save_queries.h"
#include "save/game_save_data.h"
#include "save/mine_analytics_services.h"
#include "save/mine_chunk_source.h"
#include "save/mine_mini_game_records.h"
#include "save/player_storage.h"
#include "save/save_test_support.h"

namespace Game::MineMiniGame {
namespace {

using ::testing::ElementsAre;

// Entries come out in the map's own order, so the expected strings below depend on it. An empty
// map prints as "{}", and two entries as "{Ground:3,Stone:1}".
std::string Counts(const auto& counts) {
    std::string text;
    for (const auto& [key, count] : counts) {
        text += (text.empty() ? "" : ",") + Runtime::EnumName(key) + ":" + std::to_string(count);
    }
    return "{" + text + "}";
}

// Gives, for example, "m s1 u0 {...}": the mine, the session number, the tool-use number and the
// tool amounts.
std::string Head(const MineReport& report) {
    return report.mineId + " s" + std::to_string(report.sessionNum) + " u"
           + std::to_string(report.toolUseNum) + " " + Counts(report.toolsAmount);
}

// Column first, then depth: "(4, 7) Ground".
std::string Where(const MineReportBlock& block) {
    return "(" + std::to_string(block.index) + ", " + std::to_string(block.depth) + ") "
           + Runtime::EnumName(block.type);
}

// Every report as one line.
class RecordingMineAnalytics final : public Game::MineAnalyticsServices {
public:
    // Kept in the order of the calls, so a test checks sequence as well as content. Tests clear it
    // to drop the lines of their setup.
    std::vector<std::string> lines;

    void TrackMiniGameStart(const std::string& id) override { lines.push_back("start " + id); }

    void TrackMiniGameSessionStart(const MineReport& report, int depth) override {
        lines.push_back("session_start " + Head(report) + " meter " + std::to_string(depth));
    }

    void TrackMiniGameSessionEnd(const MineReport& report, int seconds, int depth, int progress,
                                 const ResourceCounts& toolsUsed, const CellCounts& destroyed,
                                 const ResourceCounts& received,
                                 const ResourceCounts& toolsBuy) override {
        lines.push_back("session_end " + Head(report) + " " + std::to_string(seconds) + "s meter "
                        + std::to_string(depth) + " +" + std::to_string(progress) + " "
                        + Counts(toolsUsed) + " " + Counts(destroyed) + " " + Counts(received) + " "
                        + Counts(toolsBuy));
    }

    void TrackMiniGameToolsUse(const MineReport& report, const MineReportBlock& block,
                               const CellCounts& destroyed, ResourceType tool, int progress,
                               const ResourceCounts& resourcesGet, const ResourceCounts& toolsBuy,
                               const std::vector<ResourceType>&) override {
        // The list of resource types is left out of this line; its size shows up in the
        // resource_show line that follows each tool use.
        lines.push_back("tools_use " + Head(report) + " " + Where(block) + " "
                        + Runtime::EnumName(tool) + " " + Counts(destroyed) + " +"
                        + std::to_string(progress) + " " + Counts(resourcesGet) + " "
                        + Counts(toolsBuy));
    }

    void TrackMiniGameResourceShow(const MineReport& report,
                                   const std::vector<ResourceType>& resources) override {
        lines.push_back("resource_show " + Head(report) + " " + std::to_string(resources.size()));
    }

    void TrackMinigameToolsBuyShow(const MineReport& report, const MineReportBlock& block, int,
                                   const ResourceCounts&) override {
        lines.push_back("tools_buy_show " + Head(report) + " " + Where(block));
    }

    void TrackMinigameToolsBuy(const MineReport& report, const MineReportBlock&, ResourceType tool,
                               int amount, int price, const ResourceCounts& toolsBuy) override {
        // The block is not printed, so the tests do not pin which block a purchase is reported
        // with.
        lines.push_back("tools_buy " + Head(report) + " " + Runtime::EnumName(tool) + " x"
                        + std::to_string(amount) + " price " + std::to_string(price) + " "
                        + Counts(toolsBuy));
    }

    void TrackMiniGameChestShow(const MineReport& report, const MineReportBlock& block,
                                MineSpecialContentType chest) override {
        lines.push_back("chest_show " + Head(report) + " " + Where(block) + " "
                        + Runtime::EnumName(chest));
    }

    void TrackMiniGameChestTap(const MineReport&, const MineReportBlock& block,
                               MineSpecialContentType chest, const std::string& id) override {
        // No head is printed for a tap or for a chest opening, which leaves the block and the
        // chest type as the things compared.
        lines.push_back("chest_tap " + Where(block) + " " + Runtime::EnumName(chest) + " " + id);
    }

    void TrackMiniGameOpenChest(const MineReport&, const MineReportBlock& block,
                                MineSpecialContentType chest, const std::string& id,
                                const std::vector<ResourceSet>& reward) override {
        lines.push_back("chest_open " + Where(block) + " " + Runtime::EnumName(chest) + " " + id
                        + " " + std::to_string(reward.size()));
    }

    void TrackMiniGameOpenProgressChest(const MineReport& report, const std::string& id, int value,
                                        int chestNum, const std::vector<ResourceSet>&) override {
        // The number after "#" is the running count of progress chests, while the one before it is
        // the progress bar's value.
        lines.push_back("progress_chest " + Head(report) + " " + id + " " + std::to_string(value)
                        + " #" + std::to_string(chestNum));
    }
};

// Chunks of ground whose sixth line holds a chest in column 2.
class ChestChunks final : public IChunkSource {
public:
    std::optional<ChunkGrid> GetChunk(std::string_view, std::string_view) const override {
        Cell ground;
        ground.Type = MineCellType::Ground;
        ground.Health = 1;
        // The grid is indexed by column and then by line, so grid[2][5] is column 2 of the sixth
        // line. Every other cell stays plain ground with a health of 1.
        ChunkGrid grid(Width, std::vector<Cell>(ChunkSize, ground));
        grid[2][5].ContentType = CellContentType::Special;
        grid[2][5].SpecialContentType = MineSpecialContentType::Chest;
        return grid;
    }

    // The first chunk and every next one have the same id, so the mine never runs out and the
    // chest pattern repeats with each chunk.
    std::vector<std::string> FirstChunks(std::string_view) const override { return {"c"}; }

    std::vector<std::string> GetNextChunks(std::string_view) const override { return {"c"}; }

    bool IsDeprecatedChunk(const std::optional<std::string>&, std::string_view) const override {
        return false;
    }

    // Leaves the list untouched, so the chunk ids the mine holds are the ones given above.
    void ValidateChunks(std::vector<std::string>&, std::string_view) const override {}
};

// The reset base is built before the members below and destroyed after them, so it encloses the
// whole life of the save, the recorders and the mine.
class MineSessionTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    // Members are already built when this body runs, so the provider and recorders can be
    // installed straight away. The provider goes in before anything is added to its data, and the
    // mine is bound last, once settings, save and analytics are all in place.
    MineSessionTest() {
        Testing::InstallSettings(R"({"_mineMiniGameSettings": {}})");
        RegisterCurrentSaveQueries();
        Testing::InstallSaveProvider(provider);
        GameSaveServices::SetCurrent(services);
        Game::MineAnalyticsServices::SetCurrent(analytics);
        // These four pickaxes are the "MineMiniGameToolPickaxe:4" in each expected head; the other
        // three tools stay at 0.
        provider->Data()->AddResource(std::string(PlayerStorage::kPlayerStorageId),
                                      ResourceType::MineMiniGameToolPickaxe, 4, "p");
        container.SetDataSource(chunks, "m");
    }

    // Takes the two recorders out again, so that nothing run after this test can reach them
    // through Current().
    ~MineSessionTest() override {
        Game::MineAnalyticsServices::SetCurrent(nullptr);
        GameSaveServices::SetCurrent(nullptr);
    }

    std::shared_ptr<Testing::RecordingProvider> provider =
        std::make_shared<Testing::RecordingProvider>();
    std::shared_ptr<Testing::RecordingServices> services =
        std::make_shared<Testing::RecordingServices>();
    std::shared_ptr<RecordingMineAnalytics> analytics = std::make_shared<RecordingMineAnalytics>();
    // Declared ahead of the container, so it is destroyed after it and the source outlives the
    // mine bound to it.
    ChestChunks chunks;
    Container container;
};

// Two counters with different owners are told apart here. The session number belongs to each
// container's record, so "m" reaches s2 while "n" begins at s1. The first-run flag belongs to the
// save, so "start" appears once, for "m", and not for "n".
TEST_F(MineSessionTest, SessionsCountAndTheSavesFirstStartIsReportedOnce) {
    EXPECT_TRUE(analytics->lines.empty()) << "binding appends chests before any session";
    container.StartSession();
    container.StartSession();
    Container other;
    other.SetDataSource(chunks, "n");
    other.StartSession();
    EXPECT_THAT(analytics->lines, ElementsAre("start m",
                                              "session_start m s1 u0 {MineMiniGameToolDynamite:0,"
                                              "MineMiniGameToolDrill:0,MineMiniGameToolPickaxe:4,"
                                              "MinePickaxeEvent:0} meter 0",
                                              "session_start m s2 u0 {MineMiniGameToolDynamite:0,"
                                              "MineMiniGameToolDrill:0,MineMiniGameToolPickaxe:4,"
                                              "MinePickaxeEvent:0} meter 0",
                                              "session_start n s1 u0 {MineMiniGameToolDynamite:0,"
                                              "MineMiniGameToolDrill:0,MineMiniGameToolPickaxe:4,"
                                              "MinePickaxeEvent:0} meter 0"));
    EXPECT_FALSE(provider->Data()->IsMiniGameFirstRun());
    // Asking for the data must not begin a third session: the record exists, so the number stays
    // at 2.
    EXPECT_EQ(container.GetSessionData().SessionNum(), 2);
}

// Walks one session through a tool use, a purchase, a chest tap, a chest opening and a progress
// chest, and then compares all the lines at once, so the order of the reports is checked too.
TEST_F(MineSessionTest, ToolUsesChestsAndPurchasesReportTheSessionsState) {
    container.StartSession();
    analytics->lines.clear();
    // The reference stays good for the whole test because the container keeps the same record.
    MinigameSessionData& session = container.GetSessionData();
    // The first chunk's chest (line 6 of the mine) entered the window before the session.
    for (int i = 0; i < 2; ++i) {
        // Two removed lines take the depth from 0 to 2, which is the "+2" progress in the
        // tools_use line.
        container.RemoveLine();
    }
    CellCounts destroyed;
    destroyed.insert_or_assign(MineCellType::Ground, 3);
    ResourceCounts got;
    got.insert_or_assign(ResourceType::Stone, 2);
    session.TrackUseTool(ResourceType::MineMiniGameToolDrill, 4, 7, MineCellType::Ground, destroyed,
                         got, {ResourceType::Stone});
    EXPECT_EQ(session.ToolUseNum(), 1);
    EXPECT_EQ(session.LastBlockType(), MineCellType::Ground);
    EXPECT_EQ(session.LastBlockIndex(), 4);
    EXPECT_EQ(session.LastBlockDepth(), 7);
    // The price is passed through unchanged, so -1 comes out as "price -1".
    session.TrackBuyMoreTools(ResourceType::MineMiniGameToolDynamite, 2, -1);
    session.TrackChestTap(MineCellType::Empty, 3, 9, MineSpecialContentType::AncientChest, "c1");
    // No block or chest type is given here; the line expected below repeats (3, 9) and
    // AncientChest from the tap.
    session.TrackChestOpen("c1", {ResourceSet::Create(ResourceType::Money, 5)});
    session.TrackProgessChestOpen("p", 25, {});
    // One tool use gives two lines, tools_use and resource_show. Its bought map is still "{}"
    // because the purchase comes later. After the purchase the dynamite amount in the head stays 0
    // while the last map shows 2: the session counts what was bought, but the head reads the
    // storage, which nothing here has filled.
    EXPECT_THAT(
        analytics->lines,
        ElementsAre(
            "tools_use m s1 u1 {MineMiniGameToolDynamite:0,MineMiniGameToolDrill:0,"
            "MineMiniGameToolPickaxe:4,MinePickaxeEvent:0} (4, 7) Ground MineMiniGameToolDrill "
            "{Ground:3} +2 {Stone:2} {}",
            "resource_show m s1 u1 {} 1",
            "tools_buy m s1 u1 {MineMiniGameToolDynamite:0,MineMiniGameToolDrill:0,"
            "MineMiniGameToolPickaxe:4,MinePickaxeEvent:0} MineMiniGameToolDynamite x2 price -1 "
            "{MineMiniGameToolDynamite:2}",
            "chest_tap (3, 9) Empty AncientChest c1", "chest_open (3, 9) Empty AncientChest c1 1",
            "progress_chest m s1 u1 {MineMiniGameToolDynamite:0,MineMiniGameToolDrill:0,"
            "MineMiniGameToolPickaxe:4,MinePickaxeEvent:0} p 25 #1"));
}

TEST_F(MineSessionTest, AChestEnteringTheWindowIsReportedAtItsDepth) {
    container.StartSession();
    // Drops the session's start lines, so that only reports made by scrolling are counted.
    analytics->lines.clear();
    // Chunk lines start at line 1, so each chunk's chest sits at line 6 + 10k; the next one
    // enters line 6 after ten scrolls.
    for (int i = 0; i < 10; ++i) {
        container.RemoveLine();
    }
    // Stops the test on a mismatch, so the indexing below never reads an empty list. Exactly one
    // line also shows that the first chunk's chest, in the window since binding, is not reported
    // while scrolling.
    ASSERT_EQ(analytics->lines.size(), 1u);
    EXPECT_THAT(analytics->lines[0], ::testing::StartsWith("chest_show m s1 u0"));
    // Column 2 comes from the chunk's grid and depth 10 from the ten removed lines.
    EXPECT_THAT(analytics->lines[0], ::testing::EndsWith("(2, 10) Ground Chest"));
}

TEST_F(MineSessionTest, TheEndReportsWholeSecondsAndThisSessionsTotalsOnly) {
    container.StartSession();
    CellCounts destroyed;
    destroyed.insert_or_assign(MineCellType::Stone, 1);
    container.GetSessionData().TrackUseTool(ResourceType::MineMiniGameToolPickaxe, 0, 1,
                                            MineCellType::Stone, destroyed, {}, {});
    // Needed for the "{Stone:3}" below: the tool use above was given no resources, and would not
    // have added them to the received total anyway.
    container.GetSessionData().AddSessionResource(ResourceType::Stone, 3);
    container.RemoveLine();
    // The fraction is there to show that time is cut, not rounded: 90.7 seconds must read as 90.
    services->now = services->now.AddSeconds(90.7);
    analytics->lines.clear();
    container.EndSession();
    // Begins at meter 1, where the first session ended, so its own progress is 0 although the mine
    // has moved since it was bound.
    container.StartSession();
    // Puts the clock five seconds before the second session's start, which would give -5 without
    // the floor at zero.
    services->now = services->now.AddSeconds(-5);
    container.EndSession();
    // The three lines are the first end, the second start and the second end, so the end reports
    // are at 0 and 2.
    ASSERT_EQ(analytics->lines.size(), 3u);
    EXPECT_THAT(analytics->lines[0],
                ::testing::EndsWith("90s meter 1 +1 {MineMiniGameToolPickaxe:1} {Stone:1} "
                                    "{Stone:3} {}"));
    EXPECT_THAT(analytics->lines[2], ::testing::EndsWith("0s meter 1 +0 {} {} {} {}"))
        << "a clock set back reads as no time, and the second session starts its totals afresh";

    Container fresh;
    // Ending must not create a record, unlike GetSessionData, which would start a session and send
    // its reports.
    fresh.EndSession();
    EXPECT_EQ(analytics->lines.size(), 3u) << "no record, no end report";
}

}  // namespace
}  // namespace Game::MineMiniGame
