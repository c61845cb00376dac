/*
 * Holds a chunk as columns of cells and changes it in two ways. Paint builds a do/undo pair from
 * the brush and hands it to DoCommand, which runs and keeps it for Undo. Whole-chunk changes go
 * through ForEachCell or SetChunkHeight and drop the kept pairs. Single cells are written through
 * SetCell, which raises CellChanged, while a new height raises GridReplaced once.
 */
#include "minigames/mine_editor/mine_chunk_editor.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>

#include "minigames/mine_editor/mine_editor_brush.h"
#include "platform/engine/file_stream.h"
#include "platform/engine/input/input_devices.h"
#include "platform/engine/input/input_system.h"
#include "platform/engine/random.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "settings/game_settings.h"
#include "settings/mine_mini_game_settings.h"

namespace Game {
namespace {

using MineMiniGame::Cell;
using MineMiniGame::CellContentType;
using MineMiniGame::ChunkGrid;

// The wrapper record gives the saved JSON its outer "_grid" key; another field name would change
// the file format.
struct SavedChunk {
    ChunkGrid _grid;

    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_grid", &SavedChunk::_grid)};
    }
};

// What a freshly allocated row holds: every field zero.
Cell ZeroedCell() {
    Cell cell;
    cell.ResourceType = static_cast<ResourceType>(0);
    return cell;
}

int HealthOf(MineCellType type) {
    return GameSettings::Get().GetMineMiniGameSettings().GetCellHealth(type);
}

// Counts in the order the keys were first met.
template <class Key>
class OrderedCounts {
public:
    void Add(const Key& key) {
        // A linear search over a vector keeps the first-met order, which a sorted or hashed map
        // would lose.
        auto found = std::ranges::find(_counts, key, &std::pair<Key, int>::first);
        if (found == _counts.end()) {
            _counts.emplace_back(key, 1);
        } else {
            ++found->second;
        }
    }

    template <class KeyText>
    void Write(std::string_view typeName, KeyText keyText, std::string& text) const {
        for (const auto& [key, count] : _counts) {
            text +=
                std::string(typeName) + "." + keyText(key) + " : " + std::to_string(count) + "\n";
        }
        // Written even when nothing was counted, so the sections keep their places in the text.
        text += "\n";
    }

private:
    std::vector<std::pair<Key, int>> _counts;
};

}  // namespace

MineChunkEditor::MineChunkEditor(ChunkGrid grid) : _grid(std::move(grid)) {
    if (_grid.empty()) {
        _grid.assign(MineMiniGame::Width, std::vector<Cell>(DefaultChunkHeight, ZeroedCell()));
    }
}

int MineChunkEditor::ChunkHeight() const {
    // The first column stands for the others, so the columns must have equal lengths.
    return _grid.empty() ? 0 : static_cast<int>(_grid.front().size());
}

const Cell& MineChunkEditor::CellAt(int x, int y) const {
    // Column first, then row; a position outside the grid throws std::out_of_range.
    return _grid.at(x).at(y);
}

void MineChunkEditor::SetCell(int x, int y, const Cell& cell) {
    // Stored before the event is raised, so a listener that calls CellAt reads the new content.
    _grid.at(x).at(y) = cell;
    CellChanged.Raise(x, y);
}

void MineChunkEditor::Paint(int x, int y) {
    // A copy, not a reference, because the undo closure needs the content from before the
    // painting. A bad position throws here, before a command is kept.
    const Cell old = CellAt(x, y);
    Cell painted = old;
    switch (_brush.LayerType) {
    case MineMiniGameEditorLayerType::Cell:
        painted.Type = _brush.CellType;
        painted.Health = HealthOf(_brush.CellType);
        painted.RoomType = _brush.RoomType;
        break;
    case MineMiniGameEditorLayerType::Resource:
    case MineMiniGameEditorLayerType::SpecialContent:
    // These layers write the four content fields together, so a chest painted over a resource also
    // replaces the resource type with the brush's. Type, health and count stay.
    case MineMiniGameEditorLayerType::ResourceGroup:
        painted.ContentType = _brush.CellContentType;
        painted.ResourceType = _brush.ResourceType;
        painted.ResourceGroup = _brush.ResourceGroup;
        painted.SpecialContentType = _brush.SpecialContentType;
        break;
    case MineMiniGameEditorLayerType::HiddenContent:
        painted.HiddenContent = _brush.HiddenContent;
        break;
    }
    // Undo puts back the whole old cell, not just the painted fields. That is right because
    // commands are undone newest first, so the cell is then as this painting left it.
    DoCommand({[this, x, y, painted] { SetCell(x, y, painted); },
               [this, x, y, old] {
                   SetCell(x, y, old);
               }});
}

void MineChunkEditor::DoCommand(Command command) {
    // Runs before it is kept, so a command that throws leaves no entry in the list.
    command._do();
    _commands.push_back(std::move(command));
    // One command is added per call, so dropping one is enough: the 51st painting pushes out the
    // first.
    if (_commands.size() > MaxStackSize) {
        _commands.pop_front();
    }
}

bool MineChunkEditor::Undo() {
    if (_commands.empty()) {
        return false;
    }
    // Taken off the list before it runs, so CellChanged listeners already see the lower UndoCount.
    Command last = std::move(_commands.back());
    _commands.pop_back();
    last._undo();
    return true;
}

bool MineChunkEditor::UndoOnShortcut() {
    using Engine::Input::InputSystem;
    constexpr std::array kModifiers{"<Keyboard>/leftCtrl", "<Keyboard>/rightCtrl",
                                    "<Keyboard>/leftMeta", "<Keyboard>/rightMeta"};
    // Z must go down in this very frame, so holding the keys undoes once; the modifier may have
    // been held for longer.
    if (!Engine::Input::InputDevices::HasKeyboard() || _commands.empty()
        || !InputSystem::WasPressedThisFrame("<Keyboard>/z")
        || std::ranges::none_of(kModifiers,
                                [](const char* key) { return InputSystem::IsPressed(key); })) {
        return false;
    }
    return Undo();
}

void MineChunkEditor::ForEachCell(const std::function<Cell(int, int)>& get) {
    // Goes row by row, which fixes the order of the CellChanged events and of the random draws.
    for (int y = 0; y < ChunkHeight(); ++y) {
        for (int x = 0; x < MineMiniGame::Width; ++x) {
            SetCell(x, y, get(x, y));
        }
    }
    // The kept commands hold cells of the former content; undoing one would put a stale cell into
    // the new chunk.
    _commands.clear();
}

void MineChunkEditor::Clear() {
    // Uses Cell's own default resource type, where ZeroedCell sets it to 0.
    ForEachCell([](int, int) { return Cell(); });
}

void MineChunkEditor::Randomize() {
    ForEachCell([](int, int) { return GenerateEditorCell(); });
}

bool MineChunkEditor::SetChunkHeight(int rows) {
    // Refused before anything is allocated or cleared, so the grid and the undo list survive. Zero
    // is accepted and gives columns without rows.
    if (rows < 0 || rows > MaxChunkHeight) {
        return false;
    }
    ChunkGrid resized(MineMiniGame::Width, std::vector<Cell>(rows, ZeroedCell()));
    // From 50 rows to 60, 50 are copied and rows 50 to 59 stay zeroed; from 50 to 30, the last 20
    // are lost.
    const int kept = std::min(rows, ChunkHeight());
    for (int x = 0; x < MineMiniGame::Width; ++x) {
        std::copy_n(_grid[x].begin(), kept, resized[x].begin());
    }
    _grid = std::move(resized);
    // A kept command could point at a row that has been cut off.
    _commands.clear();
    GridReplaced.Raise();
    return true;
}

std::vector<int> MineChunkEditor::DepthMarks() const {
    std::vector<int> marks;
    // The bottom edge gets no mark: a height of 50 gives 10 to 40, and a height of 10 gives none.
    for (int depth = DepthMarkStep; depth < ChunkHeight(); depth += DepthMarkStep) {
        marks.push_back(depth);
    }
    return marks;
}

std::string MineChunkEditor::StatisticsText() const {
    OrderedCounts<MineCellType> cellTypes;
    OrderedCounts<ResourceType> resourceTypes;
    OrderedCounts<MineSpecialContentType> specialContentTypes;
    OrderedCounts<std::string> resourceGroups;
    // Walks down each column in turn, so a key in column 0 is listed before one first met in
    // column 1, even if that lies higher up.
    for (const std::vector<Cell>& column : _grid) {
        for (const Cell& cell : column) {
            cellTypes.Add(cell.Type);
            // ContentType decides which field counts, so a value left in another content field is
            // ignored. A cell without content adds to the cell types only.
            switch (cell.ContentType) {
            case CellContentType::ResourceGroup:
                resourceGroups.Add(cell.ResourceGroup.value_or(""));
                break;
            case CellContentType::Special:
                specialContentTypes.Add(cell.SpecialContentType);
                break;
            case CellContentType::Resource:
                resourceTypes.Add(cell.ResourceType);
                break;
            default:
                break;
            }
        }
    }
    const auto name = [](auto value) {
        return Runtime::EnumName(value);
    };
    std::string text;
    cellTypes.Write("CellType", name, text);
    resourceTypes.Write("ResourceType", name, text);
    specialContentTypes.Write("SpecialContentType", name, text);
    resourceGroups.Write(
        "System.String", [](const std::string& group) { return group; }, text);
    return text;
}

void MineChunkEditor::Save(const std::string& path) const {
    SavedChunk chunk{_grid};
    Engine::ReplaceFileText(path, Runtime::ToJsonText(Runtime::ConstRecordRef(chunk)));
}

void MineChunkEditor::SaveFile() const {
    // SaveFileAs throws, so Save is never reached without a name.
    if (_currentFileName.empty()) {
        SaveFileAs();
    }
    Save(_currentFileName);
}

void MineChunkEditor::SaveFileAs() const {
    throw Runtime::NotImplementedException("Choosing a chunk file to save to is not offered.");
}

void MineChunkEditor::OpenFile() const {
    throw Runtime::NotImplementedException("Choosing a chunk file to open is not offered.");
}

void MineChunkEditor::ExportChunks() const {
    throw Runtime::NotImplementedException("Exporting chunks is not offered.");
}

Cell GenerateEditorCell() {
    constexpr std::array kChests{MineSpecialContentType::Empty, MineSpecialContentType::Chest,
                                 MineSpecialContentType::AncientChest,
                                 MineSpecialContentType::VipChest};
    Cell cell = ZeroedCell();
    // The upper bound is left out, as in the index into the four chests below.
    cell.Type = static_cast<MineCellType>(Engine::Random::Range(0, 4));
    cell.Health = HealthOf(cell.Type);
    if (cell.Type == MineCellType::Ground || cell.Type == MineCellType::Stone) {
        auto content = static_cast<CellContentType>(Engine::Random::Range(0, 5));
        // Ground and stone never hold a chest: a drawn Special turns into Empty, which makes Empty
        // likelier than a single draw would.
        cell.ContentType = content == CellContentType::Special ? CellContentType::Empty : content;
        if (cell.ContentType == CellContentType::Resource) {
            cell.ResourceType = ResourceType::Gold;
        }
    } else if (cell.Type == MineCellType::Empty && Engine::Random::Value() > 0.9f) {
        cell.ContentType = CellContentType::Special;
        cell.SpecialContentType = kChests[Engine::Random::Range(0, 4)];
    }
    return cell;
}

}  // namespace Game
