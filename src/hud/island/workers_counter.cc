/*
 * Shows a multiple of the saved worker count on a label, read once on enabling and then, if
 * following is on, updated from the record's change event.
 */
#include "hud/island/workers_counter.h"

#include <cstdint>
#include <memory>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/saturating_math.h"
#include "save/current_save.h"
#include "save/settlement_worker_container.h"
#include "save/trade_port_area.h"

namespace Game {

namespace {

// The label counts three per employed worker.
constexpr std::int64_t kShownPerWorker = 3;

}  // namespace

Runtime::Event<const WorkersCounter&>& WorkersCounter::Changed() {
    static Runtime::Event<const WorkersCounter&> event;
    return event;
}

void WorkersCounter::OnEnable() {
    const std::shared_ptr<TradePortArea> area = CurrentSaveArea<TradePortArea>();
    if (!area) {
        return;
    }
    SettlementWorkerContainer& record = area->GetSettlementWorkerContainer("Level");
    // Read again on each enable, so the label catches up with changes made while it was disabled.
    UpdateWorkersCountText(record.TotalWorkersCount());
    if (_autoUpdate) {
        _countChanged = record.SettlementWorkersCountChanged.Subscribe(
            [this](std::int32_t count) { UpdateWorkersCountText(count); });
    }
}

void WorkersCounter::OnDisable() {
    // Replacing the subscription with an empty one ends it.
    _countChanged = {};
}

void WorkersCounter::UpdateWorkersCountText(int workersCount) {
    // Multiplied in 64 bits because 2147483647 times three overflows an int; the result is then
    // clamped to 2147483647.
    _text = std::to_string(
        Runtime::SaturateToInt32(static_cast<std::int64_t>(workersCount) * kShownPerWorker));
    // Without a label the text is still kept and announced.
    if (_workersCountText) {
        _workersCountText->SetText(_text);
    }
    Changed().Raise(*this);
}

RUNTIME_RECORD_CONVERSIONS(WorkersCounter)
ENGINE_COMPONENT_TYPE(WorkersCounter)

}  // namespace Game
