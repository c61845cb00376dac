#pragma once

// The race screen's leaderboard tab: the members of the player's own clan ranked by the race
// points each earned this season, best first (equal points keep the clans' order), the first
// places with their medal icons, the player's row in its own colours and members without points
// shaded. Each showing reloads the members through the race manager when their sum no longer
// matches the clan's score on the race board; a clan without members keeps the list it showed.

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/pull_to_refresh.h"
#include "platform/engine/ui/recycling_list.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"
#include "regatta/regatta_tab_page.h"
#include "settings/sprite_reference.h"

namespace Game::Clans {
class ClanUser;
}

namespace Game::Regatta {

// One member's row.
struct UserLeaderboardRecordData {
    // 1 for the first row.
    int Rank = 0;
    std::string UserId;
    std::string Name;
    int Score = 0;
    bool IsMyself = false;
};

class RegattaLeaderboardRecordView final : public Engine::UI::ViewsHolder {
public:
    void SetData(UserLeaderboardRecordData record, std::optional<SpriteReference> placeIcon,
                 bool usesMyColors);

    const std::optional<UserLeaderboardRecordData>& Record() const { return _record; }

    // The top place's icon; none shows the plain place badge.
    const std::optional<SpriteReference>& CustomPlaceIcon() const { return _customPlaceIcon; }

    bool UsesMyColors() const { return _usesMyColors; }

    // A member without points.
    bool IsShaded() const { return _record && _record->Score == 0; }

    // The row's tap: the member's profile, view only, loaded by id; once it closes the row shows
    // the name it showed.
    void OpenProfile();

    // A profile of the member `userId` closed showing `name`: a member renamed since the list
    // was loaded shows the new name, while the row still holds that member.
    void ShowNameFromProfile(const std::string& userId, const std::string& name);

private:
    std::optional<UserLeaderboardRecordData> _record;
    std::optional<SpriteReference> _customPlaceIcon;
    bool _usesMyColors = false;
    // Lets a profile that closes after the row is gone find it gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class RegattaLeaderboardScrollAdapter;

class RegattaLeaderboardRecordList final
    : public Engine::UI::RecyclingList<UserLeaderboardRecordData, RegattaLeaderboardRecordView> {
public:
    explicit RegattaLeaderboardRecordList(RegattaLeaderboardScrollAdapter& adapter)
        : _adapter(adapter) {}

private:
    std::unique_ptr<RegattaLeaderboardRecordView> CreateHolder(int itemIndex) override;
    void UpdateHolder(RegattaLeaderboardRecordView& holder) override;

    RegattaLeaderboardScrollAdapter& _adapter;
};

class RegattaLeaderboardScrollAdapter final : public Engine::Behaviour {
public:
    using Users = std::vector<std::shared_ptr<Clans::ClanUser>>;

    Runtime::Event<> RefreshRequested;

    RegattaLeaderboardScrollAdapter();
    ~RegattaLeaderboardScrollAdapter() override;

    // The members by their race points, highest first, equal points in the given order.
    [[nodiscard]] static std::vector<UserLeaderboardRecordData> Rank(const Users& users,
                                                                     const std::string& myId);

    // Replaces the rows with the members ranked; none clears the list.
    void ConnectData(const Users& users);
    void ClearData();

    // The list's pull-and-release gesture: a positive sign asks for a refresh.
    void OnPullReleased(float sign);

    // Icon of place 1 at index 0, and so on; none outside the icons.
    [[nodiscard]] std::optional<SpriteReference> GetTopPlaceIcon(int place) const;

    RegattaLeaderboardRecordList& List() { return *_list; }

    const RegattaLeaderboardRecordList& List() const { return *_list; }

    template <class Self = RegattaLeaderboardScrollAdapter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_topPlacesIcons", &Self::_topPlacesIcons),
                          Field("_viewportHeight", &Self::_viewportHeight),
                          Field("_rowHeight", &Self::_rowHeight)};
    }

protected:
    void Awake() override;

private:
    friend class RegattaLeaderboardRecordList;

    std::vector<SpriteReference> _topPlacesIcons;
    float _viewportHeight = 1000;
    float _rowHeight = 150;
    std::unique_ptr<RegattaLeaderboardRecordList> _list;
    // The pull gesture on the list's object, over the rows.
    Engine::UI::PullToRefresh::Binding _pullGesture;
};

RUNTIME_TYPE_NAME(RegattaLeaderboardScrollAdapter, "Game.Regatta.RegattaLeaderboardScrollAdapter");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RegattaLeaderboardScrollAdapter);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RegattaLeaderboardScrollAdapter);

class RegattaLeaderboardPage final : public RegattaTabPage {
public:
    Runtime::Task<> RefreshLeaderboard(RequestOptions options);

    const Engine::Ref<RegattaLeaderboardScrollAdapter>& Adapter() const { return _adapter; }

    template <class Self = RegattaLeaderboardPage>
    static constexpr auto Fields() {
        return std::tuple_cat(RegattaTabPage::Fields<Self>(),
                              std::tuple{Runtime::Field("_adapter", &Self::_adapter)});
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LoadData() override;

private:
    void OnRefreshRequested();

    Engine::Ref<RegattaLeaderboardScrollAdapter> _adapter;
    Runtime::ScopedSubscription _refreshRequested;
};

RUNTIME_TYPE_NAME(RegattaLeaderboardPage, "Game.Regatta.RegattaLeaderboardPage");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RegattaLeaderboardPage);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RegattaLeaderboardPage);

}  // namespace Game::Regatta
