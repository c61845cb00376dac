#pragma once

// The chunk the editor draws: six columns of mine cells, painted one cell at a time with the
// current brush, the last paintings kept for undo; cleared, randomised or cut to another
// height as a whole (none of which can be undone); counted, and saved as the chunk JSON the
// mine reads.

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "minigames/mine_editor/mine_editor_brush.h"
#include "platform/runtime/event.h"
#include "save/mine_chunk_source.h"
#include "save/mine_mini_game_records.h"

namespace Game {

class MineChunkEditor {
public:
    static constexpr int DefaultChunkHeight = 50;
    // Most paintings kept for undo.
    static constexpr std::size_t MaxStackSize = 50;
    // Tallest chunk the height field accepts; more would allocate cells by the million.
    static constexpr int MaxChunkHeight = 1000;
    // Rows between two depth marks.
    static constexpr int DepthMarkStep = 10;

    // The grid to edit, or an empty 6 × DefaultChunkHeight one when `grid` has no columns.
    explicit MineChunkEditor(MineMiniGame::ChunkGrid grid = {});

    const MineMiniGame::ChunkGrid& Grid() const { return _grid; }

    int ChunkHeight() const;

    const MineMiniGame::Cell& CellAt(int x, int y) const;

    const MineMiniGameEditorBrush& CurrentBrush() const { return _brush; }

    void SelectBrush(MineMiniGameEditorBrush brush) { _brush = std::move(brush); }

    // Paints the cell with the current brush's layer; undoable.
    void Paint(int x, int y);

    // Undoes the last painting kept; false when none is left.
    bool Undo();

    std::size_t UndoCount() const { return _commands.size(); }

    // Once a frame: undoes once when a keyboard is attached, a painting is kept and Z went down
    // this frame with Ctrl or Cmd held (either side).
    bool UndoOnShortcut();

    // Every cell emptied; not undoable.
    void Clear();

    // Every cell drawn afresh with the mine's generator; not undoable.
    void Randomize();

    // Keeps the rows both heights share and adds zeroed rows; false (nothing changes) for a
    // height below 0 or above MaxChunkHeight.
    [[nodiscard]] bool SetChunkHeight(int rows);

    // The depths that carry a mark: 10, 20, ... below the chunk's height.
    std::vector<int> DepthMarks() const;

    // One line per counted key in the order first met ("CellType.Ground : 120"), the cell
    // types, resources, chests and groups in turn, each group followed by an empty line.
    std::string StatisticsText() const;

    // The file the chunk was last saved to or opened from; empty for a new chunk.
    const std::string& CurrentFileName() const { return _currentFileName; }

    void SetCurrentFileName(std::string name) { _currentFileName = std::move(name); }

    // Saves to the current file. Without one a path would have to be chosen, which the editor
    // does not offer: that fails as not implemented, as do the three below.
    void SaveFile() const;
    [[noreturn]] void SaveFileAs() const;
    [[noreturn]] void OpenFile() const;
    [[noreturn]] void ExportChunks() const;

    // Writes the chunk JSON, UTF-8 without a byte-order mark, through a temporary file that
    // replaces `path`; the old file stays when the write fails (the writer's error).
    void Save(const std::string& path) const;

    // Raised with a cell's position whenever its content changes.
    Runtime::Event<int, int> CellChanged;
    // Raised when the whole grid was replaced (another height).
    Runtime::Event<> GridReplaced;

private:
    struct Command {
        std::function<void()> _do;
        std::function<void()> _undo;
    };

    void SetCell(int x, int y, const MineMiniGame::Cell& cell);
    void ForEachCell(const std::function<MineMiniGame::Cell(int, int)>& get);
    void DoCommand(Command command);

    MineMiniGame::ChunkGrid _grid;
    MineMiniGameEditorBrush _brush;
    std::deque<Command> _commands;
    std::string _currentFileName;
};

// A cell as the editor's randomiser draws it: an empty, ground, stone or rock cell with the
// settings' health; ground and stone hold a random content (a resource is gold), an empty cell
// a chest one time in ten, a rock nothing.
[[nodiscard]] MineMiniGame::Cell GenerateEditorCell();

}  // namespace Game
