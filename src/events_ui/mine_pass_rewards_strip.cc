/*
 * Shows the merged reward models as a scrolling strip of two-cell columns and animates them. The
 * controller has its factory build the models and passes them through the view to the adapter,
 * which keeps them and binds them by index to the cells of the columns in sight. Taps travel the
 * other way, from cell to adapter to view to controller, which opens the premium offer. Each cell
 * derives its look from its model and the current purchase state, and its tweens carry the cell's
 * address as their id, so that they can be killed together. Initialize has to run before models
 * are shown, and new cells are prepared before their animation is played.
 */
#include "events_ui/mine_pass_rewards_strip.h"

#include <algorithm>
#include <utility>

#include "events/game_events_controller.h"
#include "host/framework/aa_notation_number_formatter.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "settings/mine_pass_settings.h"

namespace Game {

using Engine::TimeMode;

MinePassRewardCellLook LookOf(const MinePassRewardModel& model, bool premiumPurchased) {
    const MinePassRewardState state = model.State();
    const bool real = !model.IsFake();
    // A model can be in the Common or Premium state and still have no product, so the state alone
    // does not make a cell real; the flags below combine both.
    const bool claimedState =
        state == MinePassRewardState::Common || state == MinePassRewardState::Premium;
    MinePassRewardCellLook look;
    look.amountShown = model.Amount() > 1;
    look.outline = model.IsClaimed();
    // The two locks exclude each other: the large one marks an empty premium cell, the small one a
    // real premium reward. A purchase clears both, and a real premium reward then gets the
    // checkmark instead.
    look.lockIcon = !premiumPurchased
                    && (state == MinePassRewardState::HiddenPremium
                        || (state == MinePassRewardState::Premium && !real));
    look.lockIconSmall = !premiumPurchased && real && state == MinePassRewardState::Premium;
    look.checkmark = real
                     && (state == MinePassRewardState::Common
                         || (state == MinePassRewardState::Premium && premiumPurchased));
    look.iconShown = model.Icon().has_value() && real && claimedState;
    look.premiumScheme = model.IsPremium();
    // Premium placeholders are clickable as well, so before the purchase a tap on an empty premium
    // cell also leads to the offer.
    look.clickable = model.IsPremium() && !premiumPurchased;
    return look;
}

MinePassRewardView::~MinePassRewardView() {
    // The tween callbacks hold this cell's address, so none may outlive the cell.
    Engine::Tweens::Kill(this);
}

void MinePassRewardView::UpdateView(const MinePassRewardModel* model) {
    if (model == nullptr) {
        Runtime::Console::LogError("Model is null");
        return;
    }
    // The cell keeps its own copy, so later refreshes and clicks do not depend on the caller's
    // pointer.
    _model = *model;
    UpdateState(*_model);
    ResetAnyAnimation();
}

void MinePassRewardView::UpdateState(const MinePassRewardModel& model) {
    // The purchase state is read afresh on each call, so calling this again with the same model
    // after a purchase swaps the lock for the checkmark.
    _look = LookOf(model, ProductViewItem::PremiumPurchased());
    const std::string amount =
        Loomwork::AANotationNumberFormatter::Default().FormatNumber(model.Amount());
    _amountText = _look.amountShown ? amount : std::string();
}

// Stops whatever runs under this cell's id, including a pending unlock refresh, and puts the
// content, small lock and checkmark back to full size.
void MinePassRewardView::ResetAnyAnimation() {
    Engine::Tweens::Kill(this);
    _contentScale = 1;
    _lockIconSmallScale = 1;
    _checkmarkScale = 1;
}

void MinePassRewardView::PrepareForNewAnimation() {
    ResetAnyAnimation();
    if (!_model || _model->AnimationType() != MinePassRewardAnimationType::New) {
        return;
    }
    // The content stays invisible until PlayNewAnimation runs. Meanwhile an unbought premium cell
    // shows the large lock, which LookOf leaves off for a real reward.
    _contentScale = 0;
    _lockIconSmallScale = 0;
    _checkmarkScale = 0;
    const bool premiumPurchased = ProductViewItem::PremiumPurchased();
    _look.lockIcon = !premiumPurchased && _model->IsPremium();
}

void MinePassRewardView::PlayNewAnimation() {
    if (!_model || _model->IsFake()
        || _model->AnimationType() != MinePassRewardAnimationType::New) {
        return;
    }
    Engine::Tweens::Kill(this);
    // The content jumps to 1.75 and eases down to 1 within 0.2 s, while the small lock and
    // checkmark appear at full size at once.
    _contentScale = MinePassPageAnimationConfig::NewItemScaleFactor;
    _lockIconSmallScale = 1;
    _checkmarkScale = 1;
    Engine::Tweens::To([this] { return _contentScale; },
                       [this](float value) { _contentScale = value; }, 1.0f, NewAnimationSeconds)
        .SetEase(Engine::Ease::OutCubic)
        .SetTimeMode(TimeMode::Unscaled)
        .SetId(this);
    // Takes back the large lock set by PrepareForNewAnimation; for a real reward this is again the
    // value LookOf gives.
    _look.lockIcon = false;
}

bool MinePassRewardView::IsSuitableForAnimation() const {
    return _model && !_model->IsFake()
           && _model->AnimationType() != MinePassRewardAnimationType::None;
}

void MinePassRewardView::PlayPremiumUnlockAnimation(float delay) {
    if (!_model) {
        Runtime::Console::LogError("Model is null");
        return;
    }
    // A hidden placeholder has nothing to bounce, so it only drops its lock, without delay or
    // stars.
    if (_model->State() == MinePassRewardState::HiddenPremium) {
        UpdateState(*_model);
        return;
    }
    // The bounce is relative to the scale at the time of the call. From 1 it rises to 1.45 in 0.15
    // s and returns to 1 in another 0.15 s, both after the delay.
    const float former = _rootScale;
    const float half = MinePassPageAnimationConfig::BounceDuration / 2;
    const auto scale = [this](float to, float duration, Engine::Ease ease) {
        return Engine::Tweens::To([this] { return _rootScale; },
                                  [this](float value) { _rootScale = value; }, to, duration)
            .SetEase(ease);
    };
    _rootScale = 1;
    Engine::Tweens::Sequence()
        .AppendInterval(delay)
        .Append(scale(former * MinePassPageAnimationConfig::PremiumBounceScaleFactor, half,
                      Engine::Ease::InQuad))
        .Append(scale(former, half, Engine::Ease::OutBack))
        .SetTimeMode(TimeMode::Unscaled)
        .SetId(this);
    // The refresh comes 0.15 s after the call, whatever the bounce's delay.
    Engine::Tweens::Sequence()
        .AppendInterval(UnlockRefreshSeconds)
        .AppendCallback([this] {
            // The look is computed again here so that the lock gives way to the checkmark during
            // the effect, not at the call.
            if (_model) {
                UpdateState(*_model);
            }
            PlayStarsFx();
        })
        .SetTimeMode(TimeMode::Unscaled)
        .SetId(this);
}

void MinePassRewardView::Click() {
    // The flag is the one from the last UpdateState, so a tap follows what the cell currently
    // shows.
    if (_model && _look.clickable) {
        Clicked.Raise(*_model);
    }
}

MinePassRewardsAdapter::MinePassRewardsAdapter() {
    SetOrientation(Orientation::Horizontal);
}

MinePassRewardsAdapter::~MinePassRewardsAdapter() {
    // Stops the list's content tween, such as an autoscroll still under way, before the adapter
    // goes.
    Engine::Tweens::Kill(ContentTweenId());
}

void MinePassRewardsAdapter::SetItems(std::vector<MinePassRewardModel> items) {
    // The models have to be in place before ResetItems, because UpdateHolder reads them by index
    // when it binds a column.
    _models = std::move(items);
    std::vector<MinePassRewardsGroup> groups;
    // Each group stores only its first model index: 0, 2, 4 and so on. An odd number of models
    // would leave the last column with one cell in use.
    for (std::size_t first = 0; first < _models.size();
         first += MinePassRewardViewsHolder::CellsPerGroup) {
        groups.push_back({static_cast<int>(first)});
    }
    ResetItems(std::move(groups));
    // This has to follow the reset, since binding a cell runs UpdateView, which sets its scales
    // back to 1.
    PrepareForAnimationNewItems();
    const auto last = std::ranges::find_if(_models.rbegin(), _models.rend(),
                                           [](const auto& model) { return !model.IsFake(); });
    if (last == _models.rend()) {
        return;
    }
    // Turns the reverse iterator into a forward index: with 16 models and the last real one at
    // index 9, rend - last is 10 and position is 9.
    const int position = static_cast<int>(_models.rend() - last) - 1;
    const auto count = [this](MinePassRewardState state) {
        return std::ranges::count_if(_models,
                                     [state](const auto& m) { return m.State() == state; });
    };
    // Hidden placeholders have states of their own and are not counted. With 5 free and 5 premium
    // rewards, position is 9 and lookBack 6, so the list scrolls to column (9 - 6) / 2 = 1. With 5
    // and 3, position is 8 and lookBack 8, so it stays where the reset left it.
    const int lookBack =
        count(MinePassRewardState::Common) > count(MinePassRewardState::Premium) ? 8 : 6;
    if (position > lookBack) {
        static_cast<void>(SmoothScrollTo(
            (position - lookBack) / MinePassRewardViewsHolder::CellsPerGroup,
            _animationConfig.AutoscrollDuration, AutoscrollViewportOffset, 0, {}, {}, false));
    }
}

void MinePassRewardsAdapter::ForEachVisibleCell(
    const std::function<void(MinePassRewardView&, int)>& visit) const {
    for (Engine::UI::ViewsHolder* visible : VisibleHolders()) {
        // The cast relies on CreateHolder, which makes no other kind of holder for this list.
        auto& holder = static_cast<MinePassRewardViewsHolder&>(*visible);
        for (int cell = 0; cell < MinePassRewardViewsHolder::CellsPerGroup; ++cell) {
            if (holder.ItemIndices[cell] >= 0) {
                visit(holder.Cells()[cell], holder.ItemIndices[cell]);
            }
        }
    }
}

void MinePassRewardsAdapter::PrepareForAnimationNewItems() {
    ForEachVisibleCell([](MinePassRewardView& view, int) { view.PrepareForNewAnimation(); });
}

void MinePassRewardsAdapter::PlayNewAnimations() {
    ForEachVisibleCell([](MinePassRewardView& view, int) { view.PlayNewAnimation(); });
}

void MinePassRewardsAdapter::PlayPremiumUnlockAnimation() {
    int animated = 0;
    ForEachVisibleCell([this, &animated](MinePassRewardView& view, int index) {
        const MinePassRewardState state = _models[index].State();
        if (state != MinePassRewardState::Common && state != MinePassRewardState::HiddenCommon) {
            // The delays run 0, 0.1, 0.2 s from the first premium cell in sight. A hidden
            // placeholder uses up a step too, though it ignores the delay.
            view.PlayPremiumUnlockAnimation(static_cast<float>(animated++) * 0.1f);
        }
    });
}

std::vector<MinePassRewardView*> MinePassRewardsAdapter::GetElementsFromEnd(int count) const {
    std::vector<MinePassRewardView*> views;
    const std::vector<Engine::UI::ViewsHolder*> visible = VisibleHolders();
    for (auto group = visible.rbegin(); group != visible.rend(); ++group) {
        auto& holder = static_cast<MinePassRewardViewsHolder&>(**group);
        for (int cell = 0; cell < MinePassRewardViewsHolder::CellsPerGroup; ++cell) {
            const int index = holder.ItemIndices[cell];
            if (index >= 0 && !_models[index].IsFake()) {
                views.push_back(&holder.Cells()[cell]);
            }
        }
        // The count is tested only after a whole column, so the result can exceed it: asking for 3
        // from full columns gives 4. It can also fall short when too few real cells are in sight.
        // The pointers refer to cells owned by the holders, which show other models once they are
        // rebound.
        if (static_cast<int>(views.size()) >= count) {
            break;
        }
    }
    return views;
}

std::unique_ptr<MinePassRewardViewsHolder> MinePassRewardsAdapter::CreateHolder(int /*itemIndex*/) {
    return std::make_unique<MinePassRewardViewsHolder>();
}

void MinePassRewardsAdapter::UpdateHolder(MinePassRewardViewsHolder& holder) {
    const int first = Data()[holder.ItemIndex()].First;
    for (int cell = 0; cell < MinePassRewardViewsHolder::CellsPerGroup; ++cell) {
        const int index = first + cell;
        const bool shown = index < static_cast<int>(_models.size());
        // A cell past the end of the models gets index -1, which keeps it out of
        // ForEachVisibleCell and GetElementsFromEnd.
        holder.ItemIndices[cell] = shown ? index : -1;
        // The holder may have served another column before, so its old subscription is dropped
        // first, even for a cell that stays empty.
        holder.Taps[cell] = {};
        if (!shown) {
            continue;
        }
        MinePassRewardView& view = holder.Cells()[cell];
        view.UpdateView(&_models[index]);
        holder.Taps[cell] = view.Clicked.Subscribe(
            [this](const MinePassRewardModel& model) { AnyRewardViewClicked.Raise(model); });
    }
}

void MinePassRewardsAdapter::OnBeforeRecycleOrDisableViewsHolder(Engine::UI::ViewsHolder& holder) {
    auto& cells = static_cast<MinePassRewardViewsHolder&>(holder);
    // A holder out of use must not report taps; UpdateHolder subscribes again when it is next
    // bound.
    for (auto& tap : cells.Taps) {
        tap = {};
    }
}

MinePassRewardsView::MinePassRewardsView()
    : _rewardsAdapter(std::make_unique<MinePassRewardsAdapter>()) {}

MinePassRewardsView::~MinePassRewardsView() = default;

void MinePassRewardsView::Initialize(const MinePassPageAnimationConfig& config) {
    // The sizes come from the component's scene fields, so they must be filled in before this
    // call.
    _rewardsAdapter->SetLayout({_viewportSize, _cellSize, _spacing});
    _rewardsAdapter->SetConfig(config);
    // Assigning to the one stored subscription replaces the former one, so a repeated call does
    // not forward a tap twice.
    _adapterClicks = _rewardsAdapter->AnyRewardViewClicked.Subscribe(
        [this](const MinePassRewardModel& model) { AnyRewardViewClicked.Raise(model); });
}

void MinePassRewardsView::UpdateView(std::vector<MinePassRewardModel> rewards) {
    _rewardsAdapter->SetItems(std::move(rewards));
}

std::vector<MinePassRewardView*> MinePassRewardsView::GetElementsFromEnd(int count) const {
    return _rewardsAdapter->GetElementsFromEnd(count);
}

void MinePassRewardsView::PlayAnimation(MinePassRewardAnimationType type) {
    switch (type) {
    case MinePassRewardAnimationType::PremiumPurchased:
        _rewardsAdapter->PlayPremiumUnlockAnimation();
        return;
    case MinePassRewardAnimationType::New:
        _rewardsAdapter->PlayNewAnimations();
        return;
    case MinePassRewardAnimationType::None:
        // None has nothing to play and is reported like a value outside the enum.
        break;
    }
    Runtime::Console::LogError(
        Runtime::Format("Unknown animation type: {0}", static_cast<std::int32_t>(type)));
}

void MinePassRewardsView::CleanUp() {
    _adapterClicks = {};
}

MinePassRewardsController::MinePassRewardsController(
    std::weak_ptr<GameEventsController> gameEventsController, MinePassRewardsView& view,
    const MinePassPageAnimationConfig& config)
    : _gameEventsController(std::move(gameEventsController))
    , _view(&view) {
    // The view is kept as a plain pointer and must outlive the controller's calls to it.
    view.Initialize(config);
    _clicks = view.AnyRewardViewClicked.Subscribe(
        [this](const MinePassRewardModel&) { OnRewardClicked(); });
}

MinePassRewardsController::~MinePassRewardsController() = default;

void MinePassRewardsController::CreateRewards(const std::vector<MinePassRewards>& history,
                                              bool playRefreshAnimation) {
    // The factory lives as long as this controller, so the first call with playRefreshAnimation
    // marks every real reward New, and later calls only those added since.
    _view->UpdateView(_minePassRewardsModelFactory.CreateViewData(history, playRefreshAnimation));
}

std::vector<MinePassRewardView*> MinePassRewardsController::GetRewardViewsFromEnd(int count) const {
    return _view->GetElementsFromEnd(count);
}

void MinePassRewardsController::PlayAnimation(MinePassRewardAnimationType type) {
    _view->PlayAnimation(type);
}

void MinePassRewardsController::CleanUp() {
    // Ends only the controller's own listening; the view drops its link to the adapter in its own
    // CleanUp.
    _clicks = {};
}

void MinePassRewardsController::OnRewardClicked() {
    // The events controller is held weakly, so a tap that comes after it is gone does nothing. The
    // tapped model is not needed, as the offer is the same for every cell.
    if (const auto controller = _gameEventsController.lock()) {
        MinePassRewardsUtils::OpenPremiumPopup(*controller);
    }
}

RUNTIME_RECORD_CONVERSIONS(MinePassRewardsView)
ENGINE_COMPONENT_TYPE(MinePassRewardsView)

}  // namespace Game
