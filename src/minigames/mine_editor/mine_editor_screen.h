#pragma once

// The chunk editor's screen: the chunk as a grid of cell views with a depth mark every ten
// rows, painted cell by cell with the brush the toolbars choose (Ctrl+Z or Cmd+Z undoes the
// last paintings), cleared, randomised or given another height, counted in a popup, saved as
// chunk JSON to the path in its file-name box, and tried out in the mine screen. It closes with
// the chunk, its file name, whether the player's own mine is to be played instead, and the id
// of the mine whose settings the test game uses.
//
//     MineMiniGameEditorScreen::Show(std::move(data), [](const FieldData& edited) { ... });

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "minigames/mine_editor/mine_chunk_editor.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "save/mine_chunk_source.h"
#include "ui/screens/ui_screen.h"

namespace Engine::UI {
class Button;
class InputField;
}  // namespace Engine::UI

namespace Game {

class MineMiniGameEditorCell;
class MineMiniGameEditorDepthLine;
class MineMiniGameEditorSettings;
class MineMiniGameEditorStatisticsPopup;
class UIIntInputField;

struct MineMiniGameEditorFieldData {
    // Empty for a new 6 × 50 chunk.
    MineMiniGame::ChunkGrid Grid;
    std::string Filename;
    bool PlayDefaultGame = false;
    // Empty for the default mine.
    std::string MineMiniGameId;
};

class MineMiniGameEditorScreen final
    : public Loomwork::UI::UIScreen<MineMiniGameEditorScreen, MineMiniGameEditorFieldData,
                                    MineMiniGameEditorFieldData> {
public:
    using FieldData = MineMiniGameEditorFieldData;

    const MineChunkEditor& Editor() const { return *_editor; }

    std::string CurrentFileName() const;
    void SetCurrentFileName(const std::string& name);

    int ChunkHeight() const { return _editor->ChunkHeight(); }

    void OnBrushSelected(const MineMiniGameEditorBrush& brush);

    void ClearField();
    void RandomizeField();
    void ShowStatistics();

    void UndoCommand() { (void)_editor->Undo(); }

    // Closes with the chunk: the close button to play it, the play button for the player's mine.
    void Close() { CloseAndPlay(false); }

    void Play() { CloseAndPlay(true); }

    void Close(const FieldData& result) override;

    // Saves to the file-name box's path; without a path it would have to choose one, which
    // fails as not implemented, as Open, Save As and Export do.
    void OnSaveFile();

    const std::vector<std::vector<Engine::Ref<MineMiniGameEditorCell>>>& Grid() const {
        return _grid;
    }

    const std::vector<Engine::Ref<MineMiniGameEditorDepthLine>>& DepthLines() const {
        return _depthLines;
    }

    const Engine::Ref<MineMiniGameEditorStatisticsPopup>& StatisticsPopup() const {
        return _statisticsPopup;
    }

    // Raised with the path each time the chunk was written.
    Runtime::Event<const std::string&> FileSaved;
    // Raised with a cell's position each time a painting, an undo or a whole-chunk change
    // rewrote it.
    Runtime::Event<int, int> CellShown;
    // Raised when the view was built again (on load and at another height).
    Runtime::Event<> ViewBuilt;

    template <class Self = MineMiniGameEditorScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_mineMiniGameId", &Self::_mineMiniGameId),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_playButton", &Self::_playButton),
                          Field("_openFile", &Self::_openFile),
                          Field("_saveFile", &Self::_saveFile),
                          Field("_saveFileAs", &Self::_saveFileAs),
                          Field("_exportChunks", &Self::_exportChunks),
                          Field("_currentFileName", &Self::_currentFileName),
                          Field("_clearField", &Self::_clearField),
                          Field("_randomizeField", &Self::_randomizeField),
                          Field("_chunkHeightField", &Self::_chunkHeightField),
                          Field("_showStatistics", &Self::_showStatistics),
                          Field("_statisticsPopupTemplate", &Self::_statisticsPopupTemplate)};
    }

protected:
    void Awake() override;
    void Update() override;
    void OnLoaded(const FieldData& parameters) override;
    void OnDestroy() override;

private:
    void CloseAndPlay(bool playDefaultGame);
    void OnHeightValueChanged(int rows);
    void OnCellPressed(const MineMiniGameEditorCell& view);
    void HearEditor();
    void CreateView();
    void ClearView();
    void RefreshCell(int x, int y);

    Engine::Ref<Engine::UI::InputField> _mineMiniGameId;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::Button> _playButton;
    Engine::Ref<Engine::UI::Button> _openFile;
    Engine::Ref<Engine::UI::Button> _saveFile;
    Engine::Ref<Engine::UI::Button> _saveFileAs;
    Engine::Ref<Engine::UI::Button> _exportChunks;
    // Editable, so that the designer names the file Save writes.
    Engine::Ref<Engine::UI::InputField> _currentFileName;
    Engine::Ref<Engine::UI::Button> _clearField;
    Engine::Ref<Engine::UI::Button> _randomizeField;
    Engine::Ref<UIIntInputField> _chunkHeightField;
    Engine::Ref<Engine::UI::Button> _showStatistics;
    Engine::Ref<MineMiniGameEditorStatisticsPopup> _statisticsPopupTemplate;

    Engine::Ref<MineMiniGameEditorSettings> _settings;
    std::unique_ptr<MineChunkEditor> _editor = std::make_unique<MineChunkEditor>();
    std::vector<std::vector<Engine::Ref<MineMiniGameEditorCell>>> _grid;
    std::vector<Engine::Ref<MineMiniGameEditorDepthLine>> _depthLines;
    Engine::Ref<MineMiniGameEditorStatisticsPopup> _statisticsPopup;
    std::vector<Runtime::ScopedSubscription> _buttons;
    std::vector<Runtime::ScopedSubscription> _editorEvents;
    std::vector<Runtime::ScopedSubscription> _cellPresses;
};

RUNTIME_TYPE_NAME(MineMiniGameEditorScreen, "Game.MineMiniGameEditorScreen");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineMiniGameEditorScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MineMiniGameEditorScreen);

}  // namespace Game
