/*
 * Connects the chunk editor's widgets to a MineChunkEditor, which holds the chunk, and mirrors
 * that chunk in a grid of cell views. Awake subscribes the widgets, then OnLoaded makes the editor
 * for the given chunk, listens to it and builds the view. Edits go one way: a press or button
 * calls the editor, and the editor's events refresh one cell or rebuild the whole view. Closing
 * collects the chunk and the text boxes into the result before the views are destroyed.
 */
#include "minigames/mine_editor/mine_editor_screen.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "devconsole/debug/debug_ui_fields.h"
#include "extensions/core/engine_classes_extensions.h"
#include "minigames/mine_editor/mine_editor_settings.h"
#include "minigames/mine_editor/mine_editor_views.h"
#include "platform/engine/component_types.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/input_field.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"

namespace Game {

// The handlers capture the screen and look up _editor when clicked, so they reach the editor that
// OnLoaded puts in place later. A widget that is not set is skipped, and its action is then simply
// not offered.
void MineMiniGameEditorScreen::Awake() {
    _settings =
        Engine::Resources::Load<MineMiniGameEditorSettings>(MineMiniGameEditorSettings::AssetPath);
    // A file operation that fails (not offered, or the writer's error) is logged and changes
    // nothing; the designer stays in the editor.
    const auto fileOperation = [this](const Engine::Ref<Engine::UI::Button>& button,
                                      std::function<void()> operation) {
        if (button) {
            _buttons.push_back(button->OnClick.Subscribe([operation = std::move(operation)] {
                try {
                    operation();
                } catch (const std::exception&) {
                    Runtime::Console::LogException(std::current_exception());
                }
            }));
        }
    };
    fileOperation(_openFile, [this] { _editor->OpenFile(); });
    fileOperation(_saveFile, [this] { OnSaveFile(); });
    fileOperation(_saveFileAs, [this] { _editor->SaveFileAs(); });
    fileOperation(_exportChunks, [this] { _editor->ExportChunks(); });
    if (_closeButton) {
        _buttons.push_back(_closeButton->OnClick.Subscribe([this] { Close(); }));
    }
    if (_playButton) {
        _buttons.push_back(_playButton->OnClick.Subscribe([this] { Play(); }));
    }
    if (_clearField) {
        _buttons.push_back(_clearField->OnClick.Subscribe([this] { ClearField(); }));
    }
    if (_randomizeField) {
        _buttons.push_back(_randomizeField->OnClick.Subscribe([this] { RandomizeField(); }));
    }
    if (_showStatistics) {
        _buttons.push_back(_showStatistics->OnClick.Subscribe([this] { ShowStatistics(); }));
    }
    if (_chunkHeightField) {
        _buttons.push_back(_chunkHeightField->ValueChanged.Subscribe(
            [this](int rows) { OnHeightValueChanged(rows); }));
    }
}

// The new editor has to come first, since the steps after it all work on _editor. The view is
// complete, and ViewBuilt raised, before the base class handles the load.
void MineMiniGameEditorScreen::OnLoaded(const FieldData& parameters) {
    _editor = std::make_unique<MineChunkEditor>(parameters.Grid);
    SetCurrentFileName(parameters.Filename);
    HearEditor();
    CreateView();
    UIScreen::OnLoaded(parameters);
}

// The handlers capture this, so their subscriptions are dropped before the base class tears the
// screen down.
void MineMiniGameEditorScreen::OnDestroy() {
    _editorEvents.clear();
    _cellPresses.clear();
    _buttons.clear();
    UIScreen::OnDestroy();
}

// Polls the undo shortcut on every update. The result can be ignored because undone cells reach
// the view through CellChanged.
void MineMiniGameEditorScreen::Update() {
    (void)_editor->UndoOnShortcut();
}

// The box wins over the editor's stored name, as the designer may have typed a path that the
// editor has not been given yet.
std::string MineMiniGameEditorScreen::CurrentFileName() const {
    return _currentFileName ? _currentFileName->Text() : _editor->CurrentFileName();
}

void MineMiniGameEditorScreen::SetCurrentFileName(const std::string& name) {
    _editor->SetCurrentFileName(name);
    if (_currentFileName) {
        _currentFileName->SetText(name);
    }
}

// Clearing first keeps a repeated call from handling each change twice. The cell is refreshed
// before CellShown is raised, so listeners find the view already showing the new content.
void MineMiniGameEditorScreen::HearEditor() {
    _editorEvents.clear();
    _editorEvents.push_back(_editor->CellChanged.Subscribe([this](int x, int y) {
        RefreshCell(x, y);
        CellShown.Raise(x, y);
    }));
    _editorEvents.push_back(_editor->GridReplaced.Subscribe([this] {
        // The old views must be destroyed first: CreateView overwrites _grid and would drop the
        // references without destroying them.
        ClearView();
        CreateView();
    }));
}

void MineMiniGameEditorScreen::OnBrushSelected(const MineMiniGameEditorBrush& brush) {
    _editor->SelectBrush(brush);
}

void MineMiniGameEditorScreen::ClearField() {
    _editor->Clear();
}

void MineMiniGameEditorScreen::RandomizeField() {
    _editor->Randomize();
}

void MineMiniGameEditorScreen::ShowStatistics() {
    // The popup is made on first use and then kept; later calls only give it fresh text. Without a
    // popup or a template nothing happens.
    if (!_statisticsPopup && _statisticsPopupTemplate) {
        _statisticsPopup = Tarn::Extensions::EngineClassesExtensions::Instantiate(
            *_statisticsPopupTemplate, &Transform());
    }
    if (_statisticsPopup) {
        _statisticsPopup->Show(_editor->StatisticsText());
    }
}

void MineMiniGameEditorScreen::OnSaveFile() {
    // Typing changes the box alone, so its text is handed to the editor just before saving. If
    // SaveFile throws, FileSaved is not raised; the save button's handler logs the exception,
    // while a direct caller receives it.
    _editor->SetCurrentFileName(CurrentFileName());
    _editor->SaveFile();
    FileSaved.Raise(_editor->CurrentFileName());
}

void MineMiniGameEditorScreen::OnHeightValueChanged(int rows) {
    if (!_editor->SetChunkHeight(rows)) {
        Runtime::Console::LogWarning("The chunk editor keeps its " + std::to_string(ChunkHeight())
                                     + " rows: a chunk has 0 to "
                                     + std::to_string(MineChunkEditor::MaxChunkHeight) + " rows.");
        // A refused height leaves the chunk as it was, so the box is set back to the real row
        // count. The field is set here, since this handler is subscribed only through it.
        _chunkHeightField->SetValue(ChunkHeight());
    }
}

// Everything is read while the editor and boxes are still in use, and the file name comes from the
// box, including text not saved yet. Without an id box the id is empty, which stands for the
// default mine.
void MineMiniGameEditorScreen::CloseAndPlay(bool playDefaultGame) {
    FieldData result;
    result.Grid = _editor->Grid();
    result.Filename = CurrentFileName();
    result.PlayDefaultGame = playDefaultGame;
    result.MineMiniGameId = _mineMiniGameId ? _mineMiniGameId->Text() : std::string();
    Close(result);
}

void MineMiniGameEditorScreen::Close(const FieldData& result) {
    // When closing cannot begin, the call ends before the views are touched.
    if (!BeginClosing()) {
        return;
    }
    ClearView();
    UIScreen::Close(result);
}

void MineMiniGameEditorScreen::CreateView() {
    const int rows = ChunkHeight();
    // The grid is indexed by column, then row: the cell at x 2, y 7 is _grid[2][7]. A chunk with 0
    // rows still gets its columns, all empty.
    _grid.assign(MineMiniGame::Width, {});
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < MineMiniGame::Width; ++x) {
            Engine::Ref<MineMiniGameEditorCell> view =
                MineMiniGameEditorCell::Create(x, y, _editor->CellAt(x, y), _settings.Get());
            if (view) {
                _cellPresses.push_back(view->Pressed.Subscribe(
                    [this](MineMiniGameEditorCell& pressed) { OnCellPressed(pressed); }));
            }
            // A view that could not be created is stored as null, so the later rows of the column
            // keep their index. The move comes last because the subscription above still needs the
            // view.
            _grid[static_cast<std::size_t>(x)].push_back(std::move(view));
        }
    }
    for (const int depth : _editor->DepthMarks()) {
        // Missing lines are left out here, which is why ClearView can destroy each one without a
        // null check.
        if (Engine::Ref<MineMiniGameEditorDepthLine> line =
                MineMiniGameEditorDepthLine::Create(depth)) {
            _depthLines.push_back(std::move(line));
        }
    }
    if (_chunkHeightField) {
        _chunkHeightField->SetValue(rows);
    }
    // Raised last, so listeners find the cells, depth marks and height box already in place.
    ViewBuilt.Raise();
}

void MineMiniGameEditorScreen::ClearView() {
    // The press subscriptions belong to the views' own events, so they go before the views do.
    _cellPresses.clear();
    for (auto& column : _grid) {
        for (Engine::Ref<MineMiniGameEditorCell>& view : column) {
            if (view) {
                view->Destroy();
            }
        }
    }
    _grid.clear();
    for (Engine::Ref<MineMiniGameEditorDepthLine>& line : _depthLines) {
        line->Destroy();
    }
    _depthLines.clear();
}

void MineMiniGameEditorScreen::RefreshCell(int x, int y) {
    // The column is checked before its length is read. After ClearView the grid has no columns, so
    // a change that arrives then is ignored, as is one for a null view.
    if (x >= 0 && static_cast<std::size_t>(x) < _grid.size() && y >= 0
        && static_cast<std::size_t>(y) < _grid[static_cast<std::size_t>(x)].size()) {
        if (const auto& view = _grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) {
            view->SetData(x, y, _editor->CellAt(x, y), _settings.Get());
        }
    }
}

// Only the chunk is changed here; the pressed view is redrawn when the editor reports the cell
// through CellChanged.
void MineMiniGameEditorScreen::OnCellPressed(const MineMiniGameEditorCell& view) {
    _editor->Paint(view.X(), view.Y());
}

RUNTIME_RECORD_CONVERSIONS(MineMiniGameEditorScreen)
ENGINE_COMPONENT_TYPE(MineMiniGameEditorScreen)

}  // namespace Game
