#pragma once

// The event leaderboard screen's Leaderboards page: the podium of the page's first records, the
// player's place change since about a day ago, and the recycled list of the records around the
// player, the player's own row in its own colours, reward places with their icon, the marked
// places under a separator caption. A pull released on the list asks for a fresh page.
//
//     page->RefreshLeaderboardData(false, true);   // on each selection of its tab

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "events_ui/leaderboard_reward_previews.h"
#include "extensions/core/color_scheme.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/pull_to_refresh.h"
#include "platform/engine/ui/recycling_list.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/sprite_reference.h"
#include "social/leaderboards/leaderboard_record.h"
#include "social/leaderboards_manager.h"
#include "ui/widgets/tabs_control.h"

namespace Engine {
class SceneObject;

namespace UI {
class Image;
class UIText;
}  // namespace UI
}  // namespace Engine

namespace Game {

// One podium place: the record's player name, hidden without a record.
class LeaderboardPedestal final : public Engine::Behaviour {
public:
    void Init(const Leaderboards::LeaderboardRecord* record, bool isMine);

    const Engine::Ref<Engine::UI::UIText>& PlayerName() const { return _playerName; }

    template <class Self = LeaderboardPedestal>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_playerName", &Self::_playerName)};
    }

private:
    Engine::Ref<Engine::UI::UIText> _playerName;
};

RUNTIME_TYPE_NAME(LeaderboardPedestal, "Game.LeaderboardPedestal");

// How many places the player rose or dropped: a rise in colour 1 of the scheme with the up icon,
// a drop in colour 0 with the down icon, no change in white without an icon.
class LeaderboardPlacesControl final : public Engine::Behaviour {
public:
    void SetDiff(int diff);
    void SetNoDiff();

    const Engine::Ref<Engine::UI::Image>& Icon() const { return _icon; }

    const Engine::Ref<Engine::UI::UIText>& Text() const { return _text; }

    // The icon shown; none without one.
    const std::optional<SpriteReference>& ShownIcon() const { return _shownIcon; }

    template <class Self = LeaderboardPlacesControl>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_icon", &Self::_icon), Field("_text", &Self::_text),
                          Field("_colorScheme", &Self::_colorScheme),
                          Field("_downIcon", &Self::_downIcon), Field("_upIcon", &Self::_upIcon)};
    }

protected:
    void Awake() override { SetNoDiff(); }

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::UIText> _text;
    Tarn::ColorScheme _colorScheme;
    SpriteReference _downIcon;
    SpriteReference _upIcon;
    std::optional<SpriteReference> _shownIcon;
};

RUNTIME_TYPE_NAME(LeaderboardPlacesControl, "Game.LeaderboardPlacesControl");

// A live event's own row colours; either scheme may be left out.
struct LeaderboardColorSchemeItem {
    std::string EventId;
    std::optional<Tarn::ColorScheme> EventColorScheme;
    std::optional<Tarn::ColorScheme> MyRecordColorScheme;

    template <class Self = LeaderboardColorSchemeItem>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("EventId", &Self::EventId),
                          Field("EventColorScheme", &Self::EventColorScheme),
                          Field("MyRecordColorScheme", &Self::MyRecordColorScheme)};
    }
};

// What one row shows; every bind rewrites all of it, so a recycled row keeps nothing of its
// earlier record.
struct LeaderboardRowLook {
    std::optional<SpriteReference> placeIcon;
    std::optional<SpriteReference> scoreIcon;
    Tarn::ColorScheme colorScheme;
    bool isMine = false;
    std::optional<SpriteReference> rewardIcon;
    std::string topPlaceSpacer;
};

// One row of the list.
class LeaderboardRecordView final : public Engine::UI::ViewsHolder {
public:
    static constexpr int kSpacerBottomGap = 8;

    void SetData(const Leaderboards::LeaderboardRecord& record, const LeaderboardRowLook& look,
                 const std::vector<LeaderboardColorSchemeItem>& colorStyles);

    void SetRewardsPreview(Engine::Ref<LeaderboardRewardPreviewProcessor> processor) {
        _rewardPreviewRequest.Initialize(std::move(processor));
    }

    // The row's reward preview button: asks the processor for the row's place.
    void PressRewardPreview(const Engine::Vector3& pinPoint) const;

    const Leaderboards::LeaderboardRecord& Record() const { return _record; }

    bool IsMine() const { return _isMine; }

    const std::string& PlaceText() const { return _placeText; }

    // The top place's icon; none shows the plain place background.
    const std::optional<SpriteReference>& CustomPlaceIcon() const { return _customPlaceIcon; }

    const std::string& PlayerName() const { return _playerName; }

    const std::string& ScoreText() const { return _scoreText; }

    const std::optional<SpriteReference>& RewardIcon() const { return _rewardIcon; }

    bool IsSpaced() const { return !_spacerText.empty(); }

    const std::string& SpacerText() const { return _spacerText; }

    int BottomMargin() const { return _bottomMargin; }

    const Tarn::ColorScheme& RowColorScheme() const { return _colorScheme; }

    int PreviewPlace() const { return _rewardPreviewRequest.Place(); }

private:
    Leaderboards::LeaderboardRecord _record;
    bool _isMine = false;
    std::string _placeText;
    std::optional<SpriteReference> _customPlaceIcon;
    std::string _playerName;
    std::optional<SpriteReference> _scoreIcon;
    std::string _scoreText;
    std::optional<SpriteReference> _rewardIcon;
    std::string _spacerText;
    int _bottomMargin = 0;
    Tarn::ColorScheme _colorScheme;
    LeaderboardRewardPreviewRequest _rewardPreviewRequest;
};

class LeaderboardScrollAdapter;

class LeaderboardRecordList final
    : public Engine::UI::RecyclingList<Leaderboards::LeaderboardRecord, LeaderboardRecordView> {
public:
    explicit LeaderboardRecordList(LeaderboardScrollAdapter& adapter) : _adapter(adapter) {}

private:
    std::unique_ptr<LeaderboardRecordView> CreateHolder(int itemIndex) override;
    void UpdateHolder(LeaderboardRecordView& holder) override;

    LeaderboardScrollAdapter& _adapter;
};

// The list's scene component and its parameters.
class LeaderboardScrollAdapter final : public Engine::Behaviour {
public:
    static constexpr const char* kEmptyListMessageKey = "lb_no_data_key";

    Runtime::Event<> RefreshRequested;

    LeaderboardScrollAdapter();
    ~LeaderboardScrollAdapter() override;

    // Replaces the rows with the page's records; centres the player's first row when asked and
    // the player is on the page.
    void ConnectData(const LeaderboardsManager::Page& data, bool focusToPlayer);

    // The list's pull-and-release gesture (the object's pull to refresh, bound as it wakes): a
    // positive sign asks for a refresh.
    void OnPullReleased(float sign);

    // Icon of place 1 at index 0, and so on; none outside the icons.
    [[nodiscard]] std::optional<SpriteReference> GetTopPlaceIcon(int place) const;

    [[nodiscard]] const Tarn::ColorScheme& GetColorScheme(bool isMine) const {
        return isMine ? _myItemColorScheme : _baseItemColorScheme;
    }

    // 270 for a row under a separator, else 150.
    [[nodiscard]] float RowHeight(const LeaderboardRecordView& row) const {
        return row.IsSpaced() ? _spacedObjectHeight : _defaultObjectHeight;
    }

    LeaderboardRecordList& List() { return *_list; }

    const LeaderboardRecordList& List() const { return *_list; }

    const Engine::Ref<LeaderboardRewardPreviewProcessor>& RewardPreviewProcessor() const {
        return _rewardPreviewProcessor;
    }

    // Where a row's preview bubble points: the row's place in the list.
    [[nodiscard]] Engine::Vector3 PinPointOf(const LeaderboardRecordView& row) const;

    template <class Self = LeaderboardScrollAdapter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rewardPreviewProcessor", &Self::_rewardPreviewProcessor),
                          Field("_topPlacesIcons", &Self::_topPlacesIcons),
                          Field("_topPlaceSpacerKey", &Self::_topPlaceSpacerKey),
                          Field("_defaultObjectHeight", &Self::_defaultObjectHeight),
                          Field("_spacedObjectHeight", &Self::_spacedObjectHeight),
                          Field("_viewportHeight", &Self::_viewportHeight),
                          Field("_baseItemColorScheme", &Self::_baseItemColorScheme),
                          Field("_myItemColorScheme", &Self::_myItemColorScheme),
                          Field("_colorStyles", &Self::_colorStyles)};
    }

protected:
    void Awake() override;

private:
    friend class LeaderboardRecordList;

    void BindRow(LeaderboardRecordView& row);
    [[nodiscard]] std::string SpacerCaption(int place);

    Engine::Ref<LeaderboardRewardPreviewProcessor> _rewardPreviewProcessor;
    std::vector<SpriteReference> _topPlacesIcons;
    std::string _topPlaceSpacerKey;
    float _defaultObjectHeight = 150;
    float _spacedObjectHeight = 270;
    float _viewportHeight = 1200;
    Tarn::ColorScheme _baseItemColorScheme;
    Tarn::ColorScheme _myItemColorScheme;
    std::vector<LeaderboardColorSchemeItem> _colorStyles;

    std::unique_ptr<LeaderboardRecordList> _list;
    Engine::UI::PullToRefresh::Binding _pullGesture;
    std::optional<SpriteReference> _scoreIcon;
    std::string _topPlaceSpacer;
    std::vector<int> _placesWithSpacer;
    std::string _userId;
    bool _spacerFormatWarned = false;
};

RUNTIME_TYPE_NAME(LeaderboardScrollAdapter, "Game.LeaderboardScrollAdapter");

class LeaderboardTabPage final : public Loomwork::UI::TabPage {
public:
    LeaderboardTabPage();
    ~LeaderboardTabPage() override;

    // Joins first when the player is not a member yet; `force` bypasses the manager's cache.
    void RefreshLeaderboardData(bool force, bool focusToPlayer);

    const std::vector<Engine::Ref<LeaderboardPedestal>>& Pedestals() const { return _pedestals; }

    const Engine::Ref<LeaderboardPlacesControl>& PlacesControl() const { return _placesControl; }

    const Engine::Ref<LeaderboardScrollAdapter>& ScrollAdapter() const {
        return _leaderboardScrollAdapter;
    }

    bool IsLoading() const;
    bool IsEmpty() const;

    template <class Self = LeaderboardTabPage>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_pedestals", &Self::_pedestals),
                          Field("_placesControl", &Self::_placesControl),
                          Field("_leaderboardScrollAdapter", &Self::_leaderboardScrollAdapter),
                          Field("_loadingIndicator", &Self::_loadingIndicator),
                          Field("_emptyListText", &Self::_emptyListText)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Liveness;

    void Fetch(bool force, bool focusToPlayer);
    void ConnectData(const LeaderboardsManager::Page& data, bool focusToPlayer);
    void UpdatePedestals(const LeaderboardsManager::Page& data);
    void UpdatePlacesControl(const LeaderboardsManager::Page& data);
    void SetLoadingState();
    void SetEmptyListState();

    std::vector<Engine::Ref<LeaderboardPedestal>> _pedestals;
    Engine::Ref<LeaderboardPlacesControl> _placesControl;
    Engine::Ref<LeaderboardScrollAdapter> _leaderboardScrollAdapter;
    Engine::Ref<Engine::SceneObject> _loadingIndicator;
    Engine::Ref<Engine::UI::UIText> _emptyListText;

    Engine::Ref<LeaderboardsManager> _manager;
    std::shared_ptr<Liveness> _alive;
    Runtime::ScopedSubscription _errorHandled;
    Runtime::ScopedSubscription _refreshRequested;
};

RUNTIME_TYPE_NAME(LeaderboardTabPage, "Game.LeaderboardTabPage");

// The conversions of the page's components' fields compile once, in leaderboard_tab_page.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LeaderboardPedestal);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LeaderboardPedestal);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LeaderboardPlacesControl);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LeaderboardPlacesControl);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LeaderboardScrollAdapter);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LeaderboardScrollAdapter);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LeaderboardTabPage);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LeaderboardTabPage);

}  // namespace Game
