#pragma once

// The clan race's screen: the missions and race tabs over a footer with the day's missions and
// the race's rewards. It opens on the race when the race cannot be shown or the day's missions
// are all taken, else on the missions; covers its pages when the season is not running or the
// player or the clan is not racing; keeps its counters in step with the race manager; locks its
// tabs, pages and footer while any page loads; and closes after its closing animation.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "regatta/regatta_force_exit_handler.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/tabs_control.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game::Regatta {

class RegattaFooter;
class RegattaMission;
class RegattaMissionsPage;
class RegattaRacePage;
class RegattaVisualsPack;
class RegattaTabPage;
class RegattaTabPageWithEmptyStates;
struct RegattaReward;
struct RegattaStatus;

// The race screen's tabs, as the scene lists its buttons and pages in tab order.
class RegattaTabController final : public Loomwork::UI::TabsControl {
public:
    const std::vector<Engine::Ref<Loomwork::UI::TabButton>>& TabButtons() const {
        return _tabButtons;
    }

    const std::vector<Engine::Ref<Loomwork::UI::TabPage>>& TabPages() const { return _tabPages; }

    template <class Self = RegattaTabController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_tabButtons", &Self::_tabButtons),
                          Field("_tabPages", &Self::_tabPages)};
    }

protected:
    // The store page's purchase the player cannot pay, for the store that sends players to the
    // missions, selects the missions tab.
    void Awake() override;

private:
    std::vector<Engine::Ref<Loomwork::UI::TabButton>> _tabButtons;
    std::vector<Engine::Ref<Loomwork::UI::TabPage>> _tabPages;
    Runtime::ScopedSubscription _storeNotEnough;
};

class RegattaScreen final : public Loomwork::UI::UIScreen<RegattaScreen>,
                            public IRegattaForceExitHandler {
public:
    static constexpr const char* SceneName = "RegattaScreen";
    static constexpr const char* Placement = "regatta_screen";
    static constexpr float OpenSeconds = 0.25f;
    static constexpr float CloseSeconds = 0.3f;

    enum class Tab : std::int32_t {
        Missions = 0,
        Race = 1,
        Leaderboards = 2,
        Store = 3
    };

    // The missions taken today over the day's allowance (-1 when not known), and whether the two
    // agree with the missions left.
    struct MissionsCount {
        int Taken = -1;
        int Limit = -1;
        bool Consistent = true;
    };

    // What covers the missions and race pages (a text key), or nothing when a page is live;
    // none for a page the status leaves as it is.
    struct Covers {
        std::optional<std::string> Missions;
        std::optional<std::string> Race;
    };

    RegattaScreen();
    ~RegattaScreen() override;

    [[nodiscard]] static Covers CoversOf(bool activeSeason, const RegattaStatus& status);

    [[nodiscard]] static Tab GetInitialTab(bool available, std::optional<int> missionsLeft,
                                           bool rewardsUnseen);
    [[nodiscard]] static MissionsCount CountMissions(int limit, int missionsLeft);
    // The rewards reached at the score over the rewards there are; (-1, -1) without rewards.
    [[nodiscard]] static std::pair<int, int> CountRewards(const std::vector<RegattaReward>* rewards,
                                                          std::int64_t score);

    // The open race screen, or null.
    [[nodiscard]] static Engine::Ref<RegattaScreen> Find();

    [[nodiscard]] std::optional<Tab> SelectedTab() const;

    const Engine::Ref<RegattaFooter>& Footer() const { return _footer; }

    const Engine::Ref<RegattaVisualsPack>& VisualsPack() const { return _visualsPack; }

    const Engine::Ref<RegattaMissionsPage>& MissionsPage() const { return _missionsPage; }

    const Engine::Ref<RegattaRacePage>& RacePage() const { return _racePage; }

    bool IsLocked() const { return _loadingPages > 0; }

    void SelectTab(Tab tab);

    void Close() { Close(nullptr); }

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    void OnForceExit() override { Close(); }

    template <class Self = RegattaScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_mainUI", &Self::_mainUI),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_tabs", &Self::_tabs),
                          Field("_footer", &Self::_footer),
                          Field("_visualsPack", &Self::_visualsPack),
                          Field("_animationGroup", &Self::_animationGroup),
                          Field("_shade", &Self::_shade),
                          Field("_raceIcon", &Self::_raceIcon)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;

private:
    void OnRegattaStatusUpdated(const std::optional<RegattaStatus>& status);
    void TryUpdateMissionsCounter();
    void TryUpdateOngoingRewardsCounter();
    void OnTabSelected(int index);
    void OnPageLoadingStateChanged(bool isLoading);
    void SetScreenLock(bool isLocked);
    void OnMissionCompleted(const std::shared_ptr<RegattaMission>& mission);
    // The mission's points fly from the header's score counter to the race tab's icon, one to
    // ten icons; `then` once they have landed, or at once when they cannot fly.
    void PlayScoreEffect(int score, std::function<void()> then);
    // Then `then`, once it has come in.
    void AnimateIn(std::function<void()> then = {});
    // The closing tween; `then` runs once it has played.
    void AnimateOut(std::function<void()> then);

    Engine::Ref<Engine::UI::CanvasGroup> _mainUI;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<RegattaTabController> _tabs;
    Engine::Ref<RegattaFooter> _footer;
    Engine::Ref<RegattaVisualsPack> _visualsPack;
    Engine::Ref<Engine::UI::CanvasGroup> _animationGroup;
    Engine::Ref<Engine::UI::Image> _shade;
    // The race tab's icon, where the points of a completed mission fly.
    Engine::Ref<Engine::UI::RectTransform> _raceIcon;

    std::vector<Engine::Ref<Loomwork::UI::TabButton>> _tabsList;
    std::vector<Engine::Ref<RegattaTabPage>> _remoteDataPages;
    std::vector<Engine::Ref<RegattaTabPageWithEmptyStates>> _emptyStatesPages;
    Engine::Ref<RegattaMissionsPage> _missionsPage;
    Engine::Ref<RegattaRacePage> _racePage;
    Runtime::CancellationTokenSource _cancellation;
    // The pages loading now: the screen stays locked until the last one ends.
    int _loadingPages = 0;
    // An inconsistent missions counter asks for a fresh profile once per opening.
    bool _profileRefreshAsked = false;
    float _shadeAlpha = 1;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(RegattaTabController, "Game.Regatta.RegattaTabController");
RUNTIME_TYPE_NAME(RegattaScreen, "Game.Regatta.RegattaScreen");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RegattaTabController);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RegattaTabController);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RegattaScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RegattaScreen);

}  // namespace Game::Regatta
