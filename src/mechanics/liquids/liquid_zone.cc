/*
 * Keeps a pool's surface as a row-major grid of cell heights and mirrors it into a private copy of
 * the terrain data. `Awake` has to run first: it makes that copy, sizes the grid, works out the
 * capacity and rebuilds the surface from the saved amount. `Collect` lowers cells under a brush
 * and takes the drained volume from that amount, while `RegenerateLiquid` raises the listed cells
 * and recomputes it from what they still lack. The list of drained cells and the per-cell flags
 * must change together, and grid changes reach the terrain only through `PushHeights`.
 */
#include "mechanics/liquids/liquid_zone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "mechanics/liquids/liquids_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/random.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/liquid_resources.h"
#include "save/timers_and_offers_area.h"
#include "world/entity_id.h"

namespace Game {

namespace {

// The record of a zone while no save is loaded (tests of the view, a scene opened alone).
LiquidZoneContainer& DetachedContainer() {
    static LiquidZoneContainer container;
    return container;
}

}  // namespace

std::span<const ResourceType> LiquidZone::LiquidResourceTypes() {
    return LiquidResources::LiquidTypes();
}

std::string LiquidZone::Id() const {
    if (!_id.empty()) {
        return _id;
    }
    if (_entityId) {
        return _entityId->Id();
    }
    const Engine::Ref<Engine::SceneObject> object = SceneObject();
    std::string id = object ? object->Scene().Name() + "-" + object->Name() : std::string("-");
    id += "-";
    // The working copy is preferred once it exists, but it carries the original's name, so the key
    // is the same before and after set-up.
    if (_targetTerrainData) {
        id += _targetTerrainData->Name();
    } else if (_targetTerrain) {
        id += _targetTerrain->Data()->Name();
    }
    return id;
}

Engine::Transform& LiquidZone::HintPoint() const {
    return _hintPoint ? _hintPoint->Transform() : Transform();
}

float LiquidZone::LiquidAmount() const {
    return Container().liquidAmount;
}

float LiquidZone::Height(int row, int column) const {
    return _currentTerrainHeights[static_cast<std::size_t>(row * _heightmapResolution + column)];
}

LiquidZoneContainer& LiquidZone::Container() const {
    std::shared_ptr<TimersAndOffersArea> save = CurrentSaveArea<TimersAndOffersArea>();
    return save ? save->GetLiquidZoneContainer(Id()) : DetachedContainer();
}

bool LiquidZone::IsSide(int row, int column) const {
    const int last = _heightmapResolution - 1;
    // `_sides` reads as x for the last row, y for the first row, z for the last column and w for
    // the first; a corner is a side if either of its edges is named.
    return (_sides.x != 0 && row == last) || (_sides.y != 0 && row == 0)
           || (_sides.z != 0 && column == last) || (_sides.w != 0 && column == 0);
}

void LiquidZone::Awake() {
    ResourceCollectorTrigger::Awake();
    if (!_targetTerrain) {
        Runtime::Console::LogError("Liquid zone '" + Id() + "' has no terrain");
        return;
    }
    // The zone writes its own copy, so the terrain's authored field stays as it was; the copy
    // keeps the original's name, which the zone's save key may hold.
    const std::shared_ptr<Engine::TerrainData>& original = _targetTerrain->Data();
    _targetTerrainData = original->Clone(original->Name());
    _targetTerrain->SetData(_targetTerrainData);
    // The key is read every drained and refilled frame: made once, from the copy's name.
    _id = Id();
    _heightmapResolution = _targetTerrainData->HeightmapResolution();
    const int n = _heightmapResolution;
    _currentTerrainHeights.assign(static_cast<std::size_t>(n * n), 0);
    _isDirty.assign(_currentTerrainHeights.size(), false);

    int liquidCells = 0;
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            liquidCells += IsSide(row, column) ? 0 : 1;
        }
    }
    // Capacity counts non-side cells only. At resolution 33 with all four sides set, 31 * 31 = 961
    // cells hold liquid; with a full height of 1 and 256 resources, one unit costs about 3.75 of
    // drained volume.
    _maxLiquidAmount = _initialHeight * static_cast<float>(liquidCells);
    if (_resourceCount < 1) {
        Runtime::Console::LogError("Liquid zone '" + Id() + "' yields no resource: count "
                                   + std::to_string(_resourceCount));
        _miningStep = 0;
    } else {
        _miningStep = _maxLiquidAmount / static_cast<float>(_resourceCount);
    }

    LiquidZoneContainer& container = Container();
    // A new record (-1) starts full; a damaged one (not a number, above the maximum) is taken as
    // full rather than kept broken.
    if (!(container.liquidAmount >= 0 && container.liquidAmount <= _maxLiquidAmount)) {
        container.liquidAmount = _maxLiquidAmount;
    }
    if (!std::isfinite(container.collectCounter) || container.collectCounter < 0) {
        container.collectCounter = 0;
    }

    const Engine::Vector3& size = _targetTerrainData->Size();
    const float span = size.x + size.z;
    // A terrain 14 wide and 14 deep has a span of 28, which halves the brush and doubles the
    // speed. A zero or infinite span leaves both multipliers at 1.
    if (span > 0 && std::isfinite(span)) {
        _brushMultiplier = DefaultTerrainSize / span;
        _speedMultiplier = span / DefaultTerrainSize;
    }
    RebuildFromSavedAmount();
}

void LiquidZone::OnDisable() {
    ResourceCollectorTrigger::OnDisable();
    _disabled.Raise(*this);
}

void LiquidZone::RebuildFromSavedAmount() {
    _dirtyKeysCache.clear();
    std::fill(_isDirty.begin(), _isDirty.end(), false);
    const int n = _heightmapResolution;
    // Only the amount is read back, so the missing volume is taken off one cell after another, at
    // most 1 from each. With a capacity of 9 and 6.5 saved, the deficit of 2.5 lowers three cells
    // by 1, 1 and 0.5.
    float deficit = _maxLiquidAmount - Container().liquidAmount;
    FillAll(_initialHeight);
    if (!(deficit > 0)) {
        // A full pool needs no hollow: it draws no centre, so an untouched pool leaves the
        // island's other random draws as they were.
        PushHeights();
        return;
    }
    const int a = Engine::Random::Range(0, n);
    const int b = Engine::Random::Range(0, n);

    // The rings around (a, b) out to the far corner: cells by whole distance, then by dy and dx
    // as a ring sweep meets them. The last row and column are never queued, and side cells are
    // skipped, so they stay 0 like everywhere else.
    struct Queued {
        int ring, dy, dx;
    };

    std::vector<Queued> queue;
    for (int row = 0; row <= n - 2; ++row) {
        for (int column = 0; column <= n - 2; ++column) {
            if (IsSide(row, column)) {
                continue;
            }
            // `dx` counts rows and `dy` columns here; the loop that lowers the cells adds them
            // back the same way.
            const int dx = row - a;
            const int dy = column - b;
            // Rounding down groups cells by whole distance: offsets (1, 0) and (1, 1) both fall in
            // ring 1, (2, 1) in ring 2.
            const int ring =
                static_cast<int>(std::floor(std::sqrt(static_cast<float>(dx * dx + dy * dy))));
            queue.push_back({ring, dy, dx});
        }
    }
    std::sort(queue.begin(), queue.end(), [](const Queued& l, const Queued& r) {
        return std::tie(l.ring, l.dy, l.dx) < std::tie(r.ring, r.dy, r.dx);
    });

    for (const Queued& cell : queue) {
        if (deficit <= 0) {
            break;
        }
        const int row = a + cell.dx;
        const int column = b + cell.dy;
        const float lowered = std::min(deficit, 1.0f);
        _currentTerrainHeights[static_cast<std::size_t>(row * n + column)] -= lowered;
        MarkDirty(row, column);
        deficit -= lowered;
    }
    PushHeights();
}

void LiquidZone::MarkDirty(int row, int column) {
    const auto index = static_cast<std::size_t>(row * _heightmapResolution + column);
    // The flag keeps the list free of duplicates, which would make `RegenerateLiquid` raise a cell
    // twice and count its missing volume twice.
    if (!_isDirty[index]) {
        _isDirty[index] = true;
        _dirtyKeysCache.emplace_back(row, column);
    }
}

const std::vector<float>& LiquidZone::TryGetBrush(int size) {
    // The cache is keyed by the requested size, not the scaled one, and holds just the last brush.
    if (size == _lastBrushSize) {
        return _brush;
    }
    _lastBrushSize = size;
    // Saturated: a hostile size makes a brush far wider than the map, not an overflow.
    const float scaled = _brushMultiplier * static_cast<float>(size);
    const float widest = 8.0f * static_cast<float>(std::max(_heightmapResolution, 1));
    // With a multiplier of 0.5, size 9 gives 4 cells, while size 1 scales to 0.5 and gives an
    // empty brush, for which `DrawTerrain` returns 0.
    _actualBrushSize = scaled >= 1 ? static_cast<int>(std::min(scaled, widest)) : 0;
    const int brush = _actualBrushSize;
    _brush.assign(static_cast<std::size_t>(brush * brush), 0);
    for (int i = 0; i < brush; ++i) {
        for (int j = 0; j < brush; ++j) {
            // Offsets run from -1 to just under 1: for 4 cells they are -1, -0.5, 0 and 0.5. The
            // weight is 1 at the middle, about 0.71 at half the radius and about 0 from the radius
            // outwards, so the brush is round with a soft edge.
            const float u = static_cast<float>(2 * j - brush) / static_cast<float>(brush);
            const float v = static_cast<float>(2 * i - brush) / static_cast<float>(brush);
            _brush[static_cast<std::size_t>(i * brush + j)] =
                std::cos(std::min(std::sqrt(u * u + v * v), 1.0f) * std::numbers::pi_v<float> / 2);
        }
    }
    return _brush;
}

// Adds the weighted brush to the cells around `point` and returns the volume that really changed.
// `brushSize` must be the side length of the brush now held in `_brush`, because the weights are
// indexed with it.
float LiquidZone::DrawTerrain(const Engine::Vector3& point, float strength, int brushSize,
                              float value) {
    if (brushSize < 1 || !_targetTerrainData) {
        return 0;
    }
    const int n = _heightmapResolution;
    const Engine::Vector3 origin = _targetTerrain->Transform().Position();
    const Engine::Vector3& size = _targetTerrainData->Size();
    const float tx = (point.x - origin.x) / size.x * static_cast<float>(n);
    const float tz = (point.z - origin.z) / size.z * static_cast<float>(n);
    const float bound = static_cast<float>(n + brushSize);
    // The bound keeps the integer casts below in range, and the finite tests catch a terrain size
    // of 0.
    if (!std::isfinite(tx) || !std::isfinite(tz) || std::abs(tx) > bound || std::abs(tz) > bound) {
        return 0;
    }
    const int c0 = static_cast<int>(tx - static_cast<float>(brushSize / 2));
    const int r0 = static_cast<int>(tz - static_cast<float>(brushSize / 2));
    // The brush clipped to the map on both sides: a brush wider than the map, hanging over its
    // first edge, must not run past the last row or column.
    const int width = std::min({brushSize, brushSize + c0, n - c0, n - std::max(c0, 0)});
    const int height = std::min({brushSize, brushSize + r0, n - r0, n - std::max(r0, 0)});
    if (width < 1 || height < 1) {
        return 0;
    }
    // Frame time makes the drain a rate per second. In a call from `Collect` the strength already
    // holds the speed multiplier, the inverse of the brush multiplier, so the two cancel and the
    // depth per cell does not depend on terrain size.
    const float step = strength * value * Engine::Time::DeltaTime() * _brushMultiplier;
    float drained = 0;
    for (int i = 0; i < height; ++i) {
        for (int j = 0; j < width; ++j) {
            const int row = std::max(r0, 0) + i;
            const int column = std::max(c0, 0) + j;
            // A brush hanging over the first edge skips its outer cells: on a map of 33 with 8
            // brush cells and `c0` at -1, the width is 7 and brush column 1 lands on map column 0.
            const int brushRow = i - std::min(r0, 0);
            const int brushColumn = j - std::min(c0, 0);
            float& cell = _currentTerrainHeights[static_cast<std::size_t>(row * n + column)];
            const float old = cell;
            cell = std::clamp(
                old + step * _brush[static_cast<std::size_t>(brushRow * brushSize + brushColumn)],
                0.0f, _initialHeight);
            // The change is measured after clamping: a cell at 0.2 asked to drop by 0.5 yields
            // 0.2. Side cells sit at 0 and so add nothing to a drain.
            drained += std::abs(old - cell);
            if (cell < _initialHeight && !IsSide(row, column)) {
                MarkDirty(row, column);
            }
        }
    }
    PushHeights();
    return drained;
}

void LiquidZone::Collect(const Engine::Vector3& collectPoint, float collectSpeed, int newBrushSize,
                         const AddResource& addResource) {
    // Must come before `DrawTerrain`, which reads the weights and the scaled size set here.
    TryGetBrush(newBrushSize);
    const float drained =
        DrawTerrain(collectPoint, _speedMultiplier * collectSpeed, _actualBrushSize, -1);
    LiquidZoneContainer& container = Container();
    container.liquidAmount -= drained;
    container.collectCounter += drained;
    OnCollecting.Raise(collectPoint);
    // At most one unit is paid per call and the rest is carried over: with a step of 3.75, a
    // counter of 8 pays one unit and keeps 4.25, enough for another on the next call.
    if (_miningStep > 0 && container.collectCounter > _miningStep) {
        container.collectCounter -= _miningStep;
        if (addResource) {
            addResource(_resourceType);
        }
    }
}

void LiquidZone::RegenerateLiquid(float factor, bool shouldChangeHeight) {
    // A clock set back or a broken setting gives a negative factor, which would drain the pool.
    if (!(factor > 0)) {
        factor = 0;
    }
    // A pending visual update lets the pass run even with no rise and no listed cells, since an
    // earlier call may have raised cells without showing them.
    if (!_shouldUpdateVisualOnNextRegenerate && (factor <= 0 || _dirtyKeysCache.empty())) {
        return;
    }
    const int n = _heightmapResolution;
    const float rise = _initialHeight * factor;
    float missing = 0;
    for (auto it = _dirtyKeysCache.rbegin(); it != _dirtyKeysCache.rend(); ++it) {
        const auto index = static_cast<std::size_t>(it->first * n + it->second);
        float& cell = _currentTerrainHeights[index];
        cell = std::min(_initialHeight, cell + rise);
        if (cell >= _initialHeight) {
            _isDirty[index] = false;
        } else {
            // Summing what is missing sets the amount afresh each pass, so rounding from many
            // small drains does not pile up. Cells at 0.2, 0.5 and 0.95 raised by 0.1 toward 1
            // lack 1.1 in total, leaving 7.9 of a capacity of 9.
            missing += _initialHeight - cell;
        }
    }
    std::erase_if(_dirtyKeysCache, [&](const std::pair<int, int>& cell) {
        return !_isDirty[static_cast<std::size_t>(cell.first * n + cell.second)];
    });
    Container().liquidAmount = _maxLiquidAmount - missing;
    if (shouldChangeHeight) {
        _shouldUpdateVisualOnNextRegenerate = false;
        PushHeights();
    } else {
        _shouldUpdateVisualOnNextRegenerate = true;
    }
}

void LiquidZone::ResetTerrain(bool shouldAnimate) {
    (void)shouldAnimate;  // the stand-in shows the end of the fill animation at once
    _shouldUpdateVisualOnNextRegenerate = false;
    LiquidZoneContainer& container = Container();
    container.collectCounter = 0;
    container.liquidAmount = _maxLiquidAmount;
    // Forgetting the current state makes `ApplyState` refill the grid even when the fullest look
    // is already the current one; otherwise it would return early and leave the hollows.
    _currentLiquidZoneStateInfo.reset();
    ApplyState(1, [this] {
        if (_collider) {
            _collider->SetEnabled(true);
        }
    });
}

void LiquidZone::ApplyState(float factor, const std::function<void()>& done) {
    if (_liquidZoneStateInfos.empty()) {
        Runtime::Console::LogError("Liquid zone '" + Id() + "' has no fill states");
        return;
    }
    std::size_t choice = _liquidZoneStateInfos.size() - 1;
    // Expects the states in rising `fillFactor` order and takes the last one not above `factor`:
    // with 0, 0.5 and 1, a factor of 0.7 picks the second.
    for (std::size_t i = 0; i < _liquidZoneStateInfos.size(); ++i) {
        if (_liquidZoneStateInfos[i].fillFactor > factor) {
            break;
        }
        choice = i;
    }
    // `done` runs only after a state was applied; with an empty list or an unchanged choice it is
    // not called.
    if (_currentLiquidZoneStateInfo == choice) {
        return;
    }
    _currentLiquidZoneStateInfo = choice;
    const LiquidZoneStateInfo& state = _liquidZoneStateInfos[choice];
    if (_targetTerrain) {
        _targetTerrain->SetMaterialName(state.newMaterial);
    }
    FillAll(_initialHeight * state.visualFactor);
    PushHeights();
    done();
}

void LiquidZone::FillAll(float height) {
    const int n = _heightmapResolution;
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            _currentTerrainHeights[static_cast<std::size_t>(row * n + column)] =
                IsSide(row, column) ? 0 : height;
        }
    }
}

void LiquidZone::PushHeights() {
    if (_targetTerrainData) {
        _targetTerrainData->SetHeights(_currentTerrainHeights);
    }
}

RUNTIME_RECORD_CONVERSIONS(LiquidZoneStateInfo)
RUNTIME_RECORD_CONVERSIONS(LiquidZone)

void RegisterLiquidZoneComponentTypes() {
    Engine::ComponentTypes::Register<Engine::Terrain>();
    Engine::ComponentTypes::Register<LiquidZone>();
}

}  // namespace Game
