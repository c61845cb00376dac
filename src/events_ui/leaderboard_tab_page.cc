/*
 * Fills the event leaderboard page: a refresh joins the board if needed, fetches a page, then
 * hands that one page to the podium, the place change and the scroll adapter. The adapter turns it
 * into records for its recycling list, which calls back into the adapter whenever a row has to be
 * bound. Awake must run before a refresh because it looks up the manager; without a manager the
 * page goes to its empty state. Answers to a join or a fetch may arrive late, so they check a
 * liveness token before they touch the page.
 */
#include "events_ui/leaderboard_tab_page.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <utility>

#include "events/game_event_challenge_slots.h"
#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "events_ui/leaderboard_reward_previews.h"
#include "extensions/core/string_extensions.h"
#include "game/clock/time_manager.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/gameserver/api_leaderboard.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"
#include "save/game_event_leaderboard_challenge_data.h"
#include "save/game_events_data.h"
#include "settings/game_settings.h"
#include "settings/sprite_reference.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {

namespace {

using Leaderboards::LeaderboardRecord;

std::string Localized(const std::string& key) {
    return Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(key);
}

// A row's or a podium place's name: the account's for the player, the record's for others.
std::string DisplayNameOf(const LeaderboardRecord& record, bool isMine) {
    if (isMine) {
        const Engine::Ref<LeaderboardsManager> manager = LeaderboardsManager::Instance();
        if (manager) {
            std::string own = manager->OwnUserData().name;
            // An empty account name falls through to the name in the record, so the player's row
            // still gets whatever the server sent.
            if (!own.empty()) {
                return own;
            }
        }
    }
    return Leaderboards::GetBaseUserData(record).name;
}

std::string PlayerUserId() {
    const Engine::Ref<LeaderboardsManager> manager = LeaderboardsManager::Instance();
    // An empty id means that no player is known; IsMineRecord and the searches for the player's
    // record rely on that.
    return manager ? manager->UserId() : std::string();
}

bool IsMineRecord(const std::string& ownerId, const std::string& userId) {
    // Without the empty check, a record that has no owner would count as the player's while the id
    // is unknown, as two empty strings are equal.
    return !userId.empty() && ownerId == userId;
}

// A place's text as a number; -1 when it is none.
int ParsedRank(const std::string& text) {
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also succeeds on a leading number, so the end is checked too: "12th" reads 12 but
    // stops before the end and gives -1. Empty text and a number too large for an int give -1
    // through the error code.
    return error == std::errc() && end == text.data() + text.size() ? value : -1;
}

void SetPartShown(const Engine::Ref<Engine::SceneObject>& part, bool shown) {
    if (part) {
        part->SetActive(shown);
    }
}

// Components are switched through the object that carries them; a plain scene object picks the
// overload above.
template <class T>
void SetPartShown(const Engine::Ref<T>& part, bool shown) {
    if (part) {
        part->SceneObject()->SetActive(shown);
    }
}

}  // namespace

void LeaderboardPedestal::Init(const LeaderboardRecord* record, bool isMine) {
    if (!_playerName) {
        return;
    }
    if (record == nullptr) {
        _playerName->SceneObject()->SetActive(false);
        return;
    }
    // The text is replaced before the label is shown, so a label hidden earlier does not come back
    // with its former name.
    _playerName->SetText(DisplayNameOf(*record, isMine));
    _playerName->SceneObject()->SetActive(true);
}

RUNTIME_RECORD_CONVERSIONS(LeaderboardPedestal)
ENGINE_COMPONENT_TYPE(LeaderboardPedestal)

void LeaderboardPlacesControl::SetNoDiff() {
    SetPartShown(_icon, false);
    // Cleared together with the hidden icon, so that ShownIcon agrees with what is on screen.
    _shownIcon.reset();
    if (_text) {
        _text->SetText(Localized("lb_place_no_change_key"));
        // An earlier SetDiff may have left a scheme colour on the text.
        _text->SetColor(Engine::Color::White());
    }
}

// Takes the old place minus the new one. A smaller place is better, so going from 14 to 3 gives
// 11, a rise, and going from 8 to 12 gives -4, a drop.
void LeaderboardPlacesControl::SetDiff(int diff) {
    if (diff == 0) {
        SetNoDiff();
        return;
    }
    const bool rise = diff > 0;
    // Widened first, because the absolute value of the lowest int does not fit in an int.
    const long long places = std::llabs(static_cast<long long>(diff));
    // A copy: the rule answers one of the three temporaries.
    const std::string word = Tarn::Extensions::StringExtensions::GetCountedString(
        places, "lb_place_one_key", "lb_place_many_key", "lb_place_more_key");
    _shownIcon = rise ? _upIcon : _downIcon;
    if (_icon) {
        _icon->SetSprite(Engine::Ref<Engine::Sprite>(_shownIcon->Asset()));
        _icon->SceneObject()->SetActive(true);
    }
    if (_text) {
        // The counted word is still a localization key, so it is translated here, after the number
        // has chosen its form.
        _text->SetText(std::to_string(places) + " " + Localized(word));
        _text->SetColor(_colorScheme[rise ? 1 : 0]);
    }
}

RUNTIME_RECORD_CONVERSIONS(LeaderboardPlacesControl)
ENGINE_COMPONENT_TYPE(LeaderboardPlacesControl)

void LeaderboardRecordView::SetData(const LeaderboardRecord& record, const LeaderboardRowLook& look,
                                    const std::vector<LeaderboardColorSchemeItem>& colorStyles) {
    const auto controller = CurrentGameEventsController();
    const std::string eventId = controller ? controller->ActiveEventId() : std::string();
    std::optional<Tarn::ColorScheme> chosen;
    if (!eventId.empty()) {
        // The first style with the event's id wins; a later duplicate is not reached. The empty
        // check above keeps a style without an id from matching when there is no active event.
        const auto style =
            std::find_if(colorStyles.begin(), colorStyles.end(),
                         [&eventId](const auto& item) { return item.EventId == eventId; });
        if (style != colorStyles.end()) {
            // The player's row never borrows the event's general scheme. A style that has only
            // EventColorScheme recolours the other rows, while the player's row leaves this empty
            // and falls back to the look's scheme below.
            chosen = look.isMine ? style->MyRecordColorScheme
                                 : style->EventColorScheme.value_or(look.colorScheme);
        }
    }
    _colorScheme = chosen.value_or(look.colorScheme);
    _record = record;
    _isMine = look.isMine;
    _placeText = record.Rank();
    _customPlaceIcon = look.placeIcon;
    _playerName = DisplayNameOf(record, look.isMine);
    _rewardIcon = look.rewardIcon;
    _scoreIcon = look.scoreIcon;
    _scoreText = record.Score().empty() ? "0" : record.Score();
    _spacerText = look.topPlaceSpacer;
    // Worked out from the caption on each bind, so a recycled row that had a separator loses its
    // gap: 8 with a caption, 0 without.
    _bottomMargin = _spacerText.empty() ? 0 : kSpacerBottomGap;
    // Keeps the preview button in step with the record, as a recycled row would otherwise ask for
    // the place it showed before.
    _rewardPreviewRequest.SetPlace(record.RankNum());
}

void LeaderboardRecordView::PressRewardPreview(const Engine::Vector3& pinPoint) const {
    _rewardPreviewRequest.Click(pinPoint);
}

std::unique_ptr<LeaderboardRecordView> LeaderboardRecordList::CreateHolder(int itemIndex) {
    (void)itemIndex;
    auto row = std::make_unique<LeaderboardRecordView>();
    // The processor is handed over once, when the row is made; later binds change only the place
    // it is asked for.
    row->SetRewardsPreview(_adapter.RewardPreviewProcessor());
    return row;
}

void LeaderboardRecordList::UpdateHolder(LeaderboardRecordView& holder) {
    // The icons, colours and player id a row needs belong to the adapter, so the list passes the
    // binding on.
    _adapter.BindRow(holder);
}

// The list receives a reference to an adapter that is still being built, which works because its
// constructor only stores it.
LeaderboardScrollAdapter::LeaderboardScrollAdapter()
    : _list(std::make_unique<LeaderboardRecordList>(*this)) {}

LeaderboardScrollAdapter::~LeaderboardScrollAdapter() = default;

// Prepares what BindRow reads later. Without a manager the score icon and the separator places
// stay unset, and rows are bound without them.
void LeaderboardScrollAdapter::Awake() {
    _list->SetLayout({.viewportSize = _viewportHeight, .itemSize = _defaultObjectHeight});
    _pullGesture = Engine::UI::PullToRefresh::Connect(*SceneObject(), _list.get(),
                                                      [this](float sign) { OnPullReleased(sign); });
    const Engine::Ref<LeaderboardsManager> manager = LeaderboardsManager::Instance();
    if (manager) {
        const SpriteReference* icon =
            GameSettings::Get().GetResourceIcon(manager->ScoreResourceType());
        _scoreIcon = icon != nullptr ? std::optional<SpriteReference>(*icon) : std::nullopt;
        _placesWithSpacer = manager->RewardMilestones();
    }
    // Translated once here; SpacerCaption puts the place into it for each marked row.
    _topPlaceSpacer = _topPlaceSpacerKey.empty() ? std::string() : Localized(_topPlaceSpacerKey);
}

std::optional<SpriteReference> LeaderboardScrollAdapter::GetTopPlaceIcon(int place) const {
    // Zero has to stop here, since place - 1 would wrap around as an unsigned index. With three
    // icons, place 3 reads index 2 and place 4 gets none.
    if (place <= 0 || static_cast<std::size_t>(place) > _topPlacesIcons.size()) {
        return std::nullopt;
    }
    return _topPlacesIcons[static_cast<std::size_t>(place) - 1];
}

void LeaderboardScrollAdapter::ConnectData(const LeaderboardsManager::Page& data,
                                           bool focusToPlayer) {
    // A null page leaves this empty, so the reset below clears the list.
    std::vector<LeaderboardRecord> records;
    if (data) {
        records.reserve(data->records.size());
        for (const ::Nakama::ApiLeaderboardRecord& record : data->records) {
            records.emplace_back(record);
        }
    }
    // Read before the rows are replaced, since BindRow compares owners with it to choose the
    // player's colours and name.
    _userId = PlayerUserId();
    _list->ResetItems(std::move(records));
    if (!focusToPlayer || _userId.empty()) {
        return;
    }
    // The records were moved into the list, so the player is searched for there; the position
    // found is also the item index to scroll to.
    const auto& rows = _list->Data();
    const auto mine = std::find_if(rows.begin(), rows.end(), [this](const auto& record) {
        return record.OwnerId() == _userId;
    });
    if (mine != rows.end()) {
        _list->ScrollTo(static_cast<int>(mine - rows.begin()), 0.5f, 0.5f);
    }
}

void LeaderboardScrollAdapter::BindRow(LeaderboardRecordView& row) {
    // A negative index would become a huge unsigned value, so the single check below covers both
    // ends.
    const auto index = static_cast<std::size_t>(row.ItemIndex());
    if (index >= _list->Data().size()) {
        return;
    }
    const LeaderboardRecord& record = _list->Data()[index];
    const int place = record.RankNum();
    LeaderboardRowLook look;
    look.isMine = IsMineRecord(record.OwnerId(), _userId);
    look.placeIcon = GetTopPlaceIcon(place);
    look.scoreIcon = _scoreIcon;
    look.colorScheme = GetColorScheme(look.isMine);
    const Engine::Ref<LeaderboardsManager> manager = LeaderboardsManager::Instance();
    look.rewardIcon = manager ? manager->TryGetRewardIconFor(place) : std::nullopt;
    // Only the manager's milestones get a caption. With milestones 3 and 10, the row of place 10
    // is marked and the row of place 11 keeps the empty caption it started with.
    if (std::find(_placesWithSpacer.begin(), _placesWithSpacer.end(), place)
        != _placesWithSpacer.end()) {
        look.topPlaceSpacer = SpacerCaption(place);
    }
    row.SetData(record, look, _colorStyles);
}

// A translation with a wrong placeholder shows as it is, with one warning.
std::string LeaderboardScrollAdapter::SpacerCaption(int place) {
    try {
        return Runtime::Format(_topPlaceSpacer, place);
    } catch (const Runtime::FormatException& error) {
        // Rows are bound again as they are recycled, so without this flag one bad translation
        // would be logged on every such bind.
        if (!_spacerFormatWarned) {
            _spacerFormatWarned = true;
            Runtime::Console::LogWarning("The separator caption '" + _topPlaceSpacer
                                         + "' cannot be formatted: " + error.what());
        }
        return _topPlaceSpacer;
    }
}

void LeaderboardScrollAdapter::OnPullReleased(float sign) {
    if (sign > 0) {
        RefreshRequested.Raise();
    }
}

Engine::Vector3 LeaderboardScrollAdapter::PinPointOf(const LeaderboardRecordView& row) const {
    const Engine::Vector3 origin = Transform().Position();
    // The row's offset in the content plus the scroll position is its distance below the list's
    // origin, hence the subtraction from y. An offset of 300 with a content position of -100 gives
    // 200 below the origin.
    const float offset = _list->ItemOffset(row.ItemIndex()) + _list->ContentPosition();
    return {origin.x, origin.y - offset, origin.z};
}

RUNTIME_RECORD_CONVERSIONS(LeaderboardScrollAdapter)
ENGINE_COMPONENT_TYPE(LeaderboardScrollAdapter)

struct LeaderboardTabPage::Liveness {};

// The page is the token's only owner and callbacks hold it weakly, so dropping it in OnDestroy is
// enough to expire them.
LeaderboardTabPage::LeaderboardTabPage() : _alive(std::make_shared<Liveness>()) {}

LeaderboardTabPage::~LeaderboardTabPage() = default;

void LeaderboardTabPage::Awake() {
    if (_emptyListText) {
        _emptyListText->SetText(Localized(LeaderboardScrollAdapter::kEmptyListMessageKey));
    }
    _manager = LeaderboardsManager::Instance();
    if (_manager) {
        // A handled error only ends the loading look; the empty text stays as it was.
        _errorHandled = _manager->ErrorHandled.Subscribe(
            [this](const LeaderboardsManager::Status&) { SetPartShown(_loadingIndicator, false); });
    }
}

void LeaderboardTabPage::OnEnable() {
    if (_leaderboardScrollAdapter) {
        // A pull bypasses the cache, but does not scroll to the player's row.
        _refreshRequested = _leaderboardScrollAdapter->RefreshRequested.Subscribe(
            [this] { RefreshLeaderboardData(true, false); });
    }
}

void LeaderboardTabPage::OnDisable() {
    _refreshRequested.Reset();
}

void LeaderboardTabPage::OnDestroy() {
    // Pending join and fetch callbacks captured a plain this; once the token is gone they return
    // before using it.
    _alive.reset();
    // Subscribed in Awake rather than OnEnable, so it outlives a disabled page and ends only here.
    _errorHandled.Reset();
    _refreshRequested.Reset();
    TabPage::OnDestroy();
}

// There is no separate flag: the indicator's own active state is the answer, and without an
// indicator the page never counts as loading.
bool LeaderboardTabPage::IsLoading() const {
    return _loadingIndicator && _loadingIndicator->ActiveSelf();
}

bool LeaderboardTabPage::IsEmpty() const {
    return _emptyListText && _emptyListText->SceneObject()->ActiveSelf();
}

void LeaderboardTabPage::RefreshLeaderboardData(bool force, bool focusToPlayer) {
    if (!_manager) {
        SetEmptyListState();
        return;
    }
    if (_manager->IsJoined()) {
        Fetch(force, focusToPlayer);
        return;
    }
    SetLoadingState();
    _manager->JoinLeaderboard(
        [this, alive = std::weak_ptr<Liveness>(_alive), force, focusToPlayer](bool joined) {
            // This check must stay ahead of any use of the page, which may have been destroyed
            // while the join was under way.
            if (alive.expired()) {
                return;
            }
            if (joined) {
                Fetch(force, focusToPlayer);
            } else {
                SetEmptyListState();
            }
        });
}

// Needs a manager and a joined player; RefreshLeaderboardData sees to both.
void LeaderboardTabPage::Fetch(bool force, bool focusToPlayer) {
    SetLoadingState();
    _manager->GetLeaderboard(
        [this, alive = std::weak_ptr<Liveness>(_alive),
         focusToPlayer](bool isSuccess, const LeaderboardsManager::Page& page) {
            if (alive.expired()) {
                return;
            }
            // A successful answer with a null or empty page counts as no data. ConnectData
            // therefore gets at least one record, and its helpers read the page without a null
            // check. In the other case the podium and rows keep their earlier contents.
            if (isSuccess && page && !page->records.empty()) {
                SetPartShown(_loadingIndicator, false);
                ConnectData(page, focusToPlayer);
            } else {
                SetEmptyListState();
            }
        },
        force);
}

void LeaderboardTabPage::ConnectData(const LeaderboardsManager::Page& data, bool focusToPlayer) {
    UpdatePedestals(data);
    UpdatePlacesControl(data);
    // The stand-in's list is laid out on wake, so it is always ready by now.
    if (_leaderboardScrollAdapter) {
        _leaderboardScrollAdapter->ConnectData(data, focusToPlayer);
    }
}

void LeaderboardTabPage::UpdatePedestals(const LeaderboardsManager::Page& data) {
    const std::string userId = PlayerUserId();
    // Places are filled by position in the page, not by the record's rank. With two records and
    // three places, the third has its name hidden.
    for (std::size_t i = 0; i < _pedestals.size(); ++i) {
        if (!_pedestals[i]) {
            continue;
        }
        if (i < data->records.size()) {
            const LeaderboardRecord record(data->records[i]);
            _pedestals[i]->Init(&record, IsMineRecord(record.OwnerId(), userId));
        } else {
            _pedestals[i]->Init(nullptr, false);
        }
    }
}

void LeaderboardTabPage::UpdatePlacesControl(const LeaderboardsManager::Page& data) {
    const auto controller = CurrentGameEventsController();
    const std::shared_ptr<GameEvent> event =
        controller ? controller->GetCurrenGameEvent() : nullptr;
    // Without an event or its challenge data the control keeps what it showed before.
    if (!_placesControl || event == nullptr || event->LeaderboardChallengeData == nullptr) {
        return;
    }
    const int dayAgo = ChallengeSlots::GetLeaderboardPlaceFromDayAgo(
                           *event->LeaderboardChallengeData, TimeManager::UTCNow())
                           .Place();
    const std::string userId = PlayerUserId();
    // Both the earlier place and the player must be known for a comparison; otherwise the control
    // shows no change.
    if (dayAgo > 0 && !userId.empty()) {
        for (const ::Nakama::ApiLeaderboardRecord& server : data->records) {
            if (server.ownerId != userId) {
                continue;
            }
            const int rank = ParsedRank(LeaderboardRecord(server).Rank());
            if (rank > 0) {
                // Earlier place minus current one: 8 a day ago and 12 now gives -4, a drop.
                _placesControl->SetDiff(dayAgo - rank);
                return;
            }
            // The player's first record decides; if its rank is not a positive number, the search
            // ends with no change.
            break;
        }
    }
    _placesControl->SetNoDiff();
}

// Together with SetEmptyListState this keeps the indicator and the empty text from showing at
// once. A successful fetch then needs to hide only the indicator.
void LeaderboardTabPage::SetLoadingState() {
    SetPartShown(_loadingIndicator, true);
    SetPartShown(_emptyListText, false);
}

void LeaderboardTabPage::SetEmptyListState() {
    SetPartShown(_emptyListText, true);
    SetPartShown(_loadingIndicator, false);
}

RUNTIME_RECORD_CONVERSIONS(LeaderboardTabPage)
ENGINE_COMPONENT_TYPE(LeaderboardTabPage)

}  // namespace Game
