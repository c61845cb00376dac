/*
 * Loads the clan's members, ranks them and feeds them to a recycled list of rows. Showing the page
 * or pulling the list starts RefreshLeaderboard, which waits for the race manager's update and
 * then hands the clans manager's members to the scroll adapter. The adapter turns them into
 * records through Rank, and the list copies a record into a row holder whenever it updates one.
 * Rows and the page can vanish while a request runs, so both are guarded by weak liveness tokens.
 */
#include "regatta/regatta_leaderboard_page.h"

#include <algorithm>
#include <utility>

#include "clans/clan_user.h"
#include "clans/clan_user_info.h"
#include "clans/clan_utils.h"
#include "clans/clans_manager.h"
#include "host/app_host/task_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/string_utils.h"
#include "regatta/regatta_manager.h"

namespace Game::Regatta {

using Sunmeadow::Nakama::RequestInitiator;

void RegattaLeaderboardRecordView::SetData(UserLeaderboardRecordData record,
                                           std::optional<SpriteReference> placeIcon,
                                           bool usesMyColors) {
    // All three fields are replaced together because a holder may have shown another member
    // before; an empty placeIcon clears the icon of the former row.
    _record = std::move(record);
    _customPlaceIcon = std::move(placeIcon);
    _usesMyColors = usesMyColors;
}

void RegattaLeaderboardRecordView::OpenProfile() {
    const Engine::Ref<Clans::ClansManager> manager = Clans::ClansManager::Instance();
    if (!_record || !manager) {
        return;
    }
    // The callback may run after this row is destroyed or given another member. The weak token
    // covers the first case, so `this` is not used before the lock succeeds; the copied userId
    // covers the second, as ShowNameFromProfile compares it with the current record.
    manager->TryOpenClanUserInfoScreen(
        Clans::ClanUserInfoInput(_record->UserId, _record->Name),
        [this, alive = std::weak_ptr<bool>(_alive),
         userId = _record->UserId](const Clans::ClanUserInfoResult& result) {
            if (alive.lock()) {
                ShowNameFromProfile(userId, result.NewPlayerName);
            }
        });
}

void RegattaLeaderboardRecordView::ShowNameFromProfile(const std::string& userId,
                                                       const std::string& name) {
    if (_record && _record->UserId == userId && !Runtime::IsNullOrWhiteSpace(name)) {
        _record->Name = name;
    }
}

std::unique_ptr<RegattaLeaderboardRecordView>
RegattaLeaderboardRecordList::CreateHolder(int itemIndex) {
    (void)itemIndex;
    return std::make_unique<RegattaLeaderboardRecordView>();
}

void RegattaLeaderboardRecordList::UpdateHolder(RegattaLeaderboardRecordView& holder) {
    // A negative index turns into a huge unsigned value, so the one bound check below rejects it
    // as well as an index past the end.
    const auto index = static_cast<std::size_t>(holder.ItemIndex());
    if (index >= Data().size()) {
        return;
    }
    const UserLeaderboardRecordData& record = Data()[index];
    // Places count from 1 and indexes from 0, so the row at index 0 asks for the icon of place 1.
    holder.SetData(record, _adapter.GetTopPlaceIcon(static_cast<int>(index) + 1), record.IsMyself);
}

RegattaLeaderboardScrollAdapter::RegattaLeaderboardScrollAdapter()
    : _list(std::make_unique<RegattaLeaderboardRecordList>(*this)) {}

RegattaLeaderboardScrollAdapter::~RegattaLeaderboardScrollAdapter() = default;

void RegattaLeaderboardScrollAdapter::Awake() {
    // The row height and viewport are in the same unit: with the defaults of 1000 and 150, between
    // six and seven rows fit.
    _list->SetLayout({.viewportSize = _viewportHeight, .itemSize = _rowHeight});
    _pullGesture = Engine::UI::PullToRefresh::Connect(*SceneObject(), _list.get(),
                                                      [this](float sign) { OnPullReleased(sign); });
}

std::vector<UserLeaderboardRecordData>
RegattaLeaderboardScrollAdapter::Rank(const Users& users, const std::string& myId) {
    // Null members are dropped before sorting because the comparison dereferences both sides.
    Users ordered;
    for (const std::shared_ptr<Clans::ClanUser>& user : users) {
        if (user) {
            ordered.push_back(user);
        }
    }
    std::ranges::stable_sort(
        ordered, [](const auto& a, const auto& b) { return a->RegattaScore > b->RegattaScore; });
    std::vector<UserLeaderboardRecordData> records;
    for (const std::shared_ptr<Clans::ClanUser>& user : ordered) {
        const Clans::ClanUserData* data = user->UserData().get();
        UserLeaderboardRecordData record;
        // The rank is the row's position, so equal scores do not share one: 30, 10, 10 become
        // ranks 1, 2, 3.
        record.Rank = static_cast<int>(records.size()) + 1;
        record.UserId = data ? data->Id : std::string();
        record.Name = user->Name();
        record.Score = user->RegattaScore;
        // A member without user data has an empty id, which would equal an empty myId; the first
        // test keeps such a row from being marked as the player's.
        record.IsMyself = !myId.empty() && record.UserId == myId;
        records.push_back(std::move(record));
    }
    return records;
}

void RegattaLeaderboardScrollAdapter::ConnectData(const Users& users) {
    if (users.empty()) {
        ClearData();
        return;
    }
    const Engine::Ref<Clans::ClansManager> clans = Clans::ClansManager::Instance();
    // Without a clans manager the id is empty, so the rows are still shown but none is marked as
    // the player's.
    _list->ResetItems(Rank(users, clans ? clans->MyUserId() : std::string()));
}

void RegattaLeaderboardScrollAdapter::ClearData() {
    _list->ResetItems({});
}

void RegattaLeaderboardScrollAdapter::OnPullReleased(float sign) {
    if (sign > 0) {
        RefreshRequested.Raise();
    }
}

std::optional<SpriteReference> RegattaLeaderboardScrollAdapter::GetTopPlaceIcon(int place) const {
    // The sign is tested before the cast to an unsigned type. With three icons, place 3 gives the
    // one at index 2, while places 0 and 4 give none.
    if (place <= 0 || static_cast<std::size_t>(place) > _topPlacesIcons.size()) {
        return std::nullopt;
    }
    return _topPlacesIcons[static_cast<std::size_t>(place) - 1];
}

void RegattaLeaderboardPage::OnEnable() {
    if (_adapter) {
        _refreshRequested =
            _adapter->RefreshRequested.Subscribe(this, &RegattaLeaderboardPage::OnRefreshRequested);
    }
    RegattaTabPage::OnEnable();
}

void RegattaLeaderboardPage::OnDisable() {
    // Ends the subscription made in OnEnable, so a pull does not start a refresh through a
    // disabled page.
    _refreshRequested.Reset();
    RegattaTabPage::OnDisable();
}

void RegattaLeaderboardPage::LoadData() {
    Halden::Threading::TaskExtensions::Forget(RefreshLeaderboard(ShowingLoadOptions()));
}

void RegattaLeaderboardPage::OnRefreshRequested() {
    Halden::Threading::TaskExtensions::Forget(RefreshLeaderboard(PullRefreshOptions()));
}

Runtime::Task<> RegattaLeaderboardPage::RefreshLeaderboard(RequestOptions options) {
    const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
    if (!manager) {
        co_return;
    }
    // Taken before the wait, since the page may be destroyed while the coroutine is suspended; it
    // is checked before _adapter is read.
    const std::weak_ptr<bool> alive = Liveness();
    {
        const LoadingScope loading(*this);
        const bool ok = co_await manager->UpdateClanmatesIfNeeded(options, Token());
        if (!Exists(alive)) {
            co_return;
        }
        // Only a request the user made leads to the connection check. A failed update does not end
        // the method: the list is still filled from the members the clans manager holds.
        if (!ok && options.Initiator == RequestInitiator::User) {
            static_cast<void>(Clans::Internet::CheckConnection());
        }
    }
    // Fetched after the wait, so no pointer to the member list is held while the coroutine is
    // suspended.
    const Engine::Ref<Clans::ClansManager> clans = Clans::ClansManager::Instance();
    // The clans' cache still holds a former clan's members once the player has none.
    const Clans::ClansManager::Users* users =
        clans && clans->GetClan() ? clans->Clanmates() : nullptr;
    // Without a clan or members the list keeps what it showed.
    if (_adapter && users && !users->empty()) {
        _adapter->ConnectData(*users);
    }
}

RUNTIME_RECORD_CONVERSIONS(RegattaLeaderboardScrollAdapter)
ENGINE_COMPONENT_TYPE(RegattaLeaderboardScrollAdapter)
RUNTIME_RECORD_CONVERSIONS(RegattaLeaderboardPage)
ENGINE_COMPONENT_TYPE(RegattaLeaderboardPage)

}  // namespace Game::Regatta
