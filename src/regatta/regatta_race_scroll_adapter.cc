/*
 * Feeds the race board to a recycling list and binds each visible row to its record. Awake sets up
 * the layout, the pull gesture and the shared track; ConnectData then fits the track's score range
 * to the new records and hands them to the list. BindRow gives each row the record, its look, the
 * reward targets and a copy of the track, so range and targets must be up to date before rows are
 * bound. When league metadata changes, targets and range are worked out again.
 */
#include "regatta/regatta_race_scroll_adapter.h"

#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "regatta/regatta_cache.h"
#include "regatta/regatta_manager.h"
#include "regatta/regatta_reward_preview_processor.h"
#include "regatta/regatta_visuals_pack.h"
#include "settings/game_settings.h"
#include "settings/regatta_settings.h"
#include "settings/sprite_reference.h"

namespace Game::Regatta {

// The index is ignored because a holder serves many records in turn; what belongs to a record
// arrives in BindRow. The processor and margins are handed over once, here. The callback keeps a
// reference to the adapter, which owns the list.
std::unique_ptr<RegattaRaceRecordView> RegattaRaceRecordList::CreateHolder(int itemIndex) {
    (void)itemIndex;
    auto row = std::make_unique<RegattaRaceRecordView>();
    row->SetRewardsPreview(_adapter._rewardPreviewProcessor,
                           RegattaRaceScrollAdapter::RaceLeaderboardScreenWidth,
                           {_adapter._ongoingRewardPreviewBubbleOffsetMin,
                            _adapter._ongoingRewardPreviewBubbleOffsetMax},
                           [&adapter = _adapter](float position) {
                               adapter.RequestHorizontalScrollToPosition.Raise(position);
                           });
    return row;
}

void RegattaRaceRecordList::UpdateHolder(RegattaRaceRecordView& holder) {
    _adapter.BindRow(holder);
}

void RegattaRaceRecordList::OnBeforeRecycleOrDisableViewsHolder(Engine::UI::ViewsHolder& holder) {
    // The cast holds because CreateHolder makes no other kind of holder.
    static_cast<RegattaRaceRecordView&>(holder).Recycle();
}

RegattaRaceScrollAdapter::RegattaRaceScrollAdapter()
    : _list(std::make_unique<RegattaRaceRecordList>(*this)) {}

RegattaRaceScrollAdapter::~RegattaRaceScrollAdapter() = default;

void RegattaRaceScrollAdapter::Awake() {
    _list->SetLayout({.viewportSize = _viewportHeight, .itemSize = _rowHeight});
    _pullGesture = Engine::UI::PullToRefresh::Connect(*SceneObject(), _list.get(),
                                                      [this](float sign) { OnPullReleased(sign); });
    _track.SetCurves(_startingProgressCurve, _endingProgressCurve, _edgePointCurve);
    // The screen's share comes off because the scrolled content is the track plus one screen: a
    // set width of 3000 leaves a track of 2025.
    _track.SetWidth(GameSettings::Get().Regatta().RaceLeaderboardWidth()
                    - RaceLeaderboardScreenWidth);
    // Only the targets are read here; the range follows in ConnectData, once there are records to
    // span.
    UpdateOngoingRewardsScores(false);
    if (const Engine::Ref<RegattaManager> manager = RegattaManager::Instance()) {
        _metadataUpdated = manager->LeaderboardMetadataUpdated.Subscribe(
            [this](const LeaderboardMetadata&) { UpdateOngoingRewardsScores(true); });
    }
}

void RegattaRaceScrollAdapter::OnDestroy() {
    // The callback captures this adapter, so the subscription ends with it.
    _metadataUpdated.Reset();
}

void RegattaRaceScrollAdapter::ConnectData(std::vector<Record> data) {
    // Comes first, since rows copy the track when bound and the list still holds the old records.
    // It reads `data` through the pointer, so it must also run before the move.
    UpdateScoreRange(&data);
    _list->ResetItems(std::move(data));
}

void RegattaRaceScrollAdapter::ClearData() {
    _list->ResetItems({});
}

void RegattaRaceScrollAdapter::UpdateOngoingRewardsScores(bool updateScoreRange) {
    const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
    const RegattaCache* cache = manager ? manager->Cache() : nullptr;
    const RegattaLeagueConfig* league = cache ? cache->GetCurrentLeagueConfig() : nullptr;
    // Dropped first, so that without a manager, cache or league no old targets remain. A league
    // with an empty reward list still yields an empty vector rather than none.
    _ongoingRewardsScores.reset();
    if (league && league->OngoingRewards) {
        std::vector<int> targets;
        for (const RegattaReward& reward : *league->OngoingRewards) {
            // The league's order is kept, as a marker's Order is its index here plus one.
            targets.push_back(reward.Target);
        }
        _ongoingRewardsScores = std::move(targets);
    }
    if (updateScoreRange) {
        UpdateScoreRange();
    }
}

void RegattaRaceScrollAdapter::UpdateScoreRange(const std::vector<Record>* data) {
    _track.SetScoreRange(RegattaRaceTrack::ScoreRange(
        data ? *data : _list->Data(), RegattaManager::OwnClanId(), _ongoingRewardsScores,
        GameSettings::Get().Regatta().FinishLineEmptySpace()));
}

void RegattaRaceScrollAdapter::OnPullReleased(float sign) {
    if (sign > 0) {
        RefreshRequested.Raise();
    }
}

Engine::Vector3 RegattaRaceScrollAdapter::PinPointOf(const RegattaRaceRecordView& row,
                                                     const RegattaRaceMarker& marker) const {
    // Row offsets grow downwards while y grows upwards, hence the subtraction: a row offset of 400
    // with a content position of -150 puts the pin 250 below the origin.
    const Engine::Vector3 origin = Transform().Position();
    const float offset = _list->ItemOffset(row.ItemIndex()) + _list->ContentPosition();
    return {origin.x + marker.X, origin.y - offset, origin.z};
}

void RegattaRaceScrollAdapter::BindRow(RegattaRaceRecordView& row) {
    const auto index = static_cast<std::size_t>(row.ItemIndex());
    // A negative item index turns into a huge unsigned one above and is caught here as well.
    if (index >= _list->Data().size()) {
        return;
    }
    const Record& record = _list->Data()[index];
    const std::string clanId = RegattaManager::OwnClanId();
    RegattaRaceRecordView::Look look;
    // A player without a clan has an empty id, which must not match a record whose owner is empty
    // too.
    look.isMine = record && !clanId.empty() && record->OwnerId() == clanId;
    const bool scored = record && record->ScoreNum() != 0;
    // The own clan without points keeps isMine but takes the others' colours.
    look.usesMyColors = look.isMine && scored;
    // The first row shows no wave unless it is the own clan with points.
    look.isWaveHidden = index == 0 && !look.usesMyColors;
    // Chest icons go by the row's place on the board.
    if (const SpriteReference* icon =
            _visualsPack ? _visualsPack->GetChestIcon(static_cast<int>(index) + 1) : nullptr) {
        look.finalRewardIcon = *icon;
    }
    row.SetData(record, look, _ongoingRewardsScores, _track);
}

RUNTIME_RECORD_CONVERSIONS(RegattaRaceScrollAdapter)
ENGINE_COMPONENT_TYPE(RegattaRaceScrollAdapter)

}  // namespace Game::Regatta
