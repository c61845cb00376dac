#pragma once

// The mine drawn as a small scene: one cell view per grid cell of the seven visible rows and the
// row waiting below, rock walls beside them, the depth label and the camera root that scrolls a
// row each time the mine drops its top line. Cell changes of one frame are rebound together;
// while the mine has a way down it scrolls one line per pass, each after the field's tool
// routines end, with the field's actions locked meanwhile, and every fog fade goes on from the
// colour of the cell one row lower.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "minigames/mine/mine_mini_game_cell.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "save/mine_mini_game_records.h"
#include "settings/mine_mini_game_types.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {
class UIText;
}

namespace Game {

class MineMiniGameField;
class MinegameDecor;

class MineMiniGameFieldView final : public Engine::Behaviour {
public:
    static constexpr int Rows = MineMiniGame::Height + 1;
    // Between two rows of a ripple.
    static constexpr float JumpGroupSeconds = 0.025f;

    // Binds the view to the mine and makes its cells and walls; the skin is the mine's
    // settings', Sand for a mine without settings.
    void Initialize(std::shared_ptr<MineMiniGame::Container> container, const std::string& mineId);

    void SetField(Engine::Ref<MineMiniGameField> field) { _field = std::move(field); }

    bool UpdateCellsRoutineActive() const { return _updateCellsRoutine.IsRunning(); }

    void SetCameraOffset(float offset);

    float CameraOffset() const { return _cameraOffset; }

    void SetCellData(int x, int y, const MineMiniGame::Cell& cell, bool softFog);
    void SetCellsData(bool softFog);
    void UpdateDepthLabel();

    const std::string& DepthText() const { return _depthText; }

    // The decor templates of the cells' top and bottom edges; the cells made afterwards copy
    // them.
    void SetCellDecorCollection(std::vector<Engine::Ref<MinegameDecor>> top,
                                std::vector<Engine::Ref<MinegameDecor>> bottom);
    bool HasDecor(int x, int y) const;
    // Plays the decor in sight on the cell (x, y).
    void TryPlayDecorFX(int x, int y);

    bool IsFogActiveAt(int x, int y) const;
    void JumpCell(int x, int y);
    // Ripples of jumping cells from (x, y), nearer cells first.
    void JumpCells(int x, int y, float radius);
    // Ripples row by row down column x, `delay` of real time apart.
    void JumpCellsLine(int x, float radius, float delay);
    // The resources of the visible reachable blocks, row by row, repeats kept.
    std::vector<ResourceType> GetVisibleCellsWithResources() const;

    const Engine::Ref<MineMiniGameCell>& CellAt(int x, int y) const { return _cellGrid[y][x]; }

    const std::vector<Engine::Ref<MineMiniGameCell>>& Walls() const { return _walls; }

    // The rebind passes since initialisation, for seeing that a frame's changes bind once.
    int RebindPasses() const { return _rebindPasses; }

    template <class Self = MineMiniGameFieldView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_cameraRoot", &Self::_cameraRoot),
                          Field("_depthLabel", &Self::_depthLabel),
                          Field("_cellsRoot", &Self::_cellsRoot),
                          Field("_zCameraOffset", &Self::_zCameraOffset),
                          Field("_cellDecorCollection", &Self::_cellDecorCollection),
                          Field("_cellBottomDecorCollection", &Self::_cellBottomDecorCollection)};
    }

protected:
    void OnDestroy() override;

private:
    using Groups = std::map<int, std::vector<Engine::Ref<MineMiniGameCell>>>;

    MineMiniGameCell::Context CellContext() const;
    // The cell of the view at (x, y); none outside the rows in sight and the one below.
    Engine::Ref<MineMiniGameCell> ViewCellAt(int x, int y) const;
    void OnCellChanged();
    Engine::Routine UpdateCellsRoutine();
    Engine::Routine JumpGroupsRoutine(Groups groups);
    Engine::Routine JumpLineRoutine(int x, float radius, float delay);
    void CheckCellForJump(int x, int y, float radius, float cx, float cy, Groups& groups) const;
    void RefreshWalls();

    Engine::Ref<Engine::SceneObject> _cameraRoot;
    Engine::Ref<Engine::UI::UIText> _depthLabel;
    Engine::Ref<Engine::SceneObject> _cellsRoot;
    float _zCameraOffset = 0;
    std::vector<Engine::Ref<MinegameDecor>> _cellDecorCollection;
    std::vector<Engine::Ref<MinegameDecor>> _cellBottomDecorCollection;

    std::shared_ptr<MineMiniGame::Container> _container;
    std::string _mineId;
    bool _hideUnavailable = false;
    Engine::Ref<MineMiniGameField> _field;
    std::array<std::array<Engine::Ref<MineMiniGameCell>, MineMiniGame::Width>, Rows> _cellGrid{};
    std::vector<Engine::Ref<MineMiniGameCell>> _walls;
    Engine::RoutineHandle _updateCellsRoutine;
    Runtime::ScopedSubscription _cellChanged;
    std::string _depthText;
    float _cameraOffset = 0;
    int _rebindPasses = 0;
};

RUNTIME_TYPE_NAME(MineMiniGameFieldView, "Game.MineMiniGameFieldView");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineMiniGameFieldView);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MineMiniGameFieldView);

}  // namespace Game
