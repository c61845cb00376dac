/*
 * Shows a mine container as a fixed grid of view cells with a wall piece at both ends of each row,
 * and keeps that grid in step with the data. A cell change starts one coroutine that rebinds the
 * grid, then scrolls the camera and removes a line for as long as the container has a way down.
 * View cells keep their places in the grid; the data moves through them. Jump effects gather cells
 * by distance from a centre and play them group by group in separate coroutines. Initialize has to
 * run before anything that rebinds cells, since it supplies the container and creates the grid.
 */
#include "minigames/mine/mine_mini_game_field_view.h"

#include <cmath>
#include <limits>
#include <utility>

#include "minigames/mine/mine_mini_game_decor.h"
#include "minigames/mine/mine_mini_game_feedbacks.h"
#include "minigames/mine/mine_mini_game_field.h"
#include "minigames/mine/mine_mini_game_vfx.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/ui_text.h"
#include "settings/game_settings.h"
#include "settings/mine_mini_game_settings.h"

namespace Game {
namespace {

// The result can be null, so callers test it and fall back to a default.
const GameSettings::MineMiniGameSettingsData* MineViewSettingsData(const std::string& mineId) {
    return GameSettings::Get().GetMineMiniGameSettings().GetMiniGameSettings(mineId);
}

}  // namespace

// The order matters: the mine id, the hide flag and the container must be set before CellContext()
// is called, because the context copies or points to all three.
void MineMiniGameFieldView::Initialize(std::shared_ptr<MineMiniGame::Container> container,
                                       const std::string& mineId) {
    SetCameraOffset(_zCameraOffset);
    _mineId = mineId;
    const GameSettings::MineMiniGameSettingsData* data = MineViewSettingsData(mineId);
    _hideUnavailable = data != nullptr && data->HideUnavailableResources();
    if (const Engine::Ref<MineMiniGameVfxFactory>& effects = MineMiniGameVfxFactory::Instance()) {
        effects->SelectLibrarySet(data != nullptr ? data->MineMiniGameSkinType()
                                                  : MineSkinType::Sand);
    }
    _container = std::move(container);
    // The coordinates and the cell are ignored because the reaction rebinds the whole grid,
    // however small the change.
    _cellChanged = _container->CellChanged.Subscribe(
        [this](int, int, const MineMiniGame::Cell&) { OnCellChanged(); });
    Engine::Transform& root = _cellsRoot ? _cellsRoot->Transform() : Transform();
    const MineMiniGameCell::Context context = CellContext();
    for (int y = 0; y < Rows; ++y) {
        for (int x = 0; x < MineMiniGame::Width; ++x) {
            _cellGrid[y][x] = MineMiniGameCell::Create(root, x, y, context);
        }
    }
    // Walls are stored in pairs, left then right, so row y owns indices 2y and 2y + 1.
    // RefreshWalls decodes the index this way and breaks if the push order changes.
    for (int y = 0; y < Rows; ++y) {
        _walls.push_back(MineMiniGameCell::CreateSide(root, -1, y));
        _walls.push_back(MineMiniGameCell::CreateSide(root, MineMiniGame::Width, y));
    }
    UpdateDepthLabel();
}

// The container and decor entries are raw pointers to what this view holds, so a context must not
// be used after the view is gone. The predicate instead captures its own copy of the mine id and
// looks the settings up on each call. An unknown mine or group counts as not important.
MineMiniGameCell::Context MineMiniGameFieldView::CellContext() const {
    return {.container = _container.get(),
            .hideUnavailable = _hideUnavailable,
            .important =
                [mineId = _mineId](const std::string& group) {
                    const GameSettings::MineMiniGameSettingsData* data =
                        MineViewSettingsData(mineId);
                    if (data == nullptr) {
                        return false;
                    }
                    for (const GameSettings::CellResourceGroup& each : data->CellResourceGroups()) {
                        if (each.Name() == group) {
                            return each.Important();
                        }
                    }
                    return false;
                },
            .topDecor = &_cellDecorCollection,
            .bottomDecor = &_cellBottomDecorCollection};
}

void MineMiniGameFieldView::SetCellDecorCollection(std::vector<Engine::Ref<MinegameDecor>> top,
                                                   std::vector<Engine::Ref<MinegameDecor>> bottom) {
    _cellDecorCollection = std::move(top);
    _cellBottomDecorCollection = std::move(bottom);
}

// Coordinates outside the grid give false, as does an empty slot.
bool MineMiniGameFieldView::HasDecor(int x, int y) const {
    const Engine::Ref<MineMiniGameCell> cell = ViewCellAt(x, y);
    return cell && cell->HasDecor();
}

void MineMiniGameFieldView::TryPlayDecorFX(int x, int y) {
    if (const Engine::Ref<MineMiniGameCell> cell = ViewCellAt(x, y)) {
        cell->TryPlayDecorFX(_cellsRoot ? _cellsRoot->Transform() : Transform());
    }
}

// The subscription's callback captures this, so it has to be dropped before the view goes away.
void MineMiniGameFieldView::OnDestroy() {
    _cellChanged.Reset();
}

// A larger offset moves the camera root towards negative local z. The value is stored even when
// there is no camera root to move.
void MineMiniGameFieldView::SetCameraOffset(float offset) {
    _cameraOffset = offset;
    if (_cameraRoot) {
        _cameraRoot->Transform().SetLocalPosition({0, 0, -offset});
    }
}

// Indexes the grid directly, so x must be within 0 to Width - 1 and y within 0 to Rows - 1.
// ViewCellAt is the lookup that accepts other values.
void MineMiniGameFieldView::SetCellData(int x, int y, const MineMiniGame::Cell& cell,
                                        bool softFog) {
    if (_cellGrid[y][x]) {
        _cellGrid[y][x]->SetData(x, y, cell, CellContext(), softFog);
    }
}

void MineMiniGameFieldView::SetCellsData(bool softFog) {
    ++_rebindPasses;
    const MineMiniGameCell::Context context = CellContext();
    for (int y = 0; y < Rows; ++y) {
        for (int x = 0; x < MineMiniGame::Width; ++x) {
            if (_cellGrid[y][x]) {
                _cellGrid[y][x]->SetData(x, y, _container->GetCell(x, y), context, softFog);
            }
        }
    }
    UpdateDepthLabel();
    RefreshWalls();
}

void MineMiniGameFieldView::RefreshWalls() {
    for (std::size_t i = 0; i < _walls.size(); ++i) {
        if (_walls[i]) {
            // Index 5, for example, is odd and 5 / 2 is 2, so it is the right wall of row 2.
            _walls[i]->SetSideData(i % 2 == 0 ? -1 : MineMiniGame::Width, static_cast<int>(i / 2));
        }
    }
}

// The depth shown never drops below MinDepth, and a missing container counts as distance 0.
void MineMiniGameFieldView::UpdateDepthLabel() {
    _depthText =
        std::to_string(std::max(_container ? _container->Distance() : 0, MineMiniGame::MinDepth))
        + " m";
    if (_depthLabel) {
        _depthLabel->SetText(_depthText);
    }
}

Engine::Ref<MineMiniGameCell> MineMiniGameFieldView::ViewCellAt(int x, int y) const {
    return y >= 0 && y < Rows && x >= 0 && x < MineMiniGame::Width ? _cellGrid[y][x] : nullptr;
}

bool MineMiniGameFieldView::IsFogActiveAt(int x, int y) const {
    const Engine::Ref<MineMiniGameCell> cell = ViewCellAt(x, y);
    return cell && cell->IsFogActive();
}

void MineMiniGameFieldView::JumpCell(int x, int y) {
    if (const Engine::Ref<MineMiniGameCell> cell = ViewCellAt(x, y)) {
        cell->Jump();
    }
}

// Returns one entry per matching cell, row by row, so a resource type repeats when several cells
// hold it. It reads the data bound to the view cells, not the container, and skips cells whose
// content is hidden.
std::vector<ResourceType> MineMiniGameFieldView::GetVisibleCellsWithResources() const {
    std::vector<ResourceType> types;
    for (int y = 0; y < MineMiniGame::Height; ++y) {
        for (int x = 0; x < MineMiniGame::Width; ++x) {
            const Engine::Ref<MineMiniGameCell>& cell = _cellGrid[y][x];
            if (!cell || cell->HiddenContent()) {
                continue;
            }
            const MineMiniGame::Cell& data = cell->Data();
            if ((data.Type == MineCellType::Ground || data.Type == MineCellType::Stone)
                && data.ContentType == MineMiniGame::CellContentType::Resource
                && data.ResourceType != ResourceType::None) {
                types.push_back(data.ResourceType);
            }
        }
    }
    return types;
}

// While the coroutine runs, further changes start nothing new. An inactive or disabled view
// ignores the change.
void MineMiniGameFieldView::OnCellChanged() {
    if (!UpdateCellsRoutineActive() && IsActiveAndEnabled()) {
        _updateCellsRoutine = StartRoutine(UpdateCellsRoutine());
    }
}

Engine::Routine MineMiniGameFieldView::UpdateCellsRoutine() {
    const float transition = GameSettings::Get().GetMineMiniGameSettings().FieldTransitionTime();
    if (_field) {
        _field->LockActions(true);
    }
    // Waiting one frame lets several changes made in the same frame share a single rebind.
    co_yield nullptr;
    SetCellsData(true);
    while (_container->HasWayDown()) {
        // Tool actions still in progress must finish before the line beneath them is removed.
        while (_field && _field->HasToolActions()) {
            co_yield nullptr;
        }
        _container->RemoveLine();
        MineMiniGameFeedbacks::Current().PlayFieldMotion(transition);
        // A transition of no time (or a broken one) scrolls in one frame.
        float t = transition > 0 ? 0.0f : 1.0f;
        // Each frame adds its share of the transition: with 0.5 seconds and frames of 0.125, t
        // grows by 0.25 and the scroll takes four frames. The clamp stops a long last frame from
        // overshooting one full unit. With t starting at 1 the loop is skipped, so there is no
        // division by zero.
        while (t < 1) {
            t += Engine::Time::UnscaledDeltaTime() / transition;
            SetCameraOffset(_zCameraOffset + std::min(t, 1.0f));
            co_yield nullptr;
        }
        // Rebinding moves the data up one row while the view cells stay put, so each fog colour is
        // saved under the row above it: the colour seen in row 3 is restored to row 2. The array
        // has Height rows, so Rows may exceed Height by one at most.
        std::array<std::array<Engine::Color, MineMiniGame::Width>, MineMiniGame::Height> fog{};
        for (int y = 1; y < Rows; ++y) {
            for (int x = 0; x < MineMiniGame::Width; ++x) {
                fog[y - 1][x] =
                    _cellGrid[y][x] ? _cellGrid[y][x]->GetFogColor() : Engine::Color::Clear();
            }
        }
        SetCellsData(true);
        for (int y = 0; y < MineMiniGame::Height; ++y) {
            for (int x = 0; x < MineMiniGame::Width; ++x) {
                if (_cellGrid[y][x]) {
                    _cellGrid[y][x]->SetFogColor(fog[y][x]);
                }
            }
        }
        // The camera returns by the unit it scrolled in the same frame as the rebind, so the two
        // shifts cancel out and the picture does not jump.
        SetCameraOffset(_zCameraOffset);
        co_yield nullptr;
    }
    if (_field) {
        _field->LockActions(false);
    }
}

// Groups cells into rings half a unit wide, leaving out those exactly at the radius. With radius
// 1.5, the centre gets key 0, while direct neighbours (2 * 1) and diagonal ones (2 * 1.41, rounded
// down) share key 2.
void MineMiniGameFieldView::CheckCellForJump(int x, int y, float radius, float cx, float cy,
                                             Groups& groups) const {
    const float distance = std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy);
    if (distance < radius && _cellGrid[y][x]) {
        groups[static_cast<int>(std::floor(2 * distance))].push_back(_cellGrid[y][x]);
    }
}

void MineMiniGameFieldView::JumpCells(int x, int y, float radius) {
    Groups groups;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < MineMiniGame::Width; ++column) {
            CheckCellForJump(column, row, radius, static_cast<float>(x), static_cast<float>(y),
                             groups);
        }
    }
    if (IsActiveAndEnabled()) {
        // The groups are moved into the coroutine, which outlives this call and needs to own them.
        StartRoutine(JumpGroupsRoutine(std::move(groups)));
    }
}

void MineMiniGameFieldView::JumpCellsLine(int x, float radius, float delay) {
    if (IsActiveAndEnabled()) {
        StartRoutine(JumpLineRoutine(x, radius, delay));
    }
}

Engine::Routine MineMiniGameFieldView::JumpGroupsRoutine(Groups groups) {
    for (auto& [key, cells] : groups) {
        for (const Engine::Ref<MineMiniGameCell>& cell : cells) {
            if (cell) {
                cell->Jump();
            }
        }
        // The pause follows each group present, so a ring without cells adds no delay. Real time
        // keeps the effect independent of the time scale.
        co_yield Engine::WaitForSecondsRealtime{JumpGroupSeconds};
    }
}

Engine::Routine MineMiniGameFieldView::JumpLineRoutine(int x, float radius, float delay) {
    for (int row = 0; row < Rows; ++row) {
        Groups groups;
        for (int column = 0; column < MineMiniGame::Width; ++column) {
            // Centring on the current row makes the distance purely horizontal, so only cells of
            // this row can be picked.
            CheckCellForJump(column, row, radius, static_cast<float>(x), static_cast<float>(row),
                             groups);
        }
        // Each row plays in its own coroutine, so the next row starts after the delay even if this
        // one is still jumping.
        StartRoutine(JumpGroupsRoutine(std::move(groups)));
        co_yield Engine::WaitForSecondsRealtime{delay};
    }
}

RUNTIME_RECORD_CONVERSIONS(MineMiniGameFieldView)
ENGINE_COMPONENT_TYPE(MineMiniGameFieldView)

}  // namespace Game
