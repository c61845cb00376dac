/*
 * Ties a lottery model over the save's board to the views of the page. Once bound, the model's
 * changes flow to the board view through subscriptions, and the view's clicks come back to
 * OnOpenCellClicked and OnNewRoundClicked, which act on the model. The views hold plain pointers
 * to the model the page owns, so OnDestroy drops the subscriptions and then takes the model back
 * from the board and chances views.
 */
#include "events_ui/game_event_screen_lottery_page.h"

#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "events_ui/game_event_lottery_info_screen.h"
#include "events_ui/lottery_chances_view.h"
#include "events_ui/lottery_gift_progress.h"
#include "events_ui/lottery_view.h"
#include "missions/conditions/play_lottery_mission_condition.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/current_save.h"
#include "save/lottery_and_medals_area.h"
#include "settings/game_event_settings.h"
#include "settings/game_settings.h"
#include "ui/widgets/loom_toggle.h"

namespace Game::Lottery {

GameEventScreenLotteryPage::GameEventScreenLotteryPage() = default;

// Defined here because the header only forward-declares the view types, while destroying the
// members may need them complete.
GameEventScreenLotteryPage::~GameEventScreenLotteryPage() = default;

void GameEventScreenLotteryPage::OnEnable() {
    // Runs at each showing. The flag is set only at the end of a successful binding, so a failed
    // try is repeated and a bound page is left alone.
    if (const auto controller = CurrentGameEventsController(); controller && !_isInitialized) {
        TryInitializePage(*controller);
    }
}

void GameEventScreenLotteryPage::TryInitializePage(const GameEventsController& controller) {
    const std::string eventId = controller.ActiveEventId();
    const GameEventSettings* settings = controller.GetActiveGameEventSettings();
    if (settings == nullptr) {
        Runtime::Console::LogError("Can't find settings for event with id: " + eventId);
        return;
    }
    _save = CurrentSaveArea<LotteryAndMedalsArea>();
    // Both early returns come before the first subscription, so a later try cannot leave handlers
    // registered twice.
    if (_save == nullptr || !_lotteryView || !GameSettings::IsReady()) {
        return;
    }
    _lotteryId = settings->LotteryId();
    _model = std::make_unique<LotteryModel>(_save->GetLotteryContainerData(_lotteryId),
                                            GameSettings::Get().GetLotterySettings());
    // Done before the view subscribes, so a field replaced here reaches the view through
    // SetupGameField below and not as change events.
    _model->RenewIfUnfit();
    _lotteryAnalytic.Init(eventId);
    LotteryView& view = *_lotteryView;
    view.SetModel(_model.get());
    view.SetAnalytic(&_lotteryAnalytic);
    _subscriptions.push_back(_model->CellStateChanged.Subscribe(
        [this](int x, int y) { _lotteryView->UpdateGridCellState(x, y); }));
    _subscriptions.push_back(_model->FieldUpdateCompleted.Subscribe(
        [this](const FieldUpdateInfo& info) { _lotteryView->UpdateGridRewards(info); }));
    view.SetLotteryResource(settings->LotterySettings()._lotteryResource);
    _subscriptions.push_back(
        view.OpenCellClicked.Subscribe([this](bool isFree) { OnOpenCellClicked(isFree); }));
    _subscriptions.push_back(view.NewRoundClicked.Subscribe([this] { OnNewRoundClicked(); }));
    if (_chancesView) {
        _chancesView->Setup(_model.get());
    }
    // The grid has kFieldSize cells a side, 5 x 5 = 25, and must exist before SetupGameField fills
    // it.
    view.GenerateGrid(kFieldSize);
    view.SetupGameField();
    if (_giftProgress) {
        // Subscribed before Init, because the saved progress may already have reached a chest. The
        // page's own address is the blocker's key, so adding and removing must both pass it.
        _subscriptions.push_back(_giftProgress->RewardReached.Subscribe(
            [this] { _lotteryView->AddInputBlocker(this); }));
        _subscriptions.push_back(_giftProgress->RewardCollected.Subscribe(
            [this] { _lotteryView->RemoveInputBlocker(this); }));
        const auto [progress, index] = _save->GetLotteryGiftProgress(_lotteryId);
        _giftProgress->Init(_lotteryId, _model->CurrentPreset(), &_lotteryAnalytic, progress,
                            index);
    }
    Container& board = _model->Board();
    if (_animationsToggle) {
        // The toggle means "skip", the inverse of the board's flag: animations enabled gives a
        // toggle that is off. It gets its value before the subscription, so setting it up cannot
        // write back to the board.
        _animationsToggle->InitWith(!board.IsAnimationEnabled());
        _subscriptions.push_back(_animationsToggle->OnValueChanged.Subscribe(
            [this](bool skipped) { _model->Board().SetAnimationEnabled(!skipped); }));
    }
    AnalyticsHelper::TrackLotteryOpen(eventId);
    _isInitialized = true;
    if (board.IsFirstRun()) {
        GameEventLotteryInfoScreen::Show();
        board.FirstRunInitiated();
    }
}

void GameEventScreenLotteryPage::OnOpenCellClicked(bool isFreeSpin) {
    // With 0 steps left a paid spin stops here, while a free one goes on.
    if (_model == nullptr || _model->CurrentPreset() == nullptr
        || (_model->GetAvailableSteps() <= 0 && !isFreeSpin)) {
        return;
    }
    LotteryPlays::RecordPlay(*_save);
    // The gift bar moves on only when the model reports that the step was made.
    if (_model->DoStep(isFreeSpin) && _giftProgress) {
        _giftProgress->AddProgress();
    }
}

void GameEventScreenLotteryPage::OnNewRoundClicked() {
    // When the model does not renew the field, the view is left as it is; otherwise the new field
    // is set up before its animation starts.
    if (_model != nullptr && _model->RenewField()) {
        _lotteryView->SetupGameField(false);
        _lotteryView->PlayRefreshAnimation();
    }
}

void GameEventScreenLotteryPage::OnDestroy() {
    // The handlers use the page's model and views, so they go first, before the views lose the
    // model.
    _subscriptions.clear();
    if (_lotteryView) {
        _lotteryView->SetModel(nullptr);
        _lotteryView->SetAnalytic(nullptr);
    }
    if (_chancesView) {
        _chancesView->Setup(nullptr);
    }
}

RUNTIME_RECORD_CONVERSIONS(GameEventScreenLotteryPage)
ENGINE_COMPONENT_TYPE(GameEventScreenLotteryPage)

}  // namespace Game::Lottery
