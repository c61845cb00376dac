// The saved mine's rules: what each tool reaches, damage, scrolling and distance rewards, the
// pickaxes regenerated on the game clock, and the chunk lines it appends.

#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/framework/loom_game_save_data.h"
#include "platform/engine/random_seed.h"
#include "platform/engine/random_test_support.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "save/current_save_queries.h"
#include "save/game_save_data.h"
#include "save/game_save_services.h"
#include "save/mine_chunk_source.h"
#include "save/mine_mini_game_records.h"
#include "save/player_storage.h"
#include "save/save_test_support.h"

namespace Game::MineMiniGame {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;

// A cell from one character: '.' open, 'g' ground (health 1), 's' stone (2), 'S' stone (3),
// 'R' rock, 'o' room, 'c' a chest on an open cell, 'G' ground with the group "stone".
Cell CellOf(char c) {
    // Any character without a case, '.' included, comes back as a default cell, which the tests
    // count on being open. A mistyped letter in a window therefore reads as an open cell and not
    // as an error.
    Cell cell;
    switch (c) {
    case 'g':
        cell.Type = MineCellType::Ground, cell.Health = 1;
        break;
    case 's':
        cell.Type = MineCellType::Stone, cell.Health = 2;
        break;
    case 'S':
        cell.Type = MineCellType::Stone, cell.Health = 3;
        break;
    case 'R':
        cell.Type = MineCellType::Rock, cell.Health = 3;
        break;
    case 'o':
        cell.Type = MineCellType::Room, cell.RoomType = RoomType::Hall;
        break;
    case 'c':
        // Only the content is set here; the type stays at its default, so the chest lies on an
        // open cell.
        cell.ContentType = CellContentType::Special;
        cell.SpecialContentType = MineSpecialContentType::Chest;
        break;
    case 'G':
        cell.Type = MineCellType::Ground, cell.Health = 1;
        // The group is only named here, no resource is chosen. The container turns the name into a
        // resource when it appends the grid.
        cell.ContentType = CellContentType::ResourceGroup, cell.ResourceGroup = "stone";
        break;
    default:
        break;
    }
    return cell;
}

// A chunk from its lines, top first, each six characters wide.
ChunkGrid Chunk(const std::vector<std::string>& lines) {
    // The grid is indexed column first, grid[x][y], while a container's Lines() is indexed line
    // first, Lines()[y][x]. The first line sets the number of columns, so the list must not be
    // empty and no later line may be longer than the first.
    ChunkGrid grid(lines.front().size());
    for (const std::string& line : lines) {
        for (std::size_t x = 0; x < line.size(); ++x) {
            grid[x].push_back(CellOf(line[x]));
        }
    }
    return grid;
}

// Builds a chunk of one repeated character, Width wide. Solid(10) is ten lines of ground.
ChunkGrid Solid(int height, char c = 'g') {
    return Chunk(std::vector<std::string>(height, std::string(Width, c)));
}

// Chunk source whose answers are plain fields. Tests change them before binding, or after it to
// steer what a bound container appends next. The second argument, the mine's id, is ignored
// throughout, so every mine sees the same chunks.
class FakeChunks final : public IChunkSource {
public:
    // The transparent comparator lets GetChunk look up a string_view without building a string
    // first.
    std::map<std::string, ChunkGrid, std::less<>> chunks{{"ground", Solid(10)}};
    std::vector<std::string> first{"ground"};
    std::vector<std::string> next{"ground"};
    std::set<std::string, std::less<>> deprecated;

    std::optional<ChunkGrid> GetChunk(std::string_view name, std::string_view) const override {
        auto found = chunks.find(name);
        // An unknown name gives no chunk instead of failing; a test uses that to let the supply of
        // lines run dry.
        return found != chunks.end() ? std::optional(found->second) : std::nullopt;
    }

    std::vector<std::string> FirstChunks(std::string_view) const override { return first; }

    std::vector<std::string> GetNextChunks(std::string_view) const override { return next; }

    bool IsDeprecatedChunk(const std::optional<std::string>& name,
                           std::string_view) const override {
        // A missing name does not count as deprecated.
        return name.has_value() && deprecated.contains(*name);
    }

    void ValidateChunks(std::vector<std::string>& names, std::string_view) const override {
        // Replaces deprecated names in place, so the list keeps its length and order. The
        // replacement "ground" is itself a key of the default chunk map.
        for (std::string& name : names) {
            if (deprecated.contains(name)) {
                name = "ground";
            }
        }
    }
};

// Base fixture: the constructor installs the settings, and a test then either binds the empty
// container itself or loads a prepared one through Saved. A test needing other settings installs
// them again before it binds.
class MineContainerTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    explicit MineContainerTest(std::string placement = R"({"_groups": []})") {
        // The placement argument is spliced in as raw JSON, so it must be a complete value; the
        // default has no groups and nothing is placed. The numbers the tests trace: blast radius
        // 1, at most 5 pickaxes, one per 10 minutes, a reward after 3 lines and another after 4
        // more, then the last one repeating.
        Testing::InstallSettings(R"({"_mineMiniGameSettings": {
            "_explosionRadius": 1, "_pickaxeToolCountLimit": 5,
            "_pickaxeToolMineTimeInMinutes": 10, "_pickaxeToolMineMultiplier": 1,
            "_pickaxeToolCountMultiplier": 1,
            "_cellHealthValues": [{"_type": "Rock", "_count": 3}],
            "_mineMiniGameSettingsCollection": [{"_mineMiniGameid": "m",
                "_cellResourceGroups": [{"_name": "stone", "_resources": [
                    {"_type": "Stone", "_weight": 1, "_countMin": 2, "_countMax": 2}]}],
                "_cellResourceGroupPlacementSettings": )"
                                 + placement + R"(,
                "_miniGameVipChestEveryChunk": 2,
                "_distanceRewards": [{"_distance": 3, "_reward": [{"_type": "Money", "_count": 5}]},
                                     {"_distance": 4, "_reward": [{"_type": "Wood", "_count": 7}]}],
                "_distanceRewardLoop": 1}]}})");
    }

    // A saved mine whose window is `window` (top first) with the way-up line `wayUp`, bound.
    Container& Saved(const std::vector<std::string>& window, std::vector<bool> wayUp,
                     int distance = 10, int rewardCounter = 0) {
        // The state goes in as JSON text, so the container is filled by deserialization and then
        // bound. Chunk gives columns, the save wants lines, hence the swapped loops and grid[x][y]
        // below.
        nlohmann::ordered_json lines = nlohmann::ordered_json::array();
        ChunkGrid grid = Chunk(window);
        for (std::size_t y = 0; y < window.size(); ++y) {
            nlohmann::ordered_json line = nlohmann::ordered_json::array();
            for (std::size_t x = 0; x < Width; ++x) {
                // Each cell is written by the runtime codec and parsed back, so that it nests as a
                // JSON object and not as a quoted string.
                line.push_back(nlohmann::ordered_json::parse(
                    Runtime::ToJsonText(Runtime::ConstRecordRef(grid[x][y]))));
            }
            lines.push_back(line);
        }
        nlohmann::ordered_json saved{{"_wayUpLine", wayUp},
                                     {"_lines", lines},
                                     {"_distance", distance},
                                     {"_rewardDistance", rewardCounter},
                                     {"_chunks", {"ground"}}};
        // Loading must come before binding, because SetDataSource checks, repairs and extends
        // whatever state it finds.
        Runtime::PopulateFromJsonText(saved.dump(), Runtime::RecordRef(container));
        container.SetDataSource(chunks, "m");
        return container;
    }

    // Declared before the container so that it is destroyed after it. The container goes on asking
    // this object for chunks after binding, so the source has to outlive it.
    FakeChunks chunks;
    Container container;
};

std::vector<bool> AllUp() {
    return std::vector<bool>(Width, true);
}

TEST_F(MineContainerTest, ANewMineStartsOnAnOpenSurfaceLine) {
    // Without a data source every position asked for here reads as rock, which no tool can dig.
    Container unbound;
    EXPECT_EQ(unbound.GetType(0, 0), MineCellType::Rock) << "nothing to dig before binding";

    container.SetDataSource(chunks, "m");
    EXPECT_EQ(container.WayUpLine(), AllUp());
    // One open surface line plus the ten lines of the "ground" chunk make at least 11.
    ASSERT_GE(container.Lines().size(), 11u);
    for (const Cell& cell : container.Lines()[0]) {
        EXPECT_TRUE(cell.IsOpen());
    }
    EXPECT_EQ(container.TargetRewardDistance(), 3);
    EXPECT_EQ(container.CurrentChunk(), "ground");
}

// One call of TrySelect: the window and way-up line to load, the tool and target cell, then the
// expected return value and the expected list. The list also holds cells the tool cannot take,
// marked false, and its order matters because whole vectors are compared.
struct SelectCase {
    const char* name;
    std::vector<std::string> window;
    std::vector<bool> wayUp;
    ResourceType tool;
    int x, y;
    bool result;
    std::vector<CellSelection> selected;
};

TEST_F(MineContainerTest, ToolsReachTheCellsOfTheirPattern) {
    const auto drill = ResourceType::MineMiniGameToolDrill;
    const auto pickaxe = ResourceType::MineMiniGameToolPickaxe;
    const auto dynamite = ResourceType::MineMiniGameToolDynamite;
    const std::vector<std::string> ground(Height, "gggggg");
    std::vector<bool> noneUp(Width, false);
    std::vector<bool> firstUp = noneUp;
    // Only column 0 is open above the window, so cells can be reached from there and nowhere else.
    firstUp[0] = true;
    // Column 0: open top, rock in line 2, an open pocket below it connected to nothing.
    std::vector<std::string> rockColumn{".ggggg", "gggggg", "Rggggg", "gggggg",
                                        "gggggg", "gggggg", "gggggg"};
    // The one open cell, (0, 3), lies under the rock, and with nothing open above the window it is
    // cut off from the surface.
    std::vector<std::string> belowRock{"gggggg", "gggggg", "Rggggg", ".ggggg",
                                       "gggggg", "gggggg", "gggggg"};
    std::vector<SelectCase> cases{
        {"drill stops at the first rock, listed false",
         rockColumn,
         firstUp,
         drill,
         0,
         5,
         true,
         {{0, 0, true}, {0, 1, true}, {0, 2, false}}},
        {"drill fails when only a cell below the rock is available",
         belowRock,
         noneUp,
         drill,
         0,
         0,
         false,
         {{0, 0, false}}},
        {"pickaxe on a rock",
         {"Rggggg", "gggggg", "gggggg", "gggggg", "gggggg", "gggggg", "gggggg"},
         AllUp(),
         pickaxe,
         0,
         0,
         false,
         {{0, 0, false}}},
        {"pickaxe on an open available cell has nothing to dig",
         rockColumn,
         firstUp,
         pickaxe,
         0,
         0,
         false,
         {{0, 0, false}}},
        {"pickaxe out of reach fails", ground, noneUp, pickaxe, 3, 3, false, {{3, 3, false}}},
        {"dynamite of radius 1 at the corner",
         ground,
         AllUp(),
         dynamite,
         0,
         0,
         true,
         {{0, 0, true}, {0, 1, true}, {1, 0, true}}},
        {"a blast beside a rock leaves it out",
         {"Rggggg", "gggggg", "gggggg", "gggggg", "gggggg", "gggggg", "gggggg"},
         AllUp(),
         dynamite,
         1,
         0,
         true,
         {{0, 0, false}, {1, 0, true}, {1, 1, true}, {2, 0, true}}},
        {"outside the window", ground, AllUp(), pickaxe, 6, 0, false, {{6, 0, false}}},
    };
    for (const SelectCase& c : cases) {
        SCOPED_TRACE(c.name);
        Container& mine = Saved(c.window, c.wayUp);
        std::vector<CellSelection> selected;
        EXPECT_EQ(mine.TrySelect(c.tool, c.x, c.y, &selected), c.result);
        EXPECT_EQ(selected, c.selected);
        // Saved loads into this same member, so each case starts from a fresh container and
        // carries nothing over from the one before.
        container = Container();
    }
}

// Raises the blast radius to 12, more than the window's height, so that a blast near the bottom
// reaches past the lines held in the buffer. The base constructor has already installed its own
// settings; these are installed after them.
class MineBlastTest : public MineContainerTest {
protected:
    MineBlastTest() {
        Testing::InstallSettings(R"({"_mineMiniGameSettings": {"_explosionRadius": 12,
            "_mineMiniGameSettingsCollection": [{"_mineMiniGameid": "m"}]}})");
    }
};

TEST_F(MineContainerTest, ABlastOfOneAndAHalfTakesTheDiagonal) {
    // The diagonal neighbour is about 1.41 cells away: inside a radius of 1.5, outside the
    // fixture's radius of 1. That is why (1, 1) is selected here and missing from the corner case
    // with radius 1.
    Testing::InstallSettings(R"({"_mineMiniGameSettings": {"_explosionRadius": 1.5,
        "_mineMiniGameSettingsCollection": [{"_mineMiniGameid": "m"}]}})");
    Container& mine = Saved(std::vector<std::string>(Height, "gggggg"), AllUp());
    std::vector<CellSelection> selected;
    EXPECT_TRUE(mine.TrySelect(ResourceType::MineMiniGameToolDynamite, 0, 0, &selected));
    EXPECT_THAT(selected, ElementsAre(CellSelection{0, 0, true}, CellSelection{0, 1, true},
                                      CellSelection{1, 0, true}, CellSelection{1, 1, true}));
}

TEST_F(MineBlastTest, ABlastNeverSelectsALineThatDoesNotExist) {
    Container& mine = Saved(std::vector<std::string>(Height, ".ggggg"), AllUp());
    std::vector<CellSelection> selected;
    ASSERT_TRUE(mine.TrySelect(ResourceType::MineMiniGameToolDynamite, 0, 6, &selected));
    for (const CellSelection& cell : selected) {
        EXPECT_LT(static_cast<std::size_t>(cell.y), mine.Lines().size());
        // Damage is applied to each listed cell with its own result, so a listed line that did not
        // exist would also be touched here and not only counted.
        mine.ApplyDamage(ResourceType::MineMiniGameToolDynamite, cell.x, cell.y, cell.result);
    }
    // Seven lines below the target and past the window, but inside the radius: buffered lines
    // below the window are blasted too.
    EXPECT_EQ(mine.GetCell(0, 13).Type, MineCellType::Empty);
}

TEST_F(MineContainerTest, DamageBreaksCellsAndSetsTheShallowDepth) {
    Container& mine =
        Saved({"SRgggg", "gggggg", "gggggg", "gggggg", "gggggg", "gggggg", "gggggg"}, AllUp(), 5);
    // Declared before the subscription whose handler writes to it, so it outlives that
    // subscription.
    std::vector<Cell> destroyed;
    auto subscription = mine.CellDestroied.Subscribe(
        [&](int, int, const Cell& before) { destroyed.push_back(before); });
    // The stone has health 3 and the pickaxe takes one per hit, so only the third hit breaks it.
    // The event is raised once and carries the cell as it was before that last hit, with health 1.
    for (int hit = 0; hit < 3; ++hit) {
        mine.ApplyDamage(ResourceType::MineMiniGameToolPickaxe, 0, 0, true);
    }
    ASSERT_EQ(destroyed.size(), 1u);
    EXPECT_EQ(destroyed[0].Health, 1);
    EXPECT_EQ(mine.GetCell(0, 0).Type, MineCellType::Empty);
    EXPECT_EQ(mine.Distance(), 1);

    mine.ApplyDamage(ResourceType::MineMiniGameToolDrill, 1, 0, true);
    EXPECT_EQ(mine.GetCell(1, 0).Type, MineCellType::Rock);

    mine.ApplyDamage(ResourceType::MineMiniGameToolDrill, 3, 2, true);
    EXPECT_EQ(mine.Distance(), 3);
    EXPECT_EQ(mine.RewardDistance(), 0) << "the counter reached the target of 3";
    EXPECT_EQ(mine.NextRewardIndex(), 1);
}

TEST_F(MineContainerTest, AWayDownNeedsAReachableOpenCellInTheLastLine) {
    // The last line has open cells, but six solid lines separate them from the surface. An open
    // cell at the bottom is not enough, a connected path must lead to it.
    Container& cutOff =
        Saved({"gggggg", "gggggg", "gggggg", "gggggg", "gggggg", "gggggg", "...ggg"}, AllUp());
    EXPECT_FALSE(cutOff.HasWayDown());
    // A fresh container for the second window, since both are loaded into the same member.
    container = Container();
    Container& open =
        Saved({"g.gggg", "g.gggg", "g.gggg", "g.gggg", "g.gggg", "g.gggg", "g.gggg"}, AllUp());
    EXPECT_TRUE(open.HasWayDown());
}

TEST_F(MineContainerTest, RemovingALineCountsDepthAndRewardsInOrder) {
    Container& mine =
        Saved({"g.gggg", "gggggg", "gggggg", "gggggg", "gggggg", "gggggg", "gggggg"}, AllUp(), 10);
    // Asks for the ad event after one line. It is raised on the first removal and not again on the
    // next two.
    mine.TryResetInterstitialDistance(1);
    // All handlers append to one list, so the final comparison checks the order between different
    // events as well as their arguments.
    std::vector<std::string> raised;
    auto s1 = mine.LineRemoveStarted.Subscribe([&] { raised.push_back("started"); });
    auto s2 = mine.DepthChanged.Subscribe([&](int previous, int now) {
        raised.push_back("depth " + std::to_string(previous) + ">" + std::to_string(now));
    });
    auto s3 = mine.RewardDistanceUpdated.Subscribe([&] { raised.push_back("counter"); });
    auto s4 = mine.DistanceRewardAchieved.Subscribe([&](int counter, int target, int depth) {
        raised.push_back("reward " + std::to_string(counter) + " " + std::to_string(target) + " "
                         + std::to_string(depth));
    });
    auto s5 = mine.OnIntestitialDistanceReached.Subscribe([&] { raised.push_back("ad"); });
    mine.RemoveLine();
    // The removed line becomes the new way-up line. Only column 1 was open in it, so only column 1
    // still leads down.
    EXPECT_EQ(mine.WayUpLine(), (std::vector<bool>{false, true, false, false, false, false}));
    mine.RemoveLine();
    mine.RemoveLine();
    // The counter goes 1, 2, 3 and meets the target of 3 on the third line. The reward event comes
    // last and after the reset, so it reports counter 0, the next target 4 and depth 13.
    EXPECT_THAT(raised,
                ElementsAre("started", "ad", "depth 10>11", "counter", "started", "depth 11>12",
                            "counter", "started", "depth 12>13", "counter", "reward 0 4 13"));
    // Removing lines also refills the buffer: it must hold more than ChunkSize lines afterwards.
    EXPECT_GT(mine.Lines().size(), static_cast<std::size_t>(ChunkSize));
}

// The reward comes when the counter meets its target; a saved counter already past it earns
// nothing however far the mine goes on.
TEST_F(MineContainerTest, ACounterPastItsTargetEarnsNothing) {
    // The counter starts at 5 with a target of 3. Six removals take it to 11 without ever
    // equalling 3, so it is neither rewarded nor reset.
    Container& mine = Saved(std::vector<std::string>(Height, "gggggg"), AllUp(), 10, 5);
    ASSERT_EQ(mine.TargetRewardDistance(), 3);
    int rewards = 0;
    auto heard = mine.DistanceRewardAchieved.Subscribe([&](int, int, int) { ++rewards; });
    for (int line = 0; line < 6; ++line) {
        mine.RemoveLine();
    }
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(mine.RewardDistance(), 11);
}

TEST_F(MineContainerTest, TheRewardJustReachedIsTheLastReachedEntry) {
    Runtime::ConsoleCapture console;
    Container& mine = Saved(std::vector<std::string>(Height, "gggggg"), AllUp(), 10);
    // Before any reward is reached the call returns nothing and logs exactly one message.
    EXPECT_FALSE(mine.TryGetReward().has_value());
    EXPECT_THAT(console.Messages(), ElementsAre(HasSubstr("Has no reward in mine mini game.")));
    // Entry 0 is reached after 3 lines, entry 1 after 4 more, and the loop repeats entry 1 after
    // another 4, so 11 lines reach three rewards.
    for (int line = 0; line < 3 + 4 + 4; ++line) {
        mine.RemoveLine();
    }
    // Rewards 0, 1 and 1 again (the loop repeats the last).
    EXPECT_EQ(mine.NextRewardIndex(), 3);
    // The index already points past the reward just reached, so the lookup goes one back and,
    // beyond the end of the list, lands on the repeated last entry: wood, not money.
    auto reward = mine.TryGetReward();
    ASSERT_TRUE(reward.has_value());
    ASSERT_EQ(reward->size(), 1u);
    EXPECT_EQ((*reward)[0].Type(), ResourceType::Wood);
}

// A reward's unspecified runes and fossils are drawn as sets of real types; a set drawing
// nothing (no monument to find fossils for) adds no empty entry.
TEST_F(MineContainerTest, UnspecifiedRunesAndFossilsOfARewardBecomeSets) {
    Testing::InstallSettings(R"({"_mineMiniGameSettings": {"_mineMiniGameSettingsCollection": [{
        "_mineMiniGameid": "m", "_distanceRewardLoop": 1, "_distanceRewards": [{"_distance": 1,
            "_reward": [{"_type": "RuneUnspecified", "_count": 3},
                        {"_type": "FossilCommon", "_count": 2}, {"_type": "Money", "_count": 5}]}]}]}})");
    Container& mine = Saved(std::vector<std::string>(Height, "gggggg"), AllUp(), 10);
    mine.RemoveLine();
    ASSERT_EQ(mine.NextRewardIndex(), 1);
    // Installed only after the line is removed, so that any draws made while scrolling cannot use
    // up the scripted numbers.
    auto random = Engine::Testing::ScriptedRandom::Install();
    // One number per rune. Equal draws are merged, so armor, artifact, armor become two entries
    // with counts 2 and 1.
    random->Ints({1, 4, 1});  // RuneArmor, RuneArtifact, RuneArmor
    auto reward = mine.TryGetReward();
    // Taken out before the first assertion: a failing ASSERT leaves the test at once and would
    // otherwise leave the scripted generator installed.
    Engine::Random::SetGenerator(nullptr);
    ASSERT_TRUE(reward.has_value());
    std::vector<std::pair<ResourceType, int>> given;
    for (const ResourceSet& entry : *reward) {
        given.emplace_back(entry.Type(), entry.Count());
    }
    // The fossil entry has disappeared completely, while the money, which needs no draw, passes
    // through unchanged.
    EXPECT_THAT(given,
                ElementsAre(Pair(ResourceType::RuneArmor, 2), Pair(ResourceType::RuneArtifact, 1),
                            Pair(ResourceType::Money, 5)));
}

TEST_F(MineContainerTest, CellSidesJoinNeighboursOfTheSameTypeAndHealth) {
    Saved({"RRgggg", "Rsgggg", "Rggggg", "gggggg", "gggggg", "gggggg", "gggggg"}, AllUp());

    struct SideCase {
        int x, y;
        CellSideType sides;
    };

    // Joining is not symmetric at the edge: the corner rock (0, 0) joins what lies to its left,
    // yet the cell at (-1, 0) does not join the corner rock to its right. Sides left out of an
    // initializer take their default, which here means not joined.
    const std::vector<SideCase> cases{
        // A rock in the corner: the window's edges join it, so do the rocks beside it.
        {0, 0, {.up = true, .down = true, .right = true, .left = true}},
        // Ground under ground and beside ground; the stone to its left differs.
        {2, 1, {.up = true, .down = true, .right = true, .left = false}},
        // A stone among ground and rock joins nothing.
        {1, 1, {}},
        // Ground at the window's bottom edge: beyond the window only rock joins.
        {3, 6, {.up = true, .down = false, .right = true, .left = true}},
        // Outside the window: a rock of health 0, joined beyond the window but not by the
        // window's rock of health 3.
        {-1, 0, {.up = true, .down = true, .right = false, .left = true}},
    };
    for (const SideCase& c : cases) {
        EXPECT_EQ(container.CalculateCellSides(c.x, c.y), c.sides) << c.x << ", " << c.y;
    }
}

TEST_F(MineContainerTest, BadSavedShapesAreRepairedWithAWarning) {
    Runtime::ConsoleCapture console;
    // Three things are wrong at once: a way-up line of two entries, a line with a single cell and
    // a negative reward index.
    Runtime::PopulateFromJsonText(
        R"({"_wayUpLine": [true, false], "_lines": [[{"Type": 1, "Health": 1}]],
            "_chunks": ["ground"], "_nextRewardIndex": -4})",
        Runtime::RecordRef(container));
    container.SetDataSource(chunks, "m");
    // Rebuilt from line 0, whose missing cells were padded with open ones.
    EXPECT_EQ(container.WayUpLine(), (std::vector<bool>{false, true, true, true, true, true}));
    for (const auto& line : container.Lines()) {
        EXPECT_EQ(line.size(), static_cast<std::size_t>(Width));
    }
    // A negative index is brought back to 0, where it is valid as a position in the reward list.
    EXPECT_EQ(container.NextRewardIndex(), 0);
    // All the repairs of one load share a single message.
    EXPECT_THAT(console.Messages(), ElementsAre(HasSubstr("repaired")));
}

TEST_F(MineContainerTest, ADeprecatedCurrentChunkRestartsAtTheSameDepth) {
    chunks.deprecated.insert("old");
    // Three empty lines and a current chunk that is no longer offered: the saved lines are dropped
    // and the mine begins again from the surface, but the depth of 40 is kept.
    Runtime::PopulateFromJsonText(R"({"_lines": [[], [], []], "_distance": 40,
                                      "_currentChunk": "old", "_chunks": ["old", "ground"]})",
                                  Runtime::RecordRef(container));
    container.SetDataSource(chunks, "m");
    EXPECT_EQ(container.Distance(), 40);
    EXPECT_EQ(container.WayUpLine(), AllUp());
    EXPECT_EQ(container.GetCell(0, 1).Type, MineCellType::Ground);
    EXPECT_THAT(container.Chunks(), ElementsAre("ground"));
}

// The chunk editor's test mine: the surface line, then the edited chunk, then the mine's own
// chunks; the mine screen's binding keeps it so.
TEST_F(MineContainerTest, AnEditorsMineStartsWithItsChunkBelowTheSurface) {
    chunks.chunks = {{"ground", Solid(10)}};
    chunks.first = {"ground"};
    chunks.next = {"ground"};
    container.BindForEditor(chunks, "m");
    container.AddGrid(Chunk({"RRRRRR", "......"}));
    container.SetDataSource(chunks, "m");
    EXPECT_EQ(container.WayUpLine(), AllUp());
    EXPECT_EQ(container.GetCell(0, 0).Type, MineCellType::Empty);
    EXPECT_EQ(container.GetCell(3, 1).Type, MineCellType::Rock);
    EXPECT_EQ(container.GetCell(3, 2).Type, MineCellType::Empty);
    EXPECT_EQ(container.GetCell(3, 3).Type, MineCellType::Ground) << "the mine's chunks follow";
    EXPECT_EQ(container.Distance(), 0);
}

TEST_F(MineContainerTest, ShortAndMissingChunksStillFillTheBuffer) {
    chunks.chunks = {{"short", Solid(3)}};
    chunks.first = {"short"};
    chunks.next = {"short"};
    container.SetDataSource(chunks, "m");
    EXPECT_GT(container.Lines().size(), static_cast<std::size_t>(ChunkSize));
    EXPECT_EQ(container.GetCell(5, 10).Type, MineCellType::Ground);
    // Nothing at all to append: the mine ends in a wall of rock.
    chunks.next = {"missing"};
    for (int line = 0; line < 12; ++line) {
        container.RemoveLine();
    }
    EXPECT_EQ(container.GetCell(0, 10).Type, MineCellType::Rock);
}

TEST_F(MineContainerTest, RegenerationGrantsWholeIntervalsUpToTheCap) {
    auto save = Testing::NewSave();
    SharedContainer& shared = save->MineSharedContainer();
    auto start = Runtime::DateTime(2026, 1, 1, 12, 0, 0, Runtime::DateTimeKind::Utc);
    shared.ResetBackgroundToolMiningTime(start);
    shared.SetMinedToolsCount(4);
    // Collects the placement label of pickaxe grants only; updates of other resources are ignored.
    std::vector<std::string> placements;
    auto heard = save->GetStorage(std::string(PlayerStorage::kPlayerStorageId))
                     .ResourceUpdated.Subscribe(
                         [&](ResourceType type, int, int, const std::string& placement) {
                             if (type == ResourceType::MineMiniGameToolPickaxe) {
                                 placements.push_back(placement);
                             }
                         });
    // 35 minutes hold three whole intervals of 10, but with 4 of 5 held there is room for just
    // one. The start time moves on by the one interval granted and not by all three.
    EXPECT_EQ(shared.UpdateToolRewards(*save, start.AddMinutes(35)), 1);
    EXPECT_EQ(shared.StartBackgroundToolMiningTime(), start.AddMinutes(10));
    EXPECT_EQ(save->GetResourceForPlayer(ResourceType::MineMiniGameToolPickaxe), 1);
    EXPECT_THAT(placements, ElementsAre("MinigameBackgroundMining"));

    shared.SetMinedToolsCount(5);
    // At the cap nothing is granted and the start time stays where it was, whatever time has
    // passed.
    EXPECT_EQ(shared.UpdateToolRewards(*save, start.AddMinutes(100)), 0);
    EXPECT_EQ(shared.StartBackgroundToolMiningTime(), start.AddMinutes(10));

    shared.SetMinedToolsCount(0);
    // A time before the start grants nothing and leaves the start alone. The next check depends on
    // that: from minute 10 to minute 40 there are three intervals.
    EXPECT_EQ(shared.UpdateToolRewards(*save, start.AddMinutes(-100)), 0) << "clock set back";
    // 5 minus the lowest 32-bit value is 2147483653, more than 32 bits can hold. The room left
    // must be computed without overflowing, so that elapsed time alone sets the limit: three
    // pickaxes.
    shared.SetMinedToolsCount(std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(shared.UpdateToolRewards(*save, start.AddMinutes(40)), 3) << "a damaged stock";

    // The event twin without an event takes the normal cap.
    shared.ResetEventBackgroundToolMiningTime(start);
    EXPECT_EQ(shared.UpdateEventToolRewards(*save, start.AddMinutes(100), std::nullopt), 5);
    EXPECT_EQ(save->GetResourceForPlayer(ResourceType::MinePickaxeEvent), 5);
}

// While the miner VIP's perks apply, the pickaxes restore at the VIP's pace up to the VIP's cap;
// once they lapse, the regular cap and interval hold again.
TEST_F(MineContainerTest, AMinerVipsPickaxesRestoreFasterUpToTheDoubledCap) {
    // Overrides only the VIP query. The flag is public so that the test can let the VIP lapse
    // while the object stays installed.
    struct MinerVip final : GameSaveServices {
        bool IsMinerVipActive() const override { return active; }

        bool active = true;
    };

    // Both multipliers are 2, so under the VIP the cap is 5 * 2 = 10 and the interval 10 / 2 = 5
    // minutes.
    Testing::InstallSettings(R"({"_mineMiniGameSettings": {"_vipBonusTypes": 9,
        "_pickaxeToolCountLimit": 5, "_pickaxeToolMineTimeInMinutes": 10,
        "_pickaxeToolCountMultiplier": 2, "_pickaxeToolMineMultiplier": 2}})");
    const auto vip = std::make_shared<MinerVip>();
    GameSaveServices::SetCurrent(vip);
    auto save = Testing::NewSave();
    SharedContainer& shared = save->MineSharedContainer();
    auto start = Runtime::DateTime(2026, 1, 1, 12, 0, 0, Runtime::DateTimeKind::Utc);
    shared.ResetBackgroundToolMiningTime(start);
    shared.SetMinedToolsCount(4);
    EXPECT_EQ(shared.UpdateToolRewards(*save, start.AddMinutes(15)), 3) << "every 5 minutes";
    // The first grant moved the start to minute 15, leaving 85 minutes or 17 intervals, cut to 10
    // - 4 = 6. The held count is still 4, because UpdateToolRewards does not raise it; it changes
    // only through SetMinedToolsCount here.
    EXPECT_EQ(shared.UpdateToolRewards(*save, start.AddMinutes(100)), 6) << "4 held, up to 10";

    // The multipliers stay in the settings; only the perk ends, so the plain cap of 5 and interval
    // of 10 minutes apply from the next call.
    vip->active = false;
    shared.ResetBackgroundToolMiningTime(start);
    shared.SetMinedToolsCount(0);
    EXPECT_EQ(shared.UpdateToolRewards(*save, start.AddMinutes(35)), 3) << "every 10 minutes";
    EXPECT_EQ(shared.UpdateToolRewards(*save, start.AddMinutes(100)), 5) << "none held, up to 5";
    // Uninstalls the fake so that it does not remain the current services object after this test.
    GameSaveServices::SetCurrent(nullptr);
}

TEST_F(MineContainerTest, NoIntervalGrantsNothing) {
    // An interval of 0 cannot be divided by, so the update has to notice it first, grant nothing
    // and log one message.
    Testing::InstallSettings(R"({"_mineMiniGameSettings": {"_pickaxeToolMineTimeInMinutes": 0}})");
    Runtime::ConsoleCapture console;
    auto save = Testing::NewSave();
    SharedContainer& shared = save->MineSharedContainer();
    auto start = Runtime::DateTime(2026, 1, 1, 12, 0, 0, Runtime::DateTimeKind::Utc);
    shared.ResetBackgroundToolMiningTime(start);
    EXPECT_EQ(shared.UpdateToolRewards(*save, start.AddMinutes(100)), 0);
    EXPECT_THAT(console.Messages(), ElementsAre(HasSubstr("no time")));
}

// Fixture with groups to place: exactly two "stone" groups per chunk, at most one per line. The
// column limit of 100 is far above any chunk height used here and so never binds.
class MinePlacementTest : public MineContainerTest {
protected:
    MinePlacementTest()
        : MineContainerTest(R"({"_groups": [{"_name": "stone", "_minCount": 2, "_maxCount": 2}],
                               "_maxNumberPerRow": 1, "_maxNumberPerColumn": 100})") {
        // Groups hold only the resources the player has met.
        RegisterCurrentSaveQueries();
        // The provider is a member with an initializer, so it already exists when this body runs,
        // even though it is declared further down.
        Loomwork::LoomGameSaveData::SetDataProvider<GameSaveData>(provider);
        // One stone in the player's storage is what makes the "stone" group eligible; without it
        // the group would have no resource to give.
        provider->Data()->AddResource(std::string(PlayerStorage::kPlayerStorageId),
                                      ResourceType::Stone, 1, "p");
    }

    std::shared_ptr<Testing::RecordingProvider> provider =
        std::make_shared<Testing::RecordingProvider>();
};

TEST_F(MinePlacementTest, GroupsAndRoyalChestsFollowThePlacementRules) {
    chunks.chunks = {{"ten", Solid(10)}};
    chunks.first = {"ten"};
    container.SetDataSource(chunks, "m");
    // Each chunk's groups and chests, looked at as it is appended at counters 0, 1, 2, ...
    std::vector<int> chests;
    // Finds the chunk by counting back from the end of the buffer, so it must run right after an
    // append and be given that chunk's exact height.
    auto lookAtLastChunk = [&](int height) {
        int chestsInChunk = 0;
        std::size_t first = container.Lines().size() - height;
        for (std::size_t y = first; y < container.Lines().size(); ++y) {
            int groups = 0;
            for (int x = 0; x < Width; ++x) {
                const Cell& cell = container.Lines()[y][x];
                chestsInChunk += cell.SpecialContentType == MineSpecialContentType::VipChest;
                if (cell.ResourceGroup.has_value()) {
                    ++groups;
                    EXPECT_NE(x, Width - 1) << "never the chunk's last column";
                    EXPECT_NE(y, container.Lines().size() - 1) << "never the chunk's last line";
                    EXPECT_EQ(cell.ContentType, CellContentType::Resource);
                    EXPECT_EQ(cell.ResourceType, ResourceType::Stone);
                    // The group's minimum and maximum are both 2, so the count is fixed although
                    // the group is filled at random.
                    EXPECT_EQ(cell.Count, 2);
                }
            }
            EXPECT_LE(groups, 1) << "line " << y;
        }
        chests.push_back(chestsInChunk);
    };
    lookAtLastChunk(10);
    for (int chunk = 0; chunk < 5; ++chunk) {
        container.AddGrid(Solid(10));
        lookAtLastChunk(10);
    }
    // A chest comes at every second counter value except 0: chunks at counters 2 and 4 have one,
    // those at 0, 1, 3 and 5 have none.
    EXPECT_THAT(chests, ElementsAre(0, 0, 1, 0, 1, 0));
    EXPECT_EQ(container.ChunksAdded(), 6);
    // Counter 6 would be due for a chest, but nine lines are too few. Such a chunk does not
    // advance the counter either.
    container.AddGrid(Solid(9));
    lookAtLastChunk(9);
    EXPECT_EQ(chests.back(), 0) << "nine lines take no royal chest, even at counter 6";
    EXPECT_EQ(container.ChunksAdded(), 6);
}

TEST_F(MinePlacementTest, TheSameSeedDigsTheSameMine) {
    chunks.chunks = {{"ten", Solid(10)}};
    chunks.first = {"ten"};
    chunks.next = {"ten"};
    auto dig = [this](std::uint32_t seed) {
        // Seeded before binding, since the first chunk is already placed during SetDataSource.
        Engine::SeedRandom(seed);
        Container mine;
        mine.SetDataSource(chunks, "m");
        // With chunks of ten lines, 25 removals force several more appends, so later placements
        // are compared as well as the first.
        for (int line = 0; line < 25; ++line) {
            mine.RemoveLine();
        }
        return Runtime::ToJsonText(Runtime::ConstRecordRef(mine));
    };
    const std::string first = dig(7);
    // Makes sure the comparison below has random content to compare; two mines without any groups
    // would match for any seed.
    EXPECT_NE(first.find("\"stone\""), std::string::npos) << "groups were placed";
    EXPECT_EQ(dig(7), first);
}

TEST_F(MinePlacementTest, AnUnknownGroupLeavesNoResourceButKeepsItsName) {
    chunks.chunks = {{"ground", Chunk(std::vector<std::string>(10, "gggggg"))}};
    Container& mine = Saved(std::vector<std::string>(Height, "gggggg"), AllUp());
    Cell cell = CellOf('G');
    cell.ResourceGroup = "nowhere";
    // Column 0, top line of a two-line grid. Once appended, that cell sits in the second line from
    // the end, which is where it is looked up below.
    ChunkGrid grid = Solid(2);
    grid[0][0] = cell;
    mine.AddGrid(grid);
    const Cell& added = mine.Lines()[mine.Lines().size() - 2][0];
    // The name stays as written even though it matches no group in the settings; only the content
    // is cleared.
    EXPECT_EQ(added.ContentType, CellContentType::Empty);
    EXPECT_EQ(added.ResourceType, ResourceType::None);
    EXPECT_EQ(added.ResourceGroup, "nowhere");
}

TEST_F(MineContainerTest, WithoutGroupsToPlaceAChunkStaysAsAuthored) {
    chunks.chunks = {{"twenty", Solid(20)}};
    chunks.first = {"twenty"};
    container.SetDataSource(chunks, "m");
    // The fixture's default has no groups, so the chunk is not counted, although at twenty lines
    // it is tall enough.
    EXPECT_EQ(container.ChunksAdded(), 0);
    EXPECT_EQ(container.GetCell(0, 20).Type, MineCellType::Ground);
    EXPECT_FALSE(container.GetCell(0, 20).HasContent());
}

}  // namespace
}  // namespace Game::MineMiniGame
