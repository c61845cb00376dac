#pragma once

// The race's missions grid, three cells a row: the free slots first (padded by the manager so that
// they fill whole rows), then the taken missions under their own title. Each mission's slot index
// is its place in the grid; every change renumbers. The grid follows its missions' states: an
// expired mission of a clanmate leaves it, and a change of the selected mission asks the page to
// update the screen. The grid holds still under a drag: pulled down from its start and released,
// it asks for fresh missions.

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "extensions/core/template_list.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/pull_to_refresh.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "regatta/regatta_mission.h"
#include "regatta/regatta_mission_view.h"
#include "settings/sprite_reference.h"

namespace Loomwork::Localization {
class LocalizedTextModule;
}

namespace Game::Regatta {

class RegattaMissionsGrid final : public Tarn::TemplateList<RegattaMissionView> {
public:
    using Missions = std::vector<std::shared_ptr<RegattaMission>>;

    static constexpr int kColumns = 3;
    static constexpr const char* kTodayTitleKey = "regatta_missions_today_key";
    static constexpr const char* kTakenTitleKey = "regatta_missions_taken_key";
    static constexpr const char* kCellName = "MissionCell";

    // A row's title: the day's over row 0, the taken missions' (with a separator) over the row
    // where they begin, none elsewhere.
    struct RowTitle {
        std::string Key;
        bool Separator = false;
    };

    Runtime::Event<> ShouldUpdateScreenState;
    Runtime::Event<RegattaMissionView&> ItemClicked;
    Runtime::Event<> RefreshRequested;

    RegattaMissionsGrid();
    ~RegattaMissionsGrid() override;

    [[nodiscard]] static RowTitle RowTitleOf(const Missions& missions, int row);

    const Missions& Data() const { return _data; }

    // What cells and the header draw for a mission without an icon of its own.
    const SpriteReference& FallbackIcon() const { return _fallbackIcon; }

    // The taken section's title, when a row starts it.
    [[nodiscard]] std::string TakenTitleText() const;

    void ConnectData(Missions missions);
    // Puts the mission at the index (inside the data) in place of the one there.
    void SetMission(int index, std::shared_ptr<RegattaMission> mission, bool syncIndices);
    // Inserts the mission at the index, held to the data's bounds.
    void AddMission(int index, std::shared_ptr<RegattaMission> mission, bool syncIndices);
    // Removes the mission found at its slot index, or elsewhere by its id; nothing when absent.
    void RemoveMission(const std::shared_ptr<RegattaMission>& mission, bool syncIndices);
    void SyncIndicesAbove(int index);

    // The grid's pull-and-release gesture: a positive sign asks for a refresh.
    void OnPullReleased(float sign);

    template <class Self = RegattaMissionsGrid>
    static constexpr auto Fields() {
        return std::tuple_cat(Tarn::TemplateList<RegattaMissionView>::Fields<Self>(),
                              std::tuple{Runtime::Field("_todayTitle", &Self::_todayTitle),
                                         Runtime::Field("_takenTitle", &Self::_takenTitle),
                                         Runtime::Field("_fallbackIcon", &Self::_fallbackIcon)});
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Subscribe(const std::shared_ptr<RegattaMission>& mission);
    void Unsubscribe(const RegattaMission* mission);
    void OnMissionStateChanged(RegattaMission& mission, RegattaMission::State state);
    [[nodiscard]] int IndexOf(const std::shared_ptr<RegattaMission>& mission) const;
    void Redraw();

    // The titles over the first row and over the row where the taken missions begin.
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _todayTitle;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _takenTitle;
    SpriteReference _fallbackIcon;

    Missions _data;
    std::vector<std::pair<const RegattaMission*, Runtime::ScopedSubscription>> _stateChanged;
    std::vector<Runtime::ScopedSubscription> _cellClicks;
    Engine::UI::PullToRefresh::Binding _pullGesture;
};

RUNTIME_TYPE_NAME(RegattaMissionsGrid, "Game.Regatta.RegattaMissionsGrid");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RegattaMissionsGrid);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RegattaMissionsGrid);

}  // namespace Game::Regatta
