/*
 * Keeps the missions in display order and redraws the cells after every edit. ConnectData,
 * SetMission, AddMission and RemoveMission follow one pattern: change the list, adjust the state
 * subscriptions, renumber where asked, then Redraw. A caller with several edits can pass false for
 * syncIndices and call SyncIndicesAbove once at the end. State events from the missions come back
 * to OnMissionStateChanged, which may itself remove one, and taps on cells are passed on through
 * ItemClicked.
 */
#include "regatta/regatta_missions_grid.h"

#include <algorithm>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game::Regatta {

namespace {

// An index outside the list and an empty pointer both count as not taken, so RowTitleOf can ask
// about a row that does not exist.
bool IsTakenAt(const RegattaMissionsGrid::Missions& missions, int index) {
    return index >= 0 && index < static_cast<int>(missions.size())
           && missions[static_cast<std::size_t>(index)]
           && missions[static_cast<std::size_t>(index)]->IsTaken();
}

}  // namespace

RegattaMissionsGrid::RegattaMissionsGrid() = default;

RegattaMissionsGrid::~RegattaMissionsGrid() = default;

// Looks at the first cell of the row and of the row above, which is enough while free slots fill
// whole rows. With six free slots and two taken missions, row 1 starts at index 3, which is free,
// and gets no title; row 2 starts at 6, taken, with 3 free above it, and gets the taken title. Row
// 0 keeps the day's title even when it starts with a taken mission.
RegattaMissionsGrid::RowTitle RegattaMissionsGrid::RowTitleOf(const Missions& missions, int row) {
    if (row == 0) {
        return {kTodayTitleKey, false};
    }
    const int first = row * kColumns;
    if (row >= 1 && IsTakenAt(missions, first) && !IsTakenAt(missions, first - kColumns)) {
        return {kTakenTitleKey, true};
    }
    return {};
}

std::string RegattaMissionsGrid::TakenTitleText() const {
    return _takenTitle && _takenTitle->SceneObject()->ActiveSelf() ? _takenTitle->Text()
                                                                   : std::string();
}

void RegattaMissionsGrid::ConnectData(Missions missions) {
    _stateChanged.clear();
    _data = std::move(missions);
    for (std::size_t index = 0; index < _data.size(); ++index) {
        if (_data[index]) {
            _data[index]->SetIndex(static_cast<int>(index));
            Subscribe(_data[index]);
        }
    }
    Redraw();
}

void RegattaMissionsGrid::SetMission(int index, std::shared_ptr<RegattaMission> mission,
                                     bool syncIndices) {
    if (index < 0 || index >= static_cast<int>(_data.size()) || !mission) {
        return;
    }
    // The subscription is keyed by the old mission's address, so it is dropped before the slot is
    // overwritten.
    Unsubscribe(_data[static_cast<std::size_t>(index)].get());
    _data[static_cast<std::size_t>(index)] = mission;
    Subscribe(mission);
    if (syncIndices) {
        mission->SetIndex(index);
    }
    Redraw();
}

void RegattaMissionsGrid::AddMission(int index, std::shared_ptr<RegattaMission> mission,
                                     bool syncIndices) {
    if (!mission) {
        return;
    }
    // A load running leaves the insertion index unknown (-1): the mission goes within bounds.
    index = std::clamp(index, 0, static_cast<int>(_data.size()));
    // An index equal to the size appends: with nine entries, 12 has been held to 9 and -1 to 0.
    _data.insert(_data.begin() + index, mission);
    Subscribe(mission);
    if (syncIndices) {
        SyncIndicesAbove(index);
    }
    Redraw();
}

void RegattaMissionsGrid::RemoveMission(const std::shared_ptr<RegattaMission>& mission,
                                        bool syncIndices) {
    const int index = IndexOf(mission);
    if (index < 0) {
        return;
    }
    // The stored object is the one subscribed to; it may differ from the one passed in when the
    // ids matched.
    Unsubscribe(_data[static_cast<std::size_t>(index)].get());
    _data.erase(_data.begin() + index);
    if (syncIndices) {
        SyncIndicesAbove(index);
    }
    Redraw();
}

// Covers the given index as well as those above it; a negative one starts from 0, and one past the
// end does nothing.
void RegattaMissionsGrid::SyncIndicesAbove(int index) {
    for (int each = std::max(index, 0); each < static_cast<int>(_data.size()); ++each) {
        if (_data[static_cast<std::size_t>(each)]) {
            _data[static_cast<std::size_t>(each)]->SetIndex(each);
        }
    }
}

int RegattaMissionsGrid::IndexOf(const std::shared_ptr<RegattaMission>& mission) const {
    if (!mission) {
        return -1;
    }
    // The slot index may be stale: it must hold the same mission, else the id decides.
    const int slot = mission->SlotIdx();
    // Two missions without an id match only if they are the same object.
    const auto sameId = [&mission](const std::shared_ptr<RegattaMission>& each) {
        return each == mission
               || (each && each->Record() && mission->Record() && each->Record()->Id
                   && each->Record()->Id == mission->Record()->Id);
    };
    if (slot >= 0 && slot < static_cast<int>(_data.size())
        && sameId(_data[static_cast<std::size_t>(slot)])) {
        return slot;
    }
    const auto found = std::find_if(_data.begin(), _data.end(), sameId);
    return found == _data.end() ? -1 : static_cast<int>(found - _data.begin());
}

// Unsubscribing first keeps one subscription per mission, so a single state change does not run
// the handler twice.
void RegattaMissionsGrid::Subscribe(const std::shared_ptr<RegattaMission>& mission) {
    Unsubscribe(mission.get());
    _stateChanged.emplace_back(
        mission.get(),
        mission->StateChanged.Subscribe(this, &RegattaMissionsGrid::OnMissionStateChanged));
}

void RegattaMissionsGrid::Unsubscribe(const RegattaMission* mission) {
    std::erase_if(_stateChanged, [mission](const auto& each) { return each.first == mission; });
}

// Reaches the selection check in two cases: a clanmate's mission has expired and left the grid, or
// a mission is completed. Other changes are left to the cell, which follows the same event.
void RegattaMissionsGrid::OnMissionStateChanged(RegattaMission& mission,
                                                RegattaMission::State state) {
    if (state == RegattaMission::State::Expired && !mission.IsMine()) {
        const auto held = std::find_if(_data.begin(), _data.end(), [&mission](const auto& each) {
            return each.get() == &mission;
        });
        if (held != _data.end()) {
            RemoveMission(std::shared_ptr<RegattaMission>(*held), true);
        }
    } else if (!mission.IsCompleted()) {
        return;
    }
    if (mission.IsSelected()) {
        ShouldUpdateScreenState.Raise();
    }
}

void RegattaMissionsGrid::Redraw() {
    Init(_data, DataInitAction<std::shared_ptr<RegattaMission>>(
                    [this](RegattaMissionView& view, const std::shared_ptr<RegattaMission>& mission,
                           int index, bool isNew) {
                        // Cells are reused between redraws, so the click is hooked up when a cell
                        // is new; doing it each time would report one tap several times.
                        if (isNew) {
                            _cellClicks.push_back(view.Clicked.Subscribe(
                                [this](RegattaMissionView& cell) { ItemClicked.Raise(cell); }));
                        }
                        view.SceneObject()->SetName(kCellName + std::to_string(index));
                        view.SetData(mission, &_fallbackIcon);
                    }));
    if (!_takenTitle) {
        return;
    }
    bool taken = false;
    // Rounds up to whole rows: seven missions give (7 + 3 - 1) / 3 = 3.
    const int rows = (static_cast<int>(_data.size()) + kColumns - 1) / kColumns;
    for (int row = 1; row < rows && !taken; ++row) {
        taken = RowTitleOf(_data, row).Separator;
    }
    _takenTitle->SceneObject()->SetActive(taken);
}

void RegattaMissionsGrid::Awake() {
    if (_todayTitle) {
        _todayTitle->SetKey(kTodayTitleKey, true);
    }
    if (_takenTitle) {
        _takenTitle->SetKey(kTakenTitleKey, true);
    }
    _pullGesture = Engine::UI::PullToRefresh::Connect(*SceneObject(), nullptr,
                                                      [this](float sign) { OnPullReleased(sign); });
}

void RegattaMissionsGrid::OnPullReleased(float sign) {
    if (sign > 0) {
        RefreshRequested.Raise();
    }
}

// Missions can outlive the grid and still raise events, so the handlers go before the base class
// clears up.
void RegattaMissionsGrid::OnDestroy() {
    _stateChanged.clear();
    _cellClicks.clear();
    TemplateList::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(RegattaMissionsGrid)
ENGINE_COMPONENT_TYPE(RegattaMissionsGrid)

}  // namespace Game::Regatta
