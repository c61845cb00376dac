// The chunk editor: painting layer by layer, the undo list and what clears it, the height
// field's changes and refusals, the statistics text, the saved JSON, and the toolbars' brushes.

#include "minigames/mine_editor/mine_chunk_editor.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "minigames/mine/mine_mini_game_data_source.h"
#include "minigames/mine_editor/mine_editor_brush.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/input/input_devices.h"
#include "platform/engine/input/input_system.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "settings/game_settings.h"
#include "settings/game_settings_loader.h"
#include "settings/mine_mini_game_settings.h"
#include "testing/source_tree.h"

namespace Game {
namespace MineChunkEditorTests {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Brush = MineMiniGameEditorBrush;
using MineMiniGame::Cell;
using MineMiniGame::CellContentType;
using MineMiniGame::RoomType;

class MineChunkEditorTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    MineChunkEditorTest() {
        Engine::ApplicationPaths::SetDataPath(SourceTree::Assets().string());
        GameSettingsLoader::RegisterBuiltInAsset();
    }

    // Read from the same settings as the editor, so the expectations hold whatever health values
    // the assets give.
    static int Health(MineCellType type) {
        return GameSettings::Get().GetMineMiniGameSettings().GetCellHealth(type);
    }

    // Members are built before the constructor's body runs, so this editor exists before the
    // settings are registered. That works because its default grid is made of zeroed cells and
    // needs no health lookup.
    MineChunkEditor editor;
};

TEST_F(MineChunkEditorTest, OpensAnEmptySixByFiftyChunk) {
    EXPECT_EQ(editor.Grid().size(), 6u);
    EXPECT_EQ(editor.ChunkHeight(), 50);
    // The chunk ends at 50, so 50 itself carries no mark.
    EXPECT_THAT(editor.DepthMarks(), ElementsAre(10, 20, 30, 40));
    EXPECT_EQ(editor.UndoCount(), 0u);
}

TEST_F(MineChunkEditorTest, EachLayerPaintsOnlyItsFields) {
    // The fields start with values of their own, so a layer that overwrites more than it should
    // shows up in the comparison.
    Cell start;
    start.Type = MineCellType::Stone;
    start.Health = 7;
    start.ContentType = CellContentType::Resource;
    start.ResourceType = ResourceType::Ruby;
    start.Count = 3;
    MineChunkEditor chunk(MineMiniGame::ChunkGrid(6, std::vector<Cell>(10, start)));

    struct Case {
        const char* name;
        Brush brush;
        std::function<void(Cell&)> expected;
    };

    // Each case edits a copy of the start cell, naming just the fields its brush is expected to
    // change; the rest must still match.
    const Case cases[] = {
        {"cell type keeps the content", Brush::ForCellType(MineCellType::Ground),
         [&](Cell& c) {
             c.Type = MineCellType::Ground, c.Health = Health(MineCellType::Ground);
         }},
        {"room", Brush::ForRoom(RoomType::Hall),
         [&](Cell& c) {
             // A room brush changes three fields, because the cell layer writes type, health and
             // room type together.
             c.Type = MineCellType::Room, c.RoomType = RoomType::Hall,
             c.Health = Health(MineCellType::Room);
         }},
        {"resource keeps type, health and count", Brush::ForResource(ResourceType::Gold),
         [](Cell& c) {
             // The content type needs no change here, since the start cell already holds a
             // resource.
             c.ResourceType = ResourceType::Gold;
         }},
        {"resource None empties the content", Brush::ForResource(ResourceType::None),
         [](Cell& c) {
             c.ContentType = CellContentType::Empty, c.ResourceType = ResourceType::None;
         }},
        {"chest", Brush::ForSpecialContent(MineSpecialContentType::AncientChest),
         [](Cell& c) {
             // The ruby goes too: the brush carries ResourceType None and the content layers copy
             // it along.
             c.ContentType = CellContentType::Special, c.ResourceType = ResourceType::None,
             c.SpecialContentType = MineSpecialContentType::AncientChest;
         }},
        {"group", Brush::ForResourceGroup("gems"),
         [](Cell& c) {
             c.ContentType = CellContentType::ResourceGroup, c.ResourceType = ResourceType::None,
             c.ResourceGroup = "gems";
         }},
        {"empty group name empties the content", Brush::ForResourceGroup(""),
         [](Cell& c) {
             c.ContentType = CellContentType::Empty, c.ResourceType = ResourceType::None,
             c.ResourceGroup = "";
         }},
        {"hidden flag", Brush::ForHiddenContent(true),
         [](Cell& c) {
             // The hidden layer touches one field, so the ruby and its count stay.
             c.HiddenContent = true;
         }},
    };
    int y = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        chunk.SelectBrush(test.brush);
        // Each case gets a row of its own, so it starts from an untouched cell; the eight cases
        // fit in the ten rows.
        chunk.Paint(2, y);
        Cell expected = start;
        test.expected(expected);
        // Compares whole cells, so fields that should have stayed are checked along with the
        // painted ones.
        EXPECT_EQ(chunk.CellAt(2, y), expected);
        EXPECT_EQ(chunk.CellAt(1, y), start) << "neighbours stay";
        ++y;
    }
}

TEST_F(MineChunkEditorTest, UndoKeepsTheLastFiftyPaintings) {
    std::vector<std::pair<int, int>> changed;
    auto subscription =
        editor.CellChanged.Subscribe([&](int x, int y) { changed.emplace_back(x, y); });
    editor.SelectBrush(Brush::ForCellType(MineCellType::Ground));
    // Painting i lands at column i % 6, row i / 6, so the 51 cells differ: number 0 is at (0, 0)
    // and number 50 at (2, 8). That is one painting more than the list keeps.
    for (int i = 0; i < 51; ++i) {
        editor.Paint(i % 6, i / 6);
    }
    EXPECT_EQ(editor.UndoCount(), 50u);
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(editor.Undo());
    }
    EXPECT_FALSE(editor.Undo()) << "the 51st undo does nothing";
    EXPECT_EQ(editor.CellAt(0, 0).Type, MineCellType::Ground) << "the first painting stays";
    // Starts at 1 because the command of painting 0 was pushed out and its cell stays ground.
    for (int i = 1; i < 51; ++i) {
        EXPECT_EQ(editor.CellAt(i % 6, i / 6).Type, MineCellType::Empty) << i;
    }
    // 51 paintings and 50 undos raise one event each; the refused undo raises none.
    EXPECT_EQ(changed.size(), 101u);
    // Undo runs newest first, so the last one restores painting 1, at (1, 0).
    EXPECT_EQ(changed.back(), std::make_pair(1, 0));
}

TEST_F(MineChunkEditorTest, WholeChunkChangesCannotBeUndone) {
    const std::function<void(MineChunkEditor&)> changes[] = {
        [](MineChunkEditor& e) { e.Clear(); },
        [](MineChunkEditor& e) { e.Randomize(); },
        [](MineChunkEditor& e) { ASSERT_TRUE(e.SetChunkHeight(40)); },
    };
    for (const auto& change : changes) {
        // A fresh editor for each change, so that one change cannot clear the list for the next.
        MineChunkEditor chunk;
        chunk.SelectBrush(Brush::ForCellType(MineCellType::Rock));
        // Leaves a command in the list; without it Undo would return false whether or not the
        // change cleared anything.
        chunk.Paint(0, 0);
        change(chunk);
        // A copy is needed, as Grid returns a reference that would follow any later change and
        // make the comparison below pass regardless.
        const MineMiniGame::ChunkGrid after = chunk.Grid();
        EXPECT_FALSE(chunk.Undo());
        EXPECT_EQ(chunk.Grid(), after);
    }
}

TEST_F(MineChunkEditorTest, HeightChangesKeepTheSharedRowsAndRefuseOutOfRange) {
    editor.SelectBrush(Brush::ForCellType(MineCellType::Stone));
    // Row 49 is the last one that heights 50 and 60 share, so it shows that the copy reaches the
    // end.
    editor.Paint(5, 49);
    ASSERT_TRUE(editor.SetChunkHeight(60));
    EXPECT_EQ(editor.ChunkHeight(), 60);
    EXPECT_EQ(editor.CellAt(5, 49).Type, MineCellType::Stone);
    Cell zeroed;
    // Built the way the editor fills new rows, with the resource type set to 0 over the default.
    zeroed.ResourceType = static_cast<ResourceType>(0);
    EXPECT_EQ(editor.CellAt(5, 59), zeroed);
    EXPECT_THAT(editor.DepthMarks(), ElementsAre(10, 20, 30, 40, 50));

    ASSERT_TRUE(editor.SetChunkHeight(30));
    // Looks at column 3 because ChunkHeight reads the first column alone and would not notice
    // another left at the old length.
    EXPECT_EQ(editor.Grid()[3].size(), 30u);
    EXPECT_THAT(editor.DepthMarks(), ElementsAre(10, 20));

    // The values just outside the range on both sides, and the largest int, which must be refused
    // before any allocation.
    for (int refused : {-1, MineChunkEditor::MaxChunkHeight + 1, std::numeric_limits<int>::max()}) {
        EXPECT_FALSE(editor.SetChunkHeight(refused)) << refused;
        EXPECT_EQ(editor.ChunkHeight(), 30);
    }
    // Zero is the lowest height accepted. The marks start at depth 10, so there are none.
    ASSERT_TRUE(editor.SetChunkHeight(0));
    EXPECT_TRUE(editor.DepthMarks().empty());
}

TEST_F(MineChunkEditorTest, StatisticsCountInTheOrderFirstMet) {
    editor.Clear();
    // Six columns of 50 rows make 300 cells. The first line break ends the count, the second
    // closes the cell types, and the other three are the empty sections.
    EXPECT_EQ(editor.StatisticsText(), "CellType.Empty : 300\n\n\n\n\n");

    editor.SelectBrush(Brush::ForCellType(MineCellType::Ground));
    editor.Paint(0, 1);
    editor.Paint(0, 2);
    editor.SelectBrush(Brush::ForResource(ResourceType::Gold));
    // Gold goes onto a cell that is already ground. The resource layer keeps the type, so the
    // ground count stays at 2.
    editor.Paint(0, 1);
    editor.SelectBrush(Brush::ForSpecialContent(MineSpecialContentType::Chest));
    // The chest here and the group below lie in empty cells, which still count as Empty: 300 less
    // the two ground cells is 298.
    editor.Paint(3, 3);
    editor.SelectBrush(Brush::ForResourceGroup("gems"));
    editor.Paint(4, 4);
    EXPECT_EQ(editor.StatisticsText(), "CellType.Empty : 298\nCellType.Ground : 2\n\n"
                                       "ResourceType.Gold : 1\n\n"
                                       "SpecialContentType.Chest : 1\n\n"
                                       "System.String.gems : 1\n\n");
}

TEST_F(MineChunkEditorTest, SavesTheChunkJsonTheMineReads) {
    // The process id keeps test runs that go on at the same time out of each other's folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path()
                                         / ("mine-chunk-editor-" + std::to_string(::getpid()));
    // Removes what an earlier run may have left, which would upset the file count below. It also
    // means the first save has to create the folder.
    std::filesystem::remove_all(folder);
    const std::string path = (folder / "chunk.json").string();
    editor.SelectBrush(Brush::ForCellType(MineCellType::Rock));
    editor.Paint(1, 2);
    editor.Save(path);
    editor.Save(path);  // replaces the file it wrote

    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    // Searching backwards from position 0 can match at the very start only, so this is a prefix
    // test; a byte-order mark would shift the text and fail it.
    EXPECT_EQ(text.rfind("{\"_grid\":[[", 0), 0u) << "compact, without a byte-order mark";
    // Reads the text back with the mine's own reader, so a change to the format on one side alone
    // is caught.
    auto grid = MineMiniGameDataSource::DeserializeChunkContainer(text);
    ASSERT_TRUE(grid.has_value());
    EXPECT_EQ(*grid, editor.Grid());
    // The folder must hold one entry, the chunk itself, after two saves to the same path.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1)
        << "no temporary file left";
    std::filesystem::remove_all(folder);
}

TEST_F(MineChunkEditorTest, ToolbarsOfferTheirValuesInButtonOrder) {
    const auto& mines = GameSettings::Get().GetMineMiniGameSettings();
    std::vector<ResourceType> resources;
    for (const Brush& brush : EditorToolbarBrushes(MineMiniGameEditorLayerType::Resource, mines)) {
        resources.push_back(brush.ResourceType);
    }
    EXPECT_THAT(resources,
                ElementsAre(ResourceType::None, ResourceType::MineMiniGameToolDrill,
                            ResourceType::MineMiniGameToolPickaxe,
                            ResourceType::MineMiniGameToolDynamite, ResourceType::Money,
                            ResourceType::Gold, ResourceType::Sapphire, ResourceType::Emerald,
                            ResourceType::Ruby, ResourceType::Crystal, ResourceType::KtulhuCoin,
                            ResourceType::FossilCommon, ResourceType::HalloweenHat,
                            ResourceType::SkipTimeTier0, ResourceType::SkipTimeTier1,
                            ResourceType::SkipTimeTier2, ResourceType::SkipTimeTier3));
    const auto cells = EditorToolbarBrushes(MineMiniGameEditorLayerType::Cell, mines);
    // Indexes 0 to 4 are the plain cell types and 5 to 9 the rooms; a plain Room button would
    // shift the rooms by one.
    ASSERT_EQ(cells.size(), 10u) << "five cell types, Room skipped, then five rooms";
    EXPECT_EQ(cells[4].CellType, MineCellType::DynamiteBox);
    EXPECT_EQ(cells[5], Brush::ForRoom(RoomType::Empty));
    EXPECT_EQ(cells[0], Brush::ForCellType(MineCellType::Empty));
    EXPECT_EQ(cells[0].ResourceType, ResourceType::None);
    EXPECT_THAT(EditorToolbarBrushes(MineMiniGameEditorLayerType::HiddenContent, mines),
                ElementsAre(Brush::ForHiddenContent(false), Brush::ForHiddenContent(true)));
    EXPECT_EQ(EditorToolbarBrushes(MineMiniGameEditorLayerType::SpecialContent, mines).size(), 4u);
    EXPECT_EQ(LayerName(MineMiniGameEditorLayerType::SpecialContent), "SpecialContent");
}

TEST_F(MineChunkEditorTest, AGroupNameInSeveralMinesAndAnEventGetsOneButton) {
    // A settings object of its own, so the names tested do not depend on the shipped assets.
    GameSettings::MineMiniGameSettings mines;
    ASSERT_TRUE(Runtime::PopulateFromJsonText(
        R"({"_mineMiniGameSettingsCollection": [
               {"_cellResourceGroups": [{"_name": "gems"}, {"_name": "coal"}]},
               {"_cellResourceGroups": [{"_name": "coal"}, {"_name": "gold"}]}],
            "_eventResourceGroups": [{"_cellResourceGroups": [{"_name": "gems"}, {"_name": "eggs"}]}]})",
        Runtime::RecordRef(mines)));
    // Six names are listed and four remain. Each keeps its first place, the mines coming before
    // the event: the second coal and the event's gems are dropped, and eggs comes last.
    EXPECT_THAT(EditorResourceGroupNames(mines), ElementsAre("gems", "coal", "gold", "eggs"));
    const auto brushes = EditorToolbarBrushes(MineMiniGameEditorLayerType::ResourceGroup, mines);
    ASSERT_EQ(brushes.size(), 4u);
    EXPECT_EQ(brushes[3], Brush::ForResourceGroup("eggs"));
}

TEST_F(MineChunkEditorTest, SavingNeedsAFileNameAndChoosingFilesIsNotOffered) {
    // With no name set, SaveFile goes through SaveFileAs, which throws.
    EXPECT_THROW(editor.SaveFile(), Runtime::NotImplementedException) << "no name yet";
    EXPECT_THROW(editor.SaveFileAs(), Runtime::NotImplementedException);
    EXPECT_THROW(editor.OpenFile(), Runtime::NotImplementedException);
    EXPECT_THROW(editor.ExportChunks(), Runtime::NotImplementedException);

    const std::filesystem::path path =
        std::filesystem::temp_directory_path()
        / ("mine-chunk-named-" + std::to_string(::getpid()) + ".json");
    editor.SetCurrentFileName(path.string());
    editor.SaveFile();
    EXPECT_TRUE(std::filesystem::exists(path));
    std::filesystem::remove(path);
}

// The undo shortcut, read from the keyboard once a frame.
class MineChunkEditorShortcutTest : public ::testing::Test, private Engine::Testing::SceneTest {
protected:
    // Two paintings are kept so that a press undoing more than one would show. No keyboard is
    // attached here, because the test checks that case first.
    MineChunkEditorShortcutTest() {
        Engine::ApplicationPaths::SetDataPath(SourceTree::Assets().string());
        GameSettingsLoader::RegisterBuiltInAsset();
        editor.SelectBrush(Brush::ForCellType(MineCellType::Rock));
        editor.Paint(0, 0);
        editor.Paint(1, 0);
    }

    // Z goes down with `modifier` held; the frame after reads it.
    bool PressZ(const char* modifier) {
        using Engine::Input::InputSystem;
        if (modifier != nullptr) {
            InputSystem::Press(modifier);
        }
        InputSystem::Press("<Keyboard>/z");
        // The press is read after a frame step, while it still counts as having gone down this
        // frame.
        StepFrame();
        const bool undone = editor.UndoOnShortcut();
        InputSystem::Release("<Keyboard>/z");
        if (modifier != nullptr) {
            InputSystem::Release(modifier);
        }
        // Lets the release take effect, so that the next call's press is a new one and not a key
        // still held.
        StepFrame();
        return undone;
    }

    MineChunkEditor editor;
};

TEST_F(MineChunkEditorShortcutTest, CtrlOrCmdZUndoesOncePerPress) {
    EXPECT_FALSE(PressZ("<Keyboard>/leftCtrl")) << "no keyboard attached";
    Engine::Input::InputDevices::AttachKeyboard();
    EXPECT_FALSE(PressZ(nullptr)) << "Z alone";
    // Shift is not among the accepted modifiers, so both paintings are still there for the next
    // press.
    EXPECT_FALSE(PressZ("<Keyboard>/leftShift"));
    EXPECT_TRUE(PressZ("<Keyboard>/rightMeta"));
    EXPECT_EQ(editor.CellAt(1, 0).Type, MineCellType::Empty);
    // One painting is still kept, so the refusal does not come from an empty list.
    EXPECT_FALSE(editor.UndoOnShortcut()) << "the key went down in an earlier frame";
    EXPECT_TRUE(PressZ("<Keyboard>/leftCtrl"));
    EXPECT_EQ(editor.CellAt(0, 0).Type, MineCellType::Empty);
    // The two successful presses used up both paintings; right Ctrl is a valid modifier, so the
    // empty list is what refuses.
    EXPECT_FALSE(PressZ("<Keyboard>/rightCtrl")) << "nothing left to undo";
}

}  // namespace MineChunkEditorTests
}  // namespace Game
