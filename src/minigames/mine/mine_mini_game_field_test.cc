// The mine's field as a player meets it: the cells' parts and fog, the view's depth, rebinding
// and scrolling, the drill's path, and taps on the field's rectangle that dig with the pickaxe,
// the drill and dynamite and collect the content of open cells and their chests.

#include "minigames/mine/mine_mini_game_field.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/mine/mine_mini_game_cell.h"
#include "minigames/mine/mine_mini_game_cell_view.h"
#include "minigames/mine/mine_mini_game_chest_screens.h"
#include "minigames/mine/mine_mini_game_component_types.h"
#include "minigames/mine/mine_mini_game_decor.h"
#include "minigames/mine/mine_mini_game_drill_vfx.h"
#include "minigames/mine/mine_mini_game_field_view.h"
#include "minigames/mine/mine_mini_game_screens.h"
#include "minigames/mine/mine_mini_game_tool_button.h"
#include "minigames/mine/mine_mini_game_vfx.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/json_codec.h"
#include "save/current_save.h"
#include "save/mine_chunk_source.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "settings/game_settings_fwd.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using MineMiniGame::Cell;
using MineMiniGame::CellContentType;
using MineMiniGame::ChunkGrid;

// Seconds per simulated frame. Run counts its time in these steps, so a wait of 0.2 s in a test is
// four frames.
constexpr float kFieldFrame = 0.05f;
// Edge of one cell in screen units. The constructor sizes the field's rectangle with it and At
// turns cells into points with it, so both must use the same value or taps land on other cells.
constexpr float kFieldCell = 100;

// '.' open, 'g' ground of health 1, 'G' ground of health 2, 's' stone of health 2, 'R' rock,
// 'o' a hall, 'r' ground holding 2 Stone, '$' an open cell holding 3 Stone, 'd' a dynamite box.
Cell FieldCellOf(char c) {
    // A character without a case, '.' and '$' among them, keeps the default cell, which is an open
    // one. The health of 'g', 's' and 'R' equals the constructor's _cellHealthValues (1, 2, 3),
    // while 'G' deliberately differs from the Ground entry.
    Cell cell;
    switch (c) {
    case 'g':
    case 'G':
    case 'r':
        cell.Type = MineCellType::Ground, cell.Health = c == 'G' ? 2 : 1;
        break;
    case 's':
        cell.Type = MineCellType::Stone, cell.Health = 2;
        break;
    case 'R':
        cell.Type = MineCellType::Rock, cell.Health = 3;
        break;
    case 'o':
        cell.Type = MineCellType::Room, cell.RoomType = MineMiniGame::RoomType::Hall;
        break;
    case 'd':
        cell.Type = MineCellType::DynamiteBox, cell.Health = 1;
        break;
    default:
        break;
    }
    // Content is set apart from the type, so the same resource can sit inside solid ground ('r',
    // dug before it can be collected) or lie in an open cell ('$', ready to collect).
    if (c == 'r' || c == '$') {
        cell.ContentType = CellContentType::Resource;
        cell.ResourceType = ResourceType::Stone;
        cell.Count = c == 'r' ? 2 : 3;
    }
    return cell;
}

// Turns rows of text into the grid's columns: the character at position x of line y ends up at
// grid[x][y]. With "grGsgR" as the first line, grid[1][0] is the 'r' cell. Each line needs at
// least Width characters, since the inner loop reads that many without checking the length.
ChunkGrid FieldChunk(const std::vector<std::string>& lines) {
    ChunkGrid grid(MineMiniGame::Width);
    for (const std::string& line : lines) {
        for (int x = 0; x < MineMiniGame::Width; ++x) {
            grid[x].push_back(FieldCellOf(line[x]));
        }
    }
    return grid;
}

// Every chunk is the mine's one chunk, repeated.
class FieldChunks final : public MineMiniGame::IChunkSource {
public:
    // Takes the grid by value and moves it in, so the source owns its cells and needs nothing from
    // the caller afterwards.
    explicit FieldChunks(ChunkGrid grid) : _grid(std::move(grid)) {}

    // Ignores both names and returns a copy of the grid, so what a mine does to its cells leaves
    // the source unchanged and the next request gets the same untouched lines.
    std::optional<ChunkGrid> GetChunk(std::string_view, std::string_view) const override {
        return _grid;
    }

    std::vector<std::string> FirstChunks(std::string_view) const override { return {"c"}; }

    // Names the same chunk as its own successor, so the mine finds further lines however far a
    // test scrolls it.
    std::vector<std::string> GetNextChunks(std::string_view) const override { return {"c"}; }

    bool IsDeprecatedChunk(const std::optional<std::string>&, std::string_view) const override {
        return false;
    }

    // Leaves the list of chunk names as it came, in keeping with IsDeprecatedChunk, which rejects
    // no name.
    void ValidateChunks(std::vector<std::string>&, std::string_view) const override {}

private:
    ChunkGrid _grid;
};

// A bound mine under the surface line, its view (with `topDecor` and `bottomDecor` pieces of
// those names on its cells' edges), and a field of 600 x 700 at the screen's origin with its
// pickaxe, drill and dynamite buttons, over a save of its own.
class MineFieldTest : public Engine::Testing::TweenTest, public ::testing::Test {
protected:
    // Builds everything a player's tap passes through. Component types, settings and the save come
    // first, then the mine, the scene objects and the links between view and field, and only then
    // the two Initialize calls. The chunk's first line appears at row 1, under the surface line,
    // so the default mine has its resource at (1, 1), its stone at (3, 1) and its dynamite box at
    // (1, 3).
    explicit MineFieldTest(std::vector<std::string> lines = {"grGsgR", "gggggg", "gdgggg", "gggggg",
                                                             "gggggg", "gggggg", "gggggg", "gggggg",
                                                             "gggggg", "gggggg"},
                           float transition = 0.2f, const std::vector<std::string>& topDecor = {},
                           const std::vector<std::string>& bottomDecor = {}) {
        Engine::UI::RegisterComponentTypes();
        RegisterMineMiniGameComponentTypes();
        // The values are chosen so that tests can tell outcomes apart: the chest "plain" holds 7
        // Money and "first" holds 3 Gold, so the reward alone shows which record a roll picked.
        // The transition time is spliced into the text because the scroll tests vary it.
        Testing::InstallSettings(R"({"_mineMiniGameSettings": {"_fieldTransitionTime": )"
                                 + std::to_string(transition) + R"(,
            "_explosionRadius": 1, "_maxResourceIconCountInRewardVfx": 5,
            "_pickaxeToolAutoSelectIfEmpty": true,
            "_cellHealthValues": [{"_type": "Ground", "_count": 1}, {"_type": "Stone", "_count": 2},
                                  {"_type": "Rock", "_count": 3}],
            "_firstVipChest": {"_type": "VipChest", "_chestId": "first"},
            "_mineMiniGameSettingsCollection": [{"_mineMiniGameid": "m", "_specialContentChests": [
                {"_type": "Chest", "_chestId": "plain"}, {"_type": "VipChest", "_chestId": "plain"},
                {"_type": "AncientChest", "_chestId": "plain"}]}]},
            "_rewardChestsSettings": {"_tierDropChests": [
                {"_id": "plain", "_bonusRewards": {"_resources": [{"_type": "Money", "_count": 7}]}},
                {"_id": "first", "_bonusRewards": {"_resources": [{"_type": "Gold", "_count": 3}]}}]}})");
        Testing::InstallSaveProvider(provider);
        // The container is given the source object itself, so the fixture keeps it in a member for
        // as long as the test runs.
        chunks = std::make_unique<FieldChunks>(FieldChunk(lines));
        container = std::make_shared<MineMiniGame::Container>();
        container->SetDataSource(*chunks, "m");
        auto root = Engine::SceneObject::Create("Mine");
        auto viewObject = Engine::SceneObject::Create("View", root->Transform());
        view = viewObject->AddComponent<MineMiniGameFieldView>();
        auto fieldObject = Engine::SceneObject::Create("Field", root->Transform());
        auto rect = fieldObject->AddComponent<Engine::UI::RectTransform>();
        // Gives the rectangle 6 x 100 by 7 x 100 units around its centre, which is the layout At
        // assumes.
        rect->SetSizeDelta({MineMiniGame::Width * kFieldCell, MineMiniGame::Height * kFieldCell});
        field = fieldObject->AddComponent<MineMiniGameField>();
        std::vector<Engine::Ref<MineMiniGameCellView>> overlays;
        // One overlay for each visible cell, 6 x 7 = 42 in all, made as children of the field.
        for (int i = 0; i < MineMiniGame::Width * MineMiniGame::Height; ++i) {
            overlays.push_back(Engine::SceneObject::Create("Overlay", fieldObject->Transform())
                                   ->AddComponent<MineMiniGameCellView>());
        }
        std::vector<Engine::Ref<MineMiniGameToolButton>> buttons;
        for (ResourceType tool : {kPickaxe, kDrill, kDynamite}) {
            auto button = Engine::SceneObject::Create(Runtime::EnumName(tool), root->Transform())
                              ->AddComponent<MineMiniGameToolButton>();
            button->SetTool(tool);
            buttons.push_back(button);
        }
        // The buttons are copied and the overlays moved, as neither list is needed here again.
        // View and field refer to each other, so both links are made before either is initialised.
        field->SetParts(std::move(overlays), buttons, view);
        view->SetField(field);
        const auto templates = Engine::SceneObject::Create("DecorTemplates");
        // Switched off before any piece is put under it, so the decor templates are inactive in
        // the scene from the moment they are made.
        templates->SetActive(false);
        view->SetCellDecorCollection(DecorPieces(topDecor, templates->Transform()),
                                     DecorPieces(bottomDecor, templates->Transform()));
        view->Initialize(container, "m");
        field->Initialize(container);
        // All three events write to one list of texts, so a test can compare both what was
        // reported and in which order. A dig at column 0, row 1 reads "MineMiniGameToolPickaxe at
        // 0,1".
        subscriptions.push_back(field->ToolUsed.Subscribe([this](const MineToolUse& use) {
            events.push_back(Runtime::EnumName(use.tool) + " at " + std::to_string(use.x) + ","
                             + std::to_string(use.y));
        }));
        subscriptions.push_back(field->CellNotAvailable.Subscribe([this](int x, int y) {
            events.push_back("not available " + std::to_string(x) + "," + std::to_string(y));
        }));
        subscriptions.push_back(field->OnNotEnoughSelectedTool.Subscribe([this](ResourceType tool) {
            events.push_back("not enough " + Runtime::EnumName(tool));
        }));
    }

    // Decor pieces of the names, each with its art and the drift effect.
    static std::vector<Engine::Ref<MinegameDecor>>
    DecorPieces(const std::vector<std::string>& names, Engine::Transform& parent) {
        std::vector<Engine::Ref<MinegameDecor>> pieces;
        for (const std::string& name : names) {
            // Each piece is parsed from scene text rather than put together in code. Its _decor
            // field holds 3, the id of the child object "Art", so the two numbers must stay equal.
            // The name goes into the JSON as it is and so must not need escaping.
            const auto file = Engine::SceneFile::Parse(name, R"({"objects": [
                {"id": 1, "name": ")" + name + R"(", "components": [{"id": 2,
                    "type": "Game.MinegameDecor", "fields": {"_decor": 3, "_onClickVfx": "ShowDrift"}}]},
                {"id": 3, "name": "Art", "parent": 1, "components": []}]})");
            // The first object instantiated is the root, which carries the MinegameDecor
            // component; "Art" is only its child.
            pieces.push_back(file->Instantiate(Engine::SceneManager::GetActiveScene(), &parent)
                                 .front()
                                 ->GetComponent<MinegameDecor>());
        }
        return pieces;
    }

    // Adds to the same storage that Held reads, so a test sees what the field spent or credited as
    // the difference between the two.
    void Give(ResourceType type, int count) {
        AreaOf<ResourceStorageArea>(*provider->Data())
            .AddResource(std::string(PlayerStorage::kPlayerStorageId), type, count, "test", true);
    }

    int Held(ResourceType type) {
        return AreaOf<ResourceStorageArea>(*provider->Data())
            .GetResource(std::string(PlayerStorage::kPlayerStorageId), type);
    }

    // The screen point at the centre of visible cell (x, y): the field's pivot is its centre.
    static Engine::Vector2 At(int x, int y) {
        // Screen y grows upwards while rows count downwards, so the row is subtracted from the top
        // edge. Cell (0, 1) gives x = 0.5 x 100 - 300 = -250 and y = 350 - 1.5 x 100 = 200.
        return {(x + 0.5f) * kFieldCell - MineMiniGame::Width * kFieldCell / 2,
                MineMiniGame::Height * kFieldCell / 2 - (y + 0.5f) * kFieldCell};
    }

    // Presses and releases at one point with no frame between. Anything the field decides at once,
    // such as a refusal, can be checked right after the call, while a tool's effects need Run.
    void Tap(int x, int y) {
        Engine::UI::PointerEventData press;
        press.position = At(x, y);
        field->OnPointerDown(press);
        field->OnPointerUp(press);
    }

    void Run(float seconds) {
        // The small tolerance absorbs the rounding of repeated float additions, which could
        // otherwise add a frame: 0.2 s runs exactly four. A time that is no multiple of the frame
        // is rounded up, so 0.12 s runs three frames.
        for (float done = 0; done < seconds - 1e-4f; done += kFieldFrame) {
            StepFrame(kFieldFrame);
        }
    }

    static constexpr ResourceType kPickaxe = ResourceType::MineMiniGameToolPickaxe;
    static constexpr ResourceType kDrill = ResourceType::MineMiniGameToolDrill;
    static constexpr ResourceType kDynamite = ResourceType::MineMiniGameToolDynamite;

    std::shared_ptr<Testing::RecordingProvider> provider =
        std::make_shared<Testing::RecordingProvider>();
    // Declared before the container, so the fixture's own reference to the container is released
    // first when the members are destroyed in reverse order.
    std::unique_ptr<FieldChunks> chunks;
    std::shared_ptr<MineMiniGame::Container> container;
    Engine::Ref<MineMiniGameFieldView> view;
    Engine::Ref<MineMiniGameField> field;
    std::vector<std::string> events;
    // Last member, so it is destroyed first: the handlers capture this fixture and write to
    // `events`, and they must be gone before that list is.
    std::vector<Runtime::ScopedSubscription> subscriptions;
};

// Checks what a cell draws for its data. The side texts can be read off the default mine: the
// ground at (0, 1) has ground below it and to its right, while the stone at (3, 1) touches no
// other stone.
TEST_F(MineFieldTest, CellsShowTheirPartsAndRebindingKeepsThem) {
    // Row 0 is the open surface line; the chunk starts at row 1.
    const Engine::Ref<MineMiniGameCell>& hit = view->CellAt(3, 1);
    EXPECT_EQ(hit->PartName("center"), "Center Stone: Empty, Solid");
    EXPECT_EQ(hit->PartName("side"), "Side Stone: none");
    EXPECT_EQ(view->CellAt(0, 1)->PartName("side"), "Side Ground: down right");
    // A copy goes to the view alone and the container keeps its healthy cell, so the change of
    // look comes from SetCellData and not from a change in the mine. Health 1 of the stone's 2 is
    // what makes it hit but not yet broken.
    Cell damaged = container->GetCell(3, 1);
    damaged.Health = 1;
    view->SetCellData(3, 1, damaged, false);
    EXPECT_EQ(hit->PartName("center"), "Center Stone: Empty, Broken");
    EXPECT_EQ(hit->PartName("side"), "") << "a hit block shows no border";
    const int made = hit->PartsMade();
    view->SetCellData(3, 1, damaged, false);
    EXPECT_EQ(hit->PartsMade(), made) << "the same data recreates no part";

    EXPECT_EQ(view->CellAt(1, 1)->PartName("resource"), "Resource Stone: Inside");
    EXPECT_FALSE(view->CellAt(0, 1)->IsFogActive()) << "reachable from the surface";
    EXPECT_TRUE(view->CellAt(0, 3)->IsFogActive());
    EXPECT_EQ(view->CellAt(0, 3)->GetFogColor(), MineMiniGameCell::ShadeColor);
    for (const Engine::Ref<MineMiniGameCell>& wall : view->Walls()) {
        ASSERT_FALSE(wall->IsFogActive()) << "walls never fog";
        ASSERT_EQ(wall->Data().Type, MineCellType::Rock);
    }
}

// The hall is put only into the view, over a cell that was ground, so the refusal to jump has to
// follow from the data now shown. The ordinary ground cell is the counterpart that does jump and
// stops by itself.
TEST_F(MineFieldTest, ARoomNeverJumpsAndAJumpEndsAtScaleOne) {
    Cell hall = FieldCellOf('o');
    view->SetCellData(3, 2, hall, false);
    view->CellAt(3, 2)->Jump();
    EXPECT_FALSE(view->CellAt(3, 2)->IsJumping());
    view->CellAt(0, 1)->Jump();
    EXPECT_TRUE(view->CellAt(0, 1)->IsJumping());
    // The extra 0.1 s is two frames, enough for the jump to have ended however its last frame
    // falls.
    Run(MineMiniGameCell::JumpSeconds + 0.1f);
    EXPECT_FALSE(view->CellAt(0, 1)->IsJumping());
}

// Content hidden in a locked cell shows no part; only an important group's marks the cell.
TEST_F(MineFieldTest, AnImportantGroupHiddenInALockedCellShowsItsSign) {
    Cell stone = FieldCellOf('s');
    stone.ContentType = CellContentType::Resource;
    stone.ResourceType = ResourceType::Stone;
    stone.Count = 2;
    // The context's own test of importance knows just the group "gems", so the two passes of the
    // loop differ in nothing but the group's name.
    const MineMiniGameCell::Context context{container.get(), true, [](const std::string& group) {
                                                return group == "gems";
                                            }};
    for (const auto& [group, sign] : {std::pair{"gems", true}, std::pair{"stone", false}}) {
        SCOPED_TRACE(group);
        stone.ResourceGroup = group;
        // The changed cell is stored before the view cell is created, and a new view cell is made
        // in each pass, so the second result cannot be left over from the first.
        container->SetCell(3, 5, stone);
        const Engine::Ref<MineMiniGameCell> cell =
            MineMiniGameCell::Create(view->Transform(), 3, 5, context);
        EXPECT_TRUE(cell->HiddenContent());
        EXPECT_EQ(cell->PartName("resource"), "");
        EXPECT_EQ(cell->ImportantSignShown(), sign);
    }
}

TEST_F(MineFieldTest, SoftFogFadesInHalfASecond) {
    const Engine::Ref<MineMiniGameCell>& cell = view->CellAt(0, 1);
    // The cell starts clear of fog. After 0.3 s the fade must be strictly between nothing and the
    // full shade; after 0.6 s it has passed its half second and must equal the shade exactly.
    cell->SetFog(true, true);
    Run(0.3f);
    EXPECT_GT(cell->GetFogColor().a, 0);
    EXPECT_LT(cell->GetFogColor().a, MineMiniGameCell::ShadeColor.a);
    Run(0.3f);
    EXPECT_EQ(cell->GetFogColor(), MineMiniGameCell::ShadeColor);
}

// The view picks its effects' skin by its mine's settings; a mine without settings gets Sand.
TEST_F(MineFieldTest, TheEffectsFollowTheMinesSkinAndAnUnknownMineGetsSand) {
    // Builds an effects factory with one ground hit per skin, told apart by lifetime: 1 s for Snow
    // and 2 s for Sand. The settings record of "m" names no skin and is expected to give Snow.
    auto factoryObject = Engine::SceneObject::Create("MineMiniGameVfxFactory");
    auto holder = Engine::SceneObject::Create("Templates", factoryObject->Transform());
    holder->SetActive(false);
    std::vector<MineMiniGameVfxFactory::LibrarySet> sets;
    for (const MineSkinType skin : {MineSkinType::Snow, MineSkinType::Sand}) {
        auto hit = Engine::SceneObject::Create(Runtime::EnumName(skin), holder->Transform())
                       ->AddComponent<MineMiniGameVfx>();
        hit->SetType(MineMiniGameVfxType::GroundHit);
        hit->SetTiming(skin == MineSkinType::Snow ? 1.0f : 2.0f, 0);
        auto library = std::make_shared<TypedLibrary<MineMiniGameVfx, MineMiniGameVfxType>>();
        library->SetTemplates({hit});
        sets.emplace_back(skin, library);
    }
    factoryObject->AddComponent<MineMiniGameVfxFactory>()->SetLibrarySets(std::move(sets));
    for (const auto& [mineId, lifeTime] : {std::pair{"m", 1.0f}, std::pair{"elsewhere", 2.0f}}) {
        SCOPED_TRACE(mineId);
        auto other =
            Engine::SceneObject::Create("Other View")->AddComponent<MineMiniGameFieldView>();
        // Initialising a view is what chooses the skin. The Create call below names neither a mine
        // nor a skin, so the lifetime of its effect shows which choice the last initialised view
        // left in force.
        other->Initialize(container, mineId);
        const Engine::Ref<MineMiniGameVfx> hit =
            MineMiniGameVfx::Create(MineMiniGameVfxType::GroundHit, 0, 0, &field->Transform());
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->LifeTime(), lifeTime);
    }
}

TEST_F(MineFieldTest, TheDepthLabelReadsAtLeastSixMetres) {
    EXPECT_EQ(view->DepthText(), "6 m");
}

// The ground at (0, 1) has health 1, so a single hit opens it. One event, one pickaxe fewer (3 to
// 2) and an empty cell have to agree.
TEST_F(MineFieldTest, APickaxeTapDigsTheCellAndSpendsOnePickaxe) {
    Give(kPickaxe, 3);
    StepFrame(kFieldFrame);
    Tap(0, 1);
    Run(0.2f);
    EXPECT_EQ(events, (std::vector<std::string>{"MineMiniGameToolPickaxe at 0,1"}));
    EXPECT_EQ(container->GetCell(0, 1).Type, MineCellType::Empty);
    EXPECT_EQ(Held(kPickaxe), 2);
    // Counted once the dig has been drawn. The four idle frames that follow must not add a pass,
    // or the view would be rebinding without a change.
    const int passes = view->RebindPasses();
    Run(0.2f);
    EXPECT_EQ(view->RebindPasses(), passes) << "one frame's changes bind once";
}

TEST_F(MineFieldTest, TheHandPointsAtAResourceInSightElseTheLowestGroundInSight) {
    StepFrame(kFieldFrame);
    ASSERT_TRUE(field->GetBestVisibleCellForMine());
    EXPECT_EQ(*field->GetBestVisibleCellForMine(), (Engine::Vector2Int{1, 1}))
        << "the first resource in sight from the top";
    // Moves the resource from sight to under the fog: (1, 1) keeps its ground but loses its
    // content, and the full copy goes to (4, 5). With no resource in sight, row 1 holds the only
    // solid cells out of the fog, and (0, 1) is the leftmost ground among them.
    MineMiniGame::Cell ore = container->GetCell(1, 1);
    MineMiniGame::Cell plain = ore;
    plain.ContentType = MineMiniGame::CellContentType::Empty;
    plain.ResourceType = ResourceType::None;
    container->SetCell(1, 1, plain);
    container->SetCell(4, 5, ore);
    // No frame runs between the change and the question, so the view is refreshed by hand; the
    // hand's target depends on what the view has in sight.
    view->SetCellsData(false);
    EXPECT_EQ(*field->GetBestVisibleCellForMine(), (Engine::Vector2Int{0, 1}))
        << "a resource under the fog is passed by for the lowest ground in sight";
}

// Takes two taps on one cell. The first digs the ground and leaves its 2 Stone lying in the open
// cell, the second sends them flying. The checks at 0.1 s and 1.3 s after the second tap lie on
// either side of the arrival.
TEST_F(MineFieldTest, ResourcesOfAnOpenCellFlyAndAreCreditedOnArrival) {
    Give(kPickaxe, 3);
    StepFrame(kFieldFrame);
    Tap(1, 1);
    Run(0.2f);
    ASSERT_EQ(container->GetCell(1, 1).Type, MineCellType::Empty);
    ASSERT_TRUE(container->HasContentToCollect(1, 1));
    Tap(1, 1);
    Run(0.1f);
    EXPECT_EQ(Held(ResourceType::Stone), 0) << "never at the start of the flight";
    Run(1.2f);
    EXPECT_EQ(Held(ResourceType::Stone), 2);
    EXPECT_FALSE(container->HasContentToCollect(1, 1));
    EXPECT_EQ(Held(kPickaxe), 2) << "collecting uses no tool";
}

// Icons destroyed on their way (the screen torn down under them) still credit what they carry.
TEST_F(MineFieldTest, ResourcesOfIconsDestroyedInFlightAreCreditedAtOnce) {
    Give(kPickaxe, 3);
    StepFrame(kFieldFrame);
    Tap(1, 1);
    Run(0.2f);
    Tap(1, 1);
    Run(0.1f);
    ASSERT_EQ(Held(ResourceType::Stone), 0);
    int icons = 0;
    // The icons are children of the field and are recognised by the start of their name, so
    // renaming them would leave this loop with nothing to destroy.
    for (int i = 0; i < field->Transform().ChildCount(); ++i) {
        const auto& child = field->Transform().GetChild(i).SceneObject();
        if (child->Name().starts_with("ResourceIcon")) {
            Engine::Object::Destroy(child.Shared());
            ++icons;
        }
    }
    // Without this check the test could pass on an ordinary arrival and prove nothing about
    // destroyed icons.
    ASSERT_GT(icons, 0);
    Run(0.2f);  // far short of the flight's 0.9 s
    EXPECT_EQ(Held(ResourceType::Stone), 2);
    // Runs beyond the time the flight would have landed. A second credit on arrival would show
    // here as 4 Stone instead of 2.
    Run(1.2f);
    EXPECT_EQ(Held(ResourceType::Stone), 2) << "credited once";
}

// The chest loot screens the field asks for, each as "kind chest look: rewards".
class MineChestScreens final : public MineMiniGameScreens {
public:
    // Writes down each request and keeps its LootShown callback without calling it, so the test
    // decides when the loot counts as shown. It grants nothing, which lets a test see that the
    // field does not either. A chest without a look reads "Chest : Money 7".
    void ShowChestLoot(MineChestLoot loot) override {
        std::string text = Runtime::EnumName(loot.ChestType) + " " + loot.TemplateId + ":";
        for (const auto& [type, count] : loot.Resources) {
            text += " " + Runtime::EnumName(type) + " " + std::to_string(count);
        }
        EXPECT_EQ(loot.Placement, MineMiniGameField::Placement);
        EXPECT_EQ(loot.TitleKey, "your_reward_key");
        EXPECT_TRUE(loot.ScreenChest.IsSet()) << "the chest starts at its cell";
        shown.push_back(text);
        lootShown.push_back(std::move(loot.LootShown));
    }

    std::vector<std::string> shown;
    std::vector<std::function<void()>> lootShown;
};

// The type is left at its default, so the chest lies in an open cell and can be taken without
// digging.
Cell FieldChestOf(MineSpecialContentType type) {
    Cell cell;
    cell.ContentType = CellContentType::Special;
    cell.SpecialContentType = type;
    return cell;
}

TEST_F(MineFieldTest, ChestsOpenOnTheLootScreenOnceAndTheirLootShownIsHeard) {
    auto screens = std::make_shared<MineChestScreens>();
    MineMiniGameScreens::SetCurrent(screens);
    // No chest screen's scene: the VIP and the ancient chest's screens answer that they were
    // closed.
    Loomwork::UI::UIScreenLayout::SetScreenManager(
        std::make_shared<Loomwork::UI::BuiltInScreenManager>());
    // The looks are a private field of the component, so they are filled in through its record, as
    // scene data would do it. AncientChest is left out on purpose.
    ASSERT_TRUE(Runtime::PopulateFromJsonText(
        R"({"_lootChestTemplates": {"Chest": "island_chest", "VipChest": "vip_chest"}})",
        Runtime::RecordRef(*field)));
    int opened = 0;
    Runtime::ScopedSubscription heard = field->ChestOpened.Subscribe([&opened] { ++opened; });
    // On the open surface line, all within reach.
    container->SetCell(0, 0, FieldChestOf(MineSpecialContentType::Chest));
    container->SetCell(1, 0, FieldChestOf(MineSpecialContentType::VipChest));
    container->SetCell(2, 0, FieldChestOf(MineSpecialContentType::AncientChest));
    StepFrame(kFieldFrame);

    Tap(0, 0);
    Tap(0, 0);
    StepFrame(kFieldFrame);
    EXPECT_EQ(screens->shown, (std::vector<std::string>{"Chest island_chest: Money 7"}))
        << "two releases in one frame open the chest once";
    EXPECT_FALSE(container->HasContentToCollect(0, 0));
    EXPECT_EQ(opened, 0) << "not before the loot has shown";
    screens->lootShown.at(0)();
    EXPECT_EQ(opened, 1);

    // Each tap once the view has rebound the last one's cell; each is asked twice.
    for (int x : {1, 2, 1, 2}) {
        Run(0.1f);
        Tap(x, 0);
    }
    Run(0.1f);
    EXPECT_EQ(screens->shown, (std::vector<std::string>{"Chest island_chest: Money 7"}));
    // A refusal must not use up the fixed first VIP chest, which is still to come when the player
    // does accept.
    EXPECT_FALSE(container->FirstRoyalChestCollected());
    EXPECT_TRUE(container->HasContentToCollect(1, 0)) << "a refused VIP chest stays";
    EXPECT_TRUE(container->HasContentToCollect(2, 0)) << "a refused ancient chest stays";
    EXPECT_EQ(Held(ResourceType::Money), 0) << "the loot screen grants, not the field";
    // Both screen managers are set globally, so they are cleared for the tests that follow.
    Loomwork::UI::UIScreenLayout::SetScreenManager(nullptr);
    MineMiniGameScreens::SetCurrent(nullptr);
}

TEST(MineLockedChestScreenTest, TheChestsRecordChoosesItsOneButton) {
    using Unlock = MineMiniGameLockedChestScreen::Unlock;

    struct Case {
        const char* chest;
        Unlock unlock;
    };

    // Covers the order of choice. A price counts only with a real resource and an amount above
    // zero, and then it wins over the video. With 0 Money the video is next, and when neither
    // applies, as with type None or a count of -3, the chest is free.
    for (const Case& each : std::vector<Case>{
             {R"({"_unlockPrice": {"_type": "Money", "_count": 50}, "_unlockByVideo": true})",
              Unlock::Price},
             {R"({"_unlockPrice": {"_type": "Money", "_count": 0}, "_unlockByVideo": true})",
              Unlock::Video},
             {R"({"_unlockPrice": {"_type": "None", "_count": 5}})", Unlock::Free},
             {R"({"_unlockPrice": {"_type": "Money", "_count": -3}})", Unlock::Free}}) {
        // A new record for each case, as the last two leave out _unlockByVideo and must not
        // inherit it from an earlier one.
        SettingsRecords::SpecialContentChest chest;
        ASSERT_TRUE(Runtime::PopulateFromJsonText(each.chest, Runtime::RecordRef(chest)))
            << each.chest;
        EXPECT_EQ(MineMiniGameLockedChestScreen::UnlockOf(chest), each.unlock) << each.chest;
    }
}

// Removing the top line takes its chests without asking a screen, and all within the call, as no
// frame runs before the check. The ancient and the progress chest open nothing. Of the two VIP
// chests the left one gets the fixed "first" with 3 Gold, the next one rolls "plain" with 7 Money.
TEST_F(MineFieldTest, TheTopRowsChestsAreTakenBeforeAScrollAndAnAncientOneLeaves) {
    auto screens = std::make_shared<MineChestScreens>();
    MineMiniGameScreens::SetCurrent(screens);
    ASSERT_TRUE(Runtime::PopulateFromJsonText(R"({"_lootChestTemplates": {"VipChest": "vip"}})",
                                              Runtime::RecordRef(*field)));
    container->SetCell(0, 0, FieldChestOf(MineSpecialContentType::Chest));
    container->SetCell(1, 0, FieldChestOf(MineSpecialContentType::AncientChest));
    container->SetCell(2, 0, FieldChestOf(MineSpecialContentType::ProgressChest));
    container->SetCell(3, 0, FieldChestOf(MineSpecialContentType::VipChest));
    container->SetCell(4, 0, FieldChestOf(MineSpecialContentType::VipChest));
    container->RemoveLine();
    EXPECT_EQ(screens->shown, (std::vector<std::string>{"Chest : Money 7", "VipChest vip: Gold 3",
                                                        "VipChest vip: Money 7"}))
        << "a kind without a look leaves the screen's own; the first VIP chest is the fixed one";
    EXPECT_TRUE(container->FirstRoyalChestCollected());
    MineMiniGameScreens::SetCurrent(nullptr);
}

// Opens column 0 down to three lines below the window; `depths` hears each depth the field
// scrolls to while the returned subscription lasts.
[[nodiscard]] Runtime::ScopedSubscription OpenShaft(MineMiniGame::Container& mine,
                                                    std::vector<int>& depths) {
    // Subscribed before the cells are opened, so no scroll can be missed. The handler keeps a
    // reference to `depths`, which therefore has to outlive the returned subscription.
    auto heard = mine.DepthChanged.Subscribe([&depths](int, int now) { depths.push_back(now); });
    // The window shows rows 0 to 6, so the shaft runs on below it. Three passes of one line each
    // lift its end from row 8 to row 5, where the scrolling stops.
    for (int y = 1; y <= 8; ++y) {
        mine.SetCell(0, y, Cell{});
    }
    return heard;
}

// A shaft open to three lines below the window scrolls the field a line a pass, the field
// locked until the last.
TEST_F(MineFieldTest, AnOpenShaftScrollsALineAPassWithTheFieldLocked) {
    // The transition takes 0.2 s in this fixture. The first wait therefore sees one pass only, and
    // the further 1.0 s is ample for the other two and for the lock to be released.
    StepFrame(kFieldFrame);
    const int start = container->Distance();
    std::vector<int> depths;
    const auto heard = OpenShaft(*container, depths);
    Run(0.2f);
    EXPECT_EQ(depths, std::vector<int>{start + 1}) << "one pass at a time";
    EXPECT_TRUE(field->ToolActionsLocked());
    Run(1.0f);
    EXPECT_EQ(depths, (std::vector<int>{start + 1, start + 2, start + 3}));
    EXPECT_FALSE(field->ToolActionsLocked());
    EXPECT_FALSE(view->UpdateCellsRoutineActive());
}

// A pass moves each cell's fog up with its line: the cell in sight at (3, 1) takes the shade of
// the fogged line below it at once rather than fading into it.
TEST_F(MineFieldTest, EachPassMovesTheFogUpARow) {
    StepFrame(kFieldFrame);
    ASSERT_FALSE(view->CellAt(3, 1)->IsFogActive());
    ASSERT_EQ(view->CellAt(3, 2)->GetFogColor(), MineMiniGameCell::ShadeColor);
    std::vector<int> depths;
    const auto heard = OpenShaft(*container, depths);
    // The second pass starts the frame after the first one's fog has moved.
    for (int frame = 0; frame < 40 && depths.size() < 2; ++frame) {
        StepFrame(kFieldFrame);
    }
    ASSERT_EQ(depths.size(), 2u);
    // A soft fade needs half a second and would still be partly clear at this moment, so the full
    // shade proves that the colour moved up with its line.
    EXPECT_EQ(view->CellAt(3, 1)->GetFogColor(), MineMiniGameCell::ShadeColor);
}

// A transition of no time, or a negative one, scrolls a pass a frame.
class MineFieldInstantScrollTest : public MineFieldTest,
                                   public ::testing::WithParamInterface<float> {
protected:
    // Repeats the default mine only because the transition time is the argument after it.
    MineFieldInstantScrollTest()
        : MineFieldTest({"grGsgR", "gggggg", "gdgggg", "gggggg", "gggggg", "gggggg", "gggggg",
                         "gggggg", "gggggg", "gggggg"},
                        GetParam()) {}
};

TEST_P(MineFieldInstantScrollTest, APassTakesOneFrame) {
    StepFrame(kFieldFrame);
    const int start = container->Distance();
    std::vector<int> depths;
    const auto heard = OpenShaft(*container, depths);
    // Three passes fit into these four frames only if none of them waits for time to elapse. The
    // exact list also shows that the remaining frame does not scroll further.
    for (int frame = 0; frame < 4; ++frame) {
        StepFrame(kFieldFrame);
    }
    EXPECT_EQ(depths, (std::vector<int>{start + 1, start + 2, start + 3}));
    EXPECT_FALSE(field->ToolActionsLocked());
}

INSTANTIATE_TEST_SUITE_P(NoTime, MineFieldInstantScrollTest, ::testing::Values(0.0f, -1.0f));

// Checks the two refusals in turn. The solid cell at (0, 4) is out of reach, so the only pickaxe
// is kept. Digging (0, 1) then uses it up, and the next tap on a cell within reach reports the
// missing tool instead.
TEST_F(MineFieldTest, ATapOutsideTheReachExplainsAndWithoutToolsAsksForMore) {
    Give(kPickaxe, 1);
    StepFrame(kFieldFrame);
    Tap(0, 4);
    EXPECT_EQ(events, (std::vector<std::string>{"not available 0,4"}));
    EXPECT_EQ(Held(kPickaxe), 1);
    Tap(0, 1);
    Run(0.3f);
    events.clear();
    Tap(3, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"not enough MineMiniGameToolPickaxe"}));
}

// The dynamite box at (1, 3) lies two rows below the blast's centre, outside its radius of 1, so
// no second explosion blurs the result. The pickaxe becomes selected although none is held, as the
// setting _pickaxeToolAutoSelectIfEmpty asks.
TEST_F(MineFieldTest, ABlastBreaksItsAreaAndTheEmptiedToolGivesWayToThePickaxe) {
    Give(kDynamite, 1);
    StepFrame(kFieldFrame);
    field->SelectTool(kDynamite);
    // A blast of radius 1 at (0, 1) takes its neighbours below and to the right.
    Tap(0, 1);
    Run(0.5f);
    EXPECT_EQ(Held(kDynamite), 0);
    EXPECT_EQ(field->SelectedTool(), kPickaxe) << "the emptied tool gives way to the pickaxe";
    EXPECT_EQ(container->GetCell(0, 1).Type, MineCellType::Empty);
    EXPECT_EQ(container->GetCell(1, 1).Type, MineCellType::Empty);
    EXPECT_EQ(container->GetCell(0, 2).Type, MineCellType::Empty);
}

TEST_F(MineFieldTest, TheDrillEndsBelowItsLastBrokenCellOrOnTheCellThatStopsIt) {
    // A drill that broke its last cell in row 4 travels on to row 5, while one stopped by the cell
    // in row 3 ends on row 3.
    EXPECT_EQ(MineMiniGameDrillVfx::TargetRow({2, 4, true}), 5);
    EXPECT_EQ(MineMiniGameDrillVfx::TargetRow({2, 3, false}), 3);
    Give(kDrill, 1);
    StepFrame(kFieldFrame);
    field->SelectTool(kDrill);
    Tap(0, 1);
    // Checked with no frame in between: the routine counts as running from the tap itself, which
    // is what holds back further taps. It must have ended 1.5 s later.
    EXPECT_TRUE(field->HasToolActions());
    Run(1.5f);
    EXPECT_FALSE(field->HasToolActions());
    EXPECT_EQ(Held(kDrill), 0);
    EXPECT_EQ(container->GetCell(0, 1).Type, MineCellType::Empty);
}

// Decor pieces show on the open edges of solid cells by their variant (type + 8 x (content + 6 x
// column), modulo the pieces; 0 shows none): over a cell whose upper neighbour is dug out, under
// one whose lower neighbour is, never while the cell is hit but not broken. A pickaxe on a cell
// with decor in sight plays it: its drift effect starts and goes after its lifetime.
class MineDecorTest : public MineFieldTest {
protected:
    // Each piece's name ends in its index, and index 0 stands for no decor, so Tuft0 and Roots0
    // must not appear. With three upper and two lower pieces the column's share of the variant, 48
    // x column, divides evenly by both, which leaves only type and content to decide.
    MineDecorTest()
        : MineFieldTest({"gGgsgR", "g.gggg", "gggggg", "gggggg", "gggggg", "gggggg", "gggggg",
                         "gggggg", "gggggg", "gggggg"},
                        0.2f, {"Tuft0", "Tuft1", "Tuft2"}, {"Roots0", "Roots1"}) {}
};

TEST_F(MineDecorTest, PiecesShowOnOpenEdgesByVariantAndAToolPlaysThem) {
    struct Case {
        int x;
        int y;
        const char* decor;
    };

    // The dug cell at (1, 2) opens the lower edge of (1, 1) and the upper edge of (1, 3). Row 1 is
    // open above to the surface: ground gives variant 1, stone 2, and the rock at (5, 1) gives 0
    // and so nothing. (0, 2) has solid neighbours above and below, and (1, 2) is itself open.
    for (const Case& c :
         {Case{0, 1, "Tuft1"}, Case{3, 1, "Tuft2"}, Case{5, 1, ""}, Case{1, 1, "Tuft1, Roots1"},
          Case{1, 3, "Tuft1"}, Case{0, 2, ""}, Case{1, 2, ""}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(view->CellAt(c.x, c.y)->ShownDecor(), c.decor);
        EXPECT_EQ(view->HasDecor(c.x, c.y), *c.decor != '\0');
    }
    Cell hit = container->GetCell(1, 1);
    // Turned into stone because ground has only 1 health here and could not be hit without
    // breaking; stone at 1 of 2 can.
    hit.Type = MineCellType::Stone;
    hit.Health = 1;
    view->SetCellData(1, 1, hit, false);
    EXPECT_EQ(view->CellAt(1, 1)->ShownDecor(), "") << "a hit block shows no decor";
    Cell unknown;
    unknown.Type = MineCellType::None;
    EXPECT_EQ(MineMiniGameCell::DecorVariant(unknown, 0, 3), 2)
        << "a damaged save's type stays in range";

    // The factory for drift effects is set up only now, before the first tool use. Its template's
    // _type has the same name, "ShowDrift", as the pieces' _onClickVfx, and that match is what
    // lets a played piece find its effect.
    const auto drifts =
        Engine::SceneObject::Create("DecorEffects")->AddComponent<MineMiniGameDecorVfxFactory>();
    const auto drift = Engine::SceneFile::Parse("Drift", R"({"objects": [{"id": 1,
        "name": "ShowDrift", "components": [{"id": 2, "type": "Game.MineMiniGameDecorVfx",
        "fields": {"_type": "ShowDrift", "_lifeTime": 1.5, "_actionDelay": 0}}]}]})");
    const auto effectTemplates = Engine::SceneObject::Create("Templates", drifts->Transform());
    effectTemplates->SetActive(false);
    drifts->SetTemplates(
        {drift->Instantiate(Engine::SceneManager::GetActiveScene(), &effectTemplates->Transform())
             .front()
             ->GetComponent<MineMiniGameDecorVfx>()});
    std::vector<std::string> played;
    // The event is shared by all decor pieces, not tied to one, so the scoped subscription
    // matters: it ends before the list it writes to.
    const auto heard = MinegameDecor::Played().Subscribe(
        [&played](const std::string& name) { played.push_back(name); });
    Give(kPickaxe, 1);
    StepFrame(kFieldFrame);
    Tap(0, 1);
    // At 0.5 s the drift, which lives 1.5 s, is still there. The next wait brings the total to 2
    // s, past its end wherever in the first wait it began.
    Run(0.5f);
    EXPECT_EQ(played, std::vector<std::string>{"Tuft1"});
    EXPECT_EQ(drifts->ActiveProducts().size(), 1u) << "the piece's drift";
    Run(1.5f);
    EXPECT_TRUE(drifts->ActiveProducts().empty()) << "the drift goes after its lifetime";
    EXPECT_EQ(container->GetType(0, 1), MineCellType::Empty);
    // Digging (0, 1) has opened the upper edge of the ground below it, so a piece appears where
    // the table above expected none.
    EXPECT_EQ(view->CellAt(0, 2)->ShownDecor(), "Tuft1") << "the cell under the dug one";
}

}  // namespace
}  // namespace Game
