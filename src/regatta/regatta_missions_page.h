#pragma once

// The race screen's missions tab: the clan's missions of the day in a grid, the selected one in
// the header with its action button. A tap selects a free mission (while the player runs none),
// or shows whose a clanmate's mission is; the action button takes, finishes or gives up the
// selected mission through the race manager, keeping the grid in step with the manager's list
// and explaining a refused take (a faster clanmate, no missions left today); for a running
// mission that consumes resources the player lacks, the skip button buys them for gold, paid only
// once the completion succeeded. The selection
// survives a reload by the mission's id. Each operation tells the screen that it loads, from its
// start to its every end while the page exists.

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"
#include "regatta/regatta_tab_page.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {
class UIText;
}

namespace Game::Regatta {

class RegattaMission;
class RegattaMissionHeader;
class RegattaMissionsGrid;
class RegattaMissionView;

class RegattaMissionsPage final : public RegattaTabPageWithEmptyStates {
public:
    static constexpr const char* ErrorMessageTitleKey = "regatta_mission_error_title_key";
    static constexpr const char* ClanmateInProgressMessageKey = "regatta_mission_clanmate_key";
    static constexpr const char* NoMissionsLeftKey = "regatta_error_no_missions_left_key";

    // Raised once the server accepted a completion.
    Runtime::Event<const std::shared_ptr<RegattaMission>&> MissionCompleted;

    RegattaMissionsPage();
    ~RegattaMissionsPage() override;

    // Where the bubble's tail sits along its width over a cell of the grid's column.
    [[nodiscard]] static float BubbleTailOf(int slotIdx);

    const Engine::Ref<RegattaMissionHeader>& Header() const { return _header; }

    const Engine::Ref<RegattaMissionsGrid>& Grid() const { return _adapter; }

    const std::shared_ptr<RegattaMission>& SelectedMission() const { return _selectedMission; }

    // The clanmate bubble's text while it shows, else empty.
    [[nodiscard]] std::string BubbleText() const;

    [[nodiscard]] std::string GetClanmateInProgressMessage(const std::string& clanmateName) const;

    Runtime::Task<> RefreshMissions(RequestOptions options);
    void SetSelection(std::shared_ptr<RegattaMission> mission);
    void UpdateHeaderButtons();

    template <class Self = RegattaMissionsPage>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(RegattaTabPageWithEmptyStates::Fields<Self>(),
                              std::tuple{Field("_header", &Self::_header),
                                         Field("_adapter", &Self::_adapter),
                                         Field("_textInfoBubble", &Self::_textInfoBubble),
                                         Field("_textInfoBubbleText", &Self::_textInfoBubbleText)});
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LoadData() override;

private:
    void OnItemClicked(RegattaMissionView& view);
    void OnShouldUpdateScreenState();
    void OnActionButtonClicked();
    // A released pull: the missions and the day's status, both fresh from the server.
    void OnRefreshRequested();
    Runtime::Task<> RefreshOnPull();
    void ShowClanmateBubble(const RegattaMissionView& view);
    Runtime::Task<> TryTakeMission();
    // The cooldown's skip, the page loading meanwhile.
    Runtime::Task<> SkipCooldown(std::shared_ptr<RegattaMission> mission);
    Runtime::Task<bool> TryCompleteMission();
    Runtime::Task<> TryCancelMission();
    // Completes the selected mission and then pays the missing resources' price in gold.
    Runtime::Task<> BuyMissingResources();
    // The gold price of the first resource the player still lacks; -1 when none is offered.
    [[nodiscard]] int MissingResourcesPrice(const RegattaMission& mission) const;
    void TryRemoveMission(std::shared_ptr<RegattaMission> mission);
    Runtime::Task<> ExplainRefusedTake(std::string missionId);
    void ShowNoMissionsLeft();
    void ShowError(const std::string& text);

    Engine::Ref<RegattaMissionHeader> _header;
    Engine::Ref<RegattaMissionsGrid> _adapter;
    Engine::Ref<Engine::SceneObject> _textInfoBubble;
    Engine::Ref<Engine::UI::UIText> _textInfoBubbleText;

    std::shared_ptr<RegattaMission> _selectedMission;
    // The grid's entries before the first taken mission; -1 while a load runs.
    int _totalSlots = -1;
    // The price the skip button shows; -1 when none.
    int _skipButtonPrice = -1;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(RegattaMissionsPage, "Game.Regatta.RegattaMissionsPage");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RegattaMissionsPage);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RegattaMissionsPage);

}  // namespace Game::Regatta
